#include "Brodaline/lettering/LetterFontFiles.h"

#include "Brodaline/lettering/LetterFontTypes.h"
#include "Brodaline/res/Resource.h"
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
    if (!index.empty() && platform::EqualsNoCase(platform::PathToUtf16(current), platform::PathToUtf16(path))) {
        return true;
    }
    CCompressTable probe;
    kanji ? probe.SetKanjiFontFile(path) : probe.SetFontFile(path);
    std::vector<tagCompressIndex>& read = kanji ? probe.m_kanjiFontIndex : probe.m_fontIndex;
    if (read.empty()) {
        return false;
    }
    current = path;
    index.swap(read);
    return true;
}

tagFontLoadResult LoadLetterFonts(CCompressTable& glyphIndex, const DataFolderSource& dataFolder, int fontType) {
    std::filesystem::path folder;
    if (!dataFolder || !dataFolder(folder) || folder.empty()) {
        return {IDS_DATA_FOLDER_MISSING, {}};
    }
    const tagLetterFontChoice choice = LetterFontChoice(fontType);
    if (const char* chosen = choice.ChosenFile()) {
        const bool kanji = choice.mainFile == nullptr;
        if (!LoadFontFile(glyphIndex, folder / chosen, kanji)) {
            return {IDS_FONT_FILE_UNREADABLE, platform::Utf8ToUtf16(chosen)};
        }
    }
    if (!choice.japaneseChosen && !LoadFontFile(glyphIndex, folder / choice.japaneseFile, true)) {
        glyphIndex.m_kanjiFontPath.clear();
        glyphIndex.m_kanjiFontIndex.clear();
    }
    return {};
}
