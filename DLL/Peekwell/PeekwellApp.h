#pragma once

#include <filesystem>

#include "platform/ResourceTexts.h"

// The preview library's one application object: its string table and the language module in
// force. It lives as long as the library and runs inside the host's own application; nothing
// here touches a window.
class CPeekwellApp {
public:
    static constexpr int kEnglish = 1033;
    static constexpr int kJapanese = 1041;

    static CPeekwellApp& Get();

    // Removes an installed language module first; then 1033 keeps the built-in English texts
    // (true), 1041 installs the module "Peekwell_Lang_JPN" from the library's folder (true
    // when it loads), any other id is refused (false, English in force).
    bool ChangeLanguage(int languageId);
    // Removes an installed language module (the library's exit step).
    void ExitInstance();

    int Language() const { return m_language; }
    platform::ResourceTexts& Texts() { return m_texts; }

    // The folder the language module is loaded from: the library's own folder unless a test
    // sets another.
    const std::filesystem::path& ModuleFolder() const { return m_moduleFolder; }
    void SetModuleFolder(std::filesystem::path folder) { m_moduleFolder = std::move(folder); }

private:
    CPeekwellApp();

    platform::ResourceTexts m_texts;
    int m_language = kEnglish;
    std::filesystem::path m_moduleFolder;
};
