#pragma once

#include <cstddef>
#include <cstdint>

// Message shown when an STX file cannot be opened or is refused: "Failed to open the file."
constexpr int IDS_STX_OPEN_FAILED = 10521;

// Offsets of the STX header fields.
constexpr std::size_t STX_HEADER_SIZE = 68;
constexpr std::size_t STX_TOTAL_LENGTH = 0x20;
constexpr std::size_t STX_RECORD_OFFSET = 0x24;
constexpr std::size_t STX_FORMAT_MARK = 0x26;
constexpr std::size_t STX_RECORD_COUNT = 0x28;
constexpr std::size_t STX_BASE_LINE = 0x2A;
constexpr std::size_t STX_DEFAULT_WIDTH = 0x2E;
constexpr std::size_t STX_WIDTH_BASE = 0x30;
constexpr std::size_t STX_STITCH_KIND = 0x32;
constexpr std::size_t STX_DEFAULT_LENGTH = 0x34;
constexpr std::size_t STX_PATTERN_LENGTH = 0x36;
constexpr std::uint16_t STX_FORMAT_VALUE = 100;

constexpr std::uint8_t STX_CMD_ESCAPE = 0x80;
constexpr std::uint8_t STX_MARK_BODY_START = 0x03;
constexpr std::uint8_t STX_MARK_BODY_END = 0x04;
constexpr std::uint8_t STX_MARK_FINISH = 0x00;
constexpr std::uint8_t STX_MARK_END = 0xFF;

// One four-byte record after the header: a command (the escape byte, then its code) or a
// stitch (a signed width value and a signed feed value; bytes 2 and 3 are not read).
struct StxRecord {
    bool isCommand = false;
    std::uint8_t code = 0;
    std::int8_t width = 0;
    std::int8_t feed = 0;
};

// The record at index after the 68-byte header; the caller has checked that it lies inside
// the bytes (StxRecordsPresent).
StxRecord StxRecordAt(const std::uint8_t* bytes, std::size_t index);

// True when size bytes hold the whole header, its record offset is 68 and every record the
// header counts follows it: the check every reader of the format makes before its own rules.
bool StxRecordsPresent(const std::uint8_t* bytes, std::size_t size);

// The space combo: index 30 is a space of 0, one step per feed unit, 61 items.
constexpr int STX_SPACE_INDEX_ZERO = 30;
constexpr int STX_SPACE_INDEX_MAX = 60;

std::uint16_t StxU16(const std::uint8_t* bytes, std::size_t offset);
std::uint32_t StxU32(const std::uint8_t* bytes, std::size_t offset);

// True when size bytes (a whole file, or a copy stored with a design) hold an STX pattern
// that can be used safely: the whole header, record offset 68 and format mark 100, a total
// length and a record count that fit the bytes, and non-zero width base and pattern length.
bool IsUsableStxImage(const std::uint8_t* bytes, std::size_t size);

// The defaults a shape dialog takes from a usable pattern of size bytes.
struct StxDefaults {
    int widthPercent = 0;   // 100 x default width / width base
    int lengthPercent = 0;  // 100 x default length / pattern length
    int spaceIndex = 0;     // space byte 7 bytes before the end, plus 30, within the combo
};
StxDefaults ReadStxDefaults(const std::uint8_t* bytes, std::size_t size);
