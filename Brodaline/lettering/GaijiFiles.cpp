/*
 * Decodes byte images of the two extra-character files and sorts readings into kana rows. An index
 * record has a fixed size, so its place follows from its number, while stitch records vary in
 * length and have to be walked from the start. The code of an index record is the key for
 * FindGaijiStitches, which hands out words after IsSoundGaijiStitches has passed them. The
 * functions keep no state between calls.
 */
#include "Brodaline/lettering/GaijiFiles.h"

#include <array>

#include "embroidery/StitchData.h"
#include "platform/BinaryReader.h"

namespace {

constexpr std::size_t kHeaderBytes = 4;  // code (high, low), length

// The second bytes rise from row to row in both scripts. GaijiHighestRow stops at the first row
// not reached and depends on that order.
const std::array<tagGaijiKanaRow, GAIJI_KANA_ROWS> kRows = {{
    {u'あ', 0xA0, u'ア', 0x41},
    {u'か', 0xA9, u'カ', 0x4A},
    {u'さ', 0xB3, u'サ', 0x54},
    {u'た', 0xBD, u'タ', 0x5E},
    {u'な', 0xC8, u'ナ', 0x69},
    {u'は', 0xCD, u'ハ', 0x6E},
    {u'ま', 0xDC, u'マ', 0x7D},
    {u'や', 0xE2, u'ヤ', 0x84},
    {u'ら', 0xE7, u'ラ', 0x89},
    {u'わ', 0xED, u'ワ', 0x8F},
}};

} // namespace

std::size_t GaijiRecordCount(std::span<const std::uint8_t> file) { return file.size() / GAIJI_RECORD_BYTES; }

tagGaijiRecord ReadGaijiRecord(std::span<const std::uint8_t> file, std::size_t index) {
    tagGaijiRecord record;
    // An index past the end gives the default record, whose offset of -1 marks it as absent.
    if (index >= GaijiRecordCount(file)) {
        return record;
    }
    platform::BinaryReader reader(file.subspan(index * GAIJI_RECORD_BYTES, GAIJI_RECORD_BYTES));
    record.offset = static_cast<std::int32_t>(index * GAIJI_RECORD_BYTES);
    record.code = reader.U16();
    reader.Seek(GAIJI_READING_OFFSET);
    record.reading = reader.AnsiString(GAIJI_READING_BYTES);
    // No second Seek: the first read has to leave the reader at 32, past its whole field, however
    // short the text is.
    record.secondReading = reader.AnsiString(GAIJI_READING_BYTES);
    return record;
}

const tagGaijiKanaRow& GaijiKanaRow(int row) {
    return kRows[static_cast<std::size_t>(row >= 0 && row < GAIJI_KANA_ROWS ? row : 0)];
}

std::u16string GaijiKanaRowLabel(int row) { return std::u16string(1, GaijiKanaRow(row).hiragana) + u"行"; }

bool GaijiReadingReachesRow(std::string_view reading, int row, bool strict) {
    if (reading.empty() || row < 0 || row >= GAIJI_KANA_ROWS) {
        return false;
    }
    const auto lead = static_cast<std::uint8_t>(reading[0]);
    // A one-byte reading gets 0 here, below the smallest table byte 0x41, and so reaches no row.
    const auto second = static_cast<std::uint8_t>(reading.size() > 1 ? reading[1] : 0);
    if (strict && lead != SJIS_HIRAGANA_LEAD && lead != SJIS_KATAKANA_LEAD) {
        return false;
    }
    const tagGaijiKanaRow& kana = kRows[static_cast<std::size_t>(row)];
    // The bytes 0x82 0xB3 (さ) reach row 2, since 0xB3 >= 0xB3, but not row 3, which needs 0xBD.
    return second >= (lead == SJIS_HIRAGANA_LEAD ? kana.hiraganaByte : kana.katakanaByte);
}

int GaijiHighestRow(std::string_view reading, bool strict) {
    int highest = -1;
    for (int row = 0; row < GAIJI_KANA_ROWS && GaijiReadingReachesRow(reading, row, strict); ++row) {
        highest = row;
    }
    return highest;
}

bool IsSoundGaijiStitches(std::span<const std::uint8_t> words) {
    if (words.size() % 2 != 0) {
        return false;
    }
    for (std::size_t at = 0; at + 1 < words.size(); at += 2) {
        if (words[at] != STITCH_ESCAPE) {
            continue;
        }
        const std::uint8_t command = words[at + 1];
        if (command == STITCH_CMD_END) {
            return true;
        }
        if (CommandTakesOperand(command)) {
            if (at + 4 > words.size()) {
                return false;  // the operand would lie past the data
            }
            // Steps over the operand, whose first byte could equal STITCH_ESCAPE and be taken for
            // a command.
            at += 2;
        }
    }
    return false;
}

bool FindGaijiStitches(std::span<const std::uint8_t> file, std::uint16_t code, std::vector<std::uint8_t>& words) {
    words.clear();
    const auto high = static_cast<std::uint8_t>(code >> 8);
    const auto low = static_cast<std::uint8_t>(code & 0xFF);
    std::size_t at = 0;
    // The subtraction cannot wrap: `at` moves by lengths already checked against the file, so it
    // stays at or below file.size().
    while (file.size() - at >= kHeaderBytes) {
        // Low byte first, unlike the code: 0x2C 0x01 gives 300, and the next record starts 304
        // bytes on.
        const std::size_t length = file[at + 2] | static_cast<std::size_t>(file[at + 3]) << 8;
        const std::size_t data = at + kHeaderBytes;
        if (file.size() - data < length) {
            return false;  // the file ends inside this record
        }
        if (file[at] == high && file[at + 1] == low) {
            const std::span<const std::uint8_t> found = file.subspan(data, length);
            if (!IsSoundGaijiStitches(found)) {
                return false;
            }
            words.assign(found.begin(), found.end());
            return true;
        }
        at = data + length;
    }
    return false;
}
