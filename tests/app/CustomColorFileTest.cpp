/*
 * Checks the file that stores custom colours: a 32-bit count followed by records of 40 bytes. One
 * helper builds a colour, the other builds raw images whose count and body length may disagree,
 * and the tests pass these through the parser, the file reader and the writer. Each test has a
 * temporary folder of its own. The last test covers moving a damaged file aside, which frees its
 * name for the next write.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sys/stat.h>

#include "Brodaline/app/CustomColorFile.h"
#include "platform/BinaryWriter.h"
#include "platform/FileIO.h"
#include "tests/support/TempFolder.h"

namespace {

// Only red and the name vary, so a byte check on either one shows which record it landed in.
tagColorData Colour(int red, const char* name) {
    tagColorData color;
    color.m_red = static_cast<std::uint8_t>(red);
    color.m_green = 20;
    color.m_blue = 30;
    color.m_threadCode = -1;
    color.SetName(name);
    return color;
}

// The count and the body length are given separately, so an image can claim 81 records and hold
// none. The body is all zeros, which is enough for tests that only count the colours read.
std::vector<std::uint8_t> FileOf(std::int32_t count, std::size_t recordBytes) {
    platform::BinaryWriter writer;
    writer.I32(count);
    writer.Zeros(recordBytes);
    return writer.Take();
}

} // namespace

TEST(CustomColorFile, WritesCountAndFortyByteRecordsAndReadsThemBack) {
    TempFolder folder;
    const auto path = folder.Path() / "UserDef.clr";
    const std::vector<tagColorData> colors{Colour(1, "One"), Colour(2, "Two"), Colour(3, "")};
    ASSERT_EQ(WriteCustomColorFile(path, colors), 0);

    const auto bytes = platform::ReadWholeFile(path);
    ASSERT_TRUE(bytes);
    // The size is 4 + 3 * 40 = 124 bytes. The second record therefore starts at 44, its thread
    // code at 48 and its name at 52. The count's low byte comes first, so byte 0 is 3.
    ASSERT_EQ(bytes->size(), 4u + 3 * 40);
    EXPECT_EQ((*bytes)[0], 3);
    EXPECT_EQ((*bytes)[4 + 40], 2) << "second record's red";
    EXPECT_EQ((*bytes)[4 + 40 + 4], 0xFF) << "its code -1";
    EXPECT_EQ((*bytes)[4 + 40 + 8], 'T');

    std::vector<tagColorData> read{Colour(9, "kept")};
    EXPECT_EQ(ReadCustomColorFile(path, read), CustomColorFileState::Read);
    ASSERT_EQ(read.size(), 4u) << "appended";
    EXPECT_EQ(read[1], colors[0]);
    EXPECT_EQ(read[3], colors[2]);
}

// An empty file holds no colours; a short count, a count outside 0..80 or a record cut short
// may hold colours and is damaged.
TEST(CustomColorFile, ShortOverCountAndTruncatedFilesAreDamagedAndGiveNoColours) {
    // A damaged image must give no colours at all. The one cut inside its third record holds 2 *
    // 40 + 17 = 97 bytes, so two records are whole, yet zero colours are expected.
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        CustomColorFileState state;
        std::size_t colors;
    } cases[] = {
        {"empty file", {}, CustomColorFileState::Read, 0},
        {"one byte", {0}, CustomColorFileState::Damaged, 0},
        {"three bytes", {1, 0, 0}, CustomColorFileState::Damaged, 0},
        {"negative count", FileOf(-1, 0), CustomColorFileState::Damaged, 0},
        {"count 81", FileOf(81, 81 * 40), CustomColorFileState::Damaged, 0},
        {"ends inside the third record", FileOf(3, 2 * 40 + 17), CustomColorFileState::Damaged, 0},
        {"count 0", FileOf(0, 0), CustomColorFileState::Read, 0},
        {"count 80", FileOf(80, 80 * 40), CustomColorFileState::Read, 80},
        {"bytes after the records", FileOf(1, 41), CustomColorFileState::Read, 1},
        {"80 records and 5000 bytes more", FileOf(80, 80 * 40 + 5000), CustomColorFileState::Read, 80},
    };
    TempFolder folder;
    for (const Case& c : cases) {
        std::vector<tagColorData> colors;
        EXPECT_EQ(ParseCustomColors(c.bytes, colors), c.state) << c.what;
        EXPECT_EQ(colors.size(), c.colors) << c.what;
        // The file on disk reads the same: the counted records and nothing after them.
        const auto path = folder.Path() / "UserDef.clr";
        ASSERT_TRUE(platform::WriteFileAtomic(path, c.bytes));
        // Reading appends, so the colours parsed above have to go first or the size check would
        // count both lots.
        colors.clear();
        EXPECT_EQ(ReadCustomColorFile(path, colors), c.state) << c.what;
        EXPECT_EQ(colors.size(), c.colors) << c.what;
    }

    // A missing file has its own state, while a path that exists but is no readable file counts as
    // damaged.
    std::vector<tagColorData> colors;
    EXPECT_EQ(ReadCustomColorFile(folder.Path() / "missing.clr", colors), CustomColorFileState::Missing);
    EXPECT_EQ(ReadCustomColorFile(folder.Path(), colors), CustomColorFileState::Damaged) << "a folder";
    EXPECT_TRUE(colors.empty());
}

TEST(CustomColorFile, WritingRefusesWhatCannotBeReadBackAndKeepsTheOldFileOnFailure) {
    TempFolder folder;
    const auto path = folder.Path() / "UserDef.clr";
    ASSERT_EQ(WriteCustomColorFile(path, std::vector<tagColorData>{Colour(1, "One")}), 0);
    const auto before = platform::ReadWholeFile(path);

    // 81 is one more than the reader accepts. The other two refusals are an empty path and a
    // folder that does not exist.
    EXPECT_EQ(WriteCustomColorFile(path, std::vector<tagColorData>(81)), -1);
    EXPECT_EQ(WriteCustomColorFile({}, std::vector<tagColorData>{}), -1);
    EXPECT_EQ(WriteCustomColorFile(folder.Path() / "no" / "UserDef.clr", std::vector<tagColorData>{}), -1);
    EXPECT_EQ(platform::ReadWholeFile(path), before);
}

// A damaged file is moved aside, never copied: a sparse gigabyte stays the same file.
TEST(CustomColorFile, ADamagedFileIsMovedAsideToAFreeName) {
    TempFolder folder;
    const auto path = folder.Path() / "UserDef.clr";
    const auto damaged = FileOf(81, 0);
    ASSERT_TRUE(platform::WriteFileAtomic(path, damaged));

    const auto first = KeepDamagedCustomColorFile(path);
    EXPECT_EQ(first.filename(), "UserDef.clr.bak");
    EXPECT_EQ(platform::ReadWholeFile(first), damaged);
    EXPECT_FALSE(std::filesystem::exists(path)) << "the name is free to be written";

    ASSERT_TRUE(platform::WriteFileAtomic(path, damaged));
    // The first four bytes stay as they are, so the count is still 81 and the file is damaged for
    // the same reason as before.
    std::filesystem::resize_file(path, std::uintmax_t{1} << 30);
    std::vector<tagColorData> colors;
    EXPECT_EQ(ReadCustomColorFile(path, colors), CustomColorFileState::Damaged);
    // The first kept file still holds the .bak name, so the second gets the next free one.
    const auto second = KeepDamagedCustomColorFile(path);
    EXPECT_EQ(second.filename(), "UserDef.clr.bak2");
    struct stat kept {};
    ASSERT_EQ(::stat(second.c_str(), &kept), 0);
    EXPECT_EQ(kept.st_size, std::int64_t{1} << 30);
    // st_blocks counts units of 512 bytes, so less than 1 MiB may be in use on disk for a length
    // of 1 GiB. A copy that wrote out the zeros would go over that.
    EXPECT_LT(kept.st_blocks * 512, 1 << 20) << "the kept file is as sparse as it was";
    EXPECT_TRUE(KeepDamagedCustomColorFile(folder.Path() / "missing.clr").empty());
}
