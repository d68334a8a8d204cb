/*
 * Decodes a device-independent bitmap into an array of COLORREF pixels stored from the top row
 * down, and scales such an array into a preview bitmap. DecodeDib checks the dimensions and
 * allocates the pixels before DibDecoder picks plain rows or run-length codes by the compression.
 * Both ways count rows in file order and write through Put, which clips and flips them.
 * StretchInto works on the finished image alone.
 */
#include "DLL/Peekwell/DibImage.h"

#include <bit>
#include <cstdlib>
#include <new>

#include "DLL/Peekwell/PreviewBitmap.h"
#include "embroidery/Dib.h"

namespace {

constexpr std::uint32_t kRgb = 0;
constexpr std::uint32_t kRle8 = 1;
constexpr std::uint32_t kRle4 = 2;
constexpr std::uint32_t kBitFields = 3;

// Red goes in the lowest byte: 0x12, 0x34, 0x56 give 0x563412.
COLORREF Rgb(std::uint32_t red, std::uint32_t green, std::uint32_t blue) {
    return red | (green << 8) | (blue << 16);
}

// A colour channel held under a mask, scaled to 0..255.
std::uint32_t Channel(std::uint32_t value, std::uint32_t mask) {
    // An empty mask would give a shift of 32 and a division by zero below.
    if (mask == 0) {
        return 0;
    }
    // For mask 0x03E0 and value 0x0200 the shift is 5, the field 16 and the largest value 31,
    // giving 16 * 255 / 31 = 131.
    const int shift = std::countr_zero(mask);
    const std::uint64_t largest = mask >> shift;
    return static_cast<std::uint32_t>(((value & mask) >> shift) * 255 / largest);
}

class DibDecoder {
public:
    DibDecoder(const CDib& dib, tagDibImage& image) : m_dib(dib), m_image(image) {}

    bool Decode() {
        const std::uint16_t bits = m_dib.BitsPerPixel();
        switch (m_dib.Compression()) {
        case kRgb:
        case kBitFields:
            return DecodeRows(bits);
        case kRle8:
            return DecodeRunLength(false);
        case kRle4:
            return DecodeRunLength(true);
        default:
            return false;
        }
    }

private:
    COLORREF TableColor(std::uint32_t index) const {
        const std::uint8_t* table = m_dib.RgbTable();
        // An index beyond the table, or a missing table, gives black instead of reading past the
        // entries.
        if (table == nullptr || index >= static_cast<std::uint32_t>(m_dib.m_tableSize)) {
            return 0;
        }
        // Entries take four bytes, stored blue, green, red and one unused here.
        const std::uint8_t* entry = table + 4 * index;
        return Rgb(entry[2], entry[1], entry[0]);
    }

    std::uint32_t Mask(int index) const {
        // The masks follow the info header directly, four bytes each with the lowest byte first.
        const std::uint8_t* p = m_dib.m_infoBlock.data() + DIB_INFO_HEADER_BYTES + 4 * index;
        return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
    }

    // The image row that a row of the file (counted from the file's first) fills.
    std::int64_t ImageRow(std::int64_t fileRow) const {
        // A negative height marks a file stored from the top down. Otherwise the first file row is
        // the bottom one: with 10 rows, file row 0 fills image row 9.
        return m_dib.Height() < 0 ? fileRow : m_image.height - 1 - fileRow;
    }

    void Put(std::int64_t x, std::int64_t fileRow, COLORREF color) {
        // Pixels outside the image are dropped, so run-length codes may run past an edge without a
        // check of their own.
        if (x >= 0 && x < m_image.width && fileRow >= 0 && fileRow < m_image.height) {
            m_image.pixels[static_cast<std::size_t>(ImageRow(fileRow) * m_image.width + x)] = color;
        }
    }

    COLORREF PixelAt(const std::uint8_t* row, int x, std::uint16_t bits) const {
        switch (bits) {
        case 1:
            // The leftmost pixel sits in the highest bit, and with four bits in the high half of
            // the byte.
            return TableColor((row[x / 8] >> (7 - x % 8)) & 1);
        case 4:
            return TableColor((row[x / 2] >> (x % 2 == 0 ? 4 : 0)) & 0x0F);
        case 8:
            return TableColor(row[x]);
        case 16: {
            const std::uint32_t v = row[2 * x] | (row[2 * x + 1] << 8);
            if (m_dib.Compression() == kBitFields) {
                return Rgb(Channel(v, Mask(0)), Channel(v, Mask(1)), Channel(v, Mask(2)));
            }
            // Without masks, 16 bits hold five bits each of red, green and blue, the top bit
            // unused.
            return Rgb(Channel(v, 0x7C00), Channel(v, 0x03E0), Channel(v, 0x001F));
        }
        case 24:
            return Rgb(row[3 * x + 2], row[3 * x + 1], row[3 * x]);
        default: {
            const std::uint8_t* p = row + 4 * x;
            if (m_dib.Compression() == kBitFields) {
                const std::uint32_t v = p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
                return Rgb(Channel(v, Mask(0)), Channel(v, Mask(1)), Channel(v, Mask(2)));
            }
            return Rgb(p[2], p[1], p[0]);
        }
        }
    }

    bool DecodeRows(std::uint16_t bits) {
        // Each row is padded to a multiple of four bytes: 5 pixels of 24 bits need 15 bytes and
        // take 16.
        const std::uint64_t rowBytes = (static_cast<std::uint64_t>(m_image.width) * bits + 31) / 32 * 4;
        // Pixel data too short for all the rows is refused outright, and masks are accepted only
        // at the two depths where PixelAt reads them.
        if (rowBytes * static_cast<std::uint64_t>(m_image.height) > m_dib.m_pixels.size() ||
            (m_dib.Compression() == kBitFields && bits != 16 && bits != 32)) {
            return false;
        }
        for (int fileRow = 0; fileRow < m_image.height; ++fileRow) {
            const std::uint8_t* row = m_dib.m_pixels.data() + rowBytes * static_cast<std::uint64_t>(fileRow);
            for (int x = 0; x < m_image.width; ++x) {
                Put(x, fileRow, PixelAt(row, x, bits));
            }
        }
        return true;
    }

    // Runs of one index (two alternating ones with four bits), and escapes: 0 end of line,
    // 1 end of bitmap, 2 a move right and up, 3 and more that many indices as they stand,
    // padded to a whole number of 16-bit words.
    bool DecodeRunLength(bool fourBits) {
        // Pixels that a move or an early end skips keep the first table colour.
        std::fill(m_image.pixels.begin(), m_image.pixels.end(), TableColor(0));
        const std::vector<std::uint8_t>& code = m_dib.m_pixels;
        std::size_t i = 0;
        std::int64_t x = 0;
        std::int64_t row = 0;
        // With four bits, even positions take the high half and odd ones the low: byte 0x3A with
        // count 3 gives 3, 10, 3.
        const auto index = [fourBits](std::uint8_t byte, std::int64_t k) -> std::uint32_t {
            return fourBits ? (k % 2 == 0 ? byte >> 4 : byte & 0x0F) : byte;
        };
        // A code takes two bytes, so a single byte left over ends the decoding.
        while (i + 1 < code.size() && row < m_image.height) {
            const std::uint8_t count = code[i];
            const std::uint8_t value = code[i + 1];
            i += 2;
            if (count > 0) {
                for (int k = 0; k < count; ++k) {
                    Put(x++, row, TableColor(index(value, k)));
                }
            } else if (value == 0) {
                x = 0;
                ++row;
            } else if (value == 1) {
                break;
            } else if (value == 2) {
                // Data cut off inside a code ends the loop but still counts as success, keeping
                // what was drawn.
                if (i + 1 >= code.size()) {
                    break;
                }
                // Both offsets are unsigned bytes, so a move never goes back.
                x += code[i];
                row += code[i + 1];
                i += 2;
            } else {
                const std::size_t bytes = fourBits ? (value + 1u) / 2 : value;
                if (bytes > code.size() - i) {
                    break;
                }
                for (int k = 0; k < value; ++k) {
                    Put(x++, row, TableColor(index(code[i + static_cast<std::size_t>(fourBits ? k / 2 : k)], k)));
                }
                // Five four-bit indices take 3 bytes and one of padding. Stepping over padding
                // absent at the very end is harmless, as the loop condition then fails.
                i += bytes + (bytes & 1);
            }
        }
        return true;
    }

    const CDib& m_dib;
    tagDibImage& m_image;
};

} // namespace

std::optional<tagDibImage> DecodeDib(const CDib& dib) {
    tagDibImage image;
    if (!DecodeDib(dib, image)) {
        return std::nullopt;
    }
    return image;
}

bool DecodeDib(const CDib& dib, tagDibImage& image) {
    if (dib.IsEmpty()) {
        return false;
    }
    const std::int64_t width = dib.Width();
    // Widened before the sign is dropped, because the most negative 32-bit height has no positive
    // 32-bit counterpart.
    const std::int64_t height = std::llabs(static_cast<std::int64_t>(dib.Height()));
    // The sides are tested before the product, which is therefore formed only from values within
    // the limit.
    if (width < 1 || height < 1 || width > kMaxDibSide || height > kMaxDibSide || width * height > kMaxDibPixels) {
        return false;
    }
    image.width = static_cast<int>(width);
    image.height = static_cast<int>(height);
    try {
        image.pixels.assign(static_cast<std::size_t>(width * height), 0);
    } catch (const std::bad_alloc&) {
        return false;
    }
    // The image is already resized here, so its contents count only when the result is true.
    return DibDecoder(dib, image).Decode();
}

void StretchInto(const tagDibImage& image, CPreviewBitmap& into, int width, int height) {
    if (image.width < 1 || image.height < 1 || width < 1 || height < 1) {
        return;
    }
    for (int y = 0; y < height; ++y) {
        // Takes the nearest source row at or before the exact position: 10 rows shrunk to 3 use
        // rows 0, 3 and 6. The result stays below image.height because y stays below height.
        const std::int64_t sourceRow = static_cast<std::int64_t>(y) * image.height / height;
        for (int x = 0; x < width; ++x) {
            const std::int64_t sourceX = static_cast<std::int64_t>(x) * image.width / width;
            into.SetPixel(x, y, image.pixels[static_cast<std::size_t>(sourceRow * image.width + sourceX)]);
        }
    }
}
