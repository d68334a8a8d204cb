#include <gtest/gtest.h>

#include <array>

#include "embroidery/DrawCtrl.h"
#include "embroidery/DstRecord.h"
#include "embroidery/RecordingCanvas.h"
#include "tests/embroidery/FileTestUtil.h"

namespace {

using Record = std::array<std::uint8_t, 3>;

std::vector<std::uint8_t> DstImage(std::initializer_list<Record> records) {
    std::vector<std::uint8_t> bytes(DST_HEADER_SIZE, ' ');
    for (const Record& r : records) {
        bytes.insert(bytes.end(), r.begin(), r.end());
    }
    return bytes;
}

constexpr Record kEnd = {0x00, 0x00, 0xF3};
constexpr Record kColor = {0x00, 0x00, 0xC3};

bool ReadDstImage(const std::vector<std::uint8_t>& bytes, CEmbData& design,
                  EmbLibraryVariant variant = EMB_LIBRARY_MAIN, int* hoop = nullptr) {
    CEmbFile file(EMB_FILE_DST, variant);
    bool ok = file.ReadMemory(bytes.data(), bytes.size(), &design);
    if (hoop) {
        *hoop = file.m_hoopCode;
    }
    return ok;
}

int DstError(const std::vector<std::uint8_t>& bytes) {
    CEmbFile file(EMB_FILE_DST);
    CEmbData design;
    platform::BinaryReader r(bytes);
    try {
        file.ReadDst(r, &design);
    } catch (CEmbFile::FileErrorInfo e) {
        return e;
    }
    return 0;
}

} // namespace

TEST(DstFile, HeaderOnlyOrShorterIsError1) {
    EXPECT_EQ(DstError(std::vector<std::uint8_t>(DST_HEADER_SIZE, ' ')), CEmbFile::FILE_ERR_HEADER);
    EXPECT_EQ(DstError(std::vector<std::uint8_t>(10, ' ')), CEmbFile::FILE_ERR_HEADER);
    EXPECT_EQ(DstError(DstImage({{0x01, 0x00, 0x03}})), CEmbFile::FILE_ERR_DST_NO_END);
}

TEST(DstFile, EndRecordAloneGivesOneLayerOfColour3) {
    CEmbData d;
    ASSERT_TRUE(ReadDstImage(DstImage({kEnd}), d));
    EXPECT_EQ(d.m_stitchCount, 3);
    ASSERT_EQ(d.m_layerCount, 1);
    EXPECT_EQ(d.m_layers[0].m_colorIndex, 3);
    EXPECT_EQ(d.m_layers[0].m_threadType, 13);
    EXPECT_FALSE(d.m_layers[0].m_isCustom);
}

TEST(DstFile, EmptyColourLayerIsDroppedByTheCheck) {
    CEmbData d;
    ASSERT_TRUE(ReadDstImage(DstImage({{0x01, 0x00, 0x03}, kColor, kEnd}), d));
    EXPECT_EQ(d.m_layerCount, 1);
    EXPECT_EQ(d.m_stitchCount, 8);
    EXPECT_EQ(d.m_stitches[5], MakeCommandWord(STITCH_CMD_MOVE));  // the colour change became a move
}

TEST(DstFile, EightyColourChangesCycleTheChartFrom3) {
    std::vector<std::uint8_t> bytes(DST_HEADER_SIZE, ' ');
    for (int i = 0; i < 81; ++i) {
        if (i > 0) {
            bytes.insert(bytes.end(), kColor.begin(), kColor.end());
        }
        const Record stitch = {0x01, 0x00, 0x03};
        bytes.insert(bytes.end(), stitch.begin(), stitch.end());
    }
    bytes.insert(bytes.end(), kEnd.begin(), kEnd.end());
    CEmbData d;
    ASSERT_TRUE(ReadDstImage(bytes, d));
    ASSERT_EQ(d.m_layerCount, 81);
    EXPECT_EQ(d.m_layers[0].m_colorIndex, 3);
    EXPECT_EQ(d.m_layers[75].m_colorIndex, 78);
    for (int i = 76; i < 81; ++i) {
        EXPECT_EQ(d.m_layers[static_cast<std::size_t>(i)].m_colorIndex, 3 + i - 76);
    }
}

TEST(DstFile, Jump119IsNotTakenForALongStitch) {
    // stitch (1, 0), jump +119, colour change with a move of -120, stitch (0, 0): taken as a
    // split long stitch, the jump would end in a needle point at 120 at the colour change.
    CEmbData d;
    const Record back120 = {0x08, 0x0A, 0xCB};
    ASSERT_EQ(DecodeDstRecord(back120.data()).dx, -120);
    ASSERT_TRUE(ReadDstImage(DstImage({{0x01, 0x00, 0x03}, {0x06, 0x05, 0x87}, back120, {0x00, 0x00, 0x03}, kEnd}),
                             d));
    EXPECT_EQ(d.m_layerCount, 2);
    EXPECT_EQ(d.m_extents, (EmbExtents{0, 0, 1, 0}));
}

TEST(DstFile, AColourChangeMoving119IsNoLongStitchInItsLayer) {
    // stitch (1, 0), colour change moving (+119, 0), stitch (1, 0): the layer drawn alone
    // starts at the colour change, where a move of 119 would read as a split long stitch
    // and be drawn as a 12 mm line that is never sewn.
    CEmbData d;
    const Record color119 = {0x06, 0x05, 0xC7};
    ASSERT_EQ(DecodeDstRecord(color119.data()).dx, 119);
    ASSERT_EQ(GetDstRecordKind(color119.data()), DST_RECORD_COLOR);
    ASSERT_TRUE(ReadDstImage(DstImage({{0x01, 0x00, 0x03}, color119, {0x01, 0x00, 0x03}, kEnd}), d));
    ASSERT_EQ(d.m_layerCount, 2);
    CDrawCtrl ctrl;
    CRecordingCanvas layer;
    ctrl.DrawLayer(&d, 1, &layer, 100);
    CRecordingCanvas whole;
    ctrl.DrawData(&d, &whole, 100, 0, 0);
    for (const CRecordingCanvas* canvas : {&layer, &whole}) {
        int lines = 0;
        for (const tagCanvasOp& op : canvas->m_ops) {
            lines += op.m_kind == CANVAS_OP_LINE && op.m_x > 2;
        }
        EXPECT_EQ(lines, 0) << canvas->Describe();
    }
    EXPECT_EQ(layer.m_ops.back().m_kind, CANVAS_OP_PEN);
    EXPECT_EQ(layer.m_ops[layer.m_ops.size() - 2], (tagCanvasOp{CANVAS_OP_MOVE, 121, 0, {}}));
}

TEST(DstFile, LibraryVariantChoosesTheHoopAndAReusedFileForgetsIt) {
    // 600 to the left: jumps of -81 x 7 and -33
    std::vector<std::uint8_t> bytes(DST_HEADER_SIZE, ' ');
    const Record left81 = {0x00, 0x00, 0x8B};
    for (int i = 0; i < 8; ++i) {
        bytes.insert(bytes.end(), left81.begin(), left81.end());
    }
    bytes.insert(bytes.end(), kEnd.begin(), kEnd.end());
    CEmbData d;
    int hoop = 0;
    ASSERT_TRUE(ReadDstImage(bytes, d, EMB_LIBRARY_TRANSFER, &hoop));
    EXPECT_EQ(hoop, 15);
    ASSERT_TRUE(ReadDstImage(DstImage({kEnd}), d, EMB_LIBRARY_PREVIEW, &hoop));
    EXPECT_EQ(hoop, 30);
    // The main program leaves the hoop to the document.
    ASSERT_TRUE(ReadDstImage(bytes, d, EMB_LIBRARY_MAIN, &hoop));
    EXPECT_EQ(hoop, EMB_HOOP_NONE);

    // A file object that read an ovm with a hoop, reused for a DST file, reports no hoop.
    auto design = filetest::SampleDesign();
    auto ovm = filetest::WriteImage(EMB_FILE_OVM, design.get(), {}, 7);
    CEmbFile file(EMB_FILE_OVM);
    ASSERT_TRUE(file.ReadMemory(ovm.data(), ovm.size(), &d));
    EXPECT_EQ(file.m_hoopCode, 7);
    file.SetType(EMB_FILE_DST);
    auto dst = DstImage({kEnd});
    ASSERT_TRUE(file.ReadMemory(dst.data(), dst.size(), &d));
    EXPECT_EQ(file.m_hoopCode, EMB_HOOP_NONE);
}

TEST(DstFile, RealFilesReadWithTheirHandDecodedCounts) {
    struct Case {
        const char* name;
        int words;
        int layers;
        EmbExtents extents;
    };
    // Counts from a hand decode of the records: a first jump (no leading move), 2 words a
    // jump, 4 a colour change, 1 a stitch, 1 the end word; extents of the needle points.
    const Case cases[] = {
        {"dst/star.dst", 2585, 2, {295, 311, 296, 312}},
        {"dst/shamrockin.dst", 1480, 1, {249, 285, 250, 208}},
        {"dst/embroidermodder.dst", 3568, 1, {1111, 259, 1114, 255}},
    };
    for (const Case& c : cases) {
        CEmbFile file;
        CEmbData d;
        ASSERT_TRUE(file.ReadFile(filetest::TestData(c.name), &d)) << c.name;
        EXPECT_EQ(file.m_fileType, EMB_FILE_DST);
        EXPECT_EQ(d.m_stitchCount, c.words) << c.name;
        EXPECT_EQ(d.m_layerCount, c.layers) << c.name;
        EXPECT_EQ(d.m_extents, c.extents) << c.name;
        EXPECT_EQ(d.m_stitchState, 1) << c.name;
    }
}
