// The preview library's two exports. They run inside the program's own wxWidgets application
// (the library makes none of its own) and never let an exception out.
#include <type_traits>

#include <wx/app.h>

#include "DLL/Peekwell/PathBuffer.h"
#include "DLL/Peekwell/PeekwellApp.h"
#include "DLL/Peekwell/PeekwellExports.h"
#include "DLL/Peekwell/wx/PeekwellDialog.h"
#include "DLL/Peekwell/wx/PeekwellMessages.h"

// Keeps the two functions visible to the loading program even when the library is built with
// hidden symbols.
#define PEEKWELL_EXPORT __attribute__((visibility("default")))

namespace {

// A null text counts as empty; constructing a string from a null pointer would be undefined.
std::u16string TextOf(const char16_t* text) {
    return text != nullptr ? std::u16string(text) : std::u16string();
}

} // namespace

// Returns 1 when the language was changed and 0 when it was not, an exception included.
extern "C" PEEKWELL_EXPORT int ChangeLanguage(int languageId) {
    try {
        return CPeekwellApp::Get().ChangeLanguage(languageId) ? 1 : 0;
    } catch (...) {
        return 0;
    }
}

extern "C" PEEKWELL_EXPORT int PeekwellDialog(int openDialog, int metric, int mode, char16_t* pathBuffer,
                                              std::uint32_t pathBufferBytes, const char16_t* title,
                                              const char16_t* defaultExtension, const char16_t* fileName,
                                              std::uint32_t flags, const char16_t* filter, wxWindow* parent) {
    try {
        // No dialog can run without the application object. The buffer is emptied so that the
        // start folder it came with is not taken for a chosen path.
        if (wxTheApp == nullptr) {
            EmptyPathBuffer(pathBuffer, pathBufferBytes);
            return kPeekwellCancel;
        }
        CPeekwellDialog::Arguments arguments;
        arguments.open = openDialog != 0;
        arguments.metric = metric;
        arguments.mode = mode;
        // The buffer brings the start folder in and carries the result out, so it is read before
        // anything writes to it.
        arguments.startFolder = ReadPathBuffer(pathBuffer, pathBufferBytes);
        arguments.title = TextOf(title);
        arguments.defaultExtension = TextOf(defaultExtension);
        arguments.fileName = TextOf(fileName);
        // A save always asks before it replaces a file.
        arguments.flags = flags | kPeekwellOverwritePrompt;
        arguments.filter = TextOf(filter);
        // Declared before the dialog and so destroyed after it, which keeps it alive for the
        // dialog's whole life. Its owner can be set only once the dialog exists.
        CPeekwellMessages messages;
        CPeekwellDialog dialog(parent, arguments);
        messages.SetOwner(&dialog);
        if (dialog.ShowModal() != wxID_OK) {
            EmptyPathBuffer(pathBuffer, pathBufferBytes);
            return kPeekwellCancel;
        }
        // Confirming the dialog is not enough: without a buffer, or when the result cannot be
        // written to it, the caller still gets the cancel code.
        if (pathBuffer == nullptr || !WritePathBuffer(pathBuffer, pathBufferBytes, dialog.ResultText())) {
            return kPeekwellCancel;
        }
        return kPeekwellOk;
    } catch (...) {
        EmptyPathBuffer(pathBuffer, pathBufferBytes);
        return kPeekwellCancel;
    }
}

// The exports' types must stay those the program binds.
static_assert(std::is_same_v<decltype(ChangeLanguage), PeekwellChangeLanguageFn>);
// Names with C linkage carry no parameter types, so a mismatch would pass the linker and show up
// only when the call is made.
static_assert(std::is_same_v<decltype(PeekwellDialog), PeekwellDialogFn>);
