// The ellipse layout: the outline is replaced by a chain of circular arcs, and the repeats are
// laid along the chain by arc length, offset along each arc's radius by their lateral value.
#include <algorithm>
#include <cmath>

#include "Brodaline/shapeconv/OrdPatternLayout.h"
#include "Brodaline/shapeconv/OrdPositions.h"
#include "Brodaline/shapeconv/OrdShapeCurves.h"

namespace {
constexpr double kEllipseLockOffset = 0.32;

// The chain's length at the end of each arc, summed arc by arc from the start (the same sums
// a walk along the chain makes).
std::vector<double> ArcEnds(const std::vector<OrdArc>& arcs) {
    std::vector<double> ends;
    ends.reserve(arcs.size());
    double sum = 0.0;
    for (const OrdArc& arc : arcs) {
        sum += arc.length;
        ends.push_back(sum);
    }
    return ends;
}

// The ends never fall when no arc has a negative (or undefined) length.
bool EndsRise(const std::vector<OrdArc>& arcs) {
    return std::all_of(arcs.begin(), arcs.end(), [](const OrdArc& arc) { return arc.length >= 0.0; });
}
}  // namespace

int COrdPatternLayout::LayoutEllipse(double a, double b, double fineTune) {
    const double perimeter = BuildEllipseArcs(a, b);
    int result = 0;
    if (!m_arcChain.arcs.empty()) {
        const int count = CountRepeats(perimeter + std::clamp(fineTune, -10.0, 10.0), 1);
        const int n = BuildRepeats(count);
        if (n > 0) {
            const double o0 = PlaceAlongArcs(n);
            result = EmitStitches(n, ORD_EMIT_LONG_STITCH, 0.0, -(o0 + b), 0.0);
        }
    }
    FreeArcWork();
    return result;
}

double COrdPatternLayout::BuildEllipseArcs(double a, double b) {
    m_arcChain.points = BuildEllipseCurvePoints(a, b);
    m_arcChain.arcs.clear();
    const double perimeter = FitOrdArcChain(m_arcChain.points, m_arcChain.arcs);
    // Copies of the first two arcs let points laid past the end go on around the bottom.
    const std::size_t fitted = m_arcChain.arcs.size();
    for (std::size_t i = 0; i < std::min<std::size_t>(2, fitted); ++i) {
        m_arcChain.arcs.push_back(m_arcChain.arcs[i]);
    }
    m_arcChain.count = static_cast<std::int32_t>(m_arcChain.arcs.size());
    return perimeter;
}

double COrdPatternLayout::PlaceAlongArcs(int n) { return PlaceAlongArcChain(n, kEllipseLockOffset); }

double COrdPatternLayout::PlaceAlongArcChain(int n, double lockOffset) {
    m_outPoints.assign(std::max(n, 0), OrdMmPoint{});
    if (n <= 0 || m_arcChain.arcs.empty()) {
        return 0.0;
    }
    const double unit = AlongScale();
    const double wf = m_settings.width / 900.0;
    double firstOffset = 0.0;
    const std::vector<double> ends = ArcEnds(m_arcChain.arcs);
    const bool rising = EndsRise(m_arcChain.arcs);
    std::size_t hint = 0;
    bool leadIn = m_repeats[0].kind != ORD_KIND_BODY_FIRST;
    bool finish = false;
    OrdCurvePoint leadAnchor{};
    OrdCurvePoint finishAnchor{};
    double leadX = 0, leadY = 0, finishX = 0, finishY = 0;  // the current lock signs
    for (int i = 0; i < n; ++i) {
        const OrdPatternPoint& p = m_repeats[i];
        const int lateral = p.lateral + OrdBaseLineShift(m_settings.baseLine);
        const double offset = OrdSwingToMm(static_cast<int>(lateral * wf));
        if (i == 0) {
            firstOffset = offset;
        }
        OrdCurvePoint pos = ArcChainPoint(p.feed * unit, offset, ends, rising, hint);
        if (i == 0) {
            leadAnchor = pos;
        } else {
            const OrdMmPoint& prev = m_outPoints[i - 1];
            if (leadIn) {
                if (i == 1) {
                    leadX = pos.x <= prev.x ? 1 : -1;
                    leadY = pos.y <= prev.y ? 1 : -1;
                }
                pos = {leadAnchor.x + leadX * lockOffset, leadAnchor.y + leadY * lockOffset};
                leadX = -leadX;
                leadY = -leadY;
                if (p.kind == ORD_KIND_BODY_FIRST) {
                    leadIn = false;
                }
            }
            if (p.kind == ORD_KIND_FINISH) {
                finish = true;
                finishAnchor = pos;
                finishX = finishAnchor.x <= prev.x ? 1 : -1;
                finishY = finishAnchor.y <= prev.y ? 1 : -1;
            }
            if (finish) {
                pos = {finishAnchor.x + finishX * lockOffset, finishAnchor.y + finishY * lockOffset};
                finishX = -finishX;
                finishY = -finishY;
            }
        }
        m_outPoints[i].x = pos.x;
        m_outPoints[i].y = pos.y;
    }
    return firstOffset;
}

// The point on the first arc whose end reaches the distance. Rising ends are searched from the
// arc the previous point was on (the points mostly move forward along the chain, a few arcs at
// a time), others walked from the start.
OrdCurvePoint COrdPatternLayout::ArcChainPoint(double distance, double offset, const std::vector<double>& ends,
                                               bool rising, std::size_t& hint) const {
    std::size_t at = 0;
    if (rising && !ends.empty() && ends.back() >= distance) {
        at = std::min(hint, ends.size() - 1);
        if (ends[at] < distance) {
            while (ends[at] < distance) {
                ++at;
            }
        } else if (at > 0 && ends[at - 1] >= distance) {
            const auto first = ends.begin();
            at = static_cast<std::size_t>(
                std::lower_bound(first, first + static_cast<std::ptrdiff_t>(at), distance) - first);
        }
        hint = at;
    } else {
        while (at < ends.size() && !(ends[at] >= distance)) {
            ++at;
        }
    }
    if (at < ends.size()) {
        const OrdArc& arc = m_arcChain.arcs[at];
        return OrdArcPoint(arc, arc.startAngle - (distance - (ends[at] - arc.length)) / arc.radius, offset);
    }
    const OrdArc& last = m_arcChain.arcs.back();
    return OrdArcPoint(last, last.endAngle, offset);
}

void COrdPatternLayout::FreeArcWork() {
    m_outPoints = {};
    m_arcChain.points = {};
    m_arcChain.arcs = {};
    m_arcChain.count = 0;
}
