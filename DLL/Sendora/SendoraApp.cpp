/*
 * Holds the single application object that switches the interface language and, with it, the code
 * page for machine names. The address of Get() tells the constructor which folder the library was
 * loaded from.
 */
#include "DLL/Sendora/SendoraApp.h"

#include "DLL/Sendora/ModuleFolder.h"
#include "DLL/Sendora/SendoraTexts.h"

namespace {

constexpr const char* kJapaneseModule = "SendoraJ";

} // namespace

CSendoraApp& CSendoraApp::Get() {
    static CSendoraApp app;
    return app;
}

CSendoraApp::CSendoraApp()
    : m_texts(SendoraEnglishTexts()), m_moduleFolder(ModuleFolderOf(reinterpret_cast<const void*>(&CSendoraApp::Get))) {}

bool CSendoraApp::ChangeLanguage(int languageId) {
    // Unloading first means that a failed change leaves English in force, not the former language.
    ExitInstance();
    // Counted for failed changes too, since the unload may already have altered the texts and
    // templates.
    ++m_languageChanges;
    if (languageId == kEnglish) {
        return true;
    }
    if (languageId != kJapanese || m_moduleFolder.empty()) {
        return false;
    }
    if (!m_texts.LoadLanguageModule(m_moduleFolder, kJapaneseModule)) {
        return false;
    }
    m_language = kJapanese;
    return true;
}

std::vector<std::string_view> CSendoraApp::LanguageTemplates() const {
    const platform::DynamicLibrary* module = m_texts.LanguageModule();
    // Without a language module the list is empty, which stands for the built-in English set.
    return module ? module->ExportedTexts(kSendoraTemplatesExport) : std::vector<std::string_view>();
}

void CSendoraApp::ExitInstance() {
    m_texts.UnloadLanguageModule();
    m_language = kEnglish;
}

platform::CodePage CSendoraApp::CodePage() const {
    return m_language == kJapanese ? platform::CodePage::Cp932 : platform::CodePage::Cp1252;
}
