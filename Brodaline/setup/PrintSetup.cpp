/*
 * Picks the default paper; Japanese without its language module still gets Letter.
 */
#include "Brodaline/setup/PrintSetup.h"

#include "Brodaline/setup/ShellSettings.h"

PaperKind DefaultPaperFor(int language, bool languageModuleLoaded) {
    return language == kLanguageJapanese && languageModuleLoaded ? PaperKind::A4 : PaperKind::Letter;
}
