#include <gtest/gtest.h>

#include <climits>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <future>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/FileIO.h"
#include "tests/support/HostileFiles.h"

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

TEST(FileIO, ReadingNeverWaitsOnAFifoAndRefusesTooLargeAFileUnread) {
    fs::path dir = FreshDir("brodaline-fileio-f");
    const fs::path fifo = dir / "design.ovz";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    auto read = std::async(std::launch::async, [&] { return platform::ReadWholeFile(fifo); });
    const bool returned = read.wait_for(std::chrono::seconds(20)) == std::future_status::ready;
    if (!returned) {
        ::close(::open(fifo.c_str(), O_WRONLY));  // let the waiting read go
    }
    EXPECT_TRUE(returned) << "reading a FIFO waited for a writer";
    EXPECT_FALSE(read.get().has_value());

    // A file one byte over the limit is refused by its size (sparse: nothing is stored).
    const fs::path big = dir / "big.bin";
    std::ofstream(big).close();
    fs::resize_file(big, 4097);
    EXPECT_FALSE(platform::ReadWholeFile(big, 4096).has_value());
    fs::resize_file(big, 4096);
    EXPECT_EQ(platform::ReadWholeFile(big, 4096), std::vector<std::uint8_t>(4096, 0));
    fs::remove_all(dir);
}

TEST(FileIO, ASaveRemovesWhatKilledSavesOfTheSameFileLeftBehind) {
    fs::path dir = FreshDir("brodaline-fileio-t");
    const fs::path file = dir / "layout.ovm+";
    // A process that has ended: its leftovers are stale.
    const pid_t child = ::fork();
    if (child == 0) {
        ::_exit(0);
    }
    ASSERT_GT(child, 0);
    ::waitpid(child, nullptr, 0);
    const std::string prefix = platform::SaveTemporaryPrefix(file);
    const fs::path stale = dir / (prefix + std::to_string(child) + "-a1b2c3");
    const fs::path running = dir / (prefix + std::to_string(::getppid()) + "-d4e5f6");
    const fs::path otherFile = dir / (platform::SaveTemporaryPrefix(dir / "other.ovz") + std::to_string(child) + "-x9y8z7");
    const fs::path lookalike = dir / (prefix + "notapid");
    for (const fs::path& p : {stale, running, otherFile, lookalike}) {
        std::ofstream(p) << "half a design";
    }
    ASSERT_TRUE(platform::WriteFileAtomic(file, std::vector<std::uint8_t>{1, 2, 3}));
    EXPECT_FALSE(fs::exists(stale));
    EXPECT_TRUE(fs::exists(running));
    EXPECT_TRUE(fs::exists(otherFile));
    EXPECT_TRUE(fs::exists(lookalike));
    // The temporary name of a save is recognisable: it starts with the prefix.
    EXPECT_EQ(prefix, ".layout.ovm+.saving-");
    fs::remove_all(dir);
}

TEST(FileIO, NamesUpToTheSystemsLimitAreSaved) {
    fs::path dir = FreshDir("brodaline-fileio-long");
    struct Case {
        std::string name;
        const char* what;
    };
    const std::string e = "\xC3\xA9";  // two bytes of one character
    std::string acrossTheCut = e;
    acrossTheCut.append(225, 'c').append(e).append(e).append(e).append(".stx");
    const std::vector<Case> cases = {
        {std::string(229, 'a').append(".stx"), "233 bytes"},
        {std::string(251, 'b').append(".stx"), "255 bytes"},
        {acrossTheCut, "a character across the cut"},
    };
    for (const Case& c : cases) {
        const fs::path file = dir / c.name;
        ASSERT_TRUE(platform::WriteFileAtomic(file, std::vector<std::uint8_t>{1})) << c.what;
        ASSERT_TRUE(platform::WriteFileAtomic(file, std::vector<std::uint8_t>{2, 3})) << c.what;
        EXPECT_EQ(platform::ReadWholeFile(file), (std::vector<std::uint8_t>{2, 3})) << c.what;
        const std::string prefix = platform::SaveTemporaryPrefix(file);
        EXPECT_LE(prefix.size() + 16, static_cast<std::size_t>(NAME_MAX)) << c.what;
        EXPECT_NE(prefix[prefix.size() - 9], '\xC3') << c.what << ": no half character";
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 3);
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

    // A FIFO is refused without waiting for a writer, and nothing is left of the copy.
    ASSERT_TRUE(hostile::MakeFifo(dir / "fifo"));
    CopyResult fromFifo = CopyResult::Copied;
    EXPECT_TRUE(hostile::ReturnsWithoutAWriter(dir / "fifo",
                                               [&] { fromFifo = CopyFileIfAbsent(dir / "fifo", dir / "of-fifo"); }));
    EXPECT_EQ(fromFifo, CopyResult::Failed);
    EXPECT_FALSE(fs::exists(dir / "of-fifo"));
    fs::remove_all(dir);
}
