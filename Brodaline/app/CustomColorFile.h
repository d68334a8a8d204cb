#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "embroidery/ColorData.h"

// The user's own colours, "UserDef.clr" in the sample folder: an int32 count 0..80, then
// that many 40-byte colour records, little endian.
constexpr int CUSTOM_COLOR_MAX = 80;
inline constexpr const char* CUSTOM_COLOR_FILE_NAME = "UserDef.clr";

// The sample folder joined with "UserDef.clr"; empty when the home folder is not known.
std::filesystem::path GetCustomColorFilePath();

// How a custom colour file read. Only the count and the records it counts are read; whatever
// follows them is not the colours' and is left alone. An empty file (no bytes at all) holds no
// colours and reads as Read. A damaged file (a short count, a count outside 0..80, a record cut
// short, anything but a regular file, a file that exists but cannot be read) may hold colours:
// it shows none and must not be written over before it has been kept elsewhere.
enum class CustomColorFileState { Read, Missing, Damaged };

// The colours of the file's bytes, appended to colors; on Damaged colors is left empty.
CustomColorFileState ParseCustomColors(std::span<const std::uint8_t> bytes, std::vector<tagColorData>& colors);
CustomColorFileState ReadCustomColorFile(const std::filesystem::path& path, std::vector<tagColorData>& colors);

std::vector<std::uint8_t> SerializeCustomColors(std::span<const tagColorData> colors);
// Writes the file atomically (the old one stays whole until the new one is complete):
// 0 written, -1 for an empty path, more than 80 colours or a failed write.
int WriteCustomColorFile(const std::filesystem::path& path, std::span<const tagColorData> colors);

// Moves a file that could not be read aside to a name of its own beside it ("UserDef.clr.bak",
// else "UserDef.clr.bak2", ...), so that writing the file again loses nothing; nothing of it is
// copied, however large it is. The kept file's path, or empty when it could not be moved.
std::filesystem::path KeepDamagedCustomColorFile(const std::filesystem::path& path);
