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
    ExitInstance();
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
    std::vector<std::string_view> templates;
    const platform::DynamicLibrary* module = m_texts.LanguageModule();
    auto* get = module ? module->Function<SendoraTemplatesFn>(kSendoraTemplatesExport) : nullptr;
    std::size_t count = 0;
    const char* const* texts = get ? get(&count) : nullptr;
    for (std::size_t i = 0; texts && i < count; ++i) {
        if (texts[i]) {
            templates.emplace_back(texts[i]);
        }
    }
    return templates;
}

void CSendoraApp::ExitInstance() {
    m_texts.UnloadLanguageModule();
    m_language = kEnglish;
}

platform::CodePage CSendoraApp::CodePage() const {
    return m_language == kJapanese ? platform::CodePage::Cp932 : platform::CodePage::Cp1252;
}
