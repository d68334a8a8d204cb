/*
 * Holds the one application object and switches its texts between the built-in English and the
 * Japanese module.
 */
#include "DLL/Peekwell/PeekwellApp.h"

#include "DLL/Peekwell/PeekwellTexts.h"
#include "DLL/Sendora/ModuleFolder.h"

namespace {

constexpr const char* kJapaneseModule = "Peekwell_Lang_JPN";

} // namespace

CPeekwellApp& CPeekwellApp::Get() {
    static CPeekwellApp app;
    return app;
}

// The address of a function in this library tells which module's folder is wanted.
CPeekwellApp::CPeekwellApp()
    : m_texts(PeekwellEnglishTexts()),
      m_moduleFolder(ModuleFolderOf(reinterpret_cast<const void*>(&CPeekwellApp::Get))) {}

bool CPeekwellApp::ChangeLanguage(int languageId) {
    // Unloading comes first, so a refused or failed change ends in English.
    ExitInstance();
    if (languageId == kEnglish) {
        return true;
    }
    if (languageId != kJapanese || m_moduleFolder.empty() ||
        !m_texts.LoadLanguageModule(m_moduleFolder, kJapaneseModule)) {
        return false;
    }
    m_language = kJapanese;
    return true;
}

void CPeekwellApp::ExitInstance() {
    m_texts.UnloadLanguageModule();
    m_language = kEnglish;
}
