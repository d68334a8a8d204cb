/*
 * Lays a zigzag along a line of length 40, wraps the result with a shape record and reads it back
 * from memory, once for each listed shape type. ConvertedLine builds the image with the layout
 * engine, and CEmbFile turns it into a CEmbData whose attribute, layer, record and pattern bytes
 * are then compared with what went in.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Brodaline/shapeconv/OrdPatternLayout.h"
#include "embroidery/OrdSetting.h"
#include "embroidery/EmbData.h"
#include "embroidery/EmbFile.h"
#include "StitchImageWalk.h"
#include "TestPatterns.h"

namespace {

// The converted image of a line conversion, wrapped with the record of a shape type.
std::vector<std::uint8_t> ConvertedLine(const std::vector<std::uint8_t>& stx, std::int32_t shapeType) {
    COrdPatternLayout engine;
    SetUpEngine(engine, stx, 42, 100);
    // A result of 0 or less means nothing was laid; the empty vector then stops the caller at its
    // first assertion.
    if (engine.LayoutLine(40.0, 0) <= 0) {
        return {};
    }
    tagOrdSetting record;
    record.shapeType = shapeType;
    record.widthPercent = 42;
    const std::u16string path = u"D:\\Patterns\\zig.stx";
    std::copy(path.begin(), path.end(), record.stxPath);
    const int size = OrdRecordSize(shapeType);
    const int capacity = static_cast<int>(stx.size()) + engine.ImageSize() + size + 104;
    std::vector<std::uint8_t> out(capacity);
    // The buffer is sized for pattern, image and record together, then cut to the length
    // BuildOutput reports; a result of 0 or less also ends as an empty vector.
    const int length = engine.BuildOutput(capacity, out.data(), size, &record);
    out.resize(length > 0 ? length : 0);
    return out;
}

TEST(ConvertedImageRead, TheOvzReaderKeepsAttributeRecordAndPattern) {
    const auto stx = BuiltinImage(BUILTIN_STITCH_ZIGZAG);
    // 99 lies outside the run 0 to 19, so record sizing and reading are exercised for a number
    // beyond it too.
    const std::int32_t types[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 99};
    for (std::int32_t type : types) {
        const auto image = ConvertedLine(stx, type);
        ASSERT_FALSE(image.empty()) << type;
        CEmbFile file(EMB_FILE_OVZ);
        CEmbData design;
        ASSERT_TRUE(file.ReadMemory(image.data(), image.size(), &design)) << type;
        EXPECT_EQ(design.m_attribute, 9) << type;
        EXPECT_GT(design.m_stitchState, 0) << type;
        ASSERT_EQ(design.m_layerCount, 1);
        EXPECT_EQ(design.m_layers[0].m_colorIndex, 1);
        EXPECT_EQ(design.m_layers[0].m_threadType, 13);
        EXPECT_EQ(file.m_hoopCode, 28);
        EXPECT_EQ(design.m_stitchCount, StitchImageWalk::I32(image, 36));
        // The record comes back byte for byte, in the size of its shape type.
        tagOrdSetting record;
        // These values must match those set in ConvertedLine, or the byte comparison of the
        // records fails.
        record.shapeType = type;
        record.widthPercent = 42;
        const std::u16string path = u"D:\\Patterns\\zig.stx";
        std::copy(path.begin(), path.end(), record.stxPath);
        EXPECT_EQ(design.m_settings, WriteOrdSetting(record)) << type;
        EXPECT_EQ(design.m_settingsSize, OrdRecordSize(type)) << type;
        EXPECT_EQ(design.m_stxBytes, stx) << type;
        tagOrdSetting read;
        ASSERT_TRUE(ReadOrdSetting(design.m_settings, read));
        EXPECT_EQ(read.widthPercent, 42);
        EXPECT_EQ(std::u16string(read.stxPath), path);
    }
}

} // namespace
