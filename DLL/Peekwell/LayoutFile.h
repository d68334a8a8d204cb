#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "embroidery/EmbData.h"

namespace platform {
class BinaryReader;
}

// A layout file ("eld"): a 32-byte header with the sheet size and the size of a thumbnail,
// the thumbnail (a BMP file image), then the designs as the edit-item block of an ovm+ file.
//
//   offset  0 int32  word 0, a size: 32 .. the file's length
//           4 int32  word 1: at least 1
//           8 int32  word 2: 0 or 1
//          12 int32  sheet width: at least 1
//          16 int32  sheet height: at least 1
//          20 int32  word 5 (kept)
//          24 int32  thumbnail size n: 0 .. word 0 - 4
//          28 int32  not read
//          32 n bytes thumbnail, then the edit-item block
class CLayoutFile {
public:
    // Why ReadBody gave up (thrown inside the reader, caught by Read).
    enum LayoutFileErrorInfo {
        LAYOUT_ERR_SIZE = 1,     // a short read, word 0 or the thumbnail size out of range
        LAYOUT_ERR_WORD1 = 2,    // word 1 below 1
        LAYOUT_ERR_WORD2 = 3,    // word 2 neither 0 nor 1
        LAYOUT_ERR_SHEET = 4,    // sheet width or height below 1
        LAYOUT_ERR_DESIGNS = 5,  // the design list cannot be read
        LAYOUT_ERR_MEMORY = 6,   // no memory for the thumbnail
    };
    static constexpr int kHeaderSize = 32;

    // The file is parsed only in read mode 0.
    explicit CLayoutFile(int readMode = -1) : m_readMode(readMode) {}

    // Rewinds the reader when it is not at its start and parses it in read mode 0; false in
    // any other read mode or when the file breaks a rule (m_error tells which).
    bool Read(platform::BinaryReader& file);
    bool Read(std::span<const std::uint8_t> bytes);
    // Parses from the reader's position; throws LayoutFileErrorInfo.
    void ReadBody(platform::BinaryReader& file);
    void ClearDesigns() { m_designs.clear(); }

    int m_readMode;
    std::int32_t m_word1 = 1;
    std::int32_t m_word5 = 0xFFFF;
    std::int32_t m_sheetWidth = 0;
    std::int32_t m_sheetHeight = 0;
    std::int32_t m_word2 = 0;
    std::int32_t m_thumbnailSize = 0;
    std::vector<std::uint8_t> m_thumbnail;
    std::vector<std::unique_ptr<CEmbData>> m_designs;
    int m_error = 0;  // the LayoutFileErrorInfo of the last failed read, 0 after a good one
};
