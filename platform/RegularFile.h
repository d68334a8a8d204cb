#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

namespace platform {

// A regular file opened for reading. Opening never waits (a FIFO or a device is refused at
// once, never waited on) and refuses a file larger than the reader's limit before anything of
// it is read, so every reader states how large its format can be.
class RegularFile {
public:
    // Nothing when the path cannot be opened, is anything but a regular file (after links;
    // errno EISDIR for a folder, else EINVAL) or holds more than maxBytes (errno EFBIG).
    static std::optional<RegularFile> Open(const std::filesystem::path& path, std::uint64_t maxBytes);
    // The same checks on a file opened elsewhere (opened without blocking); the descriptor is
    // the result's, or closed when it is refused. Nothing for -1.
    static std::optional<RegularFile> Adopt(int fd, std::uint64_t maxBytes);

    RegularFile(RegularFile&& other) noexcept;
    RegularFile& operator=(RegularFile&& other) noexcept;
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;
    ~RegularFile();

    // The size when it was opened.
    std::uint64_t Size() const { return m_size; }

    // Reads up to out.size() bytes from `offset`; the number read (less only at the end of the
    // file), nothing on a read error.
    std::optional<std::size_t> ReadAt(std::uint64_t offset, std::span<std::uint8_t> out) const;

    // The whole file; nothing on a read error or when it grew past maxBytes while it was read.
    std::optional<std::vector<std::uint8_t>> ReadAll(std::uint64_t maxBytes) const;
    // The same into a buffer the caller keeps (its memory is used again where it suffices);
    // false as ReadAll gives nothing, the buffer's contents then undefined.
    bool ReadAllInto(std::vector<std::uint8_t>& bytes, std::uint64_t maxBytes) const;

private:
    RegularFile(int fd, std::uint64_t size) : m_fd(fd), m_size(size) {}

    int m_fd = -1;
    std::uint64_t m_size = 0;
};

} // namespace platform
