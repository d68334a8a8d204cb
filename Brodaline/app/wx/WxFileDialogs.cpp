/*
 * Asks the user for a file to open or a place to save, using modal wxWidgets dialogs. Both methods
 * start in the default dialog folder, turn the program's filter text into a wx wildcard and
 * convert the chosen path back from wx text. A dismissed dialog gives nullopt, so callers can tell
 * it from a choice.
 */
#include "Brodaline/app/wx/WxFileDialogs.h"

#include <wx/filedlg.h>
#include <wx/window.h>

#include "platform/Paths.h"
#include "platform/wx/WxText.h"

namespace {

wxString StartFolder() {
    return platform::ToWx(platform::PathToUtf16(DefaultDialogFolder()));
}

} // namespace

// Drops the closing bars and the blanks after semicolons: "A|*.a; *.b||" becomes "A|*.a;*.b". The
// replacement runs over the whole text, so descriptions lose those blanks too.
wxString WildcardFromFilter(std::u16string_view filter) {
    wxString text = platform::ToWx(filter);
    while (text.EndsWith("|")) {
        text.RemoveLast();
    }
    text.Replace("; ", ";");
    return text;
}

std::optional<std::filesystem::path> CWxFileDialogs::OpenFile(std::u16string_view filter, wxWindow* parent) {
    wxFileDialog dialog(parent, wxFileSelectorPromptStr, StartFolder(), wxString(), WildcardFromFilter(filter),
                        wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    if (dialog.ShowModal() != wxID_OK) {
        return std::nullopt;
    }
    return platform::PathFromUtf16(platform::FromWx(dialog.GetPath()));
}

std::optional<IFileDialogs::SaveChoice> CWxFileDialogs::SaveFile(std::u16string_view initialName,
                                                                 std::u16string_view filter,
                                                                 std::u16string_view) {
    wxFileDialog dialog(nullptr, wxFileSelectorPromptStr, StartFolder(), platform::ToWx(initialName),
                        WildcardFromFilter(filter), wxFD_SAVE);
    if (dialog.ShowModal() != wxID_OK) {
        return std::nullopt;
    }
    // The filter index counts from zero, in the order of the filter's pairs.
    return SaveChoice{platform::PathFromUtf16(platform::FromWx(dialog.GetPath())), dialog.GetFilterIndex()};
}
