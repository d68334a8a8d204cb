#include "tools/stitchfonts/PenStrokes.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace stitchfonts {

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kSpacing = 1.5;   // point spacing of the strokes while they are compared

struct Nearest {
    std::size_t seg = 0;
    double t = 0;
    Vec at;
    double distance = 1e300;
};

Nearest NearestOn(const Polyline& p, Vec q) {
    Nearest best;
    for (std::size_t i = 0; i + 1 < p.size(); ++i) {
        const Vec ab = p[i + 1] - p[i];
        const double l2 = Dot(ab, ab);
        const double t = l2 > 1e-12 ? std::clamp(Dot(q - p[i], ab) / l2, 0.0, 1.0) : 0.0;
        const Vec at = p[i] + ab * t;
        const double d = Length(q - at);
        if (d < best.distance) best = {i, t, at, d};
    }
    return best;
}

// The direction of a polyline at a point: along its segments on either side.
Vec DirectionAt(const Polyline& p, std::size_t i) {
    const Vec before = i > 0 ? Unit(p[i] - p[i - 1]) : Vec{};
    const Vec after = i + 1 < p.size() ? Unit(p[i + 1] - p[i]) : Vec{};
    return Unit(before + after);
}

// Spread of the pen lines at each point of a host stroke: the furthest offsets to its left
// (hi) and right (lo) of the lines folded into it.
struct Spread {
    std::vector<double> lo, hi;
    bool any = false;
};

bool RunsBeside(const Polyline& host, const Polyline& other, double reach) {
    Box a, b;
    for (Vec v : host) a.Add(v);
    for (Vec v : other) b.Add(v);
    if (b.minX > a.maxX + reach || b.maxX < a.minX - reach || b.minY > a.maxY + reach || b.maxY < a.minY - reach) {
        return false;
    }
    const auto allowed = static_cast<std::size_t>(0.15 * static_cast<double>(other.size()));
    std::size_t far = 0;
    for (Vec q : other) {
        if (NearestOn(host, q).distance > reach && ++far > allowed) return false;
    }
    return true;
}

// Each point of `other` that lies beside the host (not beyond its ends) widens the host at
// the nearest of its points.
void Fold(const Polyline& host, const Polyline& other, double reach, Spread& spread) {
    for (Vec q : other) {
        const Nearest n = NearestOn(host, q);
        // Points nearest to a point of the host lie off its ends or outside a bend of it.
        if (n.distance > reach || n.t <= 0.02 || n.t >= 0.98) continue;
        const std::size_t k = n.t < 0.5 ? n.seg : n.seg + 1;
        const double offset = Cross(Unit(host[n.seg + 1] - host[n.seg]), q - n.at);
        spread.lo[k] = std::min(spread.lo[k], offset);
        spread.hi[k] = std::max(spread.hi[k], offset);
        spread.any = true;
    }
}

// Points between folded points take the spread of their neighbours, and the spread is
// smoothed along the stroke.
void FillGaps(Spread& s) {
    const std::size_t n = s.lo.size();
    std::vector<double> lo = s.lo, hi = s.hi;
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = i > 0 ? i - 1 : 0; j <= std::min(n - 1, i + 1); ++j) {
            lo[i] = std::min(lo[i], s.lo[j]);
            hi[i] = std::max(hi[i], s.hi[j]);
        }
    }
    for (std::size_t i = 0; i < n; ++i) {
        double l = 0, h = 0;
        int count = 0;
        for (std::size_t j = i > 2 ? i - 3 : 0; j <= std::min(n - 1, i + 3); ++j, ++count) {
            l += lo[j];
            h += hi[j];
        }
        s.lo[i] = l / count;
        s.hi[i] = h / count;
    }
}

Stroke Widened(const Polyline& host, const Spread& s, const PenOptions& o) {
    Stroke out;
    for (std::size_t i = 0; i < host.size(); ++i) {
        out.pts.push_back(host[i] + Normal(DirectionAt(host, i)) * ((s.lo[i] + s.hi[i]) / 2));
        out.widths.push_back(o.pen + o.gain * (s.hi[i] - s.lo[i]));
    }
    if (host.size() > 2 && Length(host.front() - host.back()) < 1e-6) {
        const Vec joint = Lerp(out.pts.front(), out.pts.back(), 0.5);
        const double width = std::max(out.widths.front(), out.widths.back());
        out.pts.front() = out.pts.back() = joint;
        out.widths.front() = out.widths.back() = width;
    }
    return out;
}

// Dots within reach of each other become one dot over all of them.
std::vector<Stroke> MergedDots(const std::vector<Vec>& dots, const PenOptions& o) {
    std::vector<Stroke> out;
    std::vector<bool> used(dots.size(), false);
    for (std::size_t i = 0; i < dots.size(); ++i) {
        if (used[i]) continue;
        Box box;
        box.Add(dots[i]);
        for (std::size_t j = i + 1; j < dots.size(); ++j) {
            if (!used[j] && Length(dots[j] - dots[i]) <= o.reach) {
                used[j] = true;
                box.Add(dots[j]);
            }
        }
        out.push_back(RoundDot(box.Centre(), o.pen + o.gain * std::max(box.Width(), box.Height())));
    }
    return out;
}

// How many points from an end of a stroke form a curl: the stroke turns a full circle while
// staying within `size`; 0 when it does not.
std::size_t CurlLength(const Polyline& p, double size) {
    double turned = 0;
    Box box;
    box.Add(p[0]);
    for (std::size_t i = 1; i + 1 < p.size(); ++i) {
        box.Add(p[i]);
        if (std::hypot(box.Width(), box.Height()) > size) return 0;
        const Vec a = Unit(p[i] - p[i - 1]), b = Unit(p[i + 1] - p[i]);
        turned += std::atan2(Cross(a, b), Dot(a, b));
        if (std::abs(turned) >= 1.15 * kPi) return i + 1 < p.size() - 2 ? i : 0;
    }
    return 0;
}

} // namespace

Stroke RoundDot(Vec centre, double diameter) {
    Stroke s;
    const double r = diameter / 2;
    for (int k = 0; k <= 8; ++k) {
        const double a = kPi * k / 8;
        const double y = -r * std::cos(a);
        s.pts.push_back({centre.x, centre.y + y});
        s.widths.push_back(std::max(0.35 * diameter, 2 * r * std::sin(a)));
    }
    return s;
}

void FoldPenLines(StrokeGlyph& glyph, const PenOptions& o) {
    std::vector<Polyline> lines;
    std::vector<Vec> dots;
    for (const Stroke& s : glyph.strokes) {
        if (s.pts.size() == 1) {
            dots.push_back(s.pts.front());
        } else {
            lines.push_back(Resample(s.pts, kSpacing, 35));
        }
    }
    const std::size_t n = lines.size();
    std::vector<double> length(n);
    for (std::size_t i = 0; i < n; ++i) length[i] = PolylineLength(lines[i]);
    std::vector<std::size_t> order(n);
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return length[a] > length[b]; });

    std::vector<bool> folded(n, false), host(n, false);
    std::vector<Spread> spread(n);
    for (std::size_t i = 0; i < n; ++i) {
        spread[i].lo.assign(lines[i].size(), 0);
        spread[i].hi.assign(lines[i].size(), 0);
    }
    for (std::size_t h : order) {
        if (folded[h]) continue;
        for (std::size_t k : order) {
            if (k == h || folded[k] || host[k] || length[k] > length[h] * 1.05) continue;
            if (!RunsBeside(lines[h], lines[k], o.reach)) continue;
            Fold(lines[h], lines[k], o.reach, spread[h]);
            folded[k] = true;
            host[h] = true;
        }
    }
    std::vector<Stroke> out;
    // Strokes keep their order, so that fonts sewn in drawing order stay so.
    for (std::size_t i = 0; i < n; ++i) {
        if (folded[i]) continue;
        if (spread[i].any) FillGaps(spread[i]);
        out.push_back(Widened(lines[i], spread[i], o));
    }
    for (Stroke& d : MergedDots(dots, o)) out.push_back(std::move(d));
    glyph.strokes = std::move(out);
}

void CurlsToDots(StrokeGlyph& glyph) {
    std::vector<Stroke> out;
    for (Stroke s : glyph.strokes) {
        if (s.pts.size() < 5 || s.widths.size() != s.pts.size() ||
            Length(s.pts.front() - s.pts.back()) < 1e-6) {
            out.push_back(std::move(s));
            continue;
        }
        Stroke dots[2];   // at the start and at the end
        for (int end = 0; end < 2; ++end) {
            const std::size_t curl = CurlLength(s.pts, 3.0 * s.widths.front());
            if (curl > 0) {
                Box box;
                for (std::size_t i = 0; i <= curl; ++i) box.Add(s.pts[i]);
                dots[end] = RoundDot(box.Centre(), std::max(box.Width(), box.Height()) + s.widths.front() * 0.6);
                s.pts.erase(s.pts.begin(), s.pts.begin() + static_cast<std::ptrdiff_t>(curl));
                s.widths.erase(s.widths.begin(), s.widths.begin() + static_cast<std::ptrdiff_t>(curl));
            }
            std::reverse(s.pts.begin(), s.pts.end());
            std::reverse(s.widths.begin(), s.widths.end());
        }
        if (!dots[0].pts.empty()) out.push_back(std::move(dots[0]));
        out.push_back(std::move(s));
        if (!dots[1].pts.empty()) out.push_back(std::move(dots[1]));
    }
    glyph.strokes = std::move(out);
}

} // namespace stitchfonts
