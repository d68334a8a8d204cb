#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/RegularFile.h"

// One record of a stitch-font index, in file order.
struct tagCompressIndex {
    std::uint16_t code = 0;       // character code (UTF-16, or CP932 in a "knj" font)
    std::uint16_t blocks256 = 0;  // glyph block length in units of 256 bytes
    std::int32_t wordOffset = 0;  // 24-bit offset in 16-bit words after the index records
};

// Where a character's glyph block lies in its font file.
struct tagGlyphLocation {
    std::uint16_t code = 0;       // the code as found in the index
    std::uint16_t charClass = 0;  // GlyphCharClass
    std::int32_t byteOffset = 0;  // file offset of the glyph block
    std::int32_t byteLength = 0;  // 256 x the length byte
};

// The character class that chooses the font file of a character.
enum GlyphCharClass : int {
    CHARCLASS_NONE = -1,
    CHARCLASS_BASIC = 0,
    CHARCLASS_LATIN = 1,
    CHARCLASS_KANA = 2,
    CHARCLASS_KANJI = 3,
    CHARCLASS_CYRILLIC = 4,
    CHARCLASS_SPACE = 6,
};

constexpr std::size_t FONT_HEADER_BYTES = 12;
constexpr std::size_t FONT_INDEX_RECORD_BYTES = 6;
// The largest font file the index can address: the last glyph block of the largest index at
// the largest 24-bit word offset, with the longest block (255 x 256 bytes). A larger file is
// not opened.
constexpr std::uint64_t FONT_FILE_MAX_BYTES = 2 * (3 * std::uint64_t{0xFFFF} + 6 + 0xFFFFFF) + 255 * 256;

// The glyph index over two stitch-font files: a main font and a Japanese font. Font paths are
// the DataFiles folder joined with a file name; the file name is matched without regard to case.
class CCompressTable {
public:
    CCompressTable() = default;
    virtual ~CCompressTable() = default;

    // Sets the main (Japanese) font file and reads its index. A path equal to the current one
    // ignoring case does nothing; a file that cannot be opened (or is no regular file, or is
    // larger than FONT_FILE_MAX_BYTES) leaves the previous font; a file
    // whose index is damaged leaves no font (both path and index empty, so setting it again
    // retries).
    void SetFontFile(const std::filesystem::path& path);
    void SetKanjiFontFile(const std::filesystem::path& path);

    // Reads the index records of an open font file. False (and an empty index) when the file
    // is shorter than its header or its record count does not fit the file.
    static bool ReadIndex(const platform::RegularFile& file, std::vector<tagCompressIndex>& index);

    // Finds the glyph of a character; location may be null.
    bool FindGlyph(char16_t ch, tagGlyphLocation* location) const;
    // Reads the glyph block of a character; data is empty on failure. A block that the file
    // ends inside is zero-filled after the file's last byte.
    bool ReadGlyph(char16_t ch, std::vector<std::uint8_t>& data) const;
    // The advance of the character's glyph, 0 when there is none.
    std::int16_t GetGlyphWidth(char16_t ch) const;

    static int GetCharClass(char16_t ch);

    std::filesystem::path m_fontPath;
    std::filesystem::path m_kanjiFontPath;
    std::vector<tagCompressIndex> m_fontIndex;
    std::vector<tagCompressIndex> m_kanjiFontIndex;

private:
    static void SetFile(const std::filesystem::path& path, std::filesystem::path& current,
                        std::vector<tagCompressIndex>& index);
    const std::filesystem::path* FileOfClass(int charClass) const;
};

// The code of one UTF-16 character in CP932, as the Japanese font index and the extra-character
// files use it.
std::uint16_t WideCharToCode(char16_t ch);

// Main and Japanese font file names of a LetterFontType; null when the type sets no such file.
const char* MainFontFileName(int fontType);
const char* JapaneseFontFileName(int fontType);
