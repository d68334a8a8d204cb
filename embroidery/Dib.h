#pragma once

#include <cstdint>
#include <vector>

namespace platform {
class BinaryReader;
class BinaryWriter;
}

// The messages Read and Write show when they fail, in a message box with the application's
// own caption and an OK button.
constexpr const char16_t* DIB_READ_ERROR_TEXT = u"Read error";
constexpr const char16_t* DIB_WRITE_ERROR_TEXT = u"Write error";
// Shows one of them as Read and Write do.
void ShowDibMessage(const char16_t* text);

constexpr std::uint16_t DIB_SIGNATURE = 0x4D42;  // "BM"
constexpr int DIB_FILE_HEADER_BYTES = 14;
constexpr int DIB_INFO_HEADER_BYTES = 40;
// The largest pixel area that Read completes with zeros when the file holds only part of it
// (4096 x 4096 pixels at 8 bits); a larger bitmap must be whole in the file.
constexpr std::uint32_t DIB_MAX_COMPLETED_PIXEL_BYTES = 16u * 1024 * 1024;

// One entry of the logical palette made from the colour table.
struct tagDibPaletteEntry {
    std::uint8_t m_red;
    std::uint8_t m_green;
    std::uint8_t m_blue;
    std::uint8_t m_flags;
};

// One device-independent bitmap in the form of a BMP file: the 40-byte information header
// with its colour table, the pixel rows as stored in the file, and a palette made from the
// colour table. Read and Write that fail show DIB_READ_ERROR_TEXT or DIB_WRITE_ERROR_TEXT
// themselves and return false.
class CDib {
public:
    virtual ~CDib() { Free(); }

    // Reads a BMP file at the reader's position. Every size in the headers is checked
    // against the bytes that remain before anything is allocated; a pixel area cut short is
    // kept as far as it goes, the rest of the pixel bytes zero. A failure shows "Read error"
    // and leaves the object empty.
    bool Read(platform::BinaryReader& file);
    // Writes the bitmap as a BMP file with no gap between the colour table and the pixels.
    // A failure (no bitmap loaded, no memory) shows "Write error" and writes nothing.
    bool Write(platform::BinaryWriter& file);
    // Releases everything and makes the object empty.
    void Free();
    // Makes the object empty and keeps its memory for the next Read (a bitmap read again and
    // again, as a preview does, then allocates nothing).
    void Clear();

    // The steps of Read.
    bool CheckHeader(std::uint64_t bytesAfterInfo);
    bool CountColors(std::uint16_t bitsPerPixel);
    bool BuildPalette();

    bool IsEmpty() const { return m_infoBlock.size() < DIB_INFO_HEADER_BYTES; }
    std::int32_t Width() const;
    std::int32_t Height() const;
    std::uint16_t BitsPerPixel() const;
    std::uint32_t Compression() const;
    // The colour table (blue, green, red, reserved per entry) inside m_infoBlock; null when
    // the bitmap has none.
    const std::uint8_t* RgbTable() const;

    std::vector<std::uint8_t> m_pixels;     // pixel bytes, rows as stored in the file
    std::vector<std::uint8_t> m_infoBlock;  // information header, masks and colour table
    std::uint32_t m_pixelBytes = 0;
    std::int32_t m_tableSize = 0;
    std::vector<tagDibPaletteEntry> m_gdiPalette;  // empty when there is no colour table

private:
    bool ReadBitmap(platform::BinaryReader& file);
    bool WriteBitmap(platform::BinaryWriter& file);
    std::uint32_t MaskBytes() const;
    std::uint64_t TableEnd() const;
    std::uint32_t InfoU32(int offset) const;
    void SetInfoU32(int offset, std::uint32_t value);
};
