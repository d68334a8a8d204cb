#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

namespace platform {

// Reads a whole file into memory; nullopt when it cannot be opened or read.
std::optional<std::vector<std::uint8_t>> ReadWholeFile(const std::filesystem::path& path);

// Writes bytes to a temporary file beside `path`, flushes it and renames it over `path`,
// so the previous file stays whole until the new one is complete. False on any failure,
// in which case the temporary file is removed, `path` is untouched and errno tells why.
bool WriteFileAtomic(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

// Copies a regular file to `destination` unless that name is already taken (by a file, a
// folder or a symbolic link, which is never followed); the source must not be a link either.
// Nothing is left of a copy that failed half-way.
enum class CopyResult { Copied, AlreadyThere, Failed };
CopyResult CopyFileIfAbsent(const std::filesystem::path& source, const std::filesystem::path& destination);

} // namespace platform
