/*
 * Checks how the shape models turn a stitch pattern and dialog-style fields into a converted
 * image, and how the record inside that image rebuilds the model. A test usually sets the hoop,
 * loads a pattern, changes fields, calls ConvertPattern and inspects bytes, extents, messages or
 * corrected fields. Size fields hold millimetres while hoops and extents count tenths, so in a
 * hoop of 1000 a centred design may reach 500 to each side. ConvertPattern(false) acts as the
 * preview; ConvertPattern(true) also reports and corrects bad entries. The last tests pin record
 * offsets and bound the fitting loop.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <climits>
#include <cstring>
#include <functional>

#include "Brodaline/shapeconv/OrdCircleModel.h"
#include "Brodaline/shapeconv/OrdDiamondModel.h"
#include "Brodaline/shapeconv/OrdEllipseModel.h"
#include "Brodaline/shapeconv/OrdLipsModel.h"
#include "Brodaline/shapeconv/OrdPolygonModel.h"
#include "Brodaline/shapeconv/OrdRadialModel.h"
#include "Brodaline/shapeconv/OrdSpiralModel.h"
#include "Brodaline/shapeconv/OrdFineTune.h"
#include "ShapeTestSupport.h"

using namespace shapetest;

namespace {

constexpr int kHoopWidth = 1000;  // 100 x 100 mm
constexpr int kHoopHeight = 1000;

// Loading overwrites fields such as the percentages, mirror, base line and fine tune with the
// pattern's defaults, so a test has to set its own values after this call. ASSERT_TRUE returns
// from this helper alone: after a failed load the calling test still runs on.
template <typename Model>
void Load(Model& model, int stitch = BUILTIN_STITCH_ZIGZAG, int hoopWidth = kHoopWidth, int hoopHeight = kHoopHeight) {
    model.SetHoop(hoopWidth, hoopHeight);
    ASSERT_TRUE(model.LoadStitchData(BuiltinStx(stitch)));
}

// Adds MeasureLimits for tests that read the measured limits or give a width or height to Preview.
// It runs last, when the hoop and the pattern are both in place.
template <typename Model>
void LoadSized(Model& model) {
    Load(model);
    model.MeasureLimits();
}

// Takes the extents from the converted bytes instead of the model's fields, because fitting may
// shrink the design while the entered size stays as it was.
EmbExtents ExtentsOf(COrdShapeModel& model, bool interactive) {
    const std::vector<std::uint8_t> image = model.ConvertPattern(interactive);
    EXPECT_FALSE(image.empty());
    return ConvertedImageExtents(image);
}

}  // namespace

TEST(ShapeModel, LoadTakesThePatternDefaultsAndRefusesBadHeaders) {
    COrdDiamondModel model(ORD_SHAPE_DIAMOND);
    // Set before the load on purpose: the 0 expected below shows that loading resets a mirror left
    // over from earlier use.
    model.m_widthMirror = 1;
    Load(model);
    // Integer division truncates: 30000 / 700 gives 42, and 4000 / 200 on the next line gives 20.
    EXPECT_EQ(model.m_widthPercent, 100 * 300 / 700);
    EXPECT_EQ(model.m_lengthPercent, 100 * 40 / 200);
    EXPECT_EQ(model.m_spaceIndex, 36);
    EXPECT_EQ(model.m_widthMirror, 0);
    std::vector<std::uint8_t> bad = BuiltinStx(BUILTIN_STITCH_ZIGZAG);
    // MakeStx writes 100 at this offset of its header; with 99 there the load has to fail.
    bad[0x26] = 99;
    EXPECT_FALSE(model.LoadStitchData(bad));
    EXPECT_EQ(model.m_message.id, ORD_MSG_OPEN_FAILED);
    // The first load succeeded, yet after the refused one nothing converts: a failed load must not
    // leave the earlier pattern in use.
    EXPECT_TRUE(model.ConvertPattern(false).empty());
}

TEST(ShapeModel, RecordRoundTripsThroughReedit) {
    COrdCircleModel circle;
    Load(circle);
    circle.m_radius = 22;
    circle.m_arcAngle = 270;
    circle.m_baseLineIndex = 0;
    circle.m_fine.Change("-2.3");
    circle.m_stxPath = u"C:\\patterns\\zig.stx";
    const std::vector<std::uint8_t> image = circle.ConvertPattern(true);
    ASSERT_FALSE(image.empty());
    // The word count is at byte 36 and the words start at byte 88. After them come 16 bytes of
    // block header, which puts the record at 104 + 2 * words; its last four bytes, at 100 + 2 *
    // words, give the size of what follows.
    const int words = ImageI32(image, 36);
    tagOrdSetting record;
    ASSERT_TRUE(ReadOrdSetting({image.data() + 104 + 2 * words, 568}, record));
    EXPECT_EQ(record.shapeType, ORD_SHAPE_CIRCLE);
    EXPECT_EQ(record.radius, 22);
    EXPECT_EQ(record.arcAngle, 270);
    EXPECT_EQ(record.baseLineIndex, 0);
    EXPECT_DOUBLE_EQ(record.fineTune, -2.3);
    EXPECT_EQ(ImageI32(image, 100 + 2 * words), 568 + 128);  // record and STX bytes

    COrdCircleModel reopened;
    reopened.SetHoop(kHoopWidth, kHoopHeight);
    ASSERT_TRUE(reopened.LoadFromRecord(record, image.data() + 104 + 2 * words + 568, 128));
    EXPECT_TRUE(reopened.m_isReedit);
    // The record stores millimetres as a double and the model keeps whole tenths, so -2.3 has to
    // come back as exactly -23 and not be truncated to -22.
    EXPECT_EQ(reopened.m_fine.m_fineTune, -23);
    EXPECT_EQ(reopened.m_stxPath, u"C:\\patterns\\zig.stx");
    // Comparing whole images covers fields not checked singly: a value lost on the way through the
    // record would change either the stitches or the record written again.
    EXPECT_EQ(reopened.ConvertPattern(true), image);
}

// A damaged record is refused at re-edit, before any layout: a size kind outside its range
// (which would skip the size check) with a huge length, and every other field out of the
// range its dialog can give; a record of another shape too.
TEST(ShapeModel, ReeditRefusesADamagedRecordBeforeAnyLayout) {
    COrdPolygonModel square(ORD_SHAPE_SQUARE);
    Load(square);
    square.m_sizeKind = ORD_SIZE_LENGTH;
    square.m_sizeLength = 40;
    const std::vector<std::uint8_t> image = square.ConvertPattern(true);
    ASSERT_FALSE(image.empty());
    const int words = ImageI32(image, 36);
    const int size = OrdRecordSize(ORD_SHAPE_SQUARE);
    tagOrdSetting good;
    ASSERT_TRUE(ReadOrdSetting({image.data() + 104 + 2 * words, static_cast<std::size_t>(size)}, good));
    const std::uint8_t* stx = image.data() + 104 + 2 * words + size;
    const std::size_t stxSize = square.m_stxData.size();
    COrdPolygonModel reopened(ORD_SHAPE_SQUARE);
    reopened.SetHoop(kHoopWidth, kHoopHeight);
    // The undamaged record must load first; otherwise the refusals below could come from a wrong
    // offset or size instead of the damage.
    ASSERT_TRUE(reopened.LoadFromRecord(good, stx, stxSize));

    // Each entry spoils a copy of the good record. The first pairs a bad kind with a huge length,
    // since a kind that selects no size field would let the length through unchecked.
    const std::function<void(tagOrdSetting&)> damages[] = {
        [](tagOrdSetting& r) { r.sizeKind = 7, r.sizeLength = 100000; },
        [](tagOrdSetting& r) { r.sizeKind = -1; },
        [](tagOrdSetting& r) { r.sizeLength = 4112; },
        [](tagOrdSetting& r) { r.width = -5; },
        [](tagOrdSetting& r) { r.sides = 0; },
        [](tagOrdSetting& r) { r.widthPercent = 500; },
        [](tagOrdSetting& r) { r.lengthPercent = 0; },
        [](tagOrdSetting& r) { r.widthMirror = 2; },
        [](tagOrdSetting& r) { r.shapeType = ORD_SHAPE_PENTAGON; },
    };
    for (std::size_t i = 0; i < std::size(damages); ++i) {
        tagOrdSetting bad = good;
        damages[i](bad);
        // A fresh model per case keeps a pattern loaded earlier from hiding a partial load;
        // m_stxData must still be empty after the refusal.
        COrdPolygonModel model(ORD_SHAPE_SQUARE);
        model.SetHoop(kHoopWidth, kHoopHeight);
        EXPECT_FALSE(model.LoadFromRecord(bad, stx, stxSize)) << i;
        EXPECT_EQ(model.m_message.id, ORD_MSG_OPEN_FAILED) << i;
        EXPECT_TRUE(model.m_stxData.empty()) << i;
    }
}

// Stored values are clamped in floating point before they become integers, and a base-line
// index out of its radio shifts nothing instead of overflowing.
TEST(ShapeModel, StoredValuesOutOfRangeNeverOverflow) {
    struct Case {
        double stored;
        int tenths;
    };
    // The limits are 100 tenths either way. Converting an infinity, a NaN or 1e308 straight to int
    // is undefined in C++, so clamping has to come first, and NaN needs its own result, 0. The
    // last case shows truncation: 2.37 mm is 23.7 tenths and becomes 23.
    const Case cases[] = {{HUGE_VAL, 100}, {-HUGE_VAL, -100}, {1e308, 100}, {-1e308, -100}, {NAN, 0}, {2.37, 23}};
    for (const Case& c : cases) {
        OrdFineTune fine;
        fine.Restore(c.stored);
        EXPECT_EQ(fine.m_fineTune, c.tenths) << c.stored;
    }
    OrdFineTune typed;
    // Typed text behaves differently from a stored value here: this one is refused with a message
    // and the offset stays 0 instead of going to the limit.
    EXPECT_EQ(typed.Change("99999999999999999999"), ORD_MSG_FINE_TUNE_RANGE);
    EXPECT_EQ(typed.m_fineTune, 0);

    // The stitches of a converted image (its record, which keeps the index, left out).
    const auto stitches = [](const std::vector<std::uint8_t>& image) {
        // Cuts 8 bytes past the words, still ahead of the record: with 500 words the cut is at
        // 1096 and the record begins at 1104. An empty image is returned as it is, since it has no
        // word count to read.
        return image.empty() ? image
                             : std::vector<std::uint8_t>(image.begin(), image.begin() + 96 + 2 * ImageI32(image, 36));
    };
    COrdSpiralModel spiral(5);
    Load(spiral, BUILTIN_STITCH_ZIGZAG, 2000, 2000);
    spiral.m_baseLineIndex = 1;  // centre: no shift
    const std::vector<std::uint8_t> centred = stitches(spiral.ConvertPattern(false));
    // Without this check, conversions that all failed would compare equal as empty images and the
    // loop would prove nothing.
    ASSERT_FALSE(centred.empty());
    // The extremes would overflow int if the index were used in a multiplication or subtraction; 3
    // and -1 are the nearest values outside the valid 0 to 2.
    for (int index : {INT_MAX, INT_MIN, 3, -1}) {
        spiral.m_baseLineIndex = index;
        EXPECT_EQ(stitches(spiral.ConvertPattern(false)), centred) << index;
    }
    COrdCircleModel circle;
    Load(circle);
    circle.m_baseLineIndex = 1;
    const std::vector<std::uint8_t> circleCentred = stitches(circle.ConvertPattern(false));
    circle.m_baseLineIndex = INT_MAX;
    EXPECT_EQ(stitches(circle.ConvertPattern(false)), circleCentred);
}

TEST(CircleModel, ChecksAndFineTuneMessages) {
    COrdCircleModel model;
    Load(model);
    model.m_radius = 60;  // above half the 100 mm hoop
    EXPECT_TRUE(model.ConvertPattern(false).empty());
    // A preview fails without touching the entry. The interactive call that follows reports the
    // range 10 to 50 and replaces 60 with the nearer limit.
    EXPECT_EQ(model.m_radius, 60);
    EXPECT_TRUE(model.ConvertPattern(true).empty());
    EXPECT_EQ(model.m_message.id, ORD_MSG_RANGE);
    EXPECT_EQ(model.m_message.low, 10);
    EXPECT_EQ(model.m_message.high, 50);
    EXPECT_EQ(model.m_radius, 50);
    model.m_fine.m_fineTuneText = "";
    EXPECT_TRUE(model.ConvertPattern(false).empty());
    EXPECT_EQ(model.m_message.id, ORD_MSG_FINE_TUNE);  // also when not interactive
    // -14 mm is -140 tenths, past the limit of -100. The first interactive call fails but corrects
    // the entry, so the same call repeated goes through.
    model.m_fine.m_fineTuneText = "-14";
    EXPECT_TRUE(model.ConvertPattern(true).empty());
    EXPECT_EQ(model.m_fine.m_fineTune, -100);
    EXPECT_FALSE(model.ConvertPattern(true).empty());
}

TEST(CircleModel, BaseLineComesFromThePattern) {
    COrdCircleModel model;
    std::vector<std::uint8_t> stx = BuiltinStx(BUILTIN_STITCH_ZIGZAG);
    // MakeStx keeps the base line in this byte. The stored value 1 is expected to give index 0, so
    // the file's numbering is not the model's.
    stx[0x2A] = 1;
    model.SetHoop(kHoopWidth, kHoopHeight);
    // Entered before the load, so that the 0 checked at the end proves that a new pattern clears
    // the old offset.
    model.m_fine.Change("3.0");
    ASSERT_TRUE(model.LoadStitchData(stx));
    EXPECT_EQ(model.m_baseLineIndex, 0);
    EXPECT_EQ(model.m_fine.m_fineTune, 0);
}

TEST(EllipseModel, OnlyTheRightBaseLineIsShrunk) {
    COrdEllipseModel model;
    Load(model);
    model.m_sizeWidth = 100;  // as wide as the hoop
    model.m_widthPercent = 120;
    model.m_baseLineIndex = 1;
    EmbExtents e = ExtentsOf(model, false);
    // The outline alone is 1000 wide, so stitches lying on both sides of it must go past the hoop.
    EXPECT_GT(e.left + e.right, 1000);  // Center: the pattern passes the hoop, never shrunk
    model.m_baseLineIndex = 2;
    e = ExtentsOf(model, false);
    EXPECT_LE(e.left, 500);
    EXPECT_LE(e.right, 500);
    // The lower bound catches a loop that shrinks too far: the fitted design must still fill more
    // than 960 of the 1000 units.
    EXPECT_GT(e.left + e.right, 960);
    EXPECT_EQ(model.m_sizeWidth, 100);
}

TEST(EllipseModel, ShrinkLoopEndsInATinyHoop) {
    // The loop may not reach a half height below the outline's minimum (NaN) nor run forever.
    COrdEllipseModel model;
    Load(model, BUILTIN_STITCH_ZIGZAG, 400, 200);
    model.m_sizeWidth = 40;
    model.m_sizeHeight = 20;
    model.m_widthPercent = 120;
    model.m_baseLineIndex = 2;
    const std::vector<std::uint8_t> image = model.ConvertPattern(false);
    ASSERT_FALSE(image.empty());
    // The decoded image is valid only if each command is known and the end word is the last of the
    // counted words, so broken coordinates or a wrong count show up here.
    const DecodedImage d = DecodeWords(image.data() + 88, ImageI32(image, 36) * 2);
    EXPECT_TRUE(d.valid);
}

TEST(PolygonModel, SideFromWidthOrHeightIsWrittenBack) {
    COrdPolygonModel triangle(ORD_SHAPE_TRIANGLE);
    LoadSized(triangle);
    triangle.m_sizeKind = ORD_SIZE_WIDTH;
    triangle.m_sizeWidth = 70;
    ASSERT_TRUE(triangle.Preview());
    // An equilateral triangle is as wide as its side, so 70 gives 70; its height is about 70 *
    // 0.866 = 60.6, hence the bound of 50 on the next line.
    EXPECT_EQ(triangle.m_sizeLength, 70);
    EXPECT_GT(triangle.m_sizeHeight, 50);

    COrdPolygonModel hexagon(ORD_SHAPE_HEXAGON);
    LoadSized(hexagon);
    hexagon.m_sizeKind = ORD_SIZE_HEIGHT;
    // A hexagon's height between flat sides is its side times the square root of 3: 52 / 1.732 is
    // 30.02, which gives a side of 30.
    hexagon.m_sizeHeight = 52;
    ASSERT_TRUE(hexagon.Preview());
    EXPECT_EQ(hexagon.m_sizeLength, 30);

    hexagon.m_sizeHeight = hexagon.m_maxHeight;
    ASSERT_TRUE(hexagon.Preview());
    // The limit is in tenths and the side in millimetres, hence the division by 10. The largest
    // measured height must lead back to the largest side despite rounding.
    EXPECT_EQ(hexagon.m_sizeLength, hexagon.m_hoopLimit / 10);
}

TEST(PolygonModel, LimitsFromTheHoopAndSidesCheck) {
    COrdPolygonModel square(ORD_SHAPE_SQUARE);
    LoadSized(square);
    EXPECT_EQ(square.m_hoopLimit, 1000);
    EXPECT_GT(square.m_maxWidth, square.m_minWidth);
    EXPECT_LE(square.m_maxWidth, 100);
    square.m_sides = 0;
    EXPECT_TRUE(square.ConvertPattern(true).empty());
    EXPECT_EQ(square.m_message.low, 1);
    EXPECT_EQ(square.m_message.high, 4);
    // The failed call has already corrected the entry to the nearer limit, here 1, and for 7 below
    // it is 4.
    EXPECT_EQ(square.m_sides, 1);
    square.m_sides = 7;
    EXPECT_TRUE(square.ConvertPattern(true).empty());
    EXPECT_EQ(square.m_sides, 4);
    square.m_sizeKind = ORD_SIZE_LENGTH;
    square.m_sizeLength = 100;  // the largest side: the design is shrunk into the hoop
    const EmbExtents e = ExtentsOf(square, true);
    EXPECT_LE(e.left, 500);
    EXPECT_LE(e.right, 500);
    EXPECT_LE(e.up, 500);
    EXPECT_LE(e.down, 500);
}

TEST(RadialModel, ArmLengthsFromSizes) {
    struct Case {
        int type, kind, size, tip, arm;
    };
    // Each size is worked back to an arm of 30. Cross and snow crystal span two opposite arms, 60
    // / 2. The star's width is 2 * 30 * sin 72 = 57.06 and the tripoint's is 2 * 30 * sin 60 =
    // 51.96, so 57 and 52 check the rounding too.
    const Case cases[] = {
        {ORD_SHAPE_CROSS, ORD_SIZE_WIDTH, 60, 1, 30},
        {ORD_SHAPE_CROSS, ORD_SIZE_HEIGHT, 60, 1, 30},
        {ORD_SHAPE_SNOW_CRYSTAL, ORD_SIZE_HEIGHT, 60, 1, 30},
        {ORD_SHAPE_STAR, ORD_SIZE_WIDTH, 57, 1, 30},
        {ORD_SHAPE_TRIPOINT, ORD_SIZE_WIDTH, 52, 1, 30},
    };
    for (const Case& c : cases) {
        COrdRadialModel model(c.type);
        LoadSized(model);
        model.m_sizeKind = c.kind;
        model.m_taperedTipCheck = c.tip;
        (c.kind == ORD_SIZE_WIDTH ? model.m_sizeWidth : model.m_sizeHeight) = c.size;
        // Replaces the measured limits with wide ones, so that no case fails its range check and
        // only the conversion from size to arm is tested.
        model.m_minWidth = model.m_minHeight = 10;
        model.m_maxWidth = model.m_maxHeight = 100;
        ASSERT_TRUE(model.Preview()) << c.type;
        EXPECT_EQ(model.m_sizeLength, c.arm) << c.type;
    }
}

TEST(RadialModel, GetShapeAspectGivesTheHoopLimit) {
    COrdRadialModel model(ORD_SHAPE_TRIPOINT);
    model.SetHoop(1000, 2000);
    // Arms 120 degrees apart span the arm length times the square root of 3. The 1000 width is the
    // tight side: 1000 / 1.732 = 577.35, truncated to 577. SetHoop alone sets this, before a
    // pattern is loaded.
    EXPECT_EQ(model.m_hoopLimit, 577);
}

TEST(DiamondModel, FitsTheHoopButKeepsTheEnteredSize) {
    COrdDiamondModel model(ORD_SHAPE_RECTANGLE);
    Load(model);
    model.m_sizeWidth = 100;
    model.m_sizeHeight = 100;
    const std::vector<std::uint8_t> image = model.ConvertPattern(true);
    ASSERT_FALSE(image.empty());
    const EmbExtents e = ConvertedImageExtents(image);
    EXPECT_LE(std::max({e.left, e.right, e.up, e.down}), 500);
    // The shrinking must not reach the record: a re-edit has to start from the 100 mm entered, not
    // from the fitted size.
    EXPECT_EQ(model.MakeRecord().width, 100);
    model.m_sizeWidth = 9;
    EXPECT_TRUE(model.ConvertPattern(true).empty());
    EXPECT_EQ(model.m_message.high, 100);
    EXPECT_EQ(model.m_sizeWidth, 10);
}

TEST(LipsModel, ChecksAndWidthFit) {
    COrdLipsModel model;
    Load(model);
    model.m_sizeLength = 19;
    EXPECT_TRUE(model.ConvertPattern(true).empty());
    EXPECT_EQ(model.m_message.low, 20);
    EXPECT_EQ(model.m_message.high, 100);
    EXPECT_EQ(model.m_sizeLength, 20);
    model.m_lipsAngle = 90;
    // The length was corrected to 20 by the call before, so this failure comes from the angle
    // alone.
    EXPECT_TRUE(model.ConvertPattern(true).empty());
    EXPECT_EQ(model.m_lipsAngle, 80);
    model.m_sizeLength = 100;
    const EmbExtents e = ExtentsOf(model, true);
    EXPECT_LE(e.left, 500);
    EXPECT_LE(e.right, 500);
    EXPECT_EQ(model.MakeRecord().sizeLength, 100);
}

TEST(SpiralModel, ConvertRecentresADesignPastTheHoop) {
    COrdSpiralModel model(5);
    // The constructor argument alone decides these starting radii, before a hoop or pattern is
    // set.
    EXPECT_EQ(model.m_radius, 44);
    EXPECT_EQ(COrdSpiralModel(30).m_radius, 20);
    EXPECT_EQ(COrdSpiralModel(-1).m_radius, 0);
    Load(model);
    model.m_radius = 48;
    model.m_baseLineIndex = 0;
    model.m_widthPercent = 120;
    const EmbExtents preview = ExtentsOf(model, false);
    // Without a preview that passes the hoop, the recentring below would not be put to the test.
    ASSERT_GT(std::max(preview.left, preview.right), 500);
    const EmbExtents converted = ExtentsOf(model, true);
    // An odd total cannot be split evenly, 1005 becoming 502 and 503, so a difference of 1 is
    // allowed. The equal totals on the next line show that the design is moved and not scaled.
    EXPECT_LE(std::abs(converted.left - converted.right), 1);
    EXPECT_EQ(converted.left + converted.right, preview.left + preview.right);
}

TEST(SpiralModel, RangesOfTheChecks) {
    COrdSpiralModel model(5);
    Load(model);
    model.m_radius = 17;
    EXPECT_TRUE(model.ConvertPattern(false).empty());
    // Brings the radius back into range first, so that the spacing is what the next call refuses.
    model.m_radius = 20;
    model.m_spacing = 31;
    EXPECT_TRUE(model.ConvertPattern(true).empty());
    EXPECT_EQ(model.m_spacing, 30);
    EXPECT_FALSE(model.ConvertPattern(true).empty());
}

TEST(ShapeRecords, TailFieldsAtTheirOffsets) {
    auto i32 = [](const std::vector<std::uint8_t>& b, std::size_t at) { return ImageI32(b, at); };
    // Copying the eight bytes avoids reading a double through a pointer into a byte buffer, which
    // would break aliasing rules.
    auto f64 = [](const std::vector<std::uint8_t>& b, std::size_t at) {
        double v;
        std::memcpy(&v, b.data() + at, 8);
        return v;
    };
    tagOrdSetting r;
    r.radius = 11, r.arcAngle = 12, r.baseLineIndex = 2, r.reserved = 0, r.fineTune = -2.5;
    r.width = 21, r.height = 22, r.sizeKind = 1, r.sizeLength = 23, r.sides = 4, r.taperedTip = 1;
    r.lipsAngle = 33, r.spacing = 14, r.lengthMode = 1, r.totalLength = 99, r.cycles = 7, r.baseLineChoice = 2;
    r.orientation = 1, r.startAngle = 12.5, r.startTaperChoice = 3, r.endAngle = 70.0, r.endTaperChoice = 2;
    struct Case {
        int type, size;
        std::vector<std::pair<int, int>> ints;
        std::vector<std::pair<int, double>> reals;
    };
    // Each row gives a shape type, its record size and the values expected at byte offsets from
    // 544 on, where the common part ends. In type 13 the zeros at 548 and 564 are padding that
    // puts the doubles at 552 and 568 on multiples of 8.
    const Case cases[] = {
        {0, 568, {{544, 11}, {548, 12}, {552, 2}, {556, 0}}, {{560, -2.5}}},
        {1, 568, {{544, 21}, {548, 22}, {552, 2}, {556, 0}}, {{560, -2.5}}},
        {7, 564, {{544, 1}, {548, 21}, {552, 22}, {556, 23}, {560, 4}}, {}},
        {11, 552, {{544, 21}, {548, 22}}, {}},
        {12, 564, {{544, 1}, {548, 99}, {552, 7}, {556, 2}, {560, 1}}, {}},
        {13, 584, {{544, 99}, {548, 0}, {560, 3}, {564, 0}, {576, 2}, {580, 1}}, {{552, 12.5}, {568, 70.0}}},
        {14, 552, {{544, 23}, {548, 33}}, {}},
        {17, 564, {{544, 1}, {548, 21}, {552, 22}, {556, 23}, {560, 1}}, {}},
        {19, 560, {{544, 11}, {548, 12}, {552, 14}, {556, 2}}, {}},
    };
    for (const Case& c : cases) {
        r.shapeType = c.type;
        const std::vector<std::uint8_t> bytes = WriteOrdSetting(r);
        // Has to stop the test on a mismatch, because the reads below do not check their offsets
        // against the size.
        ASSERT_EQ(static_cast<int>(bytes.size()), c.size) << c.type;
        for (const auto& [at, v] : c.ints) {
            EXPECT_EQ(i32(bytes, at), v) << c.type << " @" << at;
        }
        for (const auto& [at, v] : c.reals) {
            // Exact comparison works because -2.5, 12.5 and 70.0 have exact binary forms.
            EXPECT_EQ(f64(bytes, at), v) << c.type << " @" << at;
        }
    }
}

namespace {

// A shape whose every pass lays a large image that never fits, to see the fit loop's work
// bounded.
class NeverFits : public COrdShapeModel {
public:
    NeverFits() : COrdShapeModel(ORD_SHAPE_DIAMOND) {}
    // Calls FitLayout directly with a pass that lays nothing and only reports a size. The engine's
    // extents therefore never shrink, and the loop can end only by its own limits; the result is
    // the number of passes made.
    int CountPasses(int imageBytes) {
        COrdPatternLayout engine;
        std::vector<std::uint8_t> image(COrdImageWriter::HEADER_SIZE, 0);
        // Bytes 36 and 37 are the low half of the first extent, little-endian: 0x7FFF is 32767,
        // against a half hoop of 500.
        image[36] = 0xFF;  // extents far past any hoop
        image[37] = 0x7F;
        engine.TakeImage(image, static_cast<std::int32_t>(image.size()));
        int passes = 0;
        OrdFitRule rule = HoopFitRule();
        FitLayout(engine, rule, 1000.0, 1000.0, [&](double, double) {
            ++passes;
            return imageBytes;
        });
        return passes;
    }

protected:
    // These overrides only make the class usable as an object; CountPasses supplies its own pass
    // instead of laying a shape.
    int LayoutShape(COrdPatternLayout&, bool) override { return 0; }
    bool CheckShape(bool) override { return true; }
    void WriteTail(tagOrdSetting&) const override {}
    void ReadTail(const tagOrdSetting&) override {}
};

}  // namespace

TEST(ShapeModel, TheFitLoopOfOneConversionDoesBoundedWork) {
    NeverFits model;
    model.SetHoop(1000, 1000);
    EXPECT_EQ(model.CountPasses(2000), 5000) << "small images: the pass limit ends the loop";
    const int big = 4 << 20;
    // The pass that takes the sum over the limit still counts, hence the + 1. With a limit of 10
    // and passes of 4 the sums are 4, 8 and 12, so three passes: 10 / 4 + 1.
    EXPECT_EQ(model.CountPasses(big), static_cast<int>(ORD_FIT_WORK_LIMIT / big) + 1);
}
