/*
 * Converts shape settings to and from their stored record and checks their values. A shape type
 * maps to a family, and each known family has one table of member pointers with bounds; that table
 * drives the record size, the write order, the read order and the range check alike. A size of 0
 * marks an unknown type and stops writing, reading and validation before any other field is used.
 * The fixed head is handled by hand in the writer and the reader, so both must keep the same
 * order.
 */
#include "embroidery/OrdSetting.h"

#include <type_traits>
#include <utility>

#include "platform/BinaryReader.h"
#include "platform/BinaryWriter.h"

namespace {

// Template (99): size percent, tapered tip, lock stitch, template path.
const OrdTailField TEMPLATE_TAIL[] = {
    {&tagOrdSetting::templateSize},
    {&tagOrdSetting::taperedTip},
    {&tagOrdSetting::lockStitch},
    {&tagOrdSetting::templatePath},
};

using S = tagOrdSetting;
constexpr double MM = ORD_RECORD_MAX_MM;
// The three base lines (0 Left, 1 Center, 2 Right); the size kinds (0 width, 1 height,
// 2 length); a check box or a choice of two; the taper choices (3 none).
constexpr double BASE_LINES = 2, SIZE_KINDS = 2, CHOICE = 1, TAPERS = 3;
// Entry order is file order, so moving, adding or removing an entry changes the record format. A
// circle takes 544 head bytes + four int32 + one double = 568 bytes. Entries without bounds are
// stored but not range checked.
const OrdTailField CIRCLE_TAIL[] = {{&S::radius, 10, MM}, {&S::arcAngle, 10, 390}, {&S::baseLineIndex, 0, BASE_LINES},
                                    {&S::reserved}, {&S::fineTune}};
const OrdTailField ELLIPSE_TAIL[] = {{&S::width, 40, MM}, {&S::height, 20, MM}, {&S::baseLineIndex, 0, BASE_LINES},
                                     {&S::reserved}, {&S::fineTune}};
// All three sizes are stored whichever one sizeKind picks, and each may be 0.
const OrdTailField POLYGON_TAIL[] = {{&S::sizeKind, 0, SIZE_KINDS}, {&S::width, 0, MM}, {&S::height, 0, MM},
                                     {&S::sizeLength, 0, MM}, {&S::sides, 1, 8}};
const OrdTailField DIAMOND_TAIL[] = {{&S::width, 10, MM}, {&S::height, 10, MM}};
const OrdTailField STRAIGHT_TAIL[] = {{&S::lengthMode, 0, CHOICE},         {&S::totalLength, 0, MM},
                                      {&S::cycles, 0, 9999},               {&S::baseLineChoice, 0, BASE_LINES},
                                      {&S::orientation, 0, CHOICE}};
// reserved appears twice to fill two slots, which puts the doubles at tail offsets 8 and 24. Both
// slots use the same member, so on reading the second value replaces the first.
const OrdTailField TAPERING_TAIL[] = {{&S::totalLength, 0, MM},      {&S::reserved},
                                      {&S::startAngle, 10, 80},       {&S::startTaperChoice, 0, TAPERS},
                                      {&S::reserved},                 {&S::endAngle, 10, 80},
                                      {&S::endTaperChoice, 0, TAPERS}, {&S::orientation, 0, CHOICE}};
const OrdTailField LIPS_TAIL[] = {{&S::sizeLength, 0, MM}, {&S::lipsAngle, 20, 80}};
const OrdTailField RADIAL_TAIL[] = {{&S::sizeKind, 0, SIZE_KINDS}, {&S::width, 0, MM}, {&S::height, 0, MM},
                                    {&S::sizeLength, 0, MM}, {&S::taperedTip, 0, CHOICE}};
const OrdTailField SPIRAL_TAIL[] = {{&S::radius, 18, MM}, {&S::arcAngle, 90, 1080}, {&S::spacing, 8, 30},
                                    {&S::baseLineIndex, 0, BASE_LINES}};

// Both ends are included, and a NaN fails because its comparisons are false.
bool InRange(double value, double low, double high) { return value >= low && value <= high; }

// Writes 520 bytes whatever the text length: 259 units as they stand, then a zero in place of the
// last one.
void WritePath(platform::BinaryWriter& w, const char16_t (&path)[ORD_PATH_UNITS]) {
    for (std::size_t i = 0; i + 1 < ORD_PATH_UNITS; ++i) {
        w.U16(path[i]);
    }
    w.U16(0);
}

void ReadPath(platform::BinaryReader& r, char16_t (&path)[ORD_PATH_UNITS]) {
    // All units are read even past an early zero, so that the reader ends up at the next field.
    for (std::size_t i = 0; i < ORD_PATH_UNITS; ++i) {
        path[i] = r.U16();
    }
    path[ORD_PATH_UNITS - 1] = 0;
}

} // namespace

// Types are grouped by tail layout, not by geometry: a square (5) is stored with the Polygon tail,
// a rectangle (6) with the Diamond tail of just width and height.
OrdShapeFamily ShapeFamilyOf(std::int32_t shapeType) {
    switch (shapeType) {
    case ORD_SHAPE_CIRCLE:
        return OrdShapeFamily::Circle;
    case ORD_SHAPE_ELLIPSE:
        return OrdShapeFamily::Ellipse;
    case ORD_SHAPE_TRIANGLE:
    case ORD_SHAPE_SQUARE:
    case ORD_SHAPE_PENTAGON:
    case ORD_SHAPE_HEXAGON:
    case ORD_SHAPE_HEPTAGON:
    case ORD_SHAPE_OCTAGON:
        return OrdShapeFamily::Polygon;
    case ORD_SHAPE_ISOSCELES:
    case ORD_SHAPE_RIGHT_ANGLED:
    case ORD_SHAPE_RECTANGLE:
    case ORD_SHAPE_DIAMOND:
        return OrdShapeFamily::Diamond;
    case ORD_SHAPE_STRAIGHT:
        return OrdShapeFamily::Straight;
    case ORD_SHAPE_TAPERING:
        return OrdShapeFamily::Tapering;
    case ORD_SHAPE_LIPS:
        return OrdShapeFamily::Lips;
    case ORD_SHAPE_TRIPOINT:
    case ORD_SHAPE_CROSS:
    case ORD_SHAPE_STAR:
    case ORD_SHAPE_SNOW_CRYSTAL:
        return OrdShapeFamily::Radial;
    case ORD_SHAPE_SPIRAL:
        return OrdShapeFamily::Spiral;
    case ORD_SHAPE_TEMPLATE:
        return OrdShapeFamily::Template;
    default:
        return OrdShapeFamily::None;
    }
}

// The spans point at file-level tables, so callers may keep them without owning anything.
std::span<const OrdTailField> OrdTailFields(std::int32_t shapeType) {
    switch (ShapeFamilyOf(shapeType)) {
    case OrdShapeFamily::Circle:
        return CIRCLE_TAIL;
    case OrdShapeFamily::Ellipse:
        return ELLIPSE_TAIL;
    case OrdShapeFamily::Polygon:
        return POLYGON_TAIL;
    case OrdShapeFamily::Diamond:
        return DIAMOND_TAIL;
    case OrdShapeFamily::Straight:
        return STRAIGHT_TAIL;
    case OrdShapeFamily::Tapering:
        return TAPERING_TAIL;
    case OrdShapeFamily::Lips:
        return LIPS_TAIL;
    case OrdShapeFamily::Radial:
        return RADIAL_TAIL;
    case OrdShapeFamily::Spiral:
        return SPIRAL_TAIL;
    case OrdShapeFamily::Template:
        return TEMPLATE_TAIL;
    default:
        return {};
    }
}

int OrdRecordSize(std::int32_t shapeType) {
    const std::span<const OrdTailField> fields = OrdTailFields(shapeType);
    if (fields.empty()) {
        return 0;
    }
    std::size_t size = ORD_SETTING_HEAD_SIZE;
    for (const OrdTailField& field : fields) {
        // sizeof does not evaluate the expression, it only takes the member's type: 4 for an
        // int32, 8 for a double, 520 for a path. A template record is thus 544 + 3 * 4 + 520 =
        // 1076 bytes.
        size += std::visit([](auto member) { return sizeof(std::declval<const tagOrdSetting&>().*member); },
                           field.member);
    }
    return static_cast<int>(size);
}

std::vector<std::uint8_t> WriteOrdSetting(const tagOrdSetting& record) {
    if (OrdRecordSize(record.shapeType) == 0) {
        return {};
    }
    platform::BinaryWriter w;
    w.I32(record.shapeType);
    WritePath(w, record.stxPath);
    w.I32(record.spaceIndex);
    w.I32(record.widthPercent);
    w.I32(record.lengthPercent);
    w.I32(record.widthMirror);
    w.I32(record.lengthMirror);
    for (const OrdTailField& field : OrdTailFields(record.shapeType)) {
        std::visit(
            [&](auto member) {
                using T = std::remove_cvref_t<decltype(record.*member)>;
                // T has lost the const reference that record.*member carries; with it, neither
                // comparison would match and numbers would fall into the path branch.
                if constexpr (std::is_same_v<T, std::int32_t>) {
                    w.I32(record.*member);
                } else if constexpr (std::is_same_v<T, double>) {
                    w.F64(record.*member);
                } else {
                    WritePath(w, record.*member);
                }
            },
            field.member);
    }
    return w.Take();
}

bool ReadOrdSetting(std::span<const std::uint8_t> bytes, tagOrdSetting& record) {
    if (bytes.size() < 4) {
        return false;
    }
    platform::BinaryReader r(bytes);
    const std::int32_t shapeType = r.I32();
    const int size = OrdRecordSize(shapeType);
    // This one check covers the reads below, which consume exactly size bytes. Longer input is
    // accepted and the rest ignored.
    if (size == 0 || bytes.size() < static_cast<std::size_t>(size)) {
        return false;
    }
    // Filled apart from record, so that fields outside this shape's tail get their defaults
    // instead of the caller's old values.
    tagOrdSetting read;
    read.shapeType = shapeType;
    ReadPath(r, read.stxPath);
    read.spaceIndex = r.I32();
    read.widthPercent = r.I32();
    read.lengthPercent = r.I32();
    read.widthMirror = r.I32();
    read.lengthMirror = r.I32();
    for (const OrdTailField& field : OrdTailFields(shapeType)) {
        std::visit(
            [&](auto member) {
                using T = std::remove_cvref_t<decltype(read.*member)>;
                if constexpr (std::is_same_v<T, std::int32_t>) {
                    read.*member = r.I32();
                } else if constexpr (std::is_same_v<T, double>) {
                    read.*member = r.F64();
                } else {
                    ReadPath(r, read.*member);
                }
            },
            field.member);
    }
    // record is assigned only here, so a false return leaves it as it was.
    record = read;
    return true;
}

bool IsValidOrdSetting(const tagOrdSetting& record) {
    // A template conversion's width starts at 0 % (the built-in straight and triple stitches).
    const double lowestWidth = record.shapeType == ORD_SHAPE_TEMPLATE ? 0 : 10;
    // A width of 5 % passes for a template but fails for the gallery shapes, whose lower limit is
    // 10.
    if (OrdRecordSize(record.shapeType) == 0 || !InRange(record.widthPercent, lowestWidth, 120) ||
        !InRange(record.lengthPercent, 10, 120) || !InRange(record.widthMirror, 0, 1) ||
        !InRange(record.lengthMirror, 0, 1)) {
        return false;
    }
    for (const OrdTailField& field : OrdTailFields(record.shapeType)) {
        // The template tail gives no bounds at all, so a template record is judged by its head
        // alone.
        if (std::isinf(field.low) && std::isinf(field.high)) {
            continue;
        }
        const bool valid = std::visit(
            [&](auto member) {
                using T = std::remove_cvref_t<decltype(record.*member)>;
                // The visitor has to compile for paths too, and an array cannot be cast to double,
                // so paths take the other branch.
                if constexpr (std::is_arithmetic_v<T>) {
                    return InRange(static_cast<double>(record.*member), field.low, field.high);
                } else {
                    return true;
                }
            },
            field.member);
        if (!valid) {
            return false;
        }
    }
    return true;
}
