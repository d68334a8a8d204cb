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

namespace {

mode_t ModeOf(const fs::path& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// Sets the process's umask for the life of the object.
class Umask {
public:
    explicit Umask(mode_t mask) : m_previous(::umask(mask)) {}
    ~Umask() { ::umask(m_previous); }

private:
    mode_t m_previous;
};

} // namespace

// A save never lets more people read a file than before: a replaced file keeps its mode, a new
// one gets what the umask leaves of read and write for everyone.
TEST(FileIO, ASaveKeepsTheReplacedFilesModeAndANewFileFollowsTheUmask) {
    fs::path dir = FreshDir("brodaline-fileio-m");
    const std::vector<std::uint8_t> bytes = {1, 2, 3};
    const Umask mask(022);
    for (mode_t mode : {0600, 0640, 0604, 0660, 0644, 0400}) {
        const fs::path file = dir / ("kept" + std::to_string(mode));
        ASSERT_TRUE(platform::WriteFileAtomic(file, bytes));
        ASSERT_EQ(::chmod(file.c_str(), mode), 0);
        ASSERT_TRUE(platform::WriteFileAtomic(file, std::vector<std::uint8_t>(70000, 9))) << std::oct << mode;
        EXPECT_EQ(ModeOf(file), mode) << std::oct << mode;
    }
    for (mode_t mask : {022, 027, 077, 002}) {
        const Umask own(mask);
        const fs::path file = dir / ("new" + std::to_string(mask));
        ASSERT_TRUE(platform::WriteFileAtomic(file, bytes));
        EXPECT_EQ(ModeOf(file), 0666 & ~mask) << "umask " << std::oct << mask;
    }
    fs::remove_all(dir);
}

// What cannot be read is moved aside to a free name, whatever it is and however large, without
// a byte being copied; an entry already under a kept name is never replaced.
TEST(FileIO, KeepAsideMovesAnythingToAFreeNameWithoutCopying) {
    fs::path dir = FreshDir("brodaline-fileio-k");
    const fs::path file = dir / "settings";

    ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
    EXPECT_EQ(platform::KeepAside(file), dir / "settings.bak");
    EXPECT_TRUE(fs::is_fifo(dir / "settings.bak"));
    EXPECT_FALSE(fs::exists(fs::symlink_status(file)));

    fs::create_directories(file / "inside");
    EXPECT_EQ(platform::KeepAside(file), dir / "settings.bak2");
    EXPECT_TRUE(fs::is_directory(dir / "settings.bak2" / "inside"));

    // A sparse file of 1 GiB stays the same file: nothing is read or written.
    std::ofstream(file).close();
    fs::resize_file(file, std::uint64_t{1} << 30);
    struct stat before {};
    ASSERT_EQ(::stat(file.c_str(), &before), 0);
    EXPECT_EQ(platform::KeepAside(file), dir / "settings.bak3");
    struct stat after {};
    ASSERT_EQ(::stat((dir / "settings.bak3").c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_blocks, before.st_blocks);

    EXPECT_TRUE(platform::KeepAside(dir / "missing").empty());
    EXPECT_EQ(errno, ENOENT);
    fs::remove_all(dir);
}

namespace {

ino_t InodeOf(const fs::path& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

// A fresh folder on another file system than `beside` (the shared memory one), or empty when
// there is none: a file cannot be renamed from one file system to the other, so a save that
// succeeds there made its temporary file beside its target.
fs::path FolderOnAnotherFileSystem(const fs::path& beside, const char* name) {
    struct stat here {};
    struct stat shm {};
    if (::stat(beside.c_str(), &here) != 0 || ::stat("/dev/shm", &shm) != 0 || here.st_dev == shm.st_dev) {
        return {};
    }
    const fs::path folder = fs::path("/dev/shm") / (std::string(name) + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

// A folder removed when the test ends, also when it ends early.
struct RemovedAtEnd {
    fs::path folder;
    ~RemovedAtEnd() {
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
};

// Where a link leads; empty when the path is no link (any more).
fs::path LinkTarget(const fs::path& link) {
    std::error_code ec;
    return fs::read_symlink(link, ec);
}

std::size_t EntriesIn(const fs::path& folder) {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

} // namespace

// A save through a symbolic link replaces the file at the end of the link's chain, atomically
// beside it and with its mode; the links stay as they were. A link that leads nowhere yet makes
// its file; a chain that never ends, or that leads into a missing folder, saves nothing.
TEST(FileIO, ASaveThroughALinkReplacesItsTargetAndKeepsTheLink) {
    const fs::path dir = FreshDir("brodaline-fileio-link");
    const fs::path elsewhere = FolderOnAnotherFileSystem(dir, "brodaline-fileio-link-target");
    const RemovedAtEnd removed{elsewhere};
    const fs::path targets = elsewhere.empty() ? dir / "targets" : elsewhere;
    fs::create_directories(targets);
    const Umask mask(022);
    const std::vector<std::uint8_t> before = {1, 2, 3};
    const std::vector<std::uint8_t> after(70000, 9);

    const fs::path target = targets / "settings";
    ASSERT_TRUE(platform::WriteFileAtomic(target, before));
    ASSERT_EQ(::chmod(target.c_str(), 0600), 0);
    const ino_t inode = InodeOf(target);
    // settings -> chain -> the target (absolute)
    fs::create_symlink(target, dir / "chain");
    fs::create_symlink("chain", dir / "settings");
    ASSERT_TRUE(platform::WriteFileAtomic(dir / "settings", after));
    EXPECT_EQ(LinkTarget(dir / "settings"), "chain");
    EXPECT_EQ(LinkTarget(dir / "chain"), target);
    EXPECT_EQ(platform::ReadWholeFile(target), after);
    EXPECT_EQ(ModeOf(target), 0600);
    EXPECT_NE(InodeOf(target), inode) << "the target was written over in place, not replaced whole";
    EXPECT_EQ(EntriesIn(targets), 1u) << "a temporary file was left beside the target";
    EXPECT_EQ(EntriesIn(dir), elsewhere.empty() ? 3u : 2u) << "a temporary file was left beside the link";

    // A relative link that leads nowhere yet: its file is made where it leads.
    fs::create_directories(dir / "sub");
    fs::create_symlink("../sub/new.ovm+", dir / "sub" / "dangling");
    ASSERT_TRUE(platform::WriteFileAtomic(dir / "sub" / "dangling", before));
    EXPECT_TRUE(fs::is_symlink(dir / "sub" / "dangling"));
    EXPECT_EQ(platform::ReadWholeFile(dir / "sub" / "new.ovm+"), before);
    EXPECT_EQ(ModeOf(dir / "sub" / "new.ovm+"), 0644);

    // Into a folder that does not exist, and round in a circle: nothing is saved or changed.
    fs::create_symlink(dir / "missing" / "x", dir / "nowhere");
    EXPECT_FALSE(platform::WriteFileAtomic(dir / "nowhere", before));
    EXPECT_EQ(LinkTarget(dir / "nowhere"), dir / "missing" / "x");
    fs::create_symlink("loop-b", dir / "loop-a");
    fs::create_symlink("loop-a", dir / "loop-b");
    EXPECT_FALSE(platform::WriteFileAtomic(dir / "loop-a", before));
    EXPECT_EQ(errno, ELOOP);
    EXPECT_EQ(LinkTarget(dir / "loop-a"), "loop-b");
    EXPECT_EQ(LinkTarget(dir / "loop-b"), "loop-a");
    EXPECT_FALSE(fs::exists(dir / "missing"));
    fs::remove_all(dir);
}
