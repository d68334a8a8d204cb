/*
 * Asks the user for a file to open, through the preview library's dialog when that function is
 * available and otherwise through the registered IFileDialogs. Both ways need a current
 * application with a main frame, and the caller's path changes only when a file was chosen.
 */
#include "Brodaline/app/FileDialogs.h"

#include <algorithm>
#include <array>

#include "Brodaline/app/BrodalineAppBase.h"
#include "Brodaline/app/LibraryBindings.h"
#include "Brodaline/app/MainFrameInterface.h"
#include "platform/Paths.h"

namespace {

// Not owned: whoever registers it must keep it alive or register null before it goes.
IFileDialogs* g_dialogs = nullptr;

int ShowPreviewDialog(PeekwellDialogFn* dialog, std::u16string& path, int mode, std::u16string_view filter,
                      std::u16string_view title, wxWindow* parent) {
    std::array<char16_t, kPathCapacity> buffer{};
    // One element stays free for the terminator, so a longer starting path is cut.
    std::copy_n(path.begin(), std::min(path.size(), kPathCapacity - 1), buffer.begin());
    // A string view need not end in a null, but the dialog takes C strings; these copies last
    // through the call.
    const std::u16string titleText(title);
    const std::u16string filterText(filter);
    const int result = dialog(1, 1, mode, buffer.data(), static_cast<std::uint32_t>(sizeof(char16_t) * buffer.size()),
                              titleText.c_str(), nullptr, nullptr, kOpenDialogFlags, filterText.c_str(), parent);
    // Guarantees an end for the assign below, even if the dialog filled the whole buffer.
    buffer.back() = 0;
    if (result == kOpenDialogOk) {
        path.assign(buffer.data());
    }
    return result;
}

} // namespace

IFileDialogs* CurrentFileDialogs() {
    return g_dialogs;
}

void SetCurrentFileDialogs(IFileDialogs* dialogs) {
    g_dialogs = dialogs;
}

std::filesystem::path DefaultDialogFolder() {
    const CBrodalineAppBase* app = CBrodalineAppBase::Current();
    return app ? app->m_sampleFolder : std::filesystem::path();
}

int ShowOpenFileDialog(std::u16string& path, int mode, std::u16string_view filter, std::u16string_view title,
                       wxWindow* parent) {
    CBrodalineAppBase* app = CBrodalineAppBase::Current();
    if (app == nullptr || app->m_pMainFrame == nullptr) {
        return kOpenDialogCancel;
    }
    wxWindow* owner = parent ? parent : app->m_pMainFrame->MainWindow();
    if (PeekwellDialogFn* preview = app->m_libraries.Preview().peekwellDialog) {
        std::u16string start = path.empty() ? platform::PathToEntryText(DefaultDialogFolder()) : path;
        const int result = ShowPreviewDialog(preview, start, mode, filter, title, owner);
        if (result == kOpenDialogOk) {
            path = std::move(start);
        }
        return result;
    }
    if (g_dialogs == nullptr) {
        return kOpenDialogCancel;
    }
    // This way uses only the filter and the owner; mode, title and the starting path play no part.
    std::optional<std::filesystem::path> chosen = g_dialogs->OpenFile(filter, owner);
    if (!chosen) {
        return kOpenDialogCancel;
    }
    path = platform::PathToEntryText(*chosen);
    return kOpenDialogOk;
}
