#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

namespace platform {

// Reads a whole regular file into memory; nullopt when it cannot be opened or read, is not a
// regular file (a FIFO or a device is refused without waiting for it), or holds more than
// maxBytes.
std::optional<std::vector<std::uint8_t>> ReadWholeFile(const std::filesystem::path& path);
std::optional<std::vector<std::uint8_t>> ReadWholeFile(const std::filesystem::path& path, std::size_t maxBytes);

// Writes bytes to a temporary file beside `path`, flushes it and renames it over `path`,
// so the previous file stays whole until the new one is complete. False on any failure,
// in which case the temporary file is removed and `path` is untouched.
bool WriteFileAtomic(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

// Copies a regular file to `destination` unless that name is already taken (by a file, a
// folder or a symbolic link, which is never followed); the source must not be a link either.
// Nothing is left of a copy that failed half-way.
enum class CopyResult { Copied, AlreadyThere, Failed };
CopyResult CopyFileIfAbsent(const std::filesystem::path& source, const std::filesystem::path& destination);

} // namespace platform
