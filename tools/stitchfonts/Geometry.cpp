/*
 * Measures, thins and respaces polylines, and generates circles and arcs as polylines.
 * Simplification works on flags: SimplifyIndices marks the points that must stay, SimplifyRange
 * recursively marks those that stray too far between them, and the flags are then read in order,
 * so the indices come out ascending. Resample cuts a line at its corners and spaces points evenly
 * by length within each piece. Everything works on values passed in and keeps no state between
 * calls.
 */
#include "tools/stitchfonts/Geometry.h"

#include <algorithm>

namespace stitchfonts {

double PolylineLength(const Polyline& p) {
    double l = 0;
    for (std::size_t i = 1; i < p.size(); ++i) l += Length(p[i] - p[i - 1]);
    return l;
}

// Each point is measured against the last point kept, not its neighbour in p, so a slow drift of
// tiny steps still yields points.
Polyline RemoveNearDuplicates(const Polyline& p, double minStep) {
    Polyline out;
    for (std::size_t i = 0; i < p.size(); ++i) {
        if (!out.empty() && Length(p[i] - out.back()) < minStep) {
            // The true end replaces the last kept point: x = 0, 5, 5.5 with minStep 1 gives 0,
            // 5.5. The first point is never replaced, so a line that stays within minStep of its
            // start shrinks to that one point.
            if (i + 1 == p.size() && out.size() > 1) out.back() = p[i];
            continue;
        }
        out.push_back(p[i]);
    }
    return out;
}

namespace {

double DistanceToSegment(Vec p, Vec a, Vec b) {
    const Vec ab = b - a;
    const double l2 = Dot(ab, ab);
    if (l2 < 1e-12) return Length(p - a);
    // Clamping t measures to the nearer end when p projects beyond the segment.
    const double t = std::clamp(Dot(p - a, ab) / l2, 0.0, 1.0);
    return Length(p - (a + ab * t));
}

// How far p[i] strays from the line p[first]..p[last]: in position, and (halved) in width
// against the width interpolated along the line, when there are widths.
double Stray(const Polyline& p, const std::vector<double>* widths, std::size_t first, std::size_t last, std::size_t i) {
    double d = DistanceToSegment(p[i], p[first], p[last]);
    if (widths != nullptr) {
        const Vec ab = p[last] - p[first];
        const double l2 = Dot(ab, ab);
        // Coincident ends give no direction to project on, so the mean of their two widths is
        // used.
        const double t = l2 > 1e-12 ? std::clamp(Dot(p[i] - p[first], ab) / l2, 0.0, 1.0) : 0.5;
        const double w = (*widths)[first] + ((*widths)[last] - (*widths)[first]) * t;
        // Half the width error is how far each edge moves. Between widths 10 and 20, a midpoint of
        // width 18 is compared with 15 and strays by 1.5, even if it lies exactly on the line.
        d = std::max(d, std::abs((*widths)[i] - w) / 2);
    }
    return d;
}

// The caller has already marked first and last as kept; only points strictly between them are
// judged. The split point is one of these, so both halves are shorter and the recursion ends.
void SimplifyRange(const Polyline& p, const std::vector<double>* widths, std::size_t first, std::size_t last,
                   double tolerance, std::vector<bool>& keep) {
    if (last <= first + 1) return;
    double worst = -1;
    std::size_t at = first;
    for (std::size_t i = first + 1; i < last; ++i) {
        const double d = Stray(p, widths, first, last, i);
        if (d > worst) {
            worst = d;
            at = i;
        }
    }
    if (worst > tolerance) {
        keep[at] = true;
        SimplifyRange(p, widths, first, at, tolerance, keep);
        SimplifyRange(p, widths, at, last, tolerance, keep);
    }
}

} // namespace

// When given, widths needs one entry for each point of p.
std::vector<std::size_t> SimplifyIndices(const Polyline& p, double tolerance, const std::vector<double>* widths) {
    std::vector<std::size_t> out;
    if (p.size() < 3) {
        for (std::size_t i = 0; i < p.size(); ++i) out.push_back(i);
        return out;
    }
    std::vector<bool> keep(p.size(), false);
    keep.front() = keep.back() = true;
    // A closed polyline is split at its farthest point so that both halves simplify well.
    if (Length(p.front() - p.back()) < 1e-9) {
        std::size_t far = 0;
        double best = -1;
        for (std::size_t i = 1; i + 1 < p.size(); ++i) {
            const double d = Length(p[i] - p.front());
            if (d > best) {
                best = d;
                far = i;
            }
        }
        // Kept whatever the tolerance, so a tiny closed shape retains three indices instead of
        // collapsing onto its coincident ends. With at least three points, far is always an inner
        // one.
        keep[far] = true;
        SimplifyRange(p, widths, 0, far, tolerance, keep);
        SimplifyRange(p, widths, far, p.size() - 1, tolerance, keep);
    } else {
        SimplifyRange(p, widths, 0, p.size() - 1, tolerance, keep);
    }
    for (std::size_t i = 0; i < p.size(); ++i) {
        if (keep[i]) out.push_back(i);
    }
    return out;
}

Polyline Simplify(const Polyline& p, double tolerance) {
    Polyline out;
    for (std::size_t i : SimplifyIndices(p, tolerance)) out.push_back(p[i]);
    return out;
}

double TurnDegrees(const Polyline& p, std::size_t i) {
    if (i == 0 || i + 1 >= p.size()) return 0;
    const Vec a = Unit(p[i] - p[i - 1]);
    const Vec b = Unit(p[i + 1] - p[i]);
    // atan2 gives 0 to 180 without the domain trouble acos has when rounding pushes a dot product
    // past 1. The absolute value drops the side of the turn: right then up has cross 1 and dot 0,
    // hence 90.
    return std::atan2(std::abs(Cross(a, b)), Dot(a, b)) * 180.0 / 3.141592653589793;
}

Polyline Resample(const Polyline& p, double step, double cornerDegrees) {
    if (p.size() < 2) return p;
    Polyline out{p.front()};
    std::size_t from = 0;
    for (std::size_t i = 1; i < p.size(); ++i) {
        // The last point always closes a run; an inner one does so only when its turn reaches
        // cornerDegrees.
        if (i + 1 < p.size() && TurnDegrees(p, i) < cornerDegrees) continue;
        // p[from] .. p[i] is one smooth run: place points evenly along it.
        Polyline run(p.begin() + static_cast<std::ptrdiff_t>(from), p.begin() + static_cast<std::ptrdiff_t>(i) + 1);
        const double len = PolylineLength(run);
        // The step is adjusted to fit a whole number of intervals: length 50 with step 20 rounds
        // 2.5 to 3, spacing points about 16.7 apart. The minimum of 1 preserves both ends of a
        // short run.
        const int n = std::max(1, static_cast<int>(std::lround(len / step)));
        std::size_t seg = 1;
        double walked = 0;
        for (int k = 1; k < n; ++k) {
            const double target = len * k / n;
            // Targets only grow, so seg and walked carry over from one k to the next and the run
            // is walked once.
            while (seg < run.size() && walked + Length(run[seg] - run[seg - 1]) < target) {
                walked += Length(run[seg] - run[seg - 1]);
                ++seg;
            }
            if (seg >= run.size()) break;
            const double sl = Length(run[seg] - run[seg - 1]);
            out.push_back(Lerp(run[seg - 1], run[seg], sl > 0 ? (target - walked) / sl : 0));
        }
        // The run's end is copied, not interpolated, so corners stay exact; it also starts the
        // next run without being added twice.
        out.push_back(p[i]);
        from = i;
    }
    return out;
}

Polyline CirclePoints(Vec centre, double radius, int segments, double startRadians) {
    return ArcPoints(centre, radius, startRadians, startRadians + 2 * 3.141592653589793, segments);
}

// Both ends are included, so 4 segments give 5 points. As the divisor, segments must be at least
// 1.
Polyline ArcPoints(Vec centre, double radius, double a0, double a1, int segments) {
    Polyline out;
    for (int k = 0; k <= segments; ++k) {
        const double a = a0 + (a1 - a0) * k / segments;
        out.push_back({centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)});
    }
    return out;
}

} // namespace stitchfonts
