#pragma once

#include <filesystem>
#include <functional>

class CCompressTable;

// Which font files selecting a font type puts into the letter window's glyph index, and which
// font types it sets.
struct tagLetterFontChoice {
    const char* mainFile = nullptr;         // font file 1; null when the type leaves it
    const char* japaneseFile = nullptr;     // font file 2 (kana and kanji)
    int japaneseFontType = 18;              // the letter window's Japanese font type afterwards
    bool setsFontType = false;              // the type becomes the letter window's font type
    bool japaneseChosen = false;            // the Japanese file is the type's own (Mincho, Marumoji)
};

tagLetterFontChoice LetterFontChoice(int fontType);

// Finds the DataFiles folder; false when it cannot be found. The program uses
// GetDataFilesFolder; tests give their own folder.
using DataFolderSource = std::function<bool(std::filesystem::path&)>;

// Puts the files of a font type into the glyph index. A file that cannot be read (missing, or
// without any glyph), and every file while the DataFiles folder is unknown, leaves its part of
// the index empty: its characters are then reported when they are typed, and the glyphs of the
// font chosen before never stand in for it. True when the type's own file (the main file, or
// the Japanese file of Mincho and Marumoji) was read, and for the types without one.
bool LoadLetterFonts(CCompressTable& glyphIndex, const DataFolderSource& dataFolder, int fontType);

// Puts one font file into the glyph index (the main one, or the Japanese one when kanji is
// set). False when it cannot be read or holds no glyph: that part of the index is then empty.
// An empty path reads nothing.
bool LoadFontFile(CCompressTable& glyphIndex, const std::filesystem::path& path, bool kanji);
