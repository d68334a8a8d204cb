// Radial figures: 3 to 6 arms from one centre, each a run of repeats centred on its axis,
// narrowed towards the centre (and, on request, at the tip); and the rules that turn a width
// or height into an arm length.
#include <cmath>

#include "Brodaline/shapeconv/OrdAngles.h"
#include "Brodaline/shapeconv/OrdNudge.h"
#include "Brodaline/shapeconv/OrdPatternLayout.h"
#include "Brodaline/shapeconv/OrdShapeTables.h"

int COrdPatternLayout::LayoutRadial(double armLength, int arms, int taperedTip) {
    // Two arms are laid as lips, with taperedTip passed as the end angle. LayoutLips raises angles
    // under 20 to 20, so 0 and 1 give the same figure.
    if (arms == 2) {
        return LayoutLips(armLength, taperedTip);
    }
    const OrdRadialGeometry* geometry = GetRadialGeometry(arms);
    if (geometry == nullptr) {
        return 0;
    }
    m_settings.baseLine = 2;
    double extents[2] = {0.0, 0.0};
    const int c = PlaceRunRepeats(armLength, extents);
    if (c == 0) {
        return 0;
    }
    TaperEnds(c, m_mmPoints.data(), extents[0], extents[1], 2, geometry->halfAngle, 2,
              taperedTip != 0 ? geometry->halfAngle : 0.0);
    double start[2] = {0.0, 0.0};
    const int placed = PlaceRadialArms(c, arms, geometry->directions.data(), start);
    // The arm count also serves as the emission mode, just as LayoutLips passes 2 for its two
    // halves.
    const int result = EmitStitches(placed, arms, start[0], start[1], armLength);
    m_outPoints = {};
    return result;
}

// Turns the one run about the origin once per arm, with a break mark between arms but none after
// the last. 5 arms of 40 points give 5 * 41 - 1 = 204 entries. The run is released at the end, so
// each call needs a newly built one.
int COrdPatternLayout::PlaceRadialArms(int c, int arms, const double directions[], double start[2]) {
    m_outPoints.clear();
    m_outPoints.reserve(static_cast<std::size_t>(arms) * (c + 1) - 1);
    for (int i = 0; i < arms; ++i) {
        const double theta = OrdRadians(directions[i]);
        OrdMmPoint previous{};
        for (int j = 0; j < c; ++j) {
            const OrdMmPoint& mm = m_mmPoints[j];
            OrdMmPoint p{std::cos(theta) * mm.x - std::sin(theta) * mm.y,
                         std::sin(theta) * mm.x + std::cos(theta) * mm.y, mm.kind};
            if (i == 0 && j == 0) {
                start[0] = p.x;
                start[1] = p.y;
            }
            // Each arm is a separate run with its own beginning and end, so both kinds are nudged
            // on every arm, unlike the sides of a closed outline.
            if ((mm.kind == 1 && j > 0) || mm.kind == 3) {
                OrdNudgeAway(p, previous);
            }
            m_outPoints.push_back(p);
            previous = p;
        }
        if (i + 1 < arms) {
            m_outPoints.push_back({ORD_RUN_BREAK_MARK, ORD_RUN_BREAK_MARK, 0});
        }
    }
    m_mmPoints = {};
    return static_cast<int>(m_outPoints.size());
}

double COrdPatternLayout::EstimateArmLength(int arms, double width, double height) const {
    // The cast drops the fraction, so the half band grows in steps: a width of 100 gives 11 * 4.5
    // / 100 = 0.495, the same as 99.
    const double halfBand = static_cast<int>(m_settings.width / 9) * 4.5 / 100;
    return EstimateRadialArm(arms, width, height, halfBand);
}

// The cases in which the estimate is corrected by measuring the estimated figure.
static bool IsArmLengthRefined(int arms, int taperedTip, double width, double height) {
    // The larger measure governs and equal ones count as height, so a caller selects one by
    // passing 0 for the other.
    const bool fromWidth = width > height;
    return (arms == 3 && (!fromWidth || taperedTip == 0)) || (arms == 5 && taperedTip == 0) ||
           (arms == 6 && fromWidth && taperedTip == 0);
}

// Lays a trial figure at the estimated length, measures its bounding box and estimates again from
// the error. It leaves baseLine at 2 and the trial points in m_mmPoints, so a layout must build
// its own run afterwards.
double COrdPatternLayout::RefineArmLength(int arms, int taperedTip, double width, double height, double estimate) {
    const bool fromWidth = width > height;
    const OrdRadialGeometry* geometry = GetRadialGeometry(arms);
    if (!IsArmLengthRefined(arms, taperedTip, width, height) || geometry == nullptr) {
        return estimate;
    }
    m_settings.baseLine = 2;
    double extents[2] = {0.0, 0.0};
    const int c = PlaceRunRepeats(estimate, extents);
    if (c == 0) {
        return 0.0;  // no repeat fits the estimate: the caller reports it
    }
    // Only three arms can get here with a tapered tip, because 5 and 6 arms are refined for plain
    // tips alone. Plain tips are measured on the untapered run.
    if (arms == 3 && taperedTip != 0) {
        TaperEnds(c, m_mmPoints.data(), extents[0], extents[1], 2, 60, 2, 60);
    }
    double minX = 1000, minY = 1000, maxX = -1000, maxY = -1000;
    for (int i = 0; i < arms; ++i) {
        const double theta = OrdRadians(geometry->directions[i]);
        for (int j = 0; j < c; ++j) {
            const OrdMmPoint& mm = m_mmPoints[j];
            const double x = std::cos(theta) * mm.x - std::sin(theta) * mm.y;
            const double y = std::sin(theta) * mm.x + std::cos(theta) * mm.y;
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
        }
    }
    // The requested measure is shifted by the amount the trial missed it: for a wanted width of 50
    // and a trial of 52, the new estimate is made for 2 * 50 - 52 = 48.
    if (fromWidth) {
        return EstimateArmLength(arms, 2 * width - (maxX - minX), 0);
    }
    return EstimateArmLength(arms, 0, 2 * height - (maxY - minY));
}

// When no repeat fits the trial, RefineArmLength returns exactly 0.0. The uncorrected estimate is
// returned even then, so only refineFailed, which may be null, tells the caller.
double COrdPatternLayout::GetRadialArmLength(int arms, int taperedTip, double width, double height,
                                             bool* refineFailed) {
    const double estimate = EstimateArmLength(arms, width, height);
    const double refined = RefineArmLength(arms, taperedTip, width, height, estimate);
    if (refineFailed != nullptr) {
        *refineFailed = refined == 0.0 && IsArmLengthRefined(arms, taperedTip, width, height);
    }
    return refined > 0.0 ? refined : estimate;
}
