/*
 * Finds and reads the glyphs of characters in two stitch-font files, one main and one Japanese.
 * Setting a font loads only its index into memory; the glyph blocks stay on disk, and the file is
 * opened again for each read. A lookup classifies the character, folds it to the form the fonts
 * use, searches the index of the font its class selects and turns the record into a file offset
 * and length. Reading a block or a width starts with that lookup and then opens the file of the
 * same class.
 */
#include "embroidery/CompressTable.h"

#include <algorithm>
#include <array>
#include <string>
#include <system_error>

#include "platform/Paths.h"
#include "platform/TextCodec.h"

namespace {

struct KanjiPrivateRow {
    std::uint16_t cp932;
    char16_t character;
    std::uint16_t privateCode;
};

// Kanji whose glyphs the Japanese font keeps under private codes; the CP932 column only names
// the row.
constexpr KanjiPrivateRow g_kanjiPrivateMap[] = {
    {0xFA5D, 0x891C, 0xF44E}, {0xFA5E, 0x9348, 0xF44C}, {0xFA67, 0x5F45, 0xF553},
    {0xFA94, 0x54FF, 0xF458}, {0xFA9B, 0xFA0F, 0xF44D}, {0xFAB1, 0xFA11, 0xF478},
    {0xFABA, 0x5FB7, 0xF54F}, {0xFABB, 0x5FDE, 0xF567}, {0xFAD0, 0x663B, 0xF4A1},
    {0xFAE1, 0x6766, 0xF4D9}, {0xFAE3, 0x6852, 0xF4E6}, {0xFAE5, 0x6801, 0xF594},
    {0xFAF0, 0x6A73, 0xF559}, {0xFB43, 0x6DF8, 0xF4DC}, {0xFB4D, 0x6FF5, 0xF566},
    {0xFB50, 0x7028, 0xF58F}, {0xFB53, 0x710F, 0xF491}, {0xFB5E, 0xFA16, 0xF4FD},
    {0xFB61, 0x73C9, 0xF568}, {0xFB77, 0x52AF, 0xF4C2}, {0xFB79, 0x784E, 0xF48E},
    {0xFB80, 0xFA1A, 0xF4C5}, {0xFB90, 0x7F47, 0xF4F1}, {0xFBCE, 0x9278, 0xF4A7},
    {0xFBFC, 0x9AD9, 0xF4A5}, {0xFC4B, 0x9ED1, 0xF4AA}, {0, 0, 0},
};

// Full-width forms of the half-width katakana U+FF61..U+FF9F.
constexpr std::array<char16_t, 0xFF9F - 0xFF61 + 1> g_fullWidthKatakana = {
    0x3002, 0x300C, 0x300D, 0x3001, 0x30FB, 0x30F2, 0x30A1, 0x30A3, 0x30A5, 0x30A7, 0x30A9,
    0x30E3, 0x30E5, 0x30E7, 0x30C3, 0x30FC, 0x30A2, 0x30A4, 0x30A6, 0x30A8, 0x30AA, 0x30AB,
    0x30AD, 0x30AF, 0x30B1, 0x30B3, 0x30B5, 0x30B7, 0x30B9, 0x30BB, 0x30BD, 0x30BF, 0x30C1,
    0x30C4, 0x30C6, 0x30C8, 0x30CA, 0x30CB, 0x30CC, 0x30CD, 0x30CE, 0x30CF, 0x30D2, 0x30D5,
    0x30D8, 0x30DB, 0x30DE, 0x30DF, 0x30E0, 0x30E1, 0x30E2, 0x30E4, 0x30E6, 0x30E8, 0x30E9,
    0x30EA, 0x30EB, 0x30EC, 0x30ED, 0x30EF, 0x30F3, 0x309B, 0x309C,
};

bool InRange(char16_t ch, char16_t first, char16_t last) { return ch >= first && ch <= last; }

// The scan ends at the row whose character is 0. For example, U+891C becomes 0xF44E; a character
// without a row comes back unchanged. The private codes lie in 0xF440..0xFF00, the range that
// FindGlyph looks up without converting to CP932.
char16_t MapKanjiPrivate(char16_t ch) {
    for (const KanjiPrivateRow* row = g_kanjiPrivateMap; row->character != 0; ++row) {
        if (row->character == ch) {
            return static_cast<char16_t>(row->privateCode);
        }
    }
    return ch;
}

// The half-width / full-width folding of the lookup: full-width ASCII becomes half-width,
// half-width katakana becomes full-width.
char16_t FoldWidth(char16_t ch) {
    // For example, U+FF21 gives 0x20 + 0x21 = 0x41, the plain letter A.
    if (InRange(ch, 0xFF01, 0xFF5D)) {
        return static_cast<char16_t>(ch - 0xFF01 + 0x21);
    }
    if (InRange(ch, 0xFF61, 0xFF9F)) {
        // For example, U+FF71 is entry 16 of the table, U+30A2.
        return g_fullWidthKatakana[ch - 0xFF61];
    }
    return ch;
}

bool SamePathIgnoringCase(const std::filesystem::path& a, const std::filesystem::path& b) {
    return platform::EqualsNoCase(platform::PathToUtf16(a), platform::PathToUtf16(b));
}

// The font file itself when it exists, else the entry of its folder whose name matches it
// without regard to case.
std::filesystem::path ResolveNoCase(const std::filesystem::path& path) {
    // A bare file name has no parent, so the current folder is searched. When no entry matches,
    // the path is returned as given.
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    return platform::FindFileNoCase(folder, platform::PathToUtf16(path.filename())).value_or(path);
}

// The CP932 code of one character: lead byte x 256 + trail byte, one byte as it is, 0 when
// CP932 cannot hold it.
std::uint16_t Cp932CodeOf(char16_t ch) {
    const std::string bytes = platform::EncodeCodePage(std::u16string(1, ch), platform::CodePage::Cp932);
    // The encoder's "?" stands for a character it cannot encode, so it counts as a code only for
    // the question mark itself.
    if (bytes.empty() || (bytes == "?" && ch != u'?')) {
        return 0;
    }
    const auto lead = static_cast<unsigned char>(bytes[0]);
    return bytes.size() == 1 ? lead : static_cast<std::uint16_t>(lead << 8 | static_cast<unsigned char>(bytes[1]));
}

std::optional<platform::RegularFile> OpenFont(const std::filesystem::path& path) {
    return platform::RegularFile::Open(ResolveNoCase(path), FONT_FILE_MAX_BYTES);
}

// The binary search needs records in ascending code order. ReadIndex keeps the file's order and
// does not sort, so the font file has to supply it. The result points into the vector and is valid
// only until the index is replaced.
const tagCompressIndex* SearchIndex(const std::vector<tagCompressIndex>& index, std::uint16_t code) {
    auto it = std::lower_bound(index.begin(), index.end(), code,
                               [](const tagCompressIndex& e, std::uint16_t c) { return e.code < c; });
    return it != index.end() && it->code == code ? &*it : nullptr;
}

// True when the Japanese font's index holds CP932 codes; false when the path has no extension
// point at all (nothing can be found then) is reported through `usable`.
bool IsCp932Font(const std::filesystem::path& path, bool& usable) {
    const std::string text = path.string();
    const std::size_t dot = text.rfind('.');
    usable = dot != std::string::npos;
    // The comparison is case-sensitive, unlike the matching of file names: only a lower-case "knj"
    // selects CP932 codes.
    return usable && text.compare(dot + 1, std::string::npos, "knj") == 0;
}

} // namespace

void CCompressTable::SetFontFile(const std::filesystem::path& path) { SetFile(path, m_fontPath, m_fontIndex); }

void CCompressTable::SetKanjiFontFile(const std::filesystem::path& path) {
    SetFile(path, m_kanjiFontPath, m_kanjiFontIndex);
}

void CCompressTable::SetFile(const std::filesystem::path& path, std::filesystem::path& current,
                             std::vector<tagCompressIndex>& index) {
    if (path.empty() || SamePathIgnoringCase(path, current)) {
        return;
    }
    const auto file = OpenFont(path);
    if (!file) {
        return;
    }
    // Path and index change together, so a path that is set always names the font its index came
    // from. ReadIndex clears the old index first, which is why a failure cannot keep the previous
    // font.
    if (ReadIndex(*file, index)) {
        current = path;
    } else {
        current.clear();
        index.clear();
    }
}

bool CCompressTable::ReadIndex(const platform::RegularFile& file, std::vector<tagCompressIndex>& index) {
    index.clear();
    std::uint8_t head[2];
    // The result of ReadAt can be empty, which compares unequal to any size, so a failed read and
    // a short one both end here.
    if (file.ReadAt(0, head) != sizeof head) {
        return false;
    }
    const std::uint64_t count = head[0] | head[1] << 8;
    // Checked before the records are allocated. The count is a 16-bit little-endian number; 1,000
    // records, for example, need a file of at least 12 + 6,000 = 6,012 bytes.
    if (FONT_HEADER_BYTES + FONT_INDEX_RECORD_BYTES * count > file.Size()) {
        return false;
    }
    std::vector<std::uint8_t> records(FONT_INDEX_RECORD_BYTES * count);
    if (file.ReadAt(FONT_HEADER_BYTES, records) != records.size()) {
        return false;
    }
    index.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        const unsigned char* r = &records[i * FONT_INDEX_RECORD_BYTES];
        index[i].code = static_cast<std::uint16_t>(r[0] | r[1] << 8);
        // Three bytes, lowest first: 0x10, 0x00, 0x01 give 0x010010.
        index[i].wordOffset = r[2] | r[3] << 8 | r[4] << 16;
        index[i].blocks256 = r[5];
    }
    return true;
}

// Expects the character before folding, so full-width and half-width forms have ranges of their
// own here. A character in none of the ranges has no glyph in either font.
int CCompressTable::GetCharClass(char16_t ch) {
    if (ch == 0x0020 || ch == 0x3000) {
        return CHARCLASS_SPACE;
    }
    if (InRange(ch, 0x0021, 0x007E) || ch == 0x2016 || ch == 0x2018 || ch == 0x2019) {
        return CHARCLASS_BASIC;
    }
    if (InRange(ch, 0x0080, 0x03FF) || ch == 0x1E9E) {
        return CHARCLASS_LATIN;
    }
    if (InRange(ch, 0x0401, 0x0451) || ch == 0x2010) {
        return CHARCLASS_CYRILLIC;
    }
    if (InRange(ch, 0x3001, 0x301C) || InRange(ch, 0x3041, 0x3094) || InRange(ch, 0x30A1, 0x30F6) ||
        InRange(ch, 0x30FB, 0x30FE) || InRange(ch, 0x3231, 0x3232)) {
        return CHARCLASS_KANA;
    }
    if (InRange(ch, 0x4E00, 0x9FA0) || InRange(ch, 0xF440, 0xFF00)) {
        return CHARCLASS_KANJI;
    }
    // Full-width ASCII belongs to the main font because FoldWidth turns it into half-width before
    // the search.
    if (InRange(ch, 0xFF01, 0xFF5D)) {
        return CHARCLASS_BASIC;
    }
    if (InRange(ch, 0xFF61, 0xFF9F)) {
        return CHARCLASS_KANA;
    }
    if (InRange(ch, 0x0801, 0x081A) || InRange(ch, 0x0821, 0x083A) || InRange(ch, 0x0841, 0x084A) ||
        InRange(ch, 0x1A00, 0x1CFF)) {
        return CHARCLASS_BASIC;
    }
    return CHARCLASS_NONE;
}

bool CCompressTable::FindGlyph(char16_t ch, tagGlyphLocation* location) const {
    if (ch == 0x0027) {
        ch = 0x2019;
    }
    // The class must be taken before folding. U+FF9E, for example, is kana here but folds to
    // U+309B, which lies in no range of GetCharClass and would be rejected.
    const int charClass = GetCharClass(ch);
    ch = FoldWidth(MapKanjiPrivate(ch));
    const bool japanese = charClass == CHARCLASS_KANA || charClass == CHARCLASS_KANJI;
    const bool main = charClass == CHARCLASS_BASIC || charClass == CHARCLASS_LATIN ||
                      charClass == CHARCLASS_CYRILLIC || charClass == CHARCLASS_SPACE;
    if (!japanese && !main) {
        return false;
    }
    const std::vector<tagCompressIndex>& index = japanese ? m_kanjiFontIndex : m_fontIndex;
    if (index.empty()) {
        return false;
    }
    std::uint16_t code = ch;
    // Private codes are stored in the index as they are. Other Japanese characters are searched as
    // UTF-16, or as CP932 in a "knj" font, where U+3042 becomes 0x82A0.
    if (japanese && !InRange(ch, 0xF440, 0xFF00)) {
        bool usable = false;
        const bool cp932 = IsCp932Font(m_kanjiFontPath, usable);
        if (!usable) {
            return false;
        }
        if (cp932) {
            code = WideCharToCode(ch);
        }
    }
    const tagCompressIndex* entry = SearchIndex(index, code);
    if (entry == nullptr) {
        return false;
    }
    if (location != nullptr) {
        const auto count = static_cast<std::int64_t>(index.size());
        location->code = entry->code;
        location->charClass = static_cast<std::uint16_t>(charClass);
        // Equals 12 header bytes + 6 per index record + 2 per offset word. With 1,000 records and
        // word offset 50 that is 2 * (3,000 + 6 + 50) = 6,112.
        location->byteOffset = static_cast<std::int32_t>(2 * (3 * count + 6 + entry->wordOffset));
        location->byteLength = 256 * entry->blocks256;
    }
    return true;
}

// Has to split the classes between the fonts just as FindGlyph does; otherwise an offset from one
// index would be applied to the other file.
const std::filesystem::path* CCompressTable::FileOfClass(int charClass) const {
    switch (charClass) {
    case CHARCLASS_BASIC:
    case CHARCLASS_LATIN:
    case CHARCLASS_CYRILLIC:
    case CHARCLASS_SPACE: return &m_fontPath;
    case CHARCLASS_KANA:
    case CHARCLASS_KANJI: return &m_kanjiFontPath;
    default: return nullptr;
    }
}

bool CCompressTable::ReadGlyph(char16_t ch, std::vector<std::uint8_t>& data) const {
    data.clear();
    tagGlyphLocation where;
    // A record with a length byte of 0 is found by FindGlyph but has no block to read.
    if (!FindGlyph(ch, &where) || where.byteLength <= 0) {
        return false;
    }
    const std::filesystem::path* path = FileOfClass(where.charClass);
    const auto file = path != nullptr ? OpenFont(*path) : std::nullopt;
    if (!file) {
        return false;
    }
    // The buffer starts as zeros, so a read cut short by the end of the file leaves the rest zero.
    // The caller's data is filled only once the read has succeeded.
    std::vector<std::uint8_t> block(static_cast<std::size_t>(where.byteLength), 0);
    const auto read = file->ReadAt(static_cast<std::uint64_t>(where.byteOffset), block);
    if (!read || *read == 0) {
        return false;
    }
    data = std::move(block);
    return true;
}

std::int16_t CCompressTable::GetGlyphWidth(char16_t ch) const {
    tagGlyphLocation where;
    if (!FindGlyph(ch, &where)) {
        return 0;
    }
    const std::filesystem::path* path = FileOfClass(where.charClass);
    const auto file = path != nullptr ? OpenFont(*path) : std::nullopt;
    std::uint8_t bytes[2];
    // The width is a signed little-endian 16-bit number at byte 34 of the glyph block, so two
    // bytes are read instead of the whole block. Bytes 0xFE, 0xFF give -2.
    if (!file || file->ReadAt(static_cast<std::uint64_t>(where.byteOffset) + 34, bytes) != sizeof bytes) {
        return 0;
    }
    return static_cast<std::int16_t>(bytes[0] | bytes[1] << 8);
}

std::uint16_t WideCharToCode(char16_t ch) {
    if (InRange(ch, 0x0020, 0x007D)) {
        return ch;
    }
    if (InRange(ch, 0xFF61, 0xFF9F)) {
        // Half-width katakana take one byte in CP932: U+FF71 gives 0x71 + 0x40 = 0xB1.
        return static_cast<std::uint16_t>((ch & 0xFF) + 0x40);
    }
    return Cp932CodeOf(ch);
}

// The font type is the position in the list, 0 to 17, so the order of the names must not change.
const char* MainFontFileName(int fontType) {
    static constexpr const char* names[] = {
        "Gothic.uni",     "Script.uni",     "Cheltenham.uni",  "Typist.uni",      "Bauhaus.uni",
        "Hollowblock.uni", "Galant.uni",    "BrushScript.uni", "FirstGrade.uni",  "MicroGothic.uni",
        "Jupiter.uni",    "Border.uni",     "NormalSew.uni",   "TwoLetters.uni",  "ThreeLetters.uni",
        "mssans.uni",     "troman.uni",     "crsiva.uni",
    };
    return fontType >= 0 && fontType < static_cast<int>(std::size(names)) ? names[fontType] : nullptr;
}

// Types 0 to 12 and 15 to 17 use minchou.knj, 18 to 20 min.uni, and 21 and 22 mru.uni. Types 13
// and 14, the two-letter and three-letter fonts of the main list, set no Japanese file.
const char* JapaneseFontFileName(int fontType) {
    if (fontType == 13 || fontType == 14 || fontType < 0 || fontType > 22) {
        return nullptr;
    }
    if (fontType >= 21) {
        return "mru.uni";
    }
    return fontType >= 18 ? "min.uni" : "minchou.knj";
}
