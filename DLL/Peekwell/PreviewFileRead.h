#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

// The largest file the preview reads: larger files are refused before anything is read.
constexpr std::uintmax_t kMaxPreviewFileBytes = 64 * 1024 * 1024;

// A whole regular file of at most kMaxPreviewFileBytes, into a buffer the preview keeps between
// selections; false for a folder, a pipe or a device (never waited on), a larger file, or one
// that cannot be read.
bool ReadPreviewFile(const std::filesystem::path& path, std::vector<std::uint8_t>& bytes);
