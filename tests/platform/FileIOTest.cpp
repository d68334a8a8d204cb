#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include "platform/FileIO.h"

namespace fs = std::filesystem;

namespace {

fs::path FreshDir(const char* name) {
    fs::path dir = fs::temp_directory_path() / (std::string(name) + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

} // namespace

TEST(FileIO, AtomicWriteReplacesOnlyWhenComplete) {
    fs::path dir = FreshDir("brodaline-fileio");
    fs::path file = dir / "a.bin";
    const std::vector<std::uint8_t> first = {1, 2, 3};
    ASSERT_TRUE(platform::WriteFileAtomic(file, first));
    EXPECT_EQ(platform::ReadWholeFile(file), first);

    // A write into a folder that does not exist fails and leaves nothing behind.
    EXPECT_FALSE(platform::WriteFileAtomic(dir / "missing" / "b.bin", first));

    const std::vector<std::uint8_t> second(100000, 7);
    ASSERT_TRUE(platform::WriteFileAtomic(file, second));
    EXPECT_EQ(platform::ReadWholeFile(file), second);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
    fs::remove_all(dir);
}

TEST(FileIO, ReadingAFolderOrMissingFileFails) {
    fs::path dir = FreshDir("brodaline-fileio-r");
    EXPECT_FALSE(platform::ReadWholeFile(dir).has_value());
    EXPECT_FALSE(platform::ReadWholeFile(dir / "none").has_value());
    fs::remove_all(dir);
}

TEST(FileIO, CopyIfAbsentNeverReplacesAndFollowsNoLinks) {
    using platform::CopyFileIfAbsent;
    using platform::CopyResult;
    fs::path dir = FreshDir("brodaline-fileio-c");
    const std::vector<std::uint8_t> bytes(70000, 3);
    ASSERT_TRUE(platform::WriteFileAtomic(dir / "src", bytes));
    EXPECT_EQ(CopyFileIfAbsent(dir / "src", dir / "copy"), CopyResult::Copied);
    EXPECT_EQ(platform::ReadWholeFile(dir / "copy"), bytes);

    ASSERT_TRUE(platform::WriteFileAtomic(dir / "mine", std::vector<std::uint8_t>{9}));
    EXPECT_EQ(CopyFileIfAbsent(dir / "src", dir / "mine"), CopyResult::AlreadyThere);
    EXPECT_EQ(platform::ReadWholeFile(dir / "mine"), std::vector<std::uint8_t>{9});

    fs::create_symlink(dir / "elsewhere", dir / "dangling");
    EXPECT_EQ(CopyFileIfAbsent(dir / "src", dir / "dangling"), CopyResult::AlreadyThere);
    EXPECT_FALSE(fs::exists(dir / "elsewhere"));

    fs::create_symlink(dir / "src", dir / "link");
    EXPECT_EQ(CopyFileIfAbsent(dir / "link", dir / "via-link"), CopyResult::Failed);
    EXPECT_EQ(CopyFileIfAbsent(dir / "none", dir / "x"), CopyResult::Failed);
    EXPECT_FALSE(fs::exists(dir / "via-link"));
    EXPECT_EQ(CopyFileIfAbsent(dir / "src", dir / "no-folder" / "x"), CopyResult::Failed);
    fs::remove_all(dir);
}
