#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "Brodaline/shapeconv/OrdArc.h"
#include "Brodaline/shapeconv/OrdImageWriter.h"
#include "Brodaline/shapeconv/OrdMmPoint.h"
#include "Brodaline/shapeconv/OrdPatternPoint.h"
#include "Brodaline/shapeconv/OrdPositions.h"
#include "embroidery/OrdSetting.h"
#include "Brodaline/shapeconv/OrdShapeTables.h"
#include "Brodaline/shapeconv/TemplateSegment.h"

// Results of ParsePattern.
constexpr int ORD_PARSE_OK = 0;
constexpr int ORD_PARSE_NO_STX = -1;        // no STX bytes, or bytes that are not a usable pattern
constexpr int ORD_PARSE_NO_MARKS = -2;      // marks missing; the points stay usable
constexpr int ORD_PARSE_BAD_BODY = -3;      // marks in an order that leaves no body; no points

// Upper bound of the points of one layout; a layout that would need more fails.
constexpr std::size_t ORD_MAX_POINTS = 1000000;

// Emission modes of EmitStitches.
constexpr int ORD_EMIT_JUMPS = 0;       // far points are reached by jumps
constexpr int ORD_EMIT_LONG_STITCH = 9;  // far points up to 229 units become split long stitches

// Where LocateOnRun found a distance along the current run.
struct OrdRunLocation {
    bool isArc = false;
    double x = 0.0, y = 0.0;  // line: start point; arc: centre
    double direction = 0.0;   // line: direction of travel (radians)
    double distance = 0.0;    // line: distance from the start
    double radius = 0.0;      // arc
    double angle = 0.0;       // arc: angle of the point (radians)
    double side = 0.0;        // arc: side sign g
};

// The work object of one conversion: parses an STX pattern, repeats its body along a run,
// turns the repeats into millimetre points and encodes the finished points as a stitch image.
// The shape layouts are further operations of this class, each in a source file of its own.
class COrdPatternLayout {
public:
    // ---- Engine (OrdPatternLayout.cpp)
    void Init(const std::uint8_t* stx, std::size_t stxSize);
    void Free();
    int ParsePattern();
    bool ApplyMirror(int widthMirror, int lengthMirror);
    int CountRepeats(double length, int mode);
    int BuildRepeats(int count);
    bool RepeatPoints(int count, double extents[2]);
    double TaperEnds(int count, OrdMmPoint* points, double runLength, double width, int startKind,
                     double startAngle, int endKind, double endAngle) const;

    // ---- Stitch image (OrdLayoutEmit.cpp)
    int EmitStitches(int count, int mode, double startX, double startY, double extra);
    static void EncodeJump(COrdImageWriter& out, int dx, int dy);
    static void EncodeLongStitch(COrdImageWriter& out, int dx, int dy);
    // One needle step: a plain word within +-127, a split long stitch up to 229, else a jump.
    static void EncodeStep(COrdImageWriter& out, int dx, int dy);

    // ---- Converted design image (OrdLayoutOutput.cpp)
    int BuildOutput(int capacity, std::uint8_t* out, int recordSize, const tagOrdSetting* record) const;

    // ---- Line layout (OrdLayoutLine.cpp)
    int LayoutLine(double lengthMm, int mode);
    int LayoutCycles(int cycles);
    int CountLineRepeats(double lengthMm);
    int LayoutAlongLine(int pointCount, bool tapered);
    void RotateQuarterTurn(int maxEntries);

    // ---- Template layout (OrdLayoutTemplate.cpp)
    int LayoutTemplate(const std::uint8_t* image, std::size_t size);
    void ExtendRunEnds();
    void ExtendArc(TemplateSegment& segment, int base) const;
    int CountRunRepeats(double runLength, bool omitLeadIn, bool omitFinish);
    int BuildRunRepeats(int count, bool omitLeadIn, bool omitFinish);
    int BuildStraightRunRepeats(int count, bool omitLeadIn, bool omitFinish);
    bool RunPoints(int count, double extents[2]);
    bool StraightRunPoints(int count, double extents[2]);
    int TaperRunEnds(int count, int startCode, int endCode, double runLength, double width);
    bool LocateOnRun(double along, OrdRunLocation& where);
    bool HasFurtherRun();

    // ---- Template stitch output (OrdLayoutTemplateOutput.cpp)
    int FinishRunPoints(int count);
    int EstimateGapJumps();
    int EmitTemplateStitches(int count, int extra, double startX, double startY);
    static void EncodeJumpAndStitch(COrdImageWriter& out, int dx, int dy);

    // ---- Shape layouts (OrdLayoutCircle/Ellipse/Spiral/Polygon/Outline/Lips/Radial.cpp)
    int LayoutCircle(double radius, double angle, double fineTune);
    int PlaceOnCircle(double radius, int pointCount);
    int LayoutEllipse(double a, double b, double fineTune);
    double BuildEllipseArcs(double a, double b);
    double PlaceAlongArcs(int pointCount);
    int LayoutSpiral(double radius, double angle, double spacing);
    double BuildSpiralArcs(double radius, double angle, double spacing);
    double PlaceAlongSpiralArcs(int pointCount);
    int OffsetStart(int count, int dx, int dy);
    int LayoutPolygon(double sideLength, int corners, int sides);
    int PlacePolygonSides(int count, int corners, const double directions[], const double cornerAngles[],
                          double start[2], double sideLength, double r);
    int LayoutDiamond(double width, double height);
    int LayoutRectangle(double width, double height);
    int LayoutIsoscelesTriangle(double width, double height);
    int LayoutRightTriangle(double width, double height);
    int LayoutLips(double length, double angle);
    int LayoutRadial(double armLength, int arms, int taperedTip);
    int PlaceRadialArms(int count, int arms, const double directions[], double start[2]);
    double EstimateArmLength(int arms, double width, double height) const;
    double RefineArmLength(int arms, int taperedTip, double width, double height, double estimate);
    double GetRadialArmLength(int arms, int taperedTip, double width, double height, bool* refineFailed = nullptr);

    // ---- Members
    std::vector<std::uint8_t> m_image;  // the stitch image written by the layouts
    std::int32_t m_imageSize = 0;
    const std::uint8_t* m_stx = nullptr;  // the STX bytes, not owned
    std::size_t m_stxSize = 0;
    std::int32_t m_swingTable[23] = {};
    std::vector<OrdPatternPoint> m_points;   // the parsed pattern
    std::vector<OrdPatternPoint> m_repeats;  // the repeated pattern
    std::int32_t m_repeatCount = 0;
    std::int32_t m_bodyStart = 0;
    std::int32_t m_bodyEnd = 0;
    std::int32_t m_pointCount = 0;
    std::int32_t m_tailMark = 0;
    std::int32_t m_minFeed = 0;
    std::int32_t m_maxFeed = 0;
    std::int32_t m_space = 0;
    std::int32_t m_repeatMinFeed = 0;
    std::int32_t m_repeatMaxFeed = 0;
    std::int32_t m_baseLine = 0;
    std::int32_t m_width = 0;  // full 44-unit swing in 0.01 mm
    std::int32_t m_lengthNumerator = 0;
    std::int32_t m_lengthDenominator = 0;
    std::int32_t m_colorIndex = 0;
    double m_scale = 0.0;
    std::vector<OrdMmPoint> m_mmPoints;   // (along, lateral) in mm
    std::vector<OrdMmPoint> m_outPoints;  // design (x, y) in mm, filled by the shape layouts
    std::int32_t m_templateSize = 0;
    std::int32_t m_stxFlag = 0;

    // Line layout.
    std::int32_t m_startTaperKind = 0;
    double m_startTaperAngle = 0.0;
    std::int32_t m_endTaperKind = 0;
    double m_endTaperAngle = 0.0;

    // Template layout: the working copy of the segments (the end record last), the run being
    // laid (indices into m_template, -1 for none) and the options set by the template dialog.
    std::vector<TemplateSegment> m_template;
    int m_runFirst = -1;
    int m_runNext = -1;
    std::int32_t m_runBaseLine = 0;
    std::int32_t m_taperedTip = 0;
    std::int32_t m_lockStitchMode = 0;

    // Work members of the shape layouts.
    std::int32_t m_polygonSides = 0;         // sides to lay, 0 all
    std::vector<OrdCurvePoint> m_curvePoints;  // sampled ellipse or spiral
    std::vector<OrdArc> m_arcs;              // its arc chain
    std::int32_t m_arcCount = 0;

private:
    // A parsed pattern as the repeat steps read it: the engine's own or the straight-run one.
    struct PatternView {
        const OrdPatternPoint* points;
        int pointCount, bodyStart, bodyEnd, tailMark, space;
    };
    PatternView OwnPattern() const;
    int CountStraightRunRepeats(double runLength, bool omitLeadIn, bool omitFinish);
    double CornerDepth(int code, int base, bool isLine) const;
    bool LayRun(bool straight, int count, bool omitLeadIn, bool omitFinish, int startCode, int endCode);
    int CopyRepeats(const PatternView& pattern, int count, bool omitLeadIn, bool omitFinish);
    void SetMmKinds(bool plainBodyAtZero, double extents[2]);

    bool HasPattern() const { return m_pointCount > 0 && !m_points.empty(); }
    // mm a feed unit of the repeats stands for: the pattern's length ratio at the engine's
    // scale (the denominator at least 10), as feed.
    double AlongScale() const { return OrdFeedToMm(m_lengthNumerator * m_scale / std::max(m_lengthDenominator, 10)); }
    bool BodyIndicesValid() const;
    void DropPoints();
    // Shape layout helpers.
    double PlaceAlongArcChain(int pointCount, double lockOffset);
    OrdCurvePoint ArcChainPoint(double distance, double offset) const;
    void FreeArcWork();
    int RepeatPointCount(int repeats) const;
    // The repeats of one run of that length, placed in mm with their extents: their count,
    // 0 when none fits.
    int PlaceRunRepeats(double length, double extents[2]);
    int LayoutOutline(const std::vector<OrdOutlineSide>& sides);
    void LayOutlineSide(const OrdOutlineSide& side, int count, const double extents[2], bool first, bool last);
    int EmitOutline();
};
