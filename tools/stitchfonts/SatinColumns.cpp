#include "tools/stitchfonts/SatinColumns.h"

#include <algorithm>
#include <cmath>

namespace stitchfonts {

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kStep = 1.0;          // sampling step along a centre line, font units
constexpr double kMaxPiece = 160;      // longest piece of a column, font units
constexpr double kMaxSweep = 2.4;      // widest turn of one circular piece, radians

double Radians(double degrees) { return degrees * kPi / 180; }
// The signed turn from direction a to direction b (left positive), radians.
double SignedTurn(Vec a, Vec b) { return std::atan2(Cross(a, b), Dot(a, b)); }
Vec Rounded(Vec v) { return {std::round(v.x), std::round(v.y)}; }

// ---------------------------------------------------------------------------------------
// The stroke cut at its corners into smooth pieces.

struct Piece {
    Polyline pts;
    std::vector<double> widths;
};

struct CutStroke {
    std::vector<Piece> pieces;
    bool closed = false;        // the last piece ends where the first begins
    bool cornerless = false;    // closed and smooth all round: one piece
};

// The point `distance` before (dir -1) or after (dir 1) point i along a polyline, round the
// loop when it is closed; an open polyline stops at its ends.
Vec PointFrom(const Polyline& p, bool closed, std::size_t i, int dir, double distance) {
    const std::size_t n = p.size();
    std::size_t j = i;
    double left = distance;
    for (std::size_t steps = 0; steps < n; ++steps) {
        if (!closed && ((dir < 0 && j == 0) || (dir > 0 && j + 1 == n))) return p[j];
        const std::size_t k = dir < 0 ? (j + n - 1) % n : (j + 1) % n;
        const double len = Length(p[k] - p[j]);
        if (len >= left) return Lerp(p[j], p[k], left / len);
        left -= len;
        j = k;
    }
    return p[j];
}

// The corners of a polyline: points where the direction over a stretch of about half the
// width before and after turns by more than cornerTurn, and turns nearly as much over a third
// of that stretch (a curve turns gradually, a corner at once). The source's small steps do
// not count.
std::vector<std::size_t> Corners(const Polyline& p, const std::vector<double>& w, bool closed, double cornerTurn) {
    const std::size_t n = p.size();
    std::vector<double> turn(n, 0);
    std::vector<double> reach(n, 0);
    auto chordTurn = [&](std::size_t i, double d) {
        const Vec before = PointFrom(p, closed, i, -1, d), after = PointFrom(p, closed, i, 1, d);
        if (Length(p[i] - before) < 1e-9 || Length(after - p[i]) < 1e-9) return 0.0;
        return std::abs(SignedTurn(Unit(p[i] - before), Unit(after - p[i])));
    };
    for (std::size_t i = 0; i < n; ++i) {
        if (!closed && (i == 0 || i + 1 == n)) continue;
        reach[i] = std::max(2.0, 0.5 * w[i]);
        const double wide = chordTurn(i, reach[i]);
        const double near = chordTurn(i, reach[i] / 3);
        if (wide >= cornerTurn && near >= 0.7 * wide) turn[i] = std::max(wide, near);
    }
    // Of corner points closer together than the stretch, the sharpest stays.
    std::vector<std::size_t> out;
    for (std::size_t i = 0; i < n; ++i) {
        if (turn[i] == 0) continue;
        bool sharpest = true;
        for (int dir : {-1, 1}) {
            std::size_t j = i;
            double walked = 0;
            for (std::size_t steps = 1; steps < n && sharpest; ++steps) {
                if (!closed && ((dir < 0 && j == 0) || (dir > 0 && j + 1 == n))) break;
                const std::size_t k = dir < 0 ? (j + n - 1) % n : (j + 1) % n;
                walked += Length(p[k] - p[j]);
                j = k;
                if (walked > reach[i]) break;
                if (turn[j] > turn[i] || (turn[j] == turn[i] && j < i)) sharpest = false;
            }
        }
        if (sharpest) out.push_back(i);
    }
    return out;
}

CutStroke Cut(const Polyline& centre, const std::vector<double>& widths, double cornerTurn) {
    Polyline p;
    std::vector<double> w;
    for (std::size_t i = 0; i < centre.size(); ++i) {
        const double wi = i < widths.size() ? widths[i] : widths.back();
        if (!p.empty() && Length(centre[i] - p.back()) < 0.5) {
            w.back() = std::max(w.back(), wi);
            if (i + 1 == centre.size() && p.size() > 1) p.back() = centre[i];
            continue;
        }
        p.push_back(centre[i]);
        w.push_back(wi);
    }
    CutStroke out;
    out.closed = p.size() > 3 && Length(p.front() - p.back()) < 0.75;
    if (out.closed) {
        p.pop_back();
        w.pop_back();
    }
    std::vector<std::size_t> corners = Corners(p, w, out.closed, cornerTurn);
    const std::size_t n = p.size();
    auto take = [&](std::size_t from, std::size_t count) {
        Piece piece;
        for (std::size_t k = 0; k <= count; ++k) {
            piece.pts.push_back(p[(from + k) % n]);
            piece.widths.push_back(w[(from + k) % n]);
        }
        out.pieces.push_back(std::move(piece));
    };
    if (out.closed) {
        if (corners.empty()) {
            out.cornerless = true;
            take(0, n);
            return out;
        }
        for (std::size_t k = 0; k < corners.size(); ++k) {
            const std::size_t from = corners[k], to = corners[(k + 1) % corners.size()];
            take(from, (to + n - from - 1) % n + 1);
        }
        return out;
    }
    std::size_t from = 0;
    corners.push_back(n - 1);
    for (std::size_t c : corners) {
        if (c > from) take(from, c - from);
        from = c;
    }
    return out;
}

// Points about kStep apart along a piece, with their widths.
Piece Resampled(const Piece& piece) {
    Piece out;
    const double total = PolylineLength(piece.pts);
    const int n = std::max(1, static_cast<int>(std::ceil(total / kStep)));
    std::size_t seg = 1;
    double walked = 0;
    for (int k = 0; k <= n; ++k) {
        const double target = total * k / n;
        while (seg + 1 < piece.pts.size() && walked + Length(piece.pts[seg] - piece.pts[seg - 1]) < target) {
            walked += Length(piece.pts[seg] - piece.pts[seg - 1]);
            ++seg;
        }
        const double len = Length(piece.pts[seg] - piece.pts[seg - 1]);
        const double t = len > 1e-12 ? std::clamp((target - walked) / len, 0.0, 1.0) : 0.0;
        out.pts.push_back(k == n ? piece.pts.back() : Lerp(piece.pts[seg - 1], piece.pts[seg], t));
        out.widths.push_back(piece.widths[seg - 1] * (1 - t) + piece.widths[seg] * t);
    }
    return out;
}

// Repeated averaging of each sample with its neighbours (a Gaussian blur about a fifth of
// the width wide): the centre line loses the steps of the source's grid and bends no tighter
// than the column can follow. Open pieces keep their ends and end directions.
Piece Blurred(Piece piece, bool cyclic) {
    const std::size_t n = piece.pts.size();
    if (n < 3) return piece;
    std::vector<double> sorted = piece.widths;
    std::nth_element(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(n / 2), sorted.end());
    const double sigma = std::max(0.8, 0.2 * sorted[n / 2]) / kStep;
    const int passes = static_cast<int>(std::lround(2 * sigma * sigma));
    Polyline p = piece.pts;
    for (int pass = 0; pass < passes; ++pass) {
        Polyline q = p;
        for (std::size_t i = 0; i < n; ++i) {
            Vec before, after;
            if (cyclic) {
                before = p[i == 0 ? n - 2 : i - 1];
                after = p[i + 1 == n ? 1 : i + 1];
            } else if (i == 0 || i + 1 == n) {
                continue;
            } else {
                before = p[i - 1];
                after = p[i + 1];
            }
            q[i] = (before + p[i] * 2 + after) * 0.25;
        }
        p = std::move(q);
    }
    piece.pts = std::move(p);
    return piece;
}

// ---------------------------------------------------------------------------------------
// One column's centre line, sampled, and its two rails.

struct Track {
    std::vector<Vec> c;          // centre points
    std::vector<Vec> t;          // unit directions (at a mitred corner: the incoming one)
    std::vector<double> w;       // widths
    std::vector<double> s;       // distance along the track
    std::vector<std::size_t> mitres;   // samples at mitred corners
    std::vector<Vec> mitreOut;   // the outgoing direction at each
    bool cyclic = false;         // a smooth loop: the last sample is the first again
    bool closingMitre = false;   // a loop whose ends meet at a mitred corner
    std::vector<Vec> a, b;       // rails

    std::size_t Size() const { return c.size(); }
    double Length() const { return s.empty() ? 0 : s.back(); }

    void Append(const Piece& piece, bool skipFirst) {
        for (std::size_t i = skipFirst ? 1 : 0; i < piece.pts.size(); ++i) {
            const Vec v = piece.pts[i];
            s.push_back(c.empty() ? 0 : s.back() + stitchfonts::Length(v - c.back()));
            c.push_back(v);
            w.push_back(piece.widths[i]);
        }
    }
    // A straight run of `length` before the first sample or after the last.
    void Extend(double length, bool atEnd) {
        if (length <= 0 || c.size() < 2) return;
        const int n = std::max(1, static_cast<int>(std::ceil(length / kStep)));
        if (atEnd) {
            const Vec d = Unit(c.back() - c[c.size() - 2]);
            const Vec end = c.back();
            const double wEnd = w.back();
            for (int k = 1; k <= n; ++k) {
                c.push_back(end + d * (length * k / n));
                w.push_back(wEnd);
                s.push_back(s.back() + length / n);
            }
        } else {
            const Vec d = Unit(c[1] - c[0]);
            const Vec start = c.front();
            const double wStart = w.front();
            std::vector<Vec> pre;
            for (int k = n; k >= 1; --k) pre.push_back(start - d * (length * k / n));
            c.insert(c.begin(), pre.begin(), pre.end());
            w.insert(w.begin(), pre.size(), wStart);
            for (std::size_t& m : mitres) m += pre.size();
            s.assign(c.size(), 0);
            for (std::size_t i = 1; i < c.size(); ++i) s[i] = s[i - 1] + stitchfonts::Length(c[i] - c[i - 1]);
        }
    }

    bool IsMitre(std::size_t i) const { return std::find(mitres.begin(), mitres.end(), i) != mitres.end(); }
};

void Directions(Track& tr) {
    const std::size_t n = tr.Size();
    tr.t.assign(n, Vec{1, 0});
    for (std::size_t i = 0; i < n; ++i) {
        Vec d;
        if (tr.cyclic) {
            // Sample n - 1 is sample 0 again.
            d = tr.c[i + 1 == n ? 1 : i + 1] - tr.c[i == 0 ? n - 2 : i - 1];
        } else if (i + 1 == n || tr.IsMitre(i)) {
            d = tr.c[i] - tr.c[i - 1];
        } else if (i == 0 || tr.IsMitre(i - 1)) {
            d = tr.c[i + 1] - tr.c[i];
        } else {
            d = tr.c[i + 1] - tr.c[i - 1];
        }
        tr.t[i] = Unit(d);
    }
    tr.mitreOut.clear();
    for (std::size_t m : tr.mitres) tr.mitreOut.push_back(Unit(tr.c[m + 1] - tr.c[m]));
}

// Curvature at each sample (left turns positive) over a window on either side; a window stops
// at a mitred corner.
std::vector<double> Curvature(const Track& tr, double window) {
    const std::size_t n = tr.Size();
    std::vector<double> angle(n, 0);
    for (std::size_t i = 1; i < n; ++i) angle[i] = angle[i - 1] + SignedTurn(tr.t[i - 1], tr.t[i]);
    // A mitred corner's turn is no curve: take it out of the angles after it.
    for (std::size_t k = 0; k < tr.mitres.size(); ++k) {
        const std::size_t m = tr.mitres[k];
        if (m + 1 >= n) continue;
        const double jump = angle[m + 1] - angle[m] - SignedTurn(tr.mitreOut[k], tr.t[m + 1]);
        for (std::size_t i = m + 1; i < n; ++i) angle[i] -= jump;
    }
    std::vector<double> kappa(n, 0);
    const auto reach = static_cast<std::ptrdiff_t>(std::max(1.0, std::round(window / kStep)));
    const auto last = static_cast<std::ptrdiff_t>(n) - 1;
    for (std::ptrdiff_t i = 0; i <= last; ++i) {
        std::ptrdiff_t lo = i - reach, hi = i + reach;
        double ds = 0, da = 0;
        if (tr.cyclic) {
            // Wrap round the loop (sample n - 1 is sample 0 again).
            const auto at = [&](std::ptrdiff_t k) {
                const std::ptrdiff_t m = last;
                const std::ptrdiff_t laps = k < 0 ? -((-k + m - 1) / m) : k / m;
                return std::pair{angle[static_cast<std::size_t>(k - laps * m)] + laps * angle[static_cast<std::size_t>(m)],
                                 tr.s[static_cast<std::size_t>(k - laps * m)] + laps * tr.s[static_cast<std::size_t>(m)]};
            };
            const auto [a1, s1] = at(hi);
            const auto [a0, s0] = at(lo);
            da = a1 - a0;
            ds = s1 - s0;
        } else {
            lo = std::max<std::ptrdiff_t>(lo, 0);
            hi = std::min(hi, last);
            for (std::size_t m : tr.mitres) {
                const auto mm = static_cast<std::ptrdiff_t>(m);
                if (mm < i) lo = std::max(lo, mm);
                if (mm > i) hi = std::min(hi, mm);
            }
            da = angle[static_cast<std::size_t>(hi)] - angle[static_cast<std::size_t>(lo)];
            ds = tr.s[static_cast<std::size_t>(hi)] - tr.s[static_cast<std::size_t>(lo)];
        }
        kappa[static_cast<std::size_t>(i)] = ds > 1e-9 ? da / ds : 0;
    }
    return kappa;
}

// A mitred corner: the rung there lies along the bisector, and the rails bend to it over a
// stretch on either side. The corner is sample `before` for the stroke coming in and sample
// `after` for the stroke going out (one sample, or the two ends of a closed column).
void Mitre(Track& tr, std::size_t before, std::size_t after, Vec din, Vec dout) {
    const double turn = std::abs(SignedTurn(din, dout));
    const Vec corner = tr.c[before];
    const Vec bisector = Unit(Normal(din) + Normal(dout));
    const double stretch = 1 / std::cos(turn / 2);
    const double left = Dot(tr.a[before] - corner, Normal(din)), right = Dot(corner - tr.b[before], Normal(din));
    const Vec ma = corner + bisector * (left * stretch), mb = corner - bisector * (right * stretch);
    const double reach = std::max({1.5 * std::max(left, right) * std::tan(turn / 2), 0.6 * tr.w[before], 2.5});
    const Vec inA = corner + Normal(din) * left, inB = corner - Normal(din) * right;
    const Vec outA = corner + Normal(dout) * left, outB = corner - Normal(dout) * right;
    for (std::size_t i = 0; i < tr.Size(); ++i) {
        if (i <= before && tr.s[before] - tr.s[i] < reach) {
            const double fade = 1 - (tr.s[before] - tr.s[i]) / reach;
            tr.a[i] = tr.a[i] + (ma - inA) * fade;
            tr.b[i] = tr.b[i] + (mb - inB) * fade;
        }
        if (i >= after && i != before && tr.s[i] - tr.s[after] < reach) {
            const double fade = 1 - (tr.s[i] - tr.s[after]) / reach;
            tr.a[i] = tr.a[i] + (ma - outA) * fade;
            tr.b[i] = tr.b[i] + (mb - outB) * fade;
        }
    }
    tr.a[before] = tr.a[after] = ma;
    tr.b[before] = tr.b[after] = mb;
}

// The moves each sample needs, spread along the track: a sample takes the largest move needed
// within `spread` of it, fading with the distance, so the column swings out and back smoothly.
std::vector<double> Spread(const Track& tr, const std::vector<double>& need, double spread) {
    const std::size_t n = tr.Size();
    const double loop = tr.Length();
    std::vector<double> shift(n, 0);
    for (std::size_t j = 0; j < n; ++j) {
        if (need[j] == 0) continue;
        // Walk out from j both ways while within reach (round the loop when cyclic).
        for (int dir : {-1, 1}) {
            std::size_t i = j;
            for (std::size_t steps = 0; steps < n; ++steps) {
                double d = std::abs(tr.s[i] - tr.s[j]);
                if (tr.cyclic) d = std::min(d, loop - d);
                if (d >= spread) break;
                const double v = need[j] * (1 - d / spread);
                if (v > 0 && v > shift[i] && shift[i] >= 0) shift[i] = v;
                if (v < 0 && v < shift[i] && shift[i] <= 0) shift[i] = v;
                if (dir < 0) {
                    if (i == 0 && !tr.cyclic) break;
                    i = i == 0 ? n - 2 : i - 1;
                } else {
                    if (i + 1 == n && !tr.cyclic) break;
                    i = i + 1 == n ? 1 : i + 1;
                }
            }
        }
    }
    for (std::size_t i = 0; i < n; ++i) shift[i] = std::clamp(shift[i], -tr.w[i] / 2, tr.w[i] / 2);
    return shift;
}

// The rails: half the width to each side, the column moved outwards where the curve is too
// tight for its inner half (until neither rail runs backwards), with the move spread smoothly
// along the track.
void LayRails(Track& tr) {
    const std::size_t n = tr.Size();
    double widest = 0;
    for (double w : tr.w) widest = std::max(widest, w);
    const std::vector<double> kappa = Curvature(tr, std::max(1.0, 0.15 * widest));
    std::vector<double> need(n, 0);   // + moves to the right (rail A's side is the left)
    for (std::size_t i = 0; i < n; ++i) {
        const double half = tr.w[i] / 2;
        const double k = std::abs(kappa[i]);
        if (k < 1e-9) continue;
        const double innerRoom = std::max(0.0, 1 / k - std::max(0.6, 0.15 * tr.w[i]));
        const double move = std::clamp(half - innerRoom, 0.0, half);
        need[i] = kappa[i] > 0 ? move : -move;
    }
    const double spread = std::max(3.0, widest);
    tr.a.resize(n);
    tr.b.resize(n);
    for (int pass = 0; pass < 6; ++pass) {
        const std::vector<double> shift = Spread(tr, need, spread);
        for (std::size_t i = 0; i < n; ++i) {
            const Vec normal = Normal(tr.t[i]);
            tr.a[i] = tr.c[i] + normal * (tr.w[i] / 2 - shift[i]);
            tr.b[i] = tr.c[i] - normal * (tr.w[i] / 2 + shift[i]);
        }
        bool backwards = false;
        for (std::size_t i = 1; i < n; ++i) {
            if (tr.IsMitre(i - 1)) continue;
            const Vec t = tr.t[i];
            const double ds = tr.s[i] - tr.s[i - 1];
            const double step = 0.2 * widest;
            if (Dot(tr.a[i] - tr.a[i - 1], t) < 0.1 * ds) {
                need[i] = std::min(tr.w[i] / 2, std::max(need[i], shift[i]) + step);
                backwards = true;
            }
            if (Dot(tr.b[i] - tr.b[i - 1], t) < 0.1 * ds) {
                need[i] = std::max(-tr.w[i] / 2, std::min(need[i], shift[i]) - step);
                backwards = true;
            }
        }
        if (!backwards) break;
    }
    for (std::size_t k = 0; k < tr.mitres.size(); ++k) Mitre(tr, tr.mitres[k], tr.mitres[k], tr.t[tr.mitres[k]], tr.mitreOut[k]);
    if (tr.closingMitre) Mitre(tr, n - 1, 0, tr.t[n - 1], tr.t[0]);
    if (tr.cyclic) {
        tr.a.back() = tr.a.front();
        tr.b.back() = tr.b.front();
    }
}

// ---------------------------------------------------------------------------------------
// Fitting the rails with the generator's pieces.

// A rail as the generator sews it: a straight line, or the circle through three points.
struct SewnRail {
    bool ok = true;
    bool arc = false;
    Vec from, to, centre;
    double sweep = 0, length = 0;

    Vec At(double f) const {
        if (!arc) return Lerp(from, to, f);
        const double a = sweep * f;
        const Vec v = from - centre;
        return centre + Vec{v.x * std::cos(a) - v.y * std::sin(a), v.x * std::sin(a) + v.y * std::cos(a)};
    }
};

SewnRail StraightRail(Vec from, Vec to) {
    SewnRail r;
    r.from = from;
    r.to = to;
    r.length = Length(to - from);
    return r;
}

double Angle0To2Pi(Vec v) {
    double a = std::atan2(v.y, v.x);
    return a < 0 ? a + 2 * kPi : a;
}

// The circle from p0 through p1 to p2; not ok when the points are (nearly) on one line or
// coincide, where the generator would not sew a true arc.
SewnRail ArcRail(Vec p0, Vec p1, Vec p2) {
    SewnRail r;
    r.arc = true;
    r.from = p0;
    r.to = p2;
    const double x0 = p0.x - p2.x, y0 = p0.y - p2.y, x1 = p1.x - p2.x, y1 = p1.y - p2.y;
    const double q0 = x0 * x0 + y0 * y0, q1 = x1 * x1 + y1 * y1;
    const double d = 2 * (y1 * x0 - x1 * y0);
    if (std::abs(d) < 1e-9 || q0 < 1 || q1 < 0.25 || Length(p1 - p0) < 0.5) {
        r.ok = false;
        return r;
    }
    const double cx = (q0 * y1 - q1 * y0) / d, cy = (q1 * x0 - q0 * x1) / d;
    const double radius = std::hypot(cx, cy);
    if (radius > 20000) {
        r.ok = false;
        return r;
    }
    r.centre = {p2.x + cx, p2.y + cy};
    const double a0 = Angle0To2Pi(p0 - r.centre), a1 = Angle0To2Pi(p1 - r.centre), a2 = Angle0To2Pi(p2 - r.centre);
    double ccw = a2 - a0;
    if (ccw < 0) ccw += 2 * kPi;
    double mid = a1 - a0;
    if (mid < 0) mid += 2 * kPi;
    r.sweep = mid <= ccw ? ccw : ccw - 2 * kPi;
    r.length = std::abs(r.sweep) * radius;
    return r;
}

class Fitter {
public:
    Fitter(const Track& tr, double tolerance) : m_tr(tr), m_tol(tolerance) {
        const std::size_t n = tr.Size();
        m_la.assign(n, 0);
        m_lb.assign(n, 0);
        for (std::size_t i = 1; i < n; ++i) {
            m_la[i] = m_la[i - 1] + Length(tr.a[i] - tr.a[i - 1]);
            m_lb[i] = m_lb[i - 1] + Length(tr.b[i] - tr.b[i - 1]);
        }
    }

    // The pieces from sample `from` to sample `to`: each as long as the rails allow, found by
    // doubling its length until it no longer fits and then halving the difference.
    void Fit(std::size_t from, std::size_t to, SatinColumn& column) const {
        std::size_t i = from;
        while (i < to) {
            std::size_t good = i + 1, bad = 0;
            bool goodArc = false;
            auto tryEnd = [&](std::size_t j) {
                bool arc = false;
                if (Fits(i, j, false) || (j >= i + 2 && (arc = Fits(i, j, true)))) {
                    good = j;
                    goodArc = arc;
                    return true;
                }
                return false;
            };
            for (std::size_t step = 2;; step *= 2) {
                const std::size_t j = std::min(to, i + step);
                if (m_tr.s[j] - m_tr.s[i] > kMaxPiece) {
                    bad = j;
                    break;
                }
                if (!tryEnd(j)) {
                    bad = j;
                    break;
                }
                if (j == to) break;
            }
            while (bad > good + 1) {
                const std::size_t mid = (good + bad) / 2;
                if (!tryEnd(mid)) bad = mid;
            }
            ColumnPiece piece;
            piece.arc = goodArc;
            if (goodArc) piece.mid = RungAt(Middle(i, good));
            piece.end = RungAt(good);
            column.pieces.push_back(piece);
            i = good;
        }
    }

    Rung RungAt(std::size_t i) const { return {Rounded(m_tr.a[i]), Rounded(m_tr.b[i])}; }

private:
    std::size_t Middle(std::size_t i, std::size_t j) const {
        const double half = (m_tr.s[i] + m_tr.s[j]) / 2;
        std::size_t m = i + 1;
        while (m + 1 < j && m_tr.s[m] < half) ++m;
        return m;
    }

    // The point at a fraction of a rail's length between samples i and j, and where along the
    // track it lies (a fractional sample index).
    static std::pair<Vec, double> Along(const std::vector<Vec>& rail, const std::vector<double>& len, std::size_t i,
                                        std::size_t j, double f) {
        const double target = len[i] + (len[j] - len[i]) * f;
        const auto hit = std::upper_bound(len.begin() + static_cast<std::ptrdiff_t>(i),
                                          len.begin() + static_cast<std::ptrdiff_t>(j), target);
        std::size_t k = static_cast<std::size_t>(hit - len.begin());
        k = std::clamp<std::size_t>(k == 0 ? 0 : k - 1, i, j - 1);
        const double span = len[k + 1] - len[k];
        const double t = span > 1e-12 ? std::clamp((target - len[k]) / span, 0.0, 1.0) : 0.0;
        return {Lerp(rail[k], rail[k + 1], t), static_cast<double>(k) + t};
    }

    double SampleS(double index) const {
        const auto k = static_cast<std::size_t>(index);
        if (k + 1 >= m_tr.Size()) return m_tr.s.back();
        return m_tr.s[k] + (m_tr.s[k + 1] - m_tr.s[k]) * (index - static_cast<double>(k));
    }

    bool Fits(std::size_t i, std::size_t j, bool arc) const {
        const Rung r0 = RungAt(i), r2 = RungAt(j);
        SewnRail ra, rb;
        if (arc) {
            const Rung r1 = RungAt(Middle(i, j));
            ra = ArcRail(r0.a, r1.a, r2.a);
            rb = ArcRail(r0.b, r1.b, r2.b);
            if (!ra.ok || !rb.ok || std::abs(ra.sweep) > kMaxSweep || std::abs(rb.sweep) > kMaxSweep) return false;
        } else {
            ra = StraightRail(r0.a, r2.a);
            rb = StraightRail(r0.b, r2.b);
        }
        const double lenA = m_la[j] - m_la[i], lenB = m_lb[j] - m_lb[i];
        if (std::abs(ra.length - lenA) > 0.08 * lenA + 1.0 || std::abs(rb.length - lenB) > 0.08 * lenB + 1.0) return false;
        const double width = std::max(m_tr.w[i], m_tr.w[j]);
        const double skew = std::max(1.5, 0.3 * width);
        const int probes = std::clamp(static_cast<int>((m_tr.s[j] - m_tr.s[i]) / 3), 2, 8);
        for (int k = 1; k < probes; ++k) {
            const double f = static_cast<double>(k) / probes;
            const auto [pa, ia] = Along(m_tr.a, m_la, i, j, f);
            const auto [pb, ib] = Along(m_tr.b, m_lb, i, j, f);
            if (Length(ra.At(f) - pa) > m_tol || Length(rb.At(f) - pb) > m_tol) return false;
            if (std::abs(SampleS(ia) - SampleS(ib)) > skew) return false;
        }
        return true;
    }

    const Track& m_tr;
    double m_tol;
    std::vector<double> m_la, m_lb;
};

SatinColumn ColumnOf(Track& tr, double tolerance) {
    Directions(tr);
    LayRails(tr);
    SatinColumn column;
    const Fitter fitter(tr, tolerance);
    column.start = fitter.RungAt(0);
    std::size_t from = 0;
    std::vector<std::size_t> stops = tr.mitres;
    stops.push_back(tr.Size() - 1);
    for (std::size_t stop : stops) {
        if (stop > from) fitter.Fit(from, stop, column);
        from = stop;
    }
    return column;
}

// Whether each joint between pieces (k and k + 1, and the last and the first of a closed
// stroke) is mitred, the next piece going on in the same column, rather than split.
std::vector<bool> MitredJoints(const std::vector<Piece>& pieces, bool closed, const ColumnOptions& options) {
    const std::size_t count = pieces.size();
    std::vector<bool> mitred(closed ? count : count - 1, false);
    for (std::size_t k = 0; k < mitred.size(); ++k) {
        const Piece& in = pieces[k];
        const Piece& next = pieces[(k + 1) % count];
        const Vec din = Unit(in.pts.back() - in.pts[in.pts.size() - 2]);
        const Vec dout = Unit(next.pts[1] - next.pts[0]);
        const double turn = std::abs(SignedTurn(din, dout));
        const double half = std::max(in.widths.back(), next.widths.front()) / 2;
        const double reach = std::max({1.5 * half * std::tan(turn / 2), 1.2 * half, 2.5}) + 1;
        const double rung = 2 * half / std::cos(turn / 2);
        mitred[k] = turn <= Radians(options.mitreDegrees) && rung <= std::max(options.longestMitre, 2.4 * half) &&
                    PolylineLength(in.pts) > reach && PolylineLength(next.pts) > reach;
    }
    return mitred;
}

// A short hook split off an open end (a flick or a nib's mark) hides under the column it
// turns from, which runs on past the corner: it is left out.
void DropEndHooks(std::vector<Piece>& pieces, std::vector<bool>& mitred) {
    auto hook = [](const Piece& p) {
        return PolylineLength(p.pts) < 0.6 * *std::max_element(p.widths.begin(), p.widths.end());
    };
    if (pieces.size() > 1 && !mitred.back() && hook(pieces.back())) {
        pieces.pop_back();
        mitred.pop_back();
    }
    if (pieces.size() > 1 && !mitred.front() && hook(pieces.front())) {
        pieces.erase(pieces.begin());
        mitred.erase(mitred.begin());
    }
}

// The pieces gathered into columns: mitred joints keep a column going, split ones start the
// next, which overlaps the one before a little past the corner.
std::vector<Track> Tracks(std::vector<Piece> pieces, const CutStroke& cut, const ColumnOptions& options) {
    std::vector<Track> tracks;
    if (cut.cornerless) {
        tracks.emplace_back();
        tracks.back().cyclic = true;
        tracks.back().Append(pieces.front(), false);
        if (tracks.back().Size() <= 3) tracks.clear();
        return tracks;
    }
    std::vector<bool> mitred = MitredJoints(pieces, cut.closed, options);
    if (!cut.closed) DropEndHooks(pieces, mitred);
    const std::size_t count = pieces.size();
    // A closed stroke starts its first column after a split joint, when it has one.
    const auto split = std::find(mitred.begin(), mitred.end(), false);
    const bool allMitred = cut.closed && split == mitred.end();
    const std::size_t first = cut.closed && !allMitred ? (static_cast<std::size_t>(split - mitred.begin()) + 1) % count : 0;
    for (std::size_t step = 0; step < count; ++step) {
        const std::size_t k = (first + step) % count;
        const bool joined = step > 0 && mitred[(k + count - 1) % count];
        if (joined) {
            tracks.back().mitres.push_back(tracks.back().Size() - 1);
        } else {
            tracks.emplace_back();
        }
        tracks.back().Append(pieces[k], joined);
    }
    if (allMitred) {
        tracks.front().closingMitre = true;
        return tracks;
    }
    for (std::size_t t = 0; t < tracks.size(); ++t) {
        Track& tr = tracks[t];
        const double half = std::max(tr.w.front(), tr.w.back()) / 2;
        if (cut.closed || t + 1 < tracks.size()) tr.Extend(0.6 * half, true);
        if (cut.closed || t > 0) tr.Extend(0.6 * half, false);
    }
    return tracks;
}

} // namespace

std::vector<Rung> SatinColumn::Rungs() const {
    std::vector<Rung> out{start};
    for (const ColumnPiece& p : pieces) {
        if (p.arc) out.push_back(p.mid);
        out.push_back(p.end);
    }
    return out;
}

std::vector<SatinColumn> LayColumns(const Polyline& centre, const std::vector<double>& widths,
                                    const ColumnOptions& options) {
    std::vector<SatinColumn> out;
    if (centre.size() < 2 || widths.empty()) return out;
    const CutStroke cut = Cut(centre, widths, Radians(options.cornerDegrees));
    if (cut.pieces.empty()) return out;
    std::vector<Piece> pieces;
    for (const Piece& p : cut.pieces) pieces.push_back(Blurred(Resampled(p), cut.cornerless));
    for (Track& tr : Tracks(std::move(pieces), cut, options)) {
        if (tr.Size() >= 2 && tr.Length() > 0.5) out.push_back(ColumnOf(tr, options.tolerance));
    }
    return out;
}

} // namespace stitchfonts
