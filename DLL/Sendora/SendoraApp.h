#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "platform/ResourceTexts.h"
#include "platform/TextCodec.h"

// The transfer library's one application object: its string table, the language module in
// force and the code page its names are exchanged in. It lives as long as the library and
// runs inside the host's own application; nothing here touches a window.
// The export of a language module that hands out its dialog and menu templates.
using SendoraTemplatesFn = const char* const*(std::size_t* count);
inline constexpr const char* kSendoraTemplatesExport = "SendoraDialogTemplates";

class CSendoraApp {
public:
    static constexpr int kEnglish = 1033;
    static constexpr int kJapanese = 1041;

    static CSendoraApp& Get();

    // Puts a language in force: 1033 the built-in English texts, 1041 the Japanese module
    // "SendoraJ" from the library's folder. Any module installed before is removed first.
    // True when the language asked for is in force afterwards.
    bool ChangeLanguage(int languageId);
    // Removes an installed language module (the library's exit step).
    void ExitInstance();

    int Language() const { return m_language; }
    // The 8-bit code page of names sent to and listed by the machine: the one of the
    // interface language (CP932 for Japanese, CP1252 otherwise).
    platform::CodePage CodePage() const;
    platform::ResourceTexts& Texts() { return m_texts; }
    // The dialog and menu templates of the language module in force (XRC texts); none for
    // the built-in English set. The count of language changes tells when they changed.
    std::vector<std::string_view> LanguageTemplates() const;
    int LanguageChanges() const { return m_languageChanges; }

    // The folder the language module and the machine communication library are loaded
    // from: the library's own folder unless a test sets another.
    const std::filesystem::path& ModuleFolder() const { return m_moduleFolder; }
    void SetModuleFolder(std::filesystem::path folder) { m_moduleFolder = std::move(folder); }

private:
    CSendoraApp();
    // The library's exit step, when it is unloaded: an installed language module goes.
    ~CSendoraApp() { ExitInstance(); }

    platform::ResourceTexts m_texts;
    int m_language = kEnglish;
    int m_languageChanges = 0;
    std::filesystem::path m_moduleFolder;
};
