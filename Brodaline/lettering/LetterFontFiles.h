#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

class CCompressTable;

// Which font files selecting a font type puts into the letter window's glyph index, and which
// font types it sets.
struct tagLetterFontChoice {
    const char* mainFile = nullptr;         // font file 1; null when the type leaves it
    const char* japaneseFile = nullptr;     // font file 2 (kana and kanji)
    int japaneseFontType = 18;              // the letter window's Japanese font type afterwards
    bool setsFontType = false;              // the type becomes the letter window's font type
    bool japaneseChosen = false;            // the Japanese file is the type's own (Mincho, Marumoji)

    // The file the type was chosen for; null for the types that load nothing of their own.
    const char* ChosenFile() const { return mainFile ? mainFile : japaneseChosen ? japaneseFile : nullptr; }
};

tagLetterFontChoice LetterFontChoice(int fontType);

// Finds the DataFiles folder; false when it cannot be found. The program uses
// GetDataFilesFolder; tests give their own folder.
using DataFolderSource = std::function<bool(std::filesystem::path&)>;

// What loading a font type's files gave: 0 when the files are in the glyph index, otherwise
// the message to show (the DataFiles folder or a font file that cannot be read) and the file.
struct tagFontLoadResult {
    std::uint32_t messageId = 0;
    std::u16string file;
    bool Loaded() const { return messageId == 0; }
};

// Puts the files of a font type into the glyph index as one step: when the DataFiles folder
// is unknown or the file the type was chosen for cannot be read (missing, or without any
// glyph), nothing changes. The Japanese file "minchou.knj" that every other type sets is not
// required: when it cannot be read the Japanese index is left empty, so that kana and kanji
// are reported as characters that cannot be converted.
tagFontLoadResult LoadLetterFonts(CCompressTable& glyphIndex, const DataFolderSource& dataFolder, int fontType);

// Puts one font file into the glyph index (the main one, or the Japanese one when kanji is
// set) only when it can be read and holds glyphs; false leaves the index as it was.
bool LoadFontFile(CCompressTable& glyphIndex, const std::filesystem::path& path, bool kanji);
