/*
 * Small rules of the pane that work on plain values, apart from the caption texts and the
 * language, which are asked from the program at each call.
 */
#include "Brodaline/lettering/MonogramPaneRules.h"

#include "Brodaline/lettering/LetterFontTypes.h"
#include "Brodaline/res/BrodalineTexts.h"
#include "Brodaline/setup/RunningProgram.h"
#include "Brodaline/setup/ShellSettings.h"
#include "platform/ResourceTexts.h"

// The order decides: Border and Normal Sew keep their own pads in the Japanese interface too,
// while every other type gets the extra characters there, before its own alphabet is looked at.
int KeyboardPadKind(int fontType, bool japaneseInterface) {
    if (fontType == LETTER_FONT_BORDER) return PAD_BORDER;
    if (fontType == LETTER_FONT_NORMAL_SEW) return PAD_NORMAL_SEW;
    if (japaneseInterface) return PAD_EXTRA_CHARACTERS;
    if (IsCyrillicFontType(fontType)) return PAD_CYRILLIC;
    if (fontType == LETTER_FONT_HOLLOWBLOCK || fontType == LETTER_FONT_JUPITER) return PAD_LATIN_CAPITALS;
    if (fontType == LETTER_FONT_MICRO_GOTHIC) return PAD_LATIN_MICRO;
    return PAD_LATIN;
}

std::u16string MonogramCaption(int fontType, bool japaneseInterface) {
    const std::uint32_t id = FontTypeNameId(fontType);
    if (id == 0) {
        return {};
    }
    const std::u16string name = LoadResString(id);
    if (!japaneseInterface || IsJapaneseFontType(fontType)) {
        return name;
    }
    return platform::FormatText(LoadResString(IDS_JAPANESE_FONT_CAPTION), {name});
}

void AdjustMonogramLayout(int paneWidth, tagPaneRect& letterWindow, tagPaneRect& keyboardButton) {
    if (paneWidth < 180) {
        return;
    }
    const bool wide = paneWidth >= 300;
    if (wide) {
        letterWindow.width = paneWidth - letterWindow.x - 10;
    }
    // Both formulas meet at 300: a button 80 wide sits at 210 either way, so it does not jump.
    keyboardButton.x = wide ? paneWidth - keyboardButton.width - 10 : 290 - keyboardButton.width;
}

// Rounded down: 640 gives 100, 325 gives 50.
int LetterZoomForHeight(int heightUnits) { return heightUnits * 100 / 640; }

bool IsJapaneseInterfaceActive() {
    const IRunningProgram* program = IRunningProgram::Current();
    // Without a running program the answer is false.
    return program != nullptr && program->Language() == kLanguageJapanese &&
           BrodalineTexts().IsLanguageModuleLoaded();
}
