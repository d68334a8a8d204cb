#include "embroidery/Dib.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <new>

#include "platform/BinaryReader.h"
#include "platform/BinaryWriter.h"
#include "platform/MessageService.h"

namespace {

// Offsets inside the information header.
constexpr int INFO_SIZE = 0;
constexpr int INFO_WIDTH = 4;
constexpr int INFO_HEIGHT = 8;
constexpr int INFO_BITS = 14;
constexpr int INFO_COMPRESSION = 16;
constexpr int INFO_IMAGE_SIZE = 20;
constexpr int INFO_COLORS_USED = 32;

constexpr std::uint32_t COMPRESSION_RGB = 0;
constexpr std::uint32_t COMPRESSION_RLE8 = 1;
constexpr std::uint32_t COMPRESSION_RLE4 = 2;
constexpr std::uint32_t COMPRESSION_BITFIELDS = 3;
constexpr std::uint32_t BITFIELD_MASK_BYTES = 12;

bool IsKnownDepth(std::uint16_t bits) {
    return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
}

bool Fail(const char16_t* text) {
    ShowDibMessage(text);
    return false;
}

} // namespace

// The empty caption is the application's own.
void ShowDibMessage(const char16_t* text) {
    platform::CurrentMessages().Show(text, u"", platform::MessageIcon::Information, platform::MessageButtons::Ok);
}

std::uint32_t CDib::InfoU32(int offset) const {
    const std::uint8_t* p = m_infoBlock.data() + offset;
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

void CDib::SetInfoU32(int offset, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        m_infoBlock[offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
    }
}

std::int32_t CDib::Width() const { return IsEmpty() ? 0 : static_cast<std::int32_t>(InfoU32(INFO_WIDTH)); }
std::int32_t CDib::Height() const { return IsEmpty() ? 0 : static_cast<std::int32_t>(InfoU32(INFO_HEIGHT)); }
std::uint16_t CDib::BitsPerPixel() const {
    return IsEmpty() ? 0 : static_cast<std::uint16_t>(m_infoBlock[INFO_BITS] | (m_infoBlock[INFO_BITS + 1] << 8));
}
std::uint32_t CDib::Compression() const { return IsEmpty() ? 0 : InfoU32(INFO_COMPRESSION); }

// Bit-field bitmaps keep their three colour masks between the header and the colour table.
std::uint32_t CDib::MaskBytes() const {
    return Compression() == COMPRESSION_BITFIELDS ? BITFIELD_MASK_BYTES : 0;
}

std::uint64_t CDib::TableEnd() const {
    return DIB_INFO_HEADER_BYTES + MaskBytes() + 4ull * static_cast<std::uint32_t>(m_tableSize);
}

const std::uint8_t* CDib::RgbTable() const {
    return m_tableSize > 0 ? m_infoBlock.data() + DIB_INFO_HEADER_BYTES + MaskBytes() : nullptr;
}

void CDib::Clear() {
    m_pixels.clear();
    m_infoBlock.clear();
    m_gdiPalette.clear();
    m_pixelBytes = 0;
    m_tableSize = 0;
}

void CDib::Free() {
    m_pixels = {};
    m_infoBlock = {};
    m_gdiPalette = {};
    m_pixelBytes = 0;
    m_tableSize = 0;
}

bool CDib::Read(platform::BinaryReader& file) {
    return ReadBitmap(file) || Fail(DIB_READ_ERROR_TEXT);
}

bool CDib::Write(platform::BinaryWriter& file) {
    return WriteBitmap(file) || Fail(DIB_WRITE_ERROR_TEXT);
}

bool CDib::ReadBitmap(platform::BinaryReader& file) {
    Clear();
    try {
        if (file.Remaining() < DIB_FILE_HEADER_BYTES) {
            return false;
        }
        const std::uint16_t signature = file.U16();
        file.Skip(8);  // file size and the two reserved words
        const std::uint32_t pixelOffset = file.U32();
        if (signature != DIB_SIGNATURE || pixelOffset < DIB_FILE_HEADER_BYTES + DIB_INFO_HEADER_BYTES ||
            pixelOffset - DIB_FILE_HEADER_BYTES > file.Remaining()) {
            return false;
        }
        const auto info = file.Bytes(pixelOffset - DIB_FILE_HEADER_BYTES);
        m_infoBlock.assign(info.begin(), info.end());
        if (!CheckHeader(file.Remaining()) || !CountColors(BitsPerPixel())) {
            Free();
            return false;
        }
        BuildPalette();
        // What the file holds of the pixel area; the rest of a cut-short area stays zero.
        const auto pixels = file.Bytes(std::min<std::uint64_t>(m_pixelBytes, file.Remaining()));
        m_pixels.assign(pixels.begin(), pixels.end());
        m_pixels.resize(m_pixelBytes, 0);
        return true;
    } catch (const platform::FormatError&) {
    } catch (const std::bad_alloc&) {
    }
    Free();
    return false;
}

// Checks the information header and sizes the pixel bytes: the header's size field when it
// is set, else what the rows need (uncompressed rows padded to four bytes; a bitmap stored
// top down, with a negative height, has as many rows as its magnitude). Never fewer bytes
// than the rows need, so a draw stays inside them, and never more beyond them than the file
// holds. A pixel area cut short in the file is completed with zeros up to
// DIB_MAX_COMPLETED_PIXEL_BYTES.
bool CDib::CheckHeader(std::uint64_t bytesAfterInfo) {
    if (InfoU32(INFO_SIZE) != DIB_INFO_HEADER_BYTES) {
        return false;
    }
    const std::int64_t width = Width();
    const std::int64_t rows = std::llabs(static_cast<std::int64_t>(Height()));
    const std::uint16_t bits = BitsPerPixel();
    if (width <= 0 || rows == 0 || !IsKnownDepth(bits)) {
        return false;
    }
    const std::uint64_t sizeField = InfoU32(INFO_IMAGE_SIZE);
    std::uint64_t rowsNeed = 0;
    switch (Compression()) {
    case COMPRESSION_RGB:
    case COMPRESSION_BITFIELDS:
    {
        const std::uint64_t rowBytes = static_cast<std::uint64_t>((width * bits + 31) / 32) * 4;
        if (rowBytes > UINT32_MAX / static_cast<std::uint64_t>(rows)) {
            return false;
        }
        rowsNeed = rowBytes * static_cast<std::uint64_t>(rows);
        break;
    }
    case COMPRESSION_RLE8:
    case COMPRESSION_RLE4:
        // Run-length rows have no fixed size: the header's field is the only measure.
        if (bits != (Compression() == COMPRESSION_RLE8 ? 8 : 4) || sizeField == 0) {
            return false;
        }
        break;
    default:
        return false;
    }
    const std::uint64_t wanted = sizeField != 0 ? sizeField : rowsNeed;
    const std::uint64_t size = std::max(rowsNeed, std::min(wanted, bytesAfterInfo));
    if (size == 0 || (size > bytesAfterInfo && size > DIB_MAX_COMPLETED_PIXEL_BYTES)) {
        return false;
    }
    m_pixelBytes = static_cast<std::uint32_t>(size);
    return true;
}

// The number of colour table entries: the header's count of colours used, else the default
// for the bit depth. The table (and the masks of a bit-field bitmap) must fit in the
// information block read from the file.
bool CDib::CountColors(std::uint16_t bitsPerPixel) {
    std::uint64_t count = InfoU32(INFO_COLORS_USED);
    if (count == 0) {
        switch (bitsPerPixel) {
        case 1: count = 2; break;
        case 4: count = 16; break;
        case 8: count = 256; break;
        default: count = 0; break;
        }
    }
    const std::uint64_t end = DIB_INFO_HEADER_BYTES + MaskBytes() + 4 * count;
    if (end > m_infoBlock.size()) {
        return false;
    }
    m_tableSize = static_cast<std::int32_t>(count);
    return true;
}

bool CDib::BuildPalette() {
    m_gdiPalette.clear();
    if (m_tableSize <= 0) {
        return false;
    }
    const std::uint8_t* entry = RgbTable();
    m_gdiPalette.reserve(static_cast<std::size_t>(m_tableSize));
    for (std::int32_t i = 0; i < m_tableSize; ++i, entry += 4) {
        m_gdiPalette.push_back({entry[2], entry[1], entry[0], 0});
    }
    return true;
}

bool CDib::WriteBitmap(platform::BinaryWriter& file) {
    if (IsEmpty() || TableEnd() > m_infoBlock.size() || m_pixels.size() < m_pixelBytes) {
        return false;
    }
    try {
        const std::uint64_t pixelOffset = DIB_FILE_HEADER_BYTES + TableEnd();
        platform::BinaryWriter out;
        out.U16(DIB_SIGNATURE);
        out.U32(static_cast<std::uint32_t>(pixelOffset + m_pixelBytes));
        out.U16(0);
        out.U16(0);
        out.U32(static_cast<std::uint32_t>(pixelOffset));
        SetInfoU32(INFO_IMAGE_SIZE, m_pixelBytes);
        out.Bytes({m_infoBlock.data(), static_cast<std::size_t>(TableEnd())});
        out.Bytes({m_pixels.data(), m_pixelBytes});
        file.Bytes(out.Data());
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}
