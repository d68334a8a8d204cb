/*
 * Reads little-endian fields and four-byte records from an STX image held in memory. The plain
 * readers do no bounds checks, so callers first pass the image through StxRecordsPresent or the
 * stricter IsUsableStxImage.
 */
#include "Brodaline/shapeconv/StxPattern.h"

#include <algorithm>

std::uint16_t StxU16(const std::uint8_t* bytes, std::size_t offset) {
    return static_cast<std::uint16_t>(bytes[offset] | (bytes[offset + 1] << 8));
}

std::uint32_t StxU32(const std::uint8_t* bytes, std::size_t offset) {
    // Each byte is widened before the shift, as a top byte of 0x80 or more shifted by 24 would not
    // fit a signed int.
    return static_cast<std::uint32_t>(bytes[offset]) | (static_cast<std::uint32_t>(bytes[offset + 1]) << 8) |
           (static_cast<std::uint32_t>(bytes[offset + 2]) << 16) |
           (static_cast<std::uint32_t>(bytes[offset + 3]) << 24);
}

StxRecord StxRecordAt(const std::uint8_t* bytes, std::size_t index) {
    const std::uint8_t* rec = bytes + STX_HEADER_SIZE + 4 * index;
    StxRecord r;
    r.isCommand = rec[0] == STX_CMD_ESCAPE;
    r.code = r.isCommand ? rec[1] : 0;
    // Width and feed are filled for commands too, where width reads -128, so test isCommand first.
    r.width = static_cast<std::int8_t>(rec[0]);
    r.feed = static_cast<std::int8_t>(rec[1]);
    return r;
}

bool StxRecordsPresent(const std::uint8_t* bytes, std::size_t size) {
    if (bytes == nullptr || size < STX_HEADER_SIZE || StxU16(bytes, STX_RECORD_OFFSET) != STX_HEADER_SIZE) {
        return false;
    }
    return STX_HEADER_SIZE + 4 * static_cast<std::uint64_t>(StxU16(bytes, STX_RECORD_COUNT)) <= size;
}

bool IsUsableStxImage(const std::uint8_t* bytes, std::size_t size) {
    if (!StxRecordsPresent(bytes, size) || StxU16(bytes, STX_FORMAT_MARK) != STX_FORMAT_VALUE) {
        return false;
    }
    const std::uint64_t total = StxU32(bytes, STX_TOTAL_LENGTH);
    const std::uint64_t records = StxU16(bytes, STX_RECORD_COUNT);
    // Bytes after the stated total are allowed, but the records must end within it.
    if (total < STX_HEADER_SIZE || total > size || STX_HEADER_SIZE + 4 * records > total) {
        return false;
    }
    // Both values are divisors in ReadStxDefaults, which therefore needs an image that passed this
    // check.
    return StxU16(bytes, STX_WIDTH_BASE) != 0 && StxU16(bytes, STX_PATTERN_LENGTH) != 0;
}

StxDefaults ReadStxDefaults(const std::uint8_t* bytes, std::size_t size) {
    StxDefaults d;
    d.widthPercent = static_cast<int>(100u * StxU16(bytes, STX_DEFAULT_WIDTH) / StxU16(bytes, STX_WIDTH_BASE));
    d.lengthPercent = static_cast<int>(100u * StxU16(bytes, STX_DEFAULT_LENGTH) / StxU16(bytes, STX_PATTERN_LENGTH));
    const int space = static_cast<std::int8_t>(bytes[size - 7]);
    // A space of -40 gives -10 and is held at 0.
    d.spaceIndex = std::clamp(space + STX_SPACE_INDEX_ZERO, 0, STX_SPACE_INDEX_MAX);
    return d;
}
