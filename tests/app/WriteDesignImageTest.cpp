// Write a Design's image of the layout: the proposed name, the file type that follows the
// document's ovz picture, the edit items and hoop it carries, and the limits and failures that
// stop it with their messages.
#include <gtest/gtest.h>

#include "Brodaline/app/BrodalineDoc.h"
#include "Brodaline/app/WriteDesignImage.h"
#include "tests/app/LayoutFiles.h"
#include "tests/app/ShellFakes.h"
#include "tests/support/RecordingMessages.h"

using namespace layoutfiles;

namespace {

// The message recorder is declared before the world, so it is constructed first and destroyed
// last, and it is there during the whole life of the document.
class WriteDesignImage : public ::testing::Test {
protected:
    CBrodalineDoc& Doc() { return *m_world.doc; }
    // A failed ASSERT leaves only this helper; the calling test goes on, with the failure
    // recorded.
    void Add(const std::vector<std::uint8_t>& image, int type) {
        ASSERT_TRUE(Doc().AddDesignsFromBuffer(image.data(), image.size(), type));
    }
    // Tests compare the whole list, so an extra message fails them just as a missing one does.
    std::vector<std::u16string> Texts() const {
        std::vector<std::u16string> texts;
        for (const auto& shown : m_messages.shown) {
            texts.push_back(shown.text);
        }
        return texts;
    }

    RecordingMessages m_messages;
    ShellWorld m_world;
};

} // namespace

// A dot at position 0 does not count, which keeps ".ovm" whole, while the dot at position 1 in
// "R.x" does. With several dots the last one decides: "a.b.ovz" gives "a.b".
TEST(WriteDesignName, IsTheTitleUpToItsLastDotAfterTheFirstCharacter) {
    const std::pair<std::u16string, std::u16string> cases[] = {
        {u"Rose.ovm", u"Rose"},   {u"Rose.ovm+", u"Rose"},   {u"Rose", u"Rose"},
        {u".ovm", u".ovm"},       {u"a.b.ovz", u"a.b"},      {u"Rose.", u"Rose"},
        {u"", u""},               {u"R.x", u"R"},
    };
    for (const auto& [title, name] : cases) {
        EXPECT_EQ(WriteDesignName(title), name) << std::string(title.begin(), title.end());
    }
}

TEST_F(WriteDesignImage, ALayoutIsWrittenAsOvmPlusWithItsItemsAndHoop) {
    Add(LayoutImage(EMB_FILE_OVMPLUS, Boxes(2)), EMB_FILE_OVMPLUS);
    Doc().SetTitle(u"Rose.ovm");
    // The second argument is the stitch limit, high enough here not to matter. The title ends in
    // .ovm but the name gets .ovm+, so the extension comes from the type written and not from the
    // title.
    const auto image = MakeWriteDesignImage(Doc(), 200000);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->fileName, u"Rose.ovm+");
    EXPECT_EQ(image->fileType, EMB_FILE_OVMPLUS);
    CEmbFile reader(EMB_FILE_OVMPLUS);
    CEmbData back;
    // Reading the bytes back checks what was really written, not just what the image says about
    // itself.
    ASSERT_TRUE(reader.ReadMemory(image->bytes.data(), image->bytes.size(), &back));
    EXPECT_EQ(reader.m_items.size(), 2u);
    EXPECT_EQ(reader.m_hoopCode, Doc().GetHoopCode());
    EXPECT_TRUE(m_messages.shown.empty());
}

TEST_F(WriteDesignImage, TheDocumentsOvzPictureMakesAnOvzThatCarriesIt) {
    CEmbFile writer(EMB_FILE_OVZ);
    // A filled picture cannot be mistaken for an empty or zeroed one when it is compared byte by
    // byte at the end.
    const std::vector<std::uint8_t> picture(64, 7);
    writer.SetImage(picture.data(), picture.size(), 4, 4);
    std::vector<std::uint8_t> bytes;
    ASSERT_TRUE(writer.WriteMemory(Boxes(1)[0].get(), {}, bytes));
    Add(bytes, EMB_FILE_OVZ);
    Doc().SetTitle(u"Tulip.ovz");
    const auto image = MakeWriteDesignImage(Doc(), 200000);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->fileName, u"Tulip.ovz");
    CEmbFile reader(EMB_FILE_OVZ);
    CEmbData back;
    ASSERT_TRUE(reader.ReadMemory(image->bytes.data(), image->bytes.size(), &back));
    EXPECT_EQ(reader.m_picture, picture);
}

TEST_F(WriteDesignImage, LimitsAndAnEmptyLayoutStopItWithTheirMessages) {
    // Nothing has been added yet, so the empty layout itself is the failure.
    EXPECT_FALSE(MakeWriteDesignImage(Doc(), 200000));
    EXPECT_EQ(Texts(), std::vector<std::u16string>{u"Failed to save the file."});
    EXPECT_EQ(m_messages.shown.back().caption, u"Warning");

    // Needed before each further step, since Texts() returns everything recorded so far.
    m_messages.shown.clear();
    // The document accepts this design; it is the limit of 1000 passed to the call below that it
    // exceeds.
    Add(LayoutImage(EMB_FILE_OVMPLUS, Boxes(1, 200, 200, 3000)), EMB_FILE_OVMPLUS);
    EXPECT_FALSE(MakeWriteDesignImage(Doc(), 1000));
    EXPECT_EQ(Texts(), std::vector<std::u16string>{u"Stitch counts exceed the limit (1000 stitches)."});

    // Designs placed past the document's own checks: the flattened layout is checked again.
    m_messages.shown.clear();
    // release() gives up the pointer, so the temporary list does not delete the design when the
    // statement ends. Neither 150 nor 60 layers is over the limit of 200, but together they make
    // 210. The stitch limit below is high again, so that the layers are what stops it.
    Doc().m_layout.Append(Boxes(1, 100, 100, 0, 150)[0].release());
    Doc().m_layout.Append(Boxes(1, 100, 100, 0, 60)[0].release());
    EXPECT_FALSE(MakeWriteDesignImage(Doc(), 200000));
    EXPECT_EQ(Texts(), std::vector<std::u16string>{u"Number of layers (sections) exceeds the limit (200 layers)."});
}
