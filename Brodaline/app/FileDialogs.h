#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

class wxWindow;

// The system's file dialogs, as the program's display-free code asks for them. The program sets
// the implementation that shows real dialogs; tests set one that answers from a script. Filters
// are in the string table's form: pairs of display text and pattern separated by "|", ended by
// "||".
class IFileDialogs {
public:
    virtual ~IFileDialogs() = default;

    // The common open dialog; the chosen path, or nothing when cancelled.
    virtual std::optional<std::filesystem::path> OpenFile(std::u16string_view filter, wxWindow* parent) = 0;

    struct SaveChoice {
        std::filesystem::path path;
        int filterIndex = 0;  // which pair of the filter was chosen
    };
    // The common save dialog, starting with a file name, hiding the read-only box and asking
    // nothing itself when the file exists.
    virtual std::optional<SaveChoice> SaveFile(std::u16string_view initialName, std::u16string_view filter,
                                               std::u16string_view defaultExtension) = 0;
};

// The dialogs the program's routines use; null until the program or a test sets them (the
// routines then act as if the user cancelled).
IFileDialogs* CurrentFileDialogs();
void SetCurrentFileDialogs(IFileDialogs* dialogs);

// Where a file dialog without a folder of its own starts: the per-user sample folder (empty
// without the program).
std::filesystem::path DefaultDialogFolder();

// Results of ShowOpenFileDialog.
inline constexpr int kOpenDialogOk = 1;
inline constexpr int kOpenDialogCancel = 2;
inline constexpr std::size_t kPathCapacity = 260;  // characters, the terminator included

// Modes of ShowOpenFileDialog: what the preview library's dialog offers.
enum OpenDialogMode : int {
    OPEN_MODE_LAYOUT = 0,         // layout and design files (the document's Open)
    OPEN_MODE_PATTERN = 2,        // STX or template files
    OPEN_MODE_PATTERN_BUILTIN = 5 // STX files and the three built-in stitches
};

// The program's one open-file dialog. `path` holds the starting folder or file on entry and the
// chosen full path after kOpenDialogOk (whole: a path is never cut short); an empty `path` starts
// in DefaultDialogFolder(). Without a main window the
// result is kOpenDialogCancel at once with `path` untouched. With the preview library bound its
// dialog is shown (mode, path, title, filter, the owner or the main window) and its result is
// the result; otherwise the common open dialog is shown with the filter (the title and the
// starting folder are not used, and mode 5 acts as mode 2).
int ShowOpenFileDialog(std::u16string& path, int mode, std::u16string_view filter, std::u16string_view title,
                       wxWindow* parent);
