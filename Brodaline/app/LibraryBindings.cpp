/*
 * Loads two libraries on first demand and keeps their function pointers beside the module that
 * owns the code. Each public bind method makes one attempt through the shared template and
 * afterwards only reports whether the module is held.
 */
#include "Brodaline/app/LibraryBindings.h"

namespace {

// Binds every export or none: a library without one of them is released again.
template <typename Library, typename Second>
bool Bind(Library& library, const std::filesystem::path& folder, std::string_view name, const char* secondExport,
          Second*& second, int languageId) {
    auto module = platform::DynamicLibrary::OpenByName(folder, name);
    if (!module) {
        return false;
    }
    ChangeLanguageFn* changeLanguage = nullptr;
    Second* other = nullptr;
    if (!module->Bind("ChangeLanguage", changeLanguage) || !module->Bind(secondExport, other)) {
        return false;
    }
    // Nothing is stored until both exports are found, so IsBound also means that both pointers are
    // set.
    library.module = std::move(module);
    library.changeLanguage = changeLanguage;
    second = other;
    library.changeLanguage(languageId);
    return true;
}

} // namespace

bool CLibraryBindings::BindTransferLibrary(const std::filesystem::path& folder, int languageId) {
    if (!m_transferTried) {
        // Set before the attempt, so a failure is remembered as well.
        m_transferTried = true;
        Bind(m_transfer, folder, kTransferLibraryName, "WriteSendDialog", m_transfer.writeSendDialog, languageId);
    }
    return m_transfer.IsBound();
}

bool CLibraryBindings::BindPreviewLibrary(const std::filesystem::path& folder, int languageId) {
    if (!m_previewTried) {
        m_previewTried = true;
        Bind(m_preview, folder, kPreviewLibraryName, "PeekwellDialog", m_preview.peekwellDialog, languageId);
    }
    return m_preview.IsBound();
}

void CLibraryBindings::Release() {
    // The tried flags stay set, so binding after a release returns false rather than loading
    // again.
    m_transfer = CTransferLibrary{};
    m_preview = CPreviewLibrary{};
}
