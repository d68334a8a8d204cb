/*
 * Pins the binary form of shape settings records: their size for each shape type, the field order
 * of the template record, and the mapping from shape type to family. Records are serialised with
 * WriteOrdSetting, checked byte by byte or through a BinaryReader, then parsed again with
 * ReadOrdSetting. The shape type is the leading 32-bit field and decides how long a record must
 * be.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "embroidery/OrdSetting.h"
#include "platform/BinaryReader.h"

namespace {

TEST(OrdSetting, RecordSizesByShapeType) {
    const int expected[20] = {568, 568, 564, 552, 552, 564, 552, 564, 564, 564,
                              564, 552, 564, 584, 552, 564, 564, 564, 564, 560};
    for (int type = 0; type < 20; ++type) {
        EXPECT_EQ(OrdRecordSize(type), expected[type]) << type;
        tagOrdSetting record;
        record.shapeType = type;
        // The size table and the writer are checked against each other, so a field added to one
        // but not the other fails here for its type.
        EXPECT_EQ(WriteOrdSetting(record).size(), static_cast<std::size_t>(expected[type])) << type;
    }
    EXPECT_EQ(OrdRecordSize(ORD_SHAPE_TEMPLATE), 1076);
    EXPECT_EQ(OrdRecordSize(20), 0);
    EXPECT_EQ(OrdRecordSize(-1), 0);
    tagOrdSetting unknown;
    unknown.shapeType = 42;
    EXPECT_TRUE(WriteOrdSetting(unknown).empty());
}

TEST(OrdSetting, TemplateRecordFieldByField) {
    tagOrdSetting record;
    record.shapeType = ORD_SHAPE_TEMPLATE;
    const std::u16string stx = u"C:\\Stitches\\wave.stx";
    std::copy(stx.begin(), stx.end(), record.stxPath);
    std::fill(std::begin(record.templatePath), std::end(record.templatePath), u'x');  // no terminator
    record.spaceIndex = 48;
    record.widthPercent = 42;
    record.lengthPercent = 20;
    record.widthMirror = 1;
    record.lengthMirror = 0;
    record.templateSize = 150;
    record.taperedTip = 1;
    record.lockStitch = 0;
    const std::vector<std::uint8_t> bytes = WriteOrdSetting(record);
    ASSERT_EQ(bytes.size(), 1076u);
    platform::BinaryReader r(bytes);
    EXPECT_EQ(r.I32(), 99);
    EXPECT_EQ(r.WideString(260), stx);
    EXPECT_EQ(r.I32(), 48);
    EXPECT_EQ(r.I32(), 42);
    EXPECT_EQ(r.I32(), 20);
    EXPECT_EQ(r.I32(), 1);
    EXPECT_EQ(r.I32(), 0);
    // The head ends at 544: 4 bytes of shape type, 260 two-byte units of path (520) and five
    // 32-bit fields (20). Three more fields bring the template path to 556.
    EXPECT_EQ(r.Position(), 544u);
    EXPECT_EQ(r.I32(), 150);
    EXPECT_EQ(r.I32(), 1);
    EXPECT_EQ(r.I32(), 0);
    EXPECT_EQ(bytes[556], 'x');
    // The path starts at 556, so its unit 259 lies at 556 + 2 * 259 = 1074. The writer puts a zero
    // there although all 260 units were filled with x.
    EXPECT_EQ(bytes[1074], 0);  // the last unit of a path is always 0
    EXPECT_EQ(bytes[1075], 0);

    tagOrdSetting read;
    ASSERT_TRUE(ReadOrdSetting(bytes, read));
    EXPECT_EQ(read.templateSize, 150);
    EXPECT_EQ(read.taperedTip, 1);
    EXPECT_EQ(std::u16string(read.stxPath), stx);
    EXPECT_EQ(read.templatePath[258], u'x');
    EXPECT_EQ(read.templatePath[259], 0);
    EXPECT_EQ(WriteOrdSetting(read), bytes);
}

TEST(OrdSetting, ReadingRefusesShortAndUnknownRecords) {
    tagOrdSetting record;
    record.shapeType = ORD_SHAPE_SPIRAL;
    std::vector<std::uint8_t> bytes = WriteOrdSetting(record);
    tagOrdSetting read;
    EXPECT_TRUE(ReadOrdSetting(bytes, read));
    bytes.pop_back();
    EXPECT_FALSE(ReadOrdSetting(bytes, read));
    // 600 bytes exceed each size in the table above for types 0 to 19, so it is type 77 that gets
    // refused, not the length.
    bytes.assign(600, 0);
    bytes[0] = 77;
    EXPECT_FALSE(ReadOrdSetting(bytes, read));
    EXPECT_FALSE(ReadOrdSetting({}, read));
}

} // namespace

TEST(OrdSetting, EachShapeTypeBelongsToItsFamily) {
    using F = OrdShapeFamily;
    const F expected[20] = {F::Circle,  F::Ellipse, F::Polygon, F::Diamond,  F::Diamond,  F::Polygon, F::Diamond,
                            F::Polygon, F::Polygon, F::Polygon, F::Polygon,  F::Diamond,  F::Straight, F::Tapering,
                            F::Lips,    F::Radial,  F::Radial,  F::Radial,   F::Radial,   F::Spiral};
    for (int type = 0; type < 20; ++type) {
        EXPECT_EQ(ShapeFamilyOf(type), expected[type]) << type;
    }
    EXPECT_EQ(ShapeFamilyOf(ORD_SHAPE_TEMPLATE), F::Template);
    // 98 and 100 enclose the template type 99, and -1 and 20 enclose the plain range, so an
    // off-by-one range check shows up.
    for (int other : {-1, 20, 98, 100, 1 << 30}) {
        EXPECT_EQ(ShapeFamilyOf(other), F::None) << other;
    }
}
