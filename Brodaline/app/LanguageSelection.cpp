/*
 * Reads and writes the language and machine type under the product key, and holds the language
 * dialog's choice. A change is only stored and announced here; nothing switches in the running
 * program.
 */
#include "Brodaline/app/LanguageSelection.h"

#include "Brodaline/app/BrodalineAppBase.h"
#include "Brodaline/setup/ShellSettings.h"
#include "Brodaline/res/BrodalineTexts.h"

namespace {

void AppliedNextStart() {
    ShowResMessage(IDS_APPLIED_NEXT_START, IDS_CONFIRM, platform::MessageIcon::Information);
}

} // namespace

bool CLanguageSelectModel::IsJapaneseChecked() const {
    return m_nLanguage == kLanguageJapanese;
}

void CLanguageSelectModel::ChooseJapanese() {
    m_nLanguage = kLanguageJapanese;
}

void CLanguageSelectModel::ChooseEnglish() {
    m_nLanguage = kLanguageEnglish;
}

int ReadStoredLanguage(const platform::SettingsStore& store) {
    return static_cast<int>(store.ReadDword(kProductKey, u"Language", kDefaultLanguage));
}

int ReadStoredMachineType(const platform::SettingsStore& store) {
    return static_cast<int>(store.ReadDword(kProductKey, u"MachineType", kDefaultMachineType));
}

bool StoreLanguageChoice(platform::SettingsStore& store, int previous, int chosen) {
    // The raw ids are compared: a stored 1036 checks English, and ChooseEnglish then gives 1033,
    // which differs and is written.
    if (chosen == previous) {
        return false;
    }
    // Shown before the write, whose result alone decides what the caller gets back.
    AppliedNextStart();
    return store.WriteDword(kProductKey, u"Language", chosen == kLanguageEnglish ? kLanguageEnglish : kLanguageJapanese);
}

bool StoreMachineTypeChoice(platform::SettingsStore& store, int previous, int chosen) {
    if (chosen == previous) {
        return false;
    }
    AppliedNextStart();
    return store.WriteDword(kProductKey, u"MachineType", static_cast<std::uint32_t>(chosen));
}
