#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

// The largest file the preview reads: larger files are refused before anything is read.
constexpr std::uintmax_t kMaxPreviewFileBytes = 64 * 1024 * 1024;

// A whole regular file of at most kMaxPreviewFileBytes; nothing for a folder, a pipe or a
// device (never waited on), a larger file, or one that cannot be read.
std::optional<std::vector<std::uint8_t>> ReadPreviewFile(const std::filesystem::path& path);
