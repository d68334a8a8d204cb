#include "platform/FileIO.h"

#include <cerrno>
#include <csignal>
#include <random>
#include <climits>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/FolderFd.h"
#include "platform/RegularFile.h"

namespace platform {

namespace {

// Reads a whole open file (closed here): only a regular file no larger than maxBytes.
std::optional<std::vector<std::uint8_t>> ReadOpenFile(int fd, std::uint64_t maxBytes) {
    const auto file = RegularFile::Adopt(fd, maxBytes);
    return file ? file->ReadAll(maxBytes) : std::nullopt;
}

// Not blocking: opening a FIFO for reading would otherwise wait for a writer for ever.
constexpr int kReadFlags = O_RDONLY | O_CLOEXEC | O_NONBLOCK;

} // namespace

std::optional<std::vector<std::uint8_t>> ReadWholeFile(const std::filesystem::path& path, std::uint64_t maxBytes) {
    return ReadOpenFile(::open(path.c_str(), kReadFlags), maxBytes);
}

bool ReadWholeFileInto(const std::filesystem::path& path, std::uint64_t maxBytes, std::vector<std::uint8_t>& bytes) {
    const auto file = RegularFile::Adopt(::open(path.c_str(), kReadFlags), maxBytes);
    return file && file->ReadAllInto(bytes, maxBytes);
}

std::optional<std::vector<std::uint8_t>> ReadWholeFileAt(int folderFd, const std::string& name,
                                                         std::uint64_t maxBytes) {
    return ReadOpenFile(::openat(folderFd, name.c_str(), kReadFlags | O_NOFOLLOW), maxBytes);
}

namespace {

bool WriteAll(int fd, std::span<const std::uint8_t> bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

bool CopyContents(int in, int out) {
    std::uint8_t chunk[65536];
    for (;;) {
        ssize_t n = ::read(in, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return n == 0;
        }
        if (!WriteAll(out, std::span(chunk, static_cast<std::size_t>(n)))) {
            return false;
        }
    }
}

} // namespace

CopyResult CopyFileIfAbsent(const std::filesystem::path& source, const std::filesystem::path& destination) {
    // Not blocking, and only a regular file: a FIFO would wait for a writer for ever.
    int in = ::open(source.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (in < 0) {
        return CopyResult::Failed;
    }
    struct stat st {};
    if (::fstat(in, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(in);
        return CopyResult::Failed;
    }
    int out = ::open(destination.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (out < 0) {
        bool taken = errno == EEXIST;
        ::close(in);
        return taken ? CopyResult::AlreadyThere : CopyResult::Failed;
    }
    bool ok = CopyContents(in, out);
    ok = ::close(out) == 0 && ok;
    ::close(in);
    if (!ok) {
        ::unlink(destination.c_str());
    }
    return ok ? CopyResult::Copied : CopyResult::Failed;
}

namespace {

// Gives a new file (`fd`) the permissions of the regular file `name` it is to replace; nothing
// when there is none. The descriptor, or -1 (closed, errno kept) when the permissions could
// not be set.
int KeepReplacedMode(const CFolderFd& folder, const std::string& name, int fd) {
    struct stat replaced {};
    if (::fstatat(folder.Get(), name.c_str(), &replaced, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(replaced.st_mode) ||
        ::fchmod(fd, replaced.st_mode & 07777) == 0) {
        return fd;
    }
    const int error = errno;
    ::close(fd);
    errno = error;
    return -1;
}

// The longest part of the target's name a temporary name takes: the dot, ".saving-", a
// process id of up to nine digits, '-' and six characters leave this much of NAME_MAX.
constexpr std::size_t kNamePartMax = NAME_MAX - 1 - 8 - 10 - 6;

// The first bytes of a name, never cutting a UTF-8 character in two.
std::string NameHead(const std::string& name, std::size_t most) {
    if (name.size() <= most) {
        return name;
    }
    std::size_t cut = most;
    while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) {
        --cut;
    }
    return name.substr(0, cut);
}

} // namespace

std::string SaveTemporaryPrefix(const std::filesystem::path& path) {
    return "." + NameHead(path.filename().native(), kNamePartMax) + ".saving-";
}

namespace {

// Removes the temporary files that earlier saves of `name` left behind when their process
// was killed: those named after it whose process id no longer runs.
void RemoveStaleTemporaries(const CFolderFd& folder, const std::string& name) {
    const std::string prefix = SaveTemporaryPrefix(name);
    const auto names = folder.Names();
    for (const std::string& entry : names.value_or(std::vector<std::string>{})) {
        if (entry.size() <= prefix.size() || entry.compare(0, prefix.size(), prefix) != 0) {
            continue;
        }
        // <pid>-XXXXXX
        const std::string rest = entry.substr(prefix.size());
        const std::size_t dash = rest.find('-');
        if (dash == 0 || dash == std::string::npos || dash > 9 || rest.size() != dash + 7 ||
            rest.find_first_not_of("0123456789") != dash) {
            continue;
        }
        const pid_t pid = static_cast<pid_t>(std::stol(rest.substr(0, dash)));
        if (pid > 0 && ::kill(pid, 0) != 0 && errno == ESRCH && IsFileType(folder.TypeOf(entry))) {
            ::unlinkat(folder.Get(), entry.c_str(), 0);
        }
    }
}

// Creates a new temporary file for a save of `name`; its descriptor, or -1. It is made with the
// permissions of a new file (the umask's), and with those of the file it replaces before a byte
// is written, so the saved file is never readable by more people than the one it replaces.
int CreateTemporary(const CFolderFd& folder, const std::string& name, std::string& temporary) {
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = SaveTemporaryPrefix(name) + std::to_string(::getpid()) + "-";
        for (int i = 0; i < 6; ++i) {
            temporary += letters[random() % (sizeof letters - 1)];
        }
        const int fd = ::openat(folder.Get(), temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                                0666);
        if (fd >= 0 && KeepReplacedMode(folder, name, fd) < 0) {
            const int error = errno;
            ::unlinkat(folder.Get(), temporary.c_str(), 0);
            errno = error;
            return -1;
        }
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    return -1;
}

// As many links as the system itself follows in one path.
constexpr int kMostLinks = 40;

// The entry a save of `path` replaces: the path itself, or the end of its chain of symbolic
// links (a relative target counts from its link's folder), also when that end does not exist
// yet. Empty, with errno ELOOP, when the chain does not end.
std::filesystem::path SaveTarget(const std::filesystem::path& path) {
    std::filesystem::path entry = path;
    for (int links = 0; links <= kMostLinks; ++links) {
        struct stat st {};
        if (::lstat(entry.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
            return entry;
        }
        std::error_code ec;
        const std::filesystem::path target = std::filesystem::read_symlink(entry, ec);
        if (ec) {
            errno = ec.value();
            return {};
        }
        entry = target.is_absolute() ? target : entry.parent_path() / target;
    }
    errno = ELOOP;
    return {};
}

} // namespace

bool WriteFileAtomic(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    const std::filesystem::path target = SaveTarget(path);
    if (target.empty()) {
        return false;
    }
    const CFolderFd folder = CFolderFd::Open(target.parent_path().empty() ? "." : target.parent_path());
    return folder && WriteFileAtomicAt(folder.Get(), target.filename().native(), bytes);
}

bool WriteFileAtomicAt(int folderFd, const std::string& name, std::span<const std::uint8_t> bytes) {
    const CFolderFd folder(::fcntl(folderFd, F_DUPFD_CLOEXEC, 0));
    if (!folder) {
        return false;
    }
    RemoveStaleTemporaries(folder, name);
    std::string temporary;
    const int fd = CreateTemporary(folder, name, temporary);
    if (fd < 0) {
        return false;
    }
    bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    ok = ok && ::renameat(folder.Get(), temporary.c_str(), folder.Get(), name.c_str()) == 0;
    if (!ok) {
        const int error = errno;
        ::unlinkat(folder.Get(), temporary.c_str(), 0);
        errno = error;
    }
    return ok;
}

namespace {

constexpr int kMostKeptCopies = 100;

// Renames `from` to `to` unless `to` is taken. Where the file system cannot refuse to replace by
// itself, a taken name is checked first.
bool RenameIfAbsent(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        return true;
    }
    if (errno != EINVAL && errno != ENOSYS) {
        return false;
    }
    struct stat taken {};
    if (::lstat(to.c_str(), &taken) == 0) {
        errno = EEXIST;
        return false;
    }
    return ::rename(from.c_str(), to.c_str()) == 0;
}

} // namespace

std::filesystem::path KeepAside(const std::filesystem::path& path) {
    for (int n = 1; n <= kMostKeptCopies; ++n) {
        std::filesystem::path kept = path;
        kept += n == 1 ? std::string(".bak") : ".bak" + std::to_string(n);
        if (RenameIfAbsent(path, kept)) {
            return kept;
        }
        if (errno != EEXIST && errno != ENOTEMPTY) {
            return {};
        }
    }
    return {};
}

} // namespace platform
