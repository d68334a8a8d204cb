/*
 * Checks the model behind the custom colour list by comparing its rows, current colour, name and
 * button states with the file on disk. The fixture supplies one file path, a way to read that file
 * back and a recorder that answers message boxes. Tests that change the list call Load first, then
 * expect each successful change to be in the file at once. The others make the file damaged, full
 * or impossible to write, and check that the list and the file still agree afterwards.
 */
#include <gtest/gtest.h>

#include "Brodaline/app/CustomColorModel.h"
#include "platform/BinaryWriter.h"
#include "platform/FileIO.h"
#include "tests/support/HostileFiles.h"
#include "tests/support/RecordingMessages.h"
#include "tests/support/TempFolder.h"

using platform::CodePage;

namespace {

// The model is never handed m_messages: the recorder takes effect by existing for the length of
// the test. Set its answer before a call that asks a question.
class CustomColorModelTest : public ::testing::Test {
protected:
    std::filesystem::path File() const { return m_folder.Path() / "UserDef.clr"; }

    // The check is an EXPECT because an ASSERT cannot be used in a function that returns a value.
    // An unreadable file therefore fails the test but still gives back a list.
    std::vector<tagColorData> OnDisk() const {
        std::vector<tagColorData> colors;
        EXPECT_EQ(ReadCustomColorFile(File(), colors), CustomColorFileState::Read);
        return colors;
    }

    // Red is the index and the name is "c" plus the index, so each record differs from the others.
    // The ASSERT leaves only this helper, and the calling test would go on after a failure.
    void WriteColours(int count) {
        std::vector<tagColorData> colors(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) {
            colors[static_cast<std::size_t>(i)].m_red = static_cast<std::uint8_t>(i);
            colors[static_cast<std::size_t>(i)].SetName(("c" + std::to_string(i)).c_str());
        }
        ASSERT_EQ(WriteCustomColorFile(File(), colors), 0);
    }

    TempFolder m_folder;
    RecordingMessages m_messages;
};

} // namespace

TEST_F(CustomColorModelTest, AddModifyAndDeleteWriteTheFileAtOnce) {
    CCustomColorModel model(File(), CodePage::Cp1252);
    model.Load();
    EXPECT_EQ(model.FileState(), CustomColorFileState::Missing);
    EXPECT_EQ(model.CurrentColor(), 0xFFFFFFu);
    EXPECT_FALSE(model.CanModify());

    model.SetCurrentColor(MakeColorRef(10, 20, 30));
    model.m_name = u"  Moss green  ";
    // Add returns the row of the new colour, so three additions give 0, 1 and 2.
    EXPECT_EQ(model.Add(), 0);
    EXPECT_EQ(model.m_name, u"Moss green") << "the edit shows the trimmed name";
    model.SetCurrentColor(MakeColorRef(1, 2, 3));
    model.m_name = u"A name of forty characters, well beyond30";
    EXPECT_EQ(model.Add(), 1);
    // Trimming leaves nothing of this name, and an empty name is accepted.
    model.m_name = u"     ";
    EXPECT_EQ(model.Add(), 2);
    auto disk = OnDisk();
    ASSERT_EQ(disk.size(), 3u);
    EXPECT_EQ(disk[0].Name(), "Moss green");
    EXPECT_EQ(disk[0].m_threadCode, -1);
    EXPECT_EQ(disk[0].m_green, 20);
    // The stored name is cut after 30 characters, here in the middle of "well".
    EXPECT_EQ(disk[1].Name(), "A name of forty characters, we");
    EXPECT_EQ(disk[2].Name(), "");
    EXPECT_EQ(model.List().Count(), 3);
    EXPECT_EQ(model.CountLabel(), u"    3 / 80  ");

    // Choosing a row copies its colour and name into the edit fields. Modify then writes those
    // fields back to that same row.
    model.ChooseRow(0);
    EXPECT_EQ(model.CurrentColor(), MakeColorRef(10, 20, 30));
    EXPECT_EQ(model.m_name, u"Moss green");
    model.SetCurrentColor(MakeColorRef(99, 98, 97));
    model.m_name = u"Fern";
    EXPECT_EQ(model.Modify(), 0);
    disk = OnDisk();
    EXPECT_EQ(disk[0].m_red, 99);
    EXPECT_EQ(disk[0].Name(), "Fern");

    m_messages.answer = platform::MessageResult::No;
    // Delete returns the row that is marked afterwards. After No that is still row 0, and after a
    // deletion with no mark left it is -1.
    EXPECT_EQ(model.Delete(), 0);
    EXPECT_EQ(OnDisk().size(), 3u) << "No keeps the colour";
    m_messages.answer = platform::MessageResult::Yes;
    EXPECT_EQ(model.Delete(), -1) << "deleting the first row leaves no selection mark";
    ASSERT_EQ(m_messages.shown.size(), 2u);
    EXPECT_EQ(m_messages.shown[1].text, u"Are you sure you want to delete the selected Custom Color?");
    EXPECT_EQ(m_messages.shown[1].caption, u"Confirm Deleting");
    EXPECT_FALSE(model.CanDelete());
    EXPECT_FALSE(model.CanModify());
    disk = OnDisk();
    ASSERT_EQ(disk.size(), 2u);
    EXPECT_EQ(disk[0].Name(), "A name of forty characters, we");

    // Deleting a later row marks the row before it.
    model.ChooseRow(1);
    // Two rows are left and the recorder still answers Yes. Row 1 goes and the mark moves to row
    // 0.
    EXPECT_EQ(model.Delete(), 0);
}

TEST_F(CustomColorModelTest, EightyColoursDisableAdd) {
    WriteColours(80);
    CCustomColorModel model(File(), CodePage::Cp1252);
    model.Load();
    EXPECT_EQ(model.Count(), 80);
    EXPECT_FALSE(model.CanAdd());
    // The count is padded to five places: three spaces before 80, and four before the 3 of a list
    // with three colours.
    EXPECT_EQ(model.CountLabel(), u"   80 / 80  ");
    EXPECT_EQ(model.Add(), -1);
    EXPECT_EQ(OnDisk().size(), 80u);
}

TEST_F(CustomColorModelTest, AFileThatCouldNotBeReadIsKeptBeforeItIsWrittenOver) {
    // These are two kinds of damage: 81 is over the limit, and 3 promises 120 bytes of records
    // where only 90 follow.
    for (std::int32_t count : {81, 3}) {
        platform::BinaryWriter writer;
        writer.I32(count);
        writer.Zeros(2 * 40 + 10);  // for count 3: the file ends inside the third record
        const auto damaged = writer.Take();
        ASSERT_TRUE(platform::WriteFileAtomic(File(), damaged));
        // The first round leaves a .bak behind. Without this removal the second round would have
        // to keep its file under another name, and the checks below would look at the wrong one.
        std::filesystem::remove(File().string() + ".bak");
        m_messages.shown.clear();

        CCustomColorModel model(File(), CodePage::Cp1252);
        model.Load();
        EXPECT_EQ(model.FileState(), CustomColorFileState::Damaged) << count;
        EXPECT_EQ(model.Count(), 0) << count;
        model.m_name = u"New";
        EXPECT_EQ(model.Add(), 0);
        EXPECT_EQ(platform::ReadWholeFile(File().string() + ".bak"), damaged) << "the old file is kept";
        ASSERT_EQ(OnDisk().size(), 1u);
        ASSERT_EQ(m_messages.shown.size(), 1u);
        EXPECT_NE(m_messages.shown[0].text.find(u"UserDef.clr.bak"), std::u16string::npos);
        // The first Add left a whole file on disk, so the second has nothing to move aside and
        // shows no warning.
        model.Add();
        EXPECT_EQ(m_messages.shown.size(), 1u) << "kept once";
    }
}

// Only the counted records are read: a file whose count and records are whole shows its colours
// whatever follows them (here a sparse gigabyte). A FIFO in the file's place is never waited
// on: the list stays empty and the first change moves it aside, says so, and writes the file.
TEST_F(CustomColorModelTest, OnlyTheCountedRecordsAreReadAndAFifoIsMovedAside) {
    WriteColours(80);
    hostile::GrowSparse(File(), std::uintmax_t{1} << 30);
    CCustomColorModel large(File(), CodePage::Cp1252);
    large.Load();
    EXPECT_EQ(large.FileState(), CustomColorFileState::Read);
    EXPECT_EQ(large.Count(), 80);

    std::filesystem::remove(File());
    ASSERT_TRUE(hostile::MakeFifo(File()));
    CCustomColorModel model(File(), CodePage::Cp1252);
    // Opening a FIFO for reading normally blocks until something opens it for writing, so a plain
    // open here could hang the dialog.
    EXPECT_TRUE(hostile::ReturnsWithoutAWriter(File(), [&] { model.Load(); }));
    EXPECT_EQ(model.FileState(), CustomColorFileState::Damaged);
    EXPECT_EQ(model.Count(), 0);
    model.m_name = u"New";
    EXPECT_TRUE(hostile::ReturnsWithoutAWriter(File(), [&] { model.Add(); }));
    ASSERT_EQ(m_messages.shown.size(), 1u);
    EXPECT_NE(m_messages.shown[0].text.find(u"UserDef.clr.bak"), std::u16string::npos);
    EXPECT_EQ(m_messages.shown[0].caption, u"Warning");
    // The kept entry is still a FIFO, so it was renamed and not read into a new file.
    EXPECT_TRUE(std::filesystem::is_fifo(File().string() + ".bak"));
    EXPECT_EQ(model.Count(), 1);
    EXPECT_EQ(OnDisk().size(), 1u);
}

TEST_F(CustomColorModelTest, AFailedWriteIsReportedAndTheListIsWhatTheFileHolds) {
    const auto sub = m_folder.Path() / "sub";
    std::filesystem::create_directory(sub);
    const std::vector<tagColorData> two(2);
    ASSERT_EQ(WriteCustomColorFile(sub / "UserDef.clr", two), 0);
    CCustomColorModel model(sub / "UserDef.clr", CodePage::Cp1252);
    model.Load();
    ASSERT_EQ(model.Count(), 2);
    // The folder goes away under the dialog: nothing can be written any more.
    std::filesystem::rename(sub, m_folder.Path() / "gone");
    // A plain file now has the folder's name, so the path below it cannot be written even by code
    // that creates missing folders.
    ASSERT_TRUE(platform::WriteFileAtomic(sub, std::vector<std::uint8_t>{1}));

    model.Add();
    // The colour that could not be saved is not left in the list, which would otherwise show three
    // rows for a file of two.
    EXPECT_EQ(model.Count(), 2);
    EXPECT_EQ(model.List().Count(), 2);
    model.ChooseRow(1);
    m_messages.answer = platform::MessageResult::Yes;
    EXPECT_EQ(model.Delete(), 1) << "the selection stays";
    EXPECT_EQ(model.Count(), 2);
    // Add gives one error; Delete gives its question and then another error.
    ASSERT_EQ(m_messages.shown.size(), 3u);
    EXPECT_EQ(m_messages.shown[0].caption, u"Error");
    EXPECT_NE(m_messages.shown[0].text.find(u"could not be saved"), std::u16string::npos);

    // With an empty path there is nowhere to save, so Add returns -1 and the list stays empty.
    CCustomColorModel nowhere({}, CodePage::Cp1252);
    nowhere.Load();
    EXPECT_EQ(nowhere.Add(), -1);
    EXPECT_EQ(nowhere.Count(), 0);
}

TEST_F(CustomColorModelTest, ChannelEditsTakeNumbersUpTo255AndPutBackTheLastOne) {
    CCustomColorModel model(File(), CodePage::Cp1252);
    // The cases run in order on one model, and each starts from the red value the one before it
    // left. That is why "300" is replaced by 255 and "1a" by 7. Empty text is accepted as 0 but is
    // still replaced, so the field shows "0".
    struct Case {
        const char16_t* text;
        bool accepted, replaced;
        const char16_t* shown;
        int red;
    } cases[] = {
        {u"12", true, false, u"", 12},
        {u"", true, true, u"0", 0},
        {u"255", true, false, u"", 255},
        {u"300", false, true, u"255", 255},  // the range message, the previous value back
        {u"7", true, false, u"", 7},
        {u"1a", false, true, u"7", 7},
        {u"-1", false, true, u"7", 7},
        {u" 9 ", true, false, u"", 9},
    };
    int messages = 0;
    for (const Case& c : cases) {
        const ChannelEdit edit = model.EditChannel(ColorChannel::Red, c.text);
        EXPECT_EQ(edit.accepted, c.accepted) << "'" << platform::Utf16ToUtf8(c.text) << "'";
        EXPECT_EQ(edit.textReplaced, c.replaced);
        if (c.replaced) {
            EXPECT_EQ(edit.text, c.shown);
        }
        EXPECT_EQ(model.Channel(ColorChannel::Red), c.red);
        // Each refused text shows one message, which makes three here: "300", "1a" and "-1".
        messages += c.accepted ? 0 : 1;
    }
    ASSERT_EQ(static_cast<int>(m_messages.shown.size()), messages);
    EXPECT_EQ(m_messages.shown[0].text, u"Please enter an integer between 0 and 255.");
    // Green still has its starting value from white, so edits of red leave the other channel
    // alone.
    EXPECT_EQ(model.Channel(ColorChannel::Green), 255);
}
