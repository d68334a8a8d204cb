/*
 * Turns a font type into the font files it needs and reads them into a glyph index.
 * LoadLetterFonts takes the file names from LetterFontChoice, joins them to the data folder and
 * passes them to LoadFontFile, which fills either the main or the kanji part of the index.
 */
#include "Brodaline/lettering/LetterFontFiles.h"

#include "Brodaline/lettering/LetterFontTypes.h"
#include "embroidery/CompressTable.h"
#include "platform/Paths.h"
#include "platform/TextCodec.h"

tagLetterFontChoice LetterFontChoice(int fontType) {
    tagLetterFontChoice choice;
    choice.japaneseFile = JapaneseFontFileName(LETTER_FONT_GOTHIC);
    if ((fontType >= LETTER_FONT_GOTHIC && fontType <= LETTER_FONT_NORMAL_SEW) || IsCyrillicFontType(fontType)) {
        choice.mainFile = MainFontFileName(fontType);
        choice.setsFontType = true;
    } else if (IsJapaneseFontType(fontType)) {
        choice.japaneseFile = JapaneseFontFileName(fontType);
        choice.japaneseFontType = fontType;
        choice.japaneseChosen = true;
    }
    return choice;
}

bool LoadFontFile(CCompressTable& glyphIndex, const std::filesystem::path& path, bool kanji) {
    std::filesystem::path& current = kanji ? glyphIndex.m_kanjiFontPath : glyphIndex.m_fontPath;
    std::vector<tagCompressIndex>& index = kanji ? glyphIndex.m_kanjiFontIndex : glyphIndex.m_fontIndex;
    // The path alone is not enough: an index left empty by an earlier failure must be read again.
    if (!index.empty() && platform::EqualsNoCase(platform::PathToUtf16(current), platform::PathToUtf16(path))) {
        return true;
    }
    // Reading into a separate table keeps the old index whole until the outcome is known.
    CCompressTable probe;
    kanji ? probe.SetKanjiFontFile(path) : probe.SetFontFile(path);
    std::vector<tagCompressIndex>& read = kanji ? probe.m_kanjiFontIndex : probe.m_fontIndex;
    if (read.empty()) {
        current.clear();
        index.clear();
        return false;
    }
    current = path;
    index.swap(read);
    return true;
}

bool LoadLetterFonts(CCompressTable& glyphIndex, const DataFolderSource& dataFolder, int fontType) {
    std::filesystem::path folder;
    const bool known = dataFolder && dataFolder(folder) && !folder.empty();
    const auto pathOf = [&](const char* file) { return known ? folder / file : std::filesystem::path(); };
    const tagLetterFontChoice choice = LetterFontChoice(fontType);
    // Types such as 13 or 18 name no main file: the main index stays as it is and the result
    // counts as true. Both loads are separate statements, so a failed main file does not stop the
    // Japanese one.
    const bool main = choice.mainFile == nullptr || LoadFontFile(glyphIndex, pathOf(choice.mainFile), false);
    const bool japanese = LoadFontFile(glyphIndex, pathOf(choice.japaneseFile), true);
    return choice.japaneseChosen ? japanese : main;
}
