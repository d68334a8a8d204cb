#include "platform/FileIO.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/RegularFile.h"

namespace platform {

std::optional<std::vector<std::uint8_t>> ReadWholeFile(const std::filesystem::path& path, std::uint64_t maxBytes) {
    const auto file = RegularFile::Open(path, maxBytes);
    return file ? file->ReadAll(maxBytes) : std::nullopt;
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

std::string SaveTemporaryPrefix(const std::filesystem::path& path) {
    return "." + path.filename().native() + ".saving-";
}

namespace {

// Removes the temporary files that earlier saves of `path` left behind when their process
// was killed: those named after it whose process id no longer runs.
void RemoveStaleTemporaries(const std::filesystem::path& dir, const std::filesystem::path& path) {
    const std::string prefix = SaveTemporaryPrefix(path);
    std::error_code ec;
    for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().native();
        if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) {
            continue;
        }
        // <pid>-XXXXXX
        const std::string rest = name.substr(prefix.size());
        const std::size_t dash = rest.find('-');
        if (dash == 0 || dash == std::string::npos || dash > 9 || rest.size() != dash + 7 ||
            rest.find_first_not_of("0123456789") != dash) {
            continue;
        }
        const pid_t pid = static_cast<pid_t>(std::stol(rest.substr(0, dash)));
        std::error_code typeError;
        if (pid > 0 && ::kill(pid, 0) != 0 && errno == ESRCH && it->is_regular_file(typeError) &&
            !it->is_symlink(typeError)) {
            ::unlink(it->path().c_str());
        }
    }
}

} // namespace

bool WriteFileAtomic(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    std::filesystem::path dir = path.parent_path().empty() ? "." : path.parent_path();
    RemoveStaleTemporaries(dir, path);
    std::string pattern = (dir / (SaveTemporaryPrefix(path) + std::to_string(::getpid()) + "-XXXXXX")).native();
    int fd = ::mkstemp(pattern.data());
    if (fd < 0) {
        return false;
    }
    bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    if (ok) {
        ::chmod(pattern.c_str(), 0644);
        ok = ::rename(pattern.c_str(), path.c_str()) == 0;
    }
    if (!ok) {
        const int error = errno;
        ::unlink(pattern.c_str());
        errno = error;
    }
    return ok;
}

} // namespace platform
