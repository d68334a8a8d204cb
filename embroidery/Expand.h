#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "embroidery/GlyphReader.h"

constexpr int EXPAND_OUTPUT_BYTES = 409600;
constexpr int EXPAND_OUTPUT_WORDS = EXPAND_OUTPUT_BYTES / 2;
constexpr int EXPAND_MAX_ROWS = 10;
constexpr int EXPAND_MAX_ELEMENTS = 80;
constexpr int EXPAND_ROW_SLOTS = 81;

constexpr double SEGMENT_RUN_LENGTH = 20.0;
constexpr double JOIN_DISTANCE = 10.0;
constexpr int SATIN_SPLIT_LIMIT = 30;
// Satin rungs closer than one design unit cannot be sewn apart; a smaller density is refused.
constexpr double EXPAND_MIN_DENSITY = 1.0;

// Result of CExpand::Expand.
enum ExpandError : int {
    EXPAND_OK = 0,
    EXPAND_ERR_MEMORY = -4,
    EXPAND_ERR_EMPTY = -6,
    EXPAND_ERR_ARC_TIGHT = -7,
    EXPAND_ERR_ARC_LONG = -8,
    EXPAND_ERR_FULL = -9,
    EXPAND_ERR_PARAM = -11,
    EXPAND_ERR_GLYPH = -12,
};

// The lettering to generate: layout, scale, spacing and the glyph blocks of rows 0 and 1.
// A null glyph pointer ends a row. Every glyph block comes with its byte length; nothing past
// it is read.
struct tagExpandParam {
    std::int16_t type = 1;          // LetterLayoutType 1..48
    double rowHeight = 0;           // extra distance between row 0 and row 1
    double radius = 0;              // arc radius
    double startAngle = 0;          // 0 text above the circle, pi below it
    double spacing = 0;             // extra advance after every non-blank element
    double gap[EXPAND_MAX_ELEMENTS] = {};
    double scaleX = 1.0;
    double scaleY = 1.0;
    std::int32_t dirX = 1;
    std::int32_t dirY = 0;
    double density = 4.0;           // satin rung spacing
    const std::uint8_t* glyphs[2][EXPAND_ROW_SLOTS] = {};
    std::int32_t glyphLengths[2][EXPAND_ROW_SLOTS] = {};
    double size[2][EXPAND_MAX_ELEMENTS] = {};
};

// Turns lettering into one stream of stitch words: lays the glyphs out in rows, columns or on
// an arc and sews their outline commands. One object serves one generation.
class CExpand {
public:
    CExpand();
    virtual ~CExpand();
    CExpand(const CExpand&) = delete;
    CExpand& operator=(const CExpand&) = delete;

    int Expand(const tagExpandParam* param);

    const std::uint8_t* GetOutput() const { return m_output.get(); }
    int GetOutputLength() const { return m_outputLength; }

private:
    // An element's glyph measures in design units.
    struct Metrics {
        double advance = 0;   // the pen's advance after the element
        double left = 0;      // how far the glyph reaches left of the pen
        double right = 0;     // how far it reaches right of the advance
        double height = 0;
        double vertical = 0;  // the pen's advance down a vertical row
        double kx = 0, ky = 0;                      // glyph unit to design unit
        bool blank = false;
    };
    struct Point2 {
        double x = 0, y = 0;
    };
    struct Segment {
        std::uint16_t cmd = 0;
        Point2 local[6];
        Point2 out[6];
        bool fresh[6] = {};
    };
    struct Arc {
        Point2 centre, from, to;
        double sweep = 0, length = 0;
        bool straight = false;
    };

    void ResetTables();
    int CheckParam(const tagExpandParam& p) const;
    void TakeOver(const tagExpandParam& p);
    int RowCount() const;
    int ElementCount(int r) const;
    Metrics ElementMetrics(int r, int j) const;
    CGlyphReader Reader(int r, int j) const;
    double Gap(int r, int j) const;

    // Layout pass.
    int LayoutRows();
    double RowMaxWidth(int r) const;
    double RowMaxHeight(int r) const;
    double RowMaxVertical(int r) const;
    bool CheckArcRadius(int first, int last);
    bool MeasureRows();
    void PlaceMeasurePoint(int r, const Metrics& m, double x, double y, double sigma);
    void AdvanceMeasurePen(int r, int j, const Metrics& m, double rr);
    void AlignRows();

    // Placement in the stitch pass.
    void StartRowPen(int r);
    Point2 TransformPoint(double x, double y) const;
    void AdvancePen(int r, int j);
    // The radius of row r's base line about the arc's centre.
    double RowRadius(int r) const { return m_oy[r] + m_radius; }

    // Stitch pass.
    bool StitchElements();
    void BeginElement(int r, int j);
    bool ReadCommand();
    bool ReadPoints(int first, int count);
    bool ReadSatin(std::uint16_t cmd, int points);
    bool ReadConnector(std::uint16_t cmd, std::uint16_t end, bool kept);
    bool ConnectorKept(bool entry) const;
    void TransformSegment();
    int StitchSegment();
    std::uint16_t PeekNextCommand(std::size_t& pointPos) const;
    void GetJoinTrim(bool& skipFirst, bool& skipLast) const;
    Point2 SegmentEnd(bool out) const;

    void EmitMove();
    void EmitJump(std::int64_t dx, std::int64_t dy);
    void EmitLongMove(std::int64_t& dx, std::int64_t& dy);
    void EmitJumpStep(int dx, int dy);
    void EmitStitchTo(std::int64_t x, std::int64_t y);
    void StitchRun(const Arc& arc, bool skipFirst, bool skipLast);
    void StitchSatin(bool skipLast);
    void StitchSatinArc(bool skipLast);
    void StitchRungs(const Arc& railA, const Arc& railB, bool skipLast);
    void SatinStitchTo(std::int64_t x, std::int64_t y);
    void SplitSatinStitch(std::int64_t& dx, std::int64_t& dy);
    void EmitDoubleStep(bool yMajor, int M, int m, double s, int& sumMaj, int& sumMin);
    void EmitJogStep(bool yMajor, int M, int m, double s, int& sumMaj, int& sumMin);
    void EmitSplitSteps(bool yMajor, int M, int m, double S, int& sumMaj, int& sumMin);
    void EmitPiece(bool yMajor, int major, int minor);
    static Arc CircleThrough3Points(Point2 p0, Point2 p1, Point2 p2);
    struct Turn {
        explicit Turn(double angle) : c(std::cos(angle)), s(std::sin(angle)) {}
        double c, s;
    };
    static Point2 ArcPoint(const Arc& arc, Point2& v, int k, const Turn& step, int n);

    void WriteWord(std::uint16_t word);
    void WriteStitchWord(std::int64_t dx, std::int64_t dy);
    void WriteCommand(std::uint8_t command, std::int64_t dx, std::int64_t dy);

    // Per-row tables.
    double m_rowHeight[EXPAND_MAX_ROWS] = {};
    double m_scaleX[EXPAND_MAX_ROWS] = {};
    double m_scaleY[EXPAND_MAX_ROWS] = {};
    double m_gap[EXPAND_MAX_ROWS][EXPAND_MAX_ELEMENTS] = {};
    double m_size[EXPAND_MAX_ROWS][EXPAND_MAX_ELEMENTS] = {};
    const std::uint8_t* m_glyph[EXPAND_MAX_ROWS + 1][EXPAND_ROW_SLOTS] = {};
    std::int32_t m_glyphLength[EXPAND_MAX_ROWS + 1][EXPAND_ROW_SLOTS] = {};
    int m_type = 0;
    double m_radius = 0, m_startAngle = 0, m_spacing = 0, m_density = 0;
    double m_dirC = 1, m_dirS = 0;

    // Layout results.
    double m_d[EXPAND_MAX_ROWS] = {};
    double m_hmax[EXPAND_MAX_ROWS] = {};
    double m_boxMinX[EXPAND_MAX_ROWS] = {}, m_boxMaxX[EXPAND_MAX_ROWS] = {};
    double m_boxMinY[EXPAND_MAX_ROWS] = {}, m_boxMaxY[EXPAND_MAX_ROWS] = {};
    double m_spanMin[EXPAND_MAX_ROWS] = {}, m_spanMax[EXPAND_MAX_ROWS] = {};
    bool m_hasBox[EXPAND_MAX_ROWS] = {};
    double m_ox[EXPAND_MAX_ROWS] = {}, m_oy[EXPAND_MAX_ROWS] = {};
    double m_r0 = 0;

    // Stitch pass state.
    double m_px = 0, m_py = 0, m_pa = 0, m_theta = 0, m_cosTheta = 1, m_sinTheta = 0;
    int m_row = 0, m_element = 0;
    Metrics m_metrics;
    CGlyphReader m_reader;
    std::int64_t m_needleX = 0, m_needleY = 0;
    std::uint16_t m_prevSegment = 0;
    int m_splitCounter = 0;
    bool m_splitFlag = false, m_largeGlyph = false;
    double m_sx = 0, m_sy = 0;
    std::size_t m_cursor = 0;
    Segment m_segment;
    Point2 m_endLocal, m_endOut;

    // Output.
    std::unique_ptr<std::uint8_t[]> m_output;
    int m_outputLength = 0;
    bool m_overflow = false;
};
