#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "DLL/Sendora/FolderListHost.h"
#include "DLL/Sendora/FolderListModel.h"
#include "platform/MessageService.h"

// What a folder list does in a folder of the PC or of a removable drive: listing it,
// renaming, deleting and creating entries, and writing files into it. Paths are the
// library's own (DrivePaths.h); failures are told through the current message service
// with the system's text and the caption "Error".

// Lists a folder at a depth: folders while foldersListed (else a folder counts as a file
// name), and the files of the list kind whose picture the host could make. False, with the
// list as it was, when the folder cannot be read.
bool FillFromDiskFolder(CFolderListModel& list, IFolderListHost& host, const std::u16string& folder, int depth,
                        bool foldersListed, bool checkable);

// The end of a label edit.
enum class EditEnd {
    Unchanged,  // nothing was renamed
    Renamed,    // the row carries its new name
    Reopen,     // the name was refused: the edit opens again
};
// Renames a row after its label was edited to `typed`: a file keeps its extension and takes
// its companion along, a folder loses trailing dots; an entry is never replaced.
EditEnd RenameOnDisk(CFolderListModel& list, int index, std::u16string_view typed);

// Asks, then deletes the checked files of the current folder (their companions too when
// asked). A file that cannot be deleted is told and stays checked. False when nothing was
// checked or the user said no.
bool DeleteCheckedOnDisk(CFolderListModel& list, bool companions);
// Asks "Are you sure you want to delete the selected file(s)/folder(s)?"; true for Yes.
bool AskDeleteSelected();
// Deletes a row (asked before): a file (with its companion when asked and there is one), or
// a folder with everything in it. Links are deleted as links, never followed. A failure is
// told. False when there was nothing to delete.
bool DeleteRowOnDisk(CFolderListModel& list, int index, bool companions);

// Creates "New Folder" (or "New Folder (2)", ...) in the current folder and adds its row;
// the row's index, or -1 when no folder was made.
int NewFolderOnDisk(CFolderListModel& list);
// Creates one folder; a failure is told. True when created.
bool CreateFolderTold(const std::u16string& path);

// The name of the entry of a folder that equals `name` without regard to case.
std::optional<std::u16string> ExistingEntryName(const std::u16string& folder, std::u16string_view name);

// Writes bytes into a file through a temporary file renamed over it when complete, so that
// a file already there stays whole until then. A read-only file is not replaced: EACCES, as
// the system refuses to open it for writing. 0 or the system's error code.
int WriteFileReplacing(const std::u16string& path, std::span<const std::uint8_t> bytes);
// Copies a file over another the same way (never over a read-only one); the copy is writable. 0, or the error code and
// whether reading the source failed.
struct CopyFailure {
    int error = 0;
    bool atSource = false;
};
CopyFailure CopyFileReplacing(const std::u16string& from, const std::u16string& to);

// Shows the system's text for an error, followed by `after` on a line of its own when given.
void ShowSystemError(int error, std::u16string_view after = {},
                     platform::MessageIcon icon = platform::MessageIcon::Information);
