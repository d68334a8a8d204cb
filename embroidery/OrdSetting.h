#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>
#include <variant>
#include <vector>

// The item index of the "Convert STX File" gallery, and 99 for a template conversion.
enum OrdShapeType : std::int32_t {
    ORD_SHAPE_CIRCLE = 0,
    ORD_SHAPE_ELLIPSE = 1,
    ORD_SHAPE_TRIANGLE = 2,
    ORD_SHAPE_ISOSCELES = 3,
    ORD_SHAPE_RIGHT_ANGLED = 4,
    ORD_SHAPE_SQUARE = 5,
    ORD_SHAPE_RECTANGLE = 6,
    ORD_SHAPE_PENTAGON = 7,
    ORD_SHAPE_HEXAGON = 8,
    ORD_SHAPE_HEPTAGON = 9,
    ORD_SHAPE_OCTAGON = 10,
    ORD_SHAPE_DIAMOND = 11,
    ORD_SHAPE_STRAIGHT = 12,
    ORD_SHAPE_TAPERING = 13,
    ORD_SHAPE_LIPS = 14,
    ORD_SHAPE_TRIPOINT = 15,
    ORD_SHAPE_CROSS = 16,
    ORD_SHAPE_STAR = 17,
    ORD_SHAPE_SNOW_CRYSTAL = 18,
    ORD_SHAPE_SPIRAL = 19,
    ORD_SHAPE_TEMPLATE = 99,
};

// The families of shapes that share a dialog and a settings tail.
enum class OrdShapeFamily { None, Circle, Ellipse, Polygon, Diamond, Straight, Tapering, Lips, Radial, Spiral, Template };

// The family of a shape type (a gallery item 0..19, or 99 for a template); None for others.
OrdShapeFamily ShapeFamilyOf(std::int32_t shapeType);

constexpr std::size_t ORD_PATH_UNITS = 260;
constexpr int ORD_SETTING_HEAD_SIZE = 544;

// The conversion settings of one converted design: a common head and the tail of its shape.
// Stored little endian, field by field, in the record size of its shape type.
struct tagOrdSetting {
    // Common head (544 bytes).
    std::int32_t shapeType = 0;
    char16_t stxPath[ORD_PATH_UNITS] = {};  // ended by a zero unit
    std::int32_t spaceIndex = 0;            // space combo index 0..60
    std::int32_t widthPercent = 0;
    std::int32_t lengthPercent = 0;
    std::int32_t widthMirror = 0;
    std::int32_t lengthMirror = 0;

    // Tail fields. OrdTailFields() lists, per shape type, which of them its tail stores and in
    // which order; fields of other shapes stay at their defaults.

    // Shape tails (circle, ellipse, polygons, diamond family, lines, lips, radial, spiral).
    std::int32_t radius = 0;         // circle, spiral: mm
    std::int32_t arcAngle = 0;       // circle, spiral: degrees
    std::int32_t baseLineIndex = 0;  // circle, ellipse, spiral: 0 Left, 1 Center, 2 Right
    std::int32_t reserved = 0;       // always 0
    double fineTune = 0.0;           // circle, ellipse: mm
    std::int32_t sizeKind = 0;       // polygon, radial: 0 width, 1 height, 2 length
    std::int32_t width = 0;          // ellipse, polygon, diamond family, radial: mm
    std::int32_t height = 0;         // mm
    std::int32_t sizeLength = 0;     // polygon side, radial arm, lips length: mm
    std::int32_t sides = 0;          // polygon: sides to fill
    std::int32_t lipsAngle = 0;      // lips: degrees
    std::int32_t spacing = 0;        // spiral: mm
    std::int32_t lengthMode = 0;     // straight: 0 total length, 1 cycles
    std::int32_t totalLength = 0;    // straight, tapering: mm
    std::int32_t cycles = 0;         // straight
    std::int32_t baseLineChoice = 0; // straight: 0 Left, 1 Center, 2 Right
    std::int32_t orientation = 0;    // straight, tapering: 0 horizontal, 1 vertical
    double startAngle = 0.0;         // tapering: degrees
    std::int32_t startTaperChoice = 0;
    double endAngle = 0.0;
    std::int32_t endTaperChoice = 0;

    // Template (99); taperedTip is also the radial figures' tapered tip.
    std::int32_t templateSize = 0;
    std::int32_t taperedTip = 0;
    std::int32_t lockStitch = 0;
    char16_t templatePath[ORD_PATH_UNITS] = {};
};

// The largest size in mm a record may carry; the conversion itself holds sizes to the hoop.
constexpr int ORD_RECORD_MAX_MM = 1000;

// One field of a shape tail: an int32, a float64 or a 260-unit path of tagOrdSetting, with
// the values its dialog can give it (a field whose bounds are both infinite is not checked).
struct OrdTailField {
    using Int = std::int32_t tagOrdSetting::*;
    using Real = double tagOrdSetting::*;
    using Path = char16_t (tagOrdSetting::*)[ORD_PATH_UNITS];
    std::variant<Int, Real, Path> member;
    double low = -HUGE_VAL;
    double high = HUGE_VAL;
};

// Record size of a shape type: the head and its tail fields; 0 for a type that has no record.
int OrdRecordSize(std::int32_t shapeType);

// The tail fields of a shape type, in file order (empty for an unknown type).
std::span<const OrdTailField> OrdTailFields(std::int32_t shapeType);

// Serialises a record in exactly OrdRecordSize(shapeType) bytes (the last unit of every path
// is written as 0). Empty for an unknown shape type.
std::vector<std::uint8_t> WriteOrdSetting(const tagOrdSetting& record);

// Reads a record from the start of bytes; false when the shape type is unknown or the bytes
// are shorter than its record size. The last unit of every path is forced to 0.
bool ReadOrdSetting(std::span<const std::uint8_t> bytes, tagOrdSetting& record);

// Whether every field of a record (read from a design, so possibly damaged) holds a value its
// dialog can give it: the head's percentages and mirrors and the checked fields of the shape's
// tail. The space index and the connection-point fine-tune are not checked here: they are
// clamped where they are restored.
bool IsValidOrdSetting(const tagOrdSetting& record);
