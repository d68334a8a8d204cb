#include <algorithm>
#include <cmath>

#include "Brodaline/shapeconv/OrdAngles.h"
#include "Brodaline/shapeconv/OrdPatternLayout.h"
#include "Brodaline/shapeconv/OrdPositions.h"
#include "Brodaline/shapeconv/OrdTaper.h"
#include "Brodaline/shapeconv/TemplateFile.h"

namespace {

// The parsed built-in triple stitch, laid on straight-run segments.
const OrdPatternPoint STRAIGHT_RUN_POINTS[13] = {
    {0, 0, 0}, {0, 0, 4},  {1, 0, 0},  {0, 0, 27}, {0, 0, 0},  {0, 0, 27}, {0, 0, 54},
    {2, 0, 27}, {0, 0, 54}, {3, 0, 51}, {0, 0, 47}, {0, 0, 51}, {0, 0, 54},
};
constexpr int STRAIGHT_RUN_BODY_START = 2;
constexpr int STRAIGHT_RUN_BODY_END = 8;
constexpr int STRAIGHT_RUN_TAIL_MARK = 9;
constexpr int STRAIGHT_RUN_SPACE = 27;
constexpr int STRAIGHT_RUN_NUMERATOR = 250;
constexpr int STRAIGHT_RUN_DENOMINATOR = 500;
constexpr int STRAIGHT_RUN_BODY = 27;
constexpr int STRAIGHT_RUN_WHOLE = 54;
constexpr int STRAIGHT_RUN_LEAD_IN = 0;
constexpr int STRAIGHT_RUN_FINISH = 27;

// A pattern measured in feed units for the repeat count of a run.
struct RunMeasure {
    double factor;  // length numerator / denominator
    int whole, leadIn, finish, space, body;
};

// Repeats of a pattern that fill a run of length u mm, and the scale that makes them fit.
int RunRepeatCount(double runLength, const RunMeasure& m, bool omitLeadIn, bool omitFinish, double& scale) {
    const double u = 5.0 / 30 * m.factor;
    const double whole = m.whole * u;
    if (runLength <= whole) {
        scale = runLength == whole ? 1.0 : runLength / whole;
        return 1;
    }
    double room = runLength - whole;
    if (omitLeadIn) {
        room += m.leadIn * u;
    }
    if (omitFinish) {
        room += m.finish * u;
    }
    const double step = m.space * u;
    const double body = m.body * u;
    if (step + body < 0.01) {
        return 0;
    }
    const double fit = room / std::fabs(step + body);
    if (!(fit < static_cast<double>(ORD_MAX_POINTS))) {
        return 0;
    }
    const int k = static_cast<int>(fit);
    const double t1 = runLength / (k * step + (k + 1) * body + (whole - body));
    const double t2 = runLength / ((k + 1) * step + (k + 2) * body + (whole - body));
    if (std::fabs(1 - t1) > std::fabs(1 - t2)) {
        scale = t2;
        return k + 2;
    }
    scale = t1;
    return k + 1;
}

// Taper length of a run end for a corner code; 0 for no taper.
double CornerTaper(int code, double width, int& side) {
    double angle = 0;
    DecodeTemplateCorner(code, angle, side);
    if (angle <= 0 || angle >= 90) {
        return 0.0;
    }
    const double w = side == 2 ? width / 2 : width;
    return w / std::tan(OrdRadians(angle));
}

} // namespace

int COrdPatternLayout::CountRunRepeats(double runLength, bool omitLeadIn, bool omitFinish) {
    if (runLength < 1.0 || !HasPattern() || m_lengthDenominator == 0) {
        return 0;
    }
    const int s = m_points[m_bodyStart].feed;
    const int e = m_points[m_bodyEnd - 1].feed;
    const RunMeasure m{static_cast<double>(m_settings.lengthNumerator) / m_lengthDenominator,
                       m_maxFeed - m_minFeed, s, m_maxFeed - e, m_settings.space, e - s};
    return RunRepeatCount(runLength, m, omitLeadIn, omitFinish, m_scale);
}

int COrdPatternLayout::CountStraightRunRepeats(double runLength, bool omitLeadIn, bool omitFinish) {
    if (runLength < 1.0 || !HasPattern()) {
        return 0;
    }
    const RunMeasure m{static_cast<double>(STRAIGHT_RUN_NUMERATOR) / STRAIGHT_RUN_DENOMINATOR,
                       STRAIGHT_RUN_WHOLE, STRAIGHT_RUN_LEAD_IN, STRAIGHT_RUN_FINISH, STRAIGHT_RUN_SPACE,
                       STRAIGHT_RUN_BODY};
    return RunRepeatCount(runLength, m, omitLeadIn, omitFinish, m_scale);
}

int COrdPatternLayout::BuildRunRepeats(int count, bool omitLeadIn, bool omitFinish) {
    if (!HasPattern() || count <= 0) {
        return 0;
    }
    return CopyRepeats(OwnPattern(), count, omitLeadIn, omitFinish);
}

int COrdPatternLayout::BuildStraightRunRepeats(int count, bool omitLeadIn, bool omitFinish) {
    if (count <= 0) {
        return 0;
    }
    const PatternView straight{STRAIGHT_RUN_POINTS, 13, STRAIGHT_RUN_BODY_START, STRAIGHT_RUN_BODY_END,
                               STRAIGHT_RUN_TAIL_MARK, STRAIGHT_RUN_SPACE};
    return CopyRepeats(straight, count, omitLeadIn, omitFinish);
}

bool COrdPatternLayout::RunPoints(int count, double extents[2]) {
    if (m_repeats.empty()) {
        return false;
    }
    count = std::clamp(count, 0, static_cast<int>(m_repeats.size()));
    m_mmPoints.assign(count, OrdMmPoint{});
    const int shift = OrdBaseLineShift(m_templateWork.runBaseLine);
    const int denominator = std::max(m_lengthDenominator, 10);
    for (int i = 0; i < count; ++i) {
        const OrdPatternPoint& p = m_repeats[i];
        m_mmPoints[i].x = OrdFeedToMm(static_cast<double>(p.feed - m_minFeed) * m_settings.lengthNumerator * m_scale / denominator);
        m_mmPoints[i].y = OrdSwingStepsToMm(std::trunc(static_cast<double>(p.lateral + shift) * m_settings.width / 900));
    }
    SetMmKinds(true, extents);
    return true;
}

bool COrdPatternLayout::StraightRunPoints(int count, double extents[2]) {
    if (m_repeats.empty()) {
        return false;
    }
    count = std::clamp(count, 0, static_cast<int>(m_repeats.size()));
    m_mmPoints.assign(count, OrdMmPoint{});
    for (int i = 0; i < count; ++i) {
        m_mmPoints[i].x = m_repeats[i].feed * 250 * m_scale / 500 * 5 / 30;
        m_mmPoints[i].y = 0.0;
    }
    SetMmKinds(true, extents);
    return true;
}

int COrdPatternLayout::TaperRunEnds(int count, int startCode, int endCode, double runLength, double width) {
    count = std::min(count, static_cast<int>(m_mmPoints.size()));
    if (count <= 0) {
        return 0;
    }
    int startSide = 0, endSide = 0;
    const double startTaper = CornerTaper(startCode, width, startSide);
    const double endTaper = CornerTaper(endCode, width, endSide);
    NarrowRun(m_mmPoints.data(), count, runLength, startTaper, TaperPivot(startSide, m_templateWork.runBaseLine, width), endTaper,
              TaperPivot(endSide, m_templateWork.runBaseLine, width));
    return 1;
}
