// The layout file reader: a whole file and each header rule it refuses.
#include <gtest/gtest.h>

#include "DLL/Peekwell/LayoutFile.h"
#include "platform/BinaryReader.h"
#include "tests/peekwell/PeekwellSamples.h"

using peekwelltest::Bytes;
using peekwelltest::EldBuilder;

namespace {

// A valid layout that tests change before building it. The designs belong to this struct and the
// builder holds plain pointers to them, so Build() has to be called while the struct is alive.
struct Layout {
    std::vector<std::unique_ptr<CEmbData>> designs = peekwelltest::LayoutDesigns();
    EldBuilder eld;
    Layout() {
        for (auto& d : designs) {
            eld.designs.push_back(d.get());
        }
        // The colour grows with x + y, from black at 0,0 to 5 x 0x010203 = 0x050A0F at 3,2.
        eld.picture = peekwelltest::BitmapBytes(4, 3, 24, [](int x, int y) { return 0x010203u * (x + y); });
    }
};

} // namespace

TEST(LayoutFile, ReadsTheSheetThePictureAndEveryDesign) {
    Layout layout;
    layout.eld.word1 = 7;
    layout.eld.word5 = 42;
    const Bytes bytes = layout.eld.Build();
    CLayoutFile file(0);
    platform::BinaryReader reader(bytes);
    reader.Seek(10);  // a reader not at its start is rewound
    ASSERT_TRUE(file.Read(reader));
    EXPECT_EQ(file.m_sheetWidth, 297);
    EXPECT_EQ(file.m_sheetHeight, 210);
    EXPECT_EQ(file.m_word1, 7);
    EXPECT_EQ(file.m_word5, 42);
    // The picture is kept as the bytes it has in the file, not decoded.
    EXPECT_EQ(file.m_thumbnail, layout.eld.picture);
    ASSERT_EQ(file.m_designs.size(), 2u);
    EXPECT_EQ(file.m_designs[0]->m_stitches, layout.designs[0]->m_stitches);
    EXPECT_DOUBLE_EQ(file.m_designs[1]->m_posX, 350);
    EXPECT_EQ(file.m_error, 0);
}

TEST(LayoutFile, OnlyReadModeZeroParses) {
    Layout layout;
    CLayoutFile file;  // read mode -1
    // These bytes are a whole valid layout, so the read mode alone accounts for the refusal.
    EXPECT_FALSE(file.Read(layout.eld.Build()));
    EXPECT_TRUE(file.m_designs.empty());
}

TEST(LayoutFile, RefusesEachBrokenRuleWithItsError) {
    struct Case {
        const char* name;
        std::function<void(EldBuilder&)> change;
        int error;
    };
    const Case cases[] = {
        {"word 0 below 32", [](EldBuilder& e) { e.word0 = 31; }, CLayoutFile::LAYOUT_ERR_SIZE},
        {"word 0 past the file", [](EldBuilder& e) { e.word0 = 1 << 20; }, CLayoutFile::LAYOUT_ERR_SIZE},
        {"word 1 zero", [](EldBuilder& e) { e.word1 = 0; }, CLayoutFile::LAYOUT_ERR_WORD1},
        {"word 2 two", [](EldBuilder& e) { e.word2 = 2; }, CLayoutFile::LAYOUT_ERR_WORD2},
        {"word 2 minus one", [](EldBuilder& e) { e.word2 = -1; }, CLayoutFile::LAYOUT_ERR_WORD2},
        {"no sheet width", [](EldBuilder& e) { e.sheetWidth = 0; }, CLayoutFile::LAYOUT_ERR_SHEET},
        {"negative sheet height", [](EldBuilder& e) { e.sheetHeight = -5; }, CLayoutFile::LAYOUT_ERR_SHEET},
        {"negative thumbnail", [](EldBuilder& e) { e.thumbnailSize = -2; }, CLayoutFile::LAYOUT_ERR_SIZE},
        {"thumbnail past word 0", [](EldBuilder& e) { e.word0 = 200; e.thumbnailSize = 197; },
         CLayoutFile::LAYOUT_ERR_SIZE},
        {"thumbnail past the file",
         [](EldBuilder& e) {
             // With no designs the picture ends the file, so a size one byte larger runs past the
             // end. With designs behind it, the extra byte would come from their list instead.
             e.designs.clear();
             e.thumbnailSize = static_cast<std::int32_t>(e.picture.size()) + 1;
         },
         CLayoutFile::LAYOUT_ERR_SIZE},
        {"no design list", [](EldBuilder& e) { e.designs.clear(); }, CLayoutFile::LAYOUT_ERR_DESIGNS},
        {"design list cut", [](EldBuilder& e) { e.thumbnailSize = static_cast<std::int32_t>(e.picture.size()) + 8; },
         CLayoutFile::LAYOUT_ERR_DESIGNS},
    };
    for (const Case& c : cases) {
        // Built afresh for each case, so that one case's change cannot cause the next one's error.
        Layout layout;
        c.change(layout.eld);
        CLayoutFile file(0);
        EXPECT_FALSE(file.Read(layout.eld.Build())) << c.name;
        EXPECT_EQ(file.m_error, c.error) << c.name;
        // A refused file leaves no designs behind, even where the broken rule concerns the design
        // list itself.
        EXPECT_TRUE(file.m_designs.empty()) << c.name;
    }
}

TEST(LayoutFile, AShortHeaderIsRefused) {
    Layout layout;
    Bytes bytes = layout.eld.Build();
    // One byte less than 32, the smallest value of word 0 that the cases above let through.
    bytes.resize(31);
    CLayoutFile file(0);
    EXPECT_FALSE(file.Read(bytes));
    EXPECT_EQ(file.m_error, CLayoutFile::LAYOUT_ERR_SIZE);
}
