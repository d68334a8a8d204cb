/*
 * Opens a file for reading only after its type and size have been checked on the open descriptor,
 * so the checks and the reads concern the same file even if the path is changed meanwhile. Both
 * ways of opening end in Adopt, and the resulting object alone owns the descriptor. Whole-file
 * reads are built on ReadAt.
 */
#include "platform/RegularFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace platform {

std::optional<RegularFile> RegularFile::Open(const std::filesystem::path& path, std::uint64_t maxBytes) {
    // Not blocking: opening a FIFO for reading would otherwise wait for a writer for ever.
    return Adopt(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK), maxBytes);
}

std::optional<RegularFile> RegularFile::Adopt(int fd, std::uint64_t maxBytes) {
    if (fd < 0) {
        return std::nullopt;
    }
    struct stat st {};
    int refused = 0;
    if (::fstat(fd, &st) != 0) {
        refused = errno;
    } else if (!S_ISREG(st.st_mode)) {
        refused = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
    } else if (static_cast<std::uint64_t>(st.st_size) > maxBytes) {
        refused = EFBIG;
    }
    if (refused != 0) {
        ::close(fd);
        // Set after closing, because close may change errno.
        errno = refused;
        return std::nullopt;
    }
    return RegularFile(fd, static_cast<std::uint64_t>(st.st_size));
}

RegularFile::RegularFile(RegularFile&& other) noexcept
    : m_fd(std::exchange(other.m_fd, -1)), m_size(other.m_size) {}

RegularFile& RegularFile::operator=(RegularFile&& other) noexcept {
    if (this != &other) {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
        // The source is left with -1, so its destructor does not close the descriptor now held
        // here.
        m_fd = std::exchange(other.m_fd, -1);
        m_size = other.m_size;
    }
    return *this;
}

RegularFile::~RegularFile() {
    if (m_fd >= 0) {
        ::close(m_fd);
    }
}

std::optional<std::size_t> RegularFile::ReadAt(std::uint64_t offset, std::span<std::uint8_t> out) const {
    std::size_t done = 0;
    while (done < out.size()) {
        // pread takes its own offset and leaves the file position alone, so calls do not depend on
        // each other. One call may return less than was asked for, hence the loop.
        const ssize_t n = ::pread(m_fd, out.data() + done, out.size() - done, static_cast<off_t>(offset + done));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            return std::nullopt;
        }
        if (n == 0) {
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    return done;
}

std::optional<std::vector<std::uint8_t>> RegularFile::ReadAll(std::uint64_t maxBytes) const {
    std::vector<std::uint8_t> bytes;
    if (!ReadAllInto(bytes, maxBytes)) {
        return std::nullopt;
    }
    return bytes;
}

bool RegularFile::ReadAllInto(std::vector<std::uint8_t>& bytes, std::uint64_t maxBytes) const {
    bytes.clear();
    // The size at opening is just a hint for memory; reading goes on to the actual end.
    bytes.reserve(static_cast<std::size_t>(m_size));
    std::uint8_t chunk[65536];
    for (;;) {
        const auto n = ReadAt(bytes.size(), chunk);
        if (!n) {
            return false;
        }
        if (*n == 0) {
            return true;
        }
        // The buffer never holds more than maxBytes, so the subtraction cannot wrap. With a limit
        // of 100000 and 65536 bytes held, a further 34464 fit and a chunk of 40000 is refused.
        if (*n > maxBytes - bytes.size()) {
            return false;  // the file grew past the limit while it was read
        }
        bytes.insert(bytes.end(), chunk, chunk + *n);
    }
}

} // namespace platform
