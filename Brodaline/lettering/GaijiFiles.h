#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The extra-character files of the DataFiles folder: "gaiji.idx", 80-byte records in reading
// order (code, and two Shift-JIS readings of at most 16 bytes each), and "minchou.exd", the
// stitch words of each character after its code and length.
constexpr std::size_t GAIJI_RECORD_BYTES = 80;
constexpr std::size_t GAIJI_READING_BYTES = 16;
constexpr std::size_t GAIJI_READING_OFFSET = 16;
constexpr std::size_t GAIJI_SECOND_READING_OFFSET = 32;
constexpr int GAIJI_KANA_ROWS = 10;

// Shift-JIS lead bytes of hiragana and katakana.
constexpr std::uint8_t SJIS_HIRAGANA_LEAD = 0x82;
constexpr std::uint8_t SJIS_KATAKANA_LEAD = 0x83;

// One record of "gaiji.idx" (its readings as stored, Shift-JIS).
struct tagGaijiRecord {
    std::int32_t offset = -1;  // file offset of the record
    std::uint16_t code = 0;
    std::string reading;
    std::string secondReading;
};

// The whole records an index file image holds (a part record at its end is not one).
std::size_t GaijiRecordCount(std::span<const std::uint8_t> file);
// Record `index` of the image; its texts end at their first NUL and never leave their fields.
tagGaijiRecord ReadGaijiRecord(std::span<const std::uint8_t> file, std::size_t index);

// One kana row: its hiragana and katakana and their Shift-JIS second bytes, and its label.
struct tagGaijiKanaRow {
    char16_t hiragana;
    std::uint8_t hiraganaByte;
    char16_t katakana;
    std::uint8_t katakanaByte;
};
const tagGaijiKanaRow& GaijiKanaRow(int row);
// The row's label ("あ行" .. "わ行").
std::u16string GaijiKanaRowLabel(int row);

// Whether a reading reaches kana row `row` (it sorts at or after the row's first kana), tested
// on its first two bytes. The picker's test takes any lead byte but hiragana as katakana; the
// index builder's (strict) only takes hiragana and katakana. An empty reading reaches no row.
bool GaijiReadingReachesRow(std::string_view reading, int row, bool strict = false);
// The last kana row a reading reaches; -1 for none.
int GaijiHighestRow(std::string_view reading, bool strict = false);

// The stitch words of a character in a "minchou.exd" image, searched from its start. False
// when the file holds no record of the code (or ends inside a record before it) or when the
// record's words are unsound (see IsSoundGaijiStitches).
bool FindGaijiStitches(std::span<const std::uint8_t> file, std::uint16_t code, std::vector<std::uint8_t>& words);
// Stitch words that can be walked to their end: an even length, every command's operand word
// inside the data and the end command reached.
bool IsSoundGaijiStitches(std::span<const std::uint8_t> words);

// Largest extra-character file read (a few thousand records are expected).
constexpr std::uintmax_t GAIJI_MAX_FILE_BYTES = 8u << 20;
