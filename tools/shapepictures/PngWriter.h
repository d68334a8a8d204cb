#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Encodes an 8-bit RGB picture (rows top to bottom, 3 bytes a pixel) as a PNG file image,
// its data in stored (uncompressed) deflate blocks.
std::vector<std::uint8_t> EncodePng(int width, int height, const std::vector<std::uint8_t>& rgb);

// The same with the pixel rows made into a zlib stream by `zlib` (a compressor).
using ZlibStream = std::vector<std::uint8_t> (*)(const std::vector<std::uint8_t>& raw);
std::vector<std::uint8_t> EncodePng(int width, int height, const std::vector<std::uint8_t>& rgb, ZlibStream zlib);

// Writes the PNG to a file; false when it cannot be written.
bool WritePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgb);
