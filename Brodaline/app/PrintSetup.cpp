/*
 * Picks A4 only for Japanese with its language module loaded, otherwise Letter.
 */
#include "Brodaline/app/PrintSetup.h"

#include "Brodaline/app/BrodalineAppBase.h"

PaperKind DefaultPaperFor(int language, bool languageModuleLoaded) {
    return language == kLanguageJapanese && languageModuleLoaded ? PaperKind::A4 : PaperKind::Letter;
}
