#pragma once

#include "platform/SettingsStore.h"

// The Language Selection dialog's value: the interface language id. Japanese (1041) checks the
// Japanese radio button; any other value checks English.
class CLanguageSelectModel {
public:
    explicit CLanguageSelectModel(int language) : m_nLanguage(language) {}

    bool IsJapaneseChecked() const;
    void ChooseJapanese();
    void ChooseEnglish();

    int m_nLanguage;
};

// The Language command's ending: when the choice differs from the stored language, "Changes will
// be applied next time program starts." and the choice is stored (1033, or 1041 for anything
// else). True when something was stored.
bool StoreLanguageChoice(platform::SettingsStore& store, int previous, int chosen);
// The same for the Model Selection command and "MachineType".
bool StoreMachineTypeChoice(platform::SettingsStore& store, int previous, int chosen);
// The stored language and machine type, with their defaults.
int ReadStoredLanguage(const platform::SettingsStore& store);
int ReadStoredMachineType(const platform::SettingsStore& store);
