/*
 * Fills a template run with repeats of a pattern, either the parsed one or the built-in straight
 * stitch. The count methods choose the number of repeats and store the matching m_scale; the build
 * methods pass that number to CopyRepeats. RunPoints or StraightRunPoints then turns m_repeats
 * into millimetres in m_mmPoints, and TaperRunEnds narrows those points at the corners. RunAlong
 * reads m_scale, so another count made before the conversion changes the result.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>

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
// These indices and lengths restate the table above and must change with it: the body is entries 2
// to 7, whose feeds run from 0 to 27, and the greatest feed is 54.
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

// More repeats than any template run can hold: a count beyond it is no number.
constexpr double MOST_RUN_REPEATS = 1e15;

// Repeats of a pattern that fill a run of length u mm, and the scale that makes them fit.
std::int64_t RunRepeatCount(double runLength, const RunMeasure& m, bool omitLeadIn, bool omitFinish, double& scale) {
    // Millimetres per feed unit at scale 1; the straight stitch has factor 0.5, so its 54 units
    // measure 4.5 mm.
    const double u = 5.0 / 30 * m.factor;
    const double whole = m.whole * u;
    if (runLength <= whole) {
        // A run no longer than one pattern gets a single repeat squeezed to fit; the omit flags
        // play no part here.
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
    // Repeats that hardly advance could never fill the run, and the division below would blow up.
    if (step + body < 0.01) {
        return 0;
    }
    const double fit = room / std::fabs(step + body);
    // Written as a negation so that a NaN is refused too; the limit also keeps the cast to a
    // 64-bit integer in range. scale stays as it was.
    if (!(fit < MOST_RUN_REPEATS)) {
        return 0;
    }
    const auto k = static_cast<std::int64_t>(fit);
    const auto kd = static_cast<double>(k);
    // t1 is the scale for k + 1 repeats, t2 for k + 2, and the one nearer to 1 wins. A straight
    // run of 21 mm has room 16.5 and period 4.5, so k is 3; t1 is 21 / 18 = 1.167 and t2 is 21 /
    // 22.5 = 0.933, which gives 5 repeats.
    const double t1 = runLength / (kd * step + (kd + 1) * body + (whole - body));
    const double t2 = runLength / ((kd + 1) * step + (kd + 2) * body + (whole - body));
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
    // Only angles strictly between 0 and 90 taper. At 45 degrees a width of 4 gives a taper of 4,
    // or 2 when the side is 2.
    if (angle <= 0 || angle >= 90) {
        return 0.0;
    }
    const double w = side == 2 ? width / 2 : width;
    return w / std::tan(OrdRadians(angle));
}

} // namespace

// Returns 0, with m_scale untouched, for a run under 1 mm, without a pattern or with a zero
// denominator. m_bodyEnd is exclusive, so the last body point is the one before it.
std::int64_t COrdPatternLayout::CountRunRepeats(double runLength, bool omitLeadIn, bool omitFinish) {
    if (runLength < 1.0 || !HasPattern() || m_lengthDenominator == 0) {
        return 0;
    }
    const int s = m_points[m_bodyStart].feed;
    const int e = m_points[m_bodyEnd - 1].feed;
    const RunMeasure m{static_cast<double>(m_settings.lengthNumerator) / m_lengthDenominator,
                       m_maxFeed - m_minFeed, s, m_maxFeed - e, m_settings.space, e - s};
    return RunRepeatCount(runLength, m, omitLeadIn, omitFinish, m_scale);
}

std::int64_t COrdPatternLayout::CountStraightRunRepeats(double runLength, bool omitLeadIn, bool omitFinish) {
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

COrdPatternLayout::PatternView COrdPatternLayout::StraightRunPattern() {
    return {STRAIGHT_RUN_POINTS, 13, STRAIGHT_RUN_BODY_START, STRAIGHT_RUN_BODY_END, STRAIGHT_RUN_TAIL_MARK,
            STRAIGHT_RUN_SPACE};
}

int COrdPatternLayout::BuildStraightRunRepeats(int count, bool omitLeadIn, bool omitFinish) {
    if (count <= 0) {
        return 0;
    }
    return CopyRepeats(StraightRunPattern(), count, omitLeadIn, omitFinish);
}

// The own pattern is measured from m_minFeed so that its least feed lies at 0; the straight table
// already starts there. The denominator is raised to at least 10, which rules out a division by
// zero.
double COrdPatternLayout::RunAlong(bool straight, std::int64_t feed) const {
    if (straight) {
        return static_cast<double>(feed) * 250 * m_scale / 500 * 5 / 30;
    }
    const int denominator = std::max(m_lengthDenominator, 10);
    return OrdFeedToMm(static_cast<double>(feed - m_minFeed) * m_settings.lengthNumerator * m_scale / denominator);
}

double COrdPatternLayout::FullRunAlongExtent(bool straight, std::int64_t count, bool omitLeadIn, bool omitFinish) const {
    // The repeats as CopyRepeats lays them: repeat r (r >= 1) is moved r periods on, so the
    // middle repeats reach their least feed in the first of them and their greatest in the last.
    const PatternView pattern = straight ? StraightRunPattern() : OwnPattern();
    // Distance in feed from one repeat to the next; for the straight stitch 27 + 27 - 0 = 54.
    const std::int64_t period =
        pattern.points[pattern.bodyEnd - 1].feed + static_cast<std::int64_t>(pattern.space) - pattern.points[pattern.bodyStart].feed;
    std::int64_t low = INT64_MAX, high = INT64_MIN;
    const auto take = [&](int from, int to, std::int64_t offset) {
        for (int i = from; i < to; ++i) {
            low = std::min(low, pattern.points[i].feed + offset);
            high = std::max(high, pattern.points[i].feed + offset);
        }
    };
    const int first = omitLeadIn ? pattern.bodyStart : 0;
    const int end = omitFinish ? pattern.tailMark : pattern.pointCount;
    // A single repeat is first and last at once, so it also takes the tail. Four full straight
    // repeats reach from 0 to 3 * 54 + 54 = 216, which is 18 mm at scale 1.
    take(first, count == 1 ? end : pattern.bodyEnd, 0);
    if (count >= 3) {
        take(pattern.bodyStart, pattern.bodyEnd, period);
        take(pattern.bodyStart, pattern.bodyEnd, (count - 2) * period);
    }
    if (count >= 2) {
        take(pattern.bodyStart, end, (count - 1) * period);
    }
    return std::fabs(RunAlong(straight, high) - RunAlong(straight, low));
}

bool COrdPatternLayout::RunPoints(int count, double extents[2]) {
    if (m_repeats.empty()) {
        return false;
    }
    count = std::clamp(count, 0, static_cast<int>(m_repeats.size()));
    m_mmPoints.assign(count, OrdMmPoint{});
    const int shift = OrdBaseLineShift(m_templateWork.runBaseLine);
    for (int i = 0; i < count; ++i) {
        const OrdPatternPoint& p = m_repeats[i];
        m_mmPoints[i].x = RunAlong(false, p.feed);
        // Truncated to whole swing steps before the conversion: a shifted lateral of 300 at width
        // 450 gives 150 steps.
        m_mmPoints[i].y = OrdSwingStepsToMm(std::trunc(static_cast<double>(p.lateral + shift) * m_settings.width / 900));
    }
    // Called once x and y are filled in. When there are no repeats, extents and m_mmPoints keep
    // their old contents.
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
        m_mmPoints[i].x = RunAlong(true, m_repeats[i].feed);
        // The straight stitch has no width, so neither the base line nor the width setting enters
        // here.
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
    // Works on m_mmPoints in place, so the points must have been converted first. The return value
    // 1 tells that there were points, not how many.
    NarrowRun(m_mmPoints.data(), count, runLength, startTaper, TaperPivot(startSide, m_templateWork.runBaseLine, width), endTaper,
              TaperPivot(endSide, m_templateWork.runBaseLine, width));
    return 1;
}
