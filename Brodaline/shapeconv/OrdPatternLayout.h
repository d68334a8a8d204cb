#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "Brodaline/shapeconv/OrdArc.h"
#include "Brodaline/shapeconv/OrdImageWriter.h"
#include "Brodaline/shapeconv/OrdMmPoint.h"
#include "Brodaline/shapeconv/OrdPatternPoint.h"
#include "Brodaline/shapeconv/OrdPositions.h"
#include "embroidery/OrdSetting.h"
#include "Brodaline/shapeconv/OrdShapeTables.h"
#include "Brodaline/shapeconv/OrdTaper.h"
#include "Brodaline/shapeconv/TemplateSegment.h"

// Results of ParsePattern.
constexpr int ORD_PARSE_OK = 0;
constexpr int ORD_PARSE_NO_STX = -1;        // no STX bytes, or bytes that are not a usable pattern
constexpr int ORD_PARSE_NO_MARKS = -2;      // marks missing; the points stay usable
constexpr int ORD_PARSE_BAD_BODY = -3;      // marks in an order that leaves no body; no points

// Upper bound of the points of one layout; a shape layout that would need more fails, a
// template layout stops placing there and keeps what it has.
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

// The settings a conversion gives the engine: after Init (which takes the pattern's own
// defaults) and ParsePattern, before a layout (Configure). Lengths in the engine's units.
struct OrdConversionSettings {
    std::int32_t width = 0;            // the full 44-unit swing, 0.01 mm
    std::int32_t lengthNumerator = 0;  // over the pattern length: the feed scale
    std::int32_t space = 0;            // feed units between repeats
    std::int32_t baseLine = 0;         // 1 left, 2 centre, 3 right; some layouts set their own
    std::int32_t colorIndex = 0;       // of the image's one layer
    OrdLineTaper taper;                // the tapering line's ends
    std::int32_t templateSize = 100;   // template conversions: percent
    std::int32_t taperedTip = 0;       // template conversions and radial figures: 0/1
    std::int32_t lockStitchMode = 0;   // template conversions: 0 per segment, 1 all, 2 none
};

// The work object of one conversion: parses an STX pattern, repeats its body along a run,
// turns the repeats into millimetre points and encodes the finished points as a stitch image.
// The shape layouts are further operations of this class, each in a source file of its own;
// what they leave (the image, the points of each stage) is read through the results below.
class COrdPatternLayout {
public:
    // ---- Engine (OrdPatternLayout.cpp)
    void Init(const std::uint8_t* stx, std::size_t stxSize);
    void Free();
    int ParsePattern();
    bool ApplyMirror(int widthMirror, int lengthMirror);
    // The settings now in force (after Init the pattern's defaults) and new ones.
    const OrdConversionSettings& Settings() const { return m_settings; }
    void Configure(const OrdConversionSettings& settings) { m_settings = settings; }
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
    std::int64_t CountRunRepeats(double runLength, bool omitLeadIn, bool omitFinish);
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

    // ---- Results: what the last operations left
    const std::vector<std::uint8_t>& Image() const { return m_image; }
    std::int32_t ImageSize() const { return m_imageSize; }
    // The parsed pattern (ParsePattern, ApplyMirror).
    const std::vector<OrdPatternPoint>& Points() const { return m_points; }
    std::int32_t PointCount() const { return m_pointCount; }
    std::int32_t BodyStart() const { return m_bodyStart; }
    std::int32_t BodyEnd() const { return m_bodyEnd; }
    std::int32_t TailMark() const { return m_tailMark; }
    std::int32_t MinFeed() const { return m_minFeed; }
    std::int32_t MaxFeed() const { return m_maxFeed; }
    std::int32_t SwingValue(int index) const { return index >= 0 && index < 23 ? m_swingTable[index] : 0; }
    std::int32_t LengthDenominator() const { return m_lengthDenominator; }
    std::int32_t StxFlag() const { return m_stxFlag; }
    // The repeats (BuildRepeats and the run builders) and their millimetre points.
    const std::vector<OrdPatternPoint>& Repeats() const { return m_repeats; }
    std::int32_t RepeatCount() const { return m_repeatCount; }
    std::int32_t RepeatMinFeed() const { return m_repeatMinFeed; }
    std::int32_t RepeatMaxFeed() const { return m_repeatMaxFeed; }
    double Scale() const { return m_scale; }
    const std::vector<OrdMmPoint>& MmPoints() const { return m_mmPoints; }
    const std::vector<OrdMmPoint>& OutPoints() const { return m_outPoints; }
    // The family work a layout leaves.
    const OrdTemplateWork& TemplateWork() const { return m_templateWork; }
    const OrdArcChain& ArcChain() const { return m_arcChain; }
    std::int32_t PolygonSides() const { return m_polygon.sides; }

    // ---- Stage inputs: the list or image a stage works on, for a stage run on its own
    void TakeImage(std::vector<std::uint8_t> image, std::int32_t size);
    void TakeMmPoints(std::vector<OrdMmPoint> points) { m_mmPoints = std::move(points); }
    void TakeOutPoints(std::vector<OrdMmPoint> points) { m_outPoints = std::move(points); }
    // Reads a template image into the working copy and makes the run from segment first the
    // one being laid; false when the image is not a usable template.
    bool TakeTemplate(const std::uint8_t* image, std::size_t size, int first = 0);

private:
    OrdConversionSettings m_settings;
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
    std::int32_t m_repeatMinFeed = 0;
    std::int32_t m_repeatMaxFeed = 0;
    std::int32_t m_lengthDenominator = 0;
    double m_scale = 0.0;
    std::vector<OrdMmPoint> m_mmPoints;   // (along, lateral) in mm
    std::vector<OrdMmPoint> m_outPoints;  // design (x, y) in mm, filled by the shape layouts
    std::int32_t m_stxFlag = 0;

    // The work of the shape families, each of its own kind.
    OrdTemplateWork m_templateWork;
    OrdArcChain m_arcChain;
    OrdPolygonWork m_polygon;

    // A parsed pattern as the repeat steps read it: the engine's own or the straight-run one.
    struct PatternView {
        const OrdPatternPoint* points;
        int pointCount, bodyStart, bodyEnd, tailMark, space;
    };
    PatternView OwnPattern() const;
    static PatternView StraightRunPattern();
    std::int64_t CountStraightRunRepeats(double runLength, bool omitLeadIn, bool omitFinish);
    double CornerDepth(int code, int base, bool isLine) const;
    // The size estimate of a template's point list over its first segmentCount records: the
    // last usable position of the list (at most ORD_MAX_POINTS), and the number of runs.
    std::size_t EstimateOutPoints(int segmentCount, int& runs);
    // Lays count repeats along the current run until the list holds limit points.
    bool LayRun(bool straight, std::int64_t count, bool omitLeadIn, bool omitFinish, int startCode, int endCode,
                std::size_t limit);
    // Distance along the run of a repeated pattern point of the given feed, in mm.
    double RunAlong(bool straight, std::int64_t feed) const;
    // Along extent of count repeats of a run, of which only the first are built.
    double FullRunAlongExtent(bool straight, std::int64_t count, bool omitLeadIn, bool omitFinish) const;
    int CopyRepeats(const PatternView& pattern, int count, bool omitLeadIn, bool omitFinish);
    void SetMmKinds(bool plainBodyAtZero, double extents[2]);

    bool HasPattern() const { return m_pointCount > 0 && !m_points.empty(); }
    // mm a feed unit of the repeats stands for: the pattern's length ratio at the engine's
    // scale (the denominator at least 10), as feed.
    double AlongScale() const {
        return OrdFeedToMm(m_settings.lengthNumerator * m_scale / std::max(m_lengthDenominator, 10));
    }
    bool BodyIndicesValid() const;
    void DropPoints();
    // Shape layout helpers.
    double PlaceAlongArcChain(int pointCount, double lockOffset);
    OrdCurvePoint ArcChainPoint(double distance, double offset, const std::vector<double>& ends, bool rising,
                                std::size_t& hint) const;
    void FreeArcWork();
    int RepeatPointCount(int repeats) const;
    // The repeats of one run of that length, placed in mm with their extents: their count,
    // 0 when none fits.
    int PlaceRunRepeats(double length, double extents[2]);
    int LayoutOutline(const std::vector<OrdOutlineSide>& sides);
    void LayOutlineSide(const OrdOutlineSide& side, int count, const double extents[2], bool first, bool last);
    int EmitOutline();
};
