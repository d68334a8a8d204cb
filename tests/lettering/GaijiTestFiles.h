#pragma once
// Extra-character files for the tests: index records with Shift-JIS readings, and stitch records.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "Brodaline/lettering/GaijiFiles.h"
#include "platform/FileIO.h"
#include "platform/TextCodec.h"

namespace gaijitest {

struct Entry {
    std::uint16_t code;
    std::u16string reading;
    std::u16string second;
};

// One 80-byte record; readings longer than 16 bytes are cut (a field without its NUL).
inline std::vector<std::uint8_t> Record(const Entry& e) {
    std::vector<std::uint8_t> record(GAIJI_RECORD_BYTES, 0);
    record[0] = static_cast<std::uint8_t>(e.code & 0xFF);
    record[1] = static_cast<std::uint8_t>(e.code >> 8);
    const auto put = [&](const std::u16string& text, std::size_t at) {
        const std::string bytes = platform::EncodeCodePage(text, platform::CodePage::Cp932);
        for (std::size_t i = 0; i < bytes.size() && i < GAIJI_READING_BYTES; ++i) {
            record[at + i] = static_cast<std::uint8_t>(bytes[i]);
        }
    };
    put(e.reading, GAIJI_READING_OFFSET);
    put(e.second, GAIJI_SECOND_READING_OFFSET);
    return record;
}

inline std::vector<std::uint8_t> Index(const std::vector<Entry>& entries) {
    std::vector<std::uint8_t> file;
    for (const Entry& e : entries) {
        const std::vector<std::uint8_t> r = Record(e);
        file.insert(file.end(), r.begin(), r.end());
    }
    return file;
}

// `count` records of one reading, with codes from `code` on.
inline void Add(std::vector<Entry>& entries, int count, const std::u16string& reading, std::uint16_t& code,
                const std::u16string& second = u"") {
    for (int i = 0; i < count; ++i) entries.push_back({code++, reading, second});
}

// The rows of the example: 15 records in the あ row, 3 in the か row, one in each further row
// and 2 in the わ row.
inline std::vector<Entry> ExampleEntries() {
    std::vector<Entry> entries;
    std::uint16_t code = 0xF440;
    Add(entries, 15, u"アイ", code);
    Add(entries, 3, u"カ", code, u"かわ");
    for (const char16_t* reading : {u"さけ", u"タ", u"なな", u"ハ", u"まる", u"ヤ", u"ら"}) Add(entries, 1, reading, code);
    Add(entries, 2, u"わ", code);
    return entries;
}

// A record of "minchou.exd".
inline void AddStitches(std::vector<std::uint8_t>& file, std::uint16_t code, const std::vector<std::uint8_t>& words) {
    file.push_back(static_cast<std::uint8_t>(code >> 8));
    file.push_back(static_cast<std::uint8_t>(code & 0xFF));
    file.push_back(static_cast<std::uint8_t>(words.size() & 0xFF));
    file.push_back(static_cast<std::uint8_t>(words.size() >> 8));
    file.insert(file.end(), words.begin(), words.end());
}

// A small square: a move to (20, 20), four sides of 40, the end.
inline std::vector<std::uint8_t> SquareWords() {
    return {0x80, 0x02, 20, 20, 40, 0, 0, 40, static_cast<std::uint8_t>(-40), 0, 0, static_cast<std::uint8_t>(-40),
            0x80, 0x10};
}

inline std::vector<std::uint8_t> StitchesFor(const std::vector<Entry>& entries) {
    std::vector<std::uint8_t> file;
    for (const Entry& e : entries) AddStitches(file, e.code, SquareWords());
    return file;
}

inline void WriteFiles(const std::filesystem::path& folder, const std::vector<Entry>& entries) {
    const std::vector<std::uint8_t> index = Index(entries), stitches = StitchesFor(entries);
    platform::WriteFileAtomic(folder / "gaiji.idx", index);
    platform::WriteFileAtomic(folder / "minchou.exd", stitches);
}

} // namespace gaijitest
