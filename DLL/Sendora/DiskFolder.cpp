/*
 * Carries out a folder list's work on the disk and keeps the list in step with it: filling,
 * renaming, deleting, creating, and writing files whole. The list operations join a row's name to
 * the list's current folder, act on the disk first and change rows only after that succeeded.
 * Low-level steps give back 0 or an errno value, which the list operations turn into a message;
 * the two file writers show nothing and leave telling to their caller.
 */
#include "DLL/Sendora/DiskFolder.h"

#include <cerrno>
#include <sys/stat.h>

#include "DLL/Sendora/DrivePaths.h"
#include "DLL/Sendora/EntryNames.h"
#include "DLL/Sendora/FileRoutines.h"
#include "DLL/Sendora/NameRules.h"
#include "DLL/Sendora/PlacesBox.h"
#include "DLL/Sendora/SendoraTexts.h"
#include "DLL/Sendora/TransferTypes.h"
#include "platform/FileIO.h"
#include "platform/Paths.h"
#include "platform/TextCodec.h"

namespace {

// An entry of a folder (a link counts, as itself).
bool Exists(const std::u16string& path) {
    // Only the parent folder is opened and the entry is looked up by name in it; a parent that
    // cannot be opened counts as no entry.
    std::string name;
    const platform::CFolderFd folder = OpenEntryFolder(path, name);
    return folder && folder.TypeOf(name) != 0;
}

} // namespace

// The error's text is shown first, and a non-empty `after` goes through ShownEntryName before it
// is put on the second line.
void ShowSystemError(int error, std::u16string_view after, platform::MessageIcon icon) {
    std::u16string text = SystemErrorText(error);
    if (!after.empty()) {
        text += u"\n";
        text += ShownEntryName(after);
    }
    ShowSendoraMessageText(text, IDS_CAPTION_ERROR, icon);
}

bool FillFromDiskFolder(CFolderListModel& list, IFolderListHost& host, const std::u16string& folder, int depth,
                        bool foldersListed, bool checkable) {
    const auto entries = ReadFolderEntries(folder);
    if (!entries) {
        return false;
    }
    // The order matters: the folder was read before anything in the list changed, the checks go
    // while their rows still exist, and the host's old pictures are dropped before the rows below
    // ask it for new ones.
    list.UncheckAll();
    list.items.clear();
    host.DropFilePictures();
    list.location.currentFolder = folder;
    list.location.depth = depth;
    list.items = ListFolderRows(*entries, LISTING_ALL, list.listKind, foldersListed, [&](const std::u16string& name) {
        return host.FilePicture(JoinPath(folder, name), checkable);
    });
    list.Sort();
    return true;
}

EditEnd RenameOnDisk(CFolderListModel& list, int index, std::u16string_view typed) {
    if (index < 0 || index >= static_cast<int>(list.items.size())) {
        return EditEnd::Unchanged;
    }
    const std::u16string oldName = list.items[index].text;
    const bool isFile = list.items[index].kind == ItemKind::File;
    const RenamePlan plan = PlanRename(oldName, typed, isFile);
    if (plan.unchanged) {
        return EditEnd::Unchanged;
    }
    const std::u16string folder = list.location.currentFolder;
    // Tested before the plan's own message, so a row whose entry has meanwhile vanished is told as
    // ENOENT, not as a breach of a naming rule; a name that fails IsSafeEntryName is told as
    // EINVAL without a look at the disk.
    if (!IsSafeEntryName(oldName) || !Exists(JoinPath(folder, oldName))) {
        ShowSystemError(IsSafeEntryName(oldName) ? ENOENT : EINVAL);
        return EditEnd::Reopen;
    }
    if (plan.messageId != 0) {
        const std::u16string text = LoadSendoraString(plan.messageId);
        if (!text.empty()) {
            ShowSendoraMessageText(text, IDS_CAPTION_CONFIRM, platform::MessageIcon::Warning);
        }
        // The edit reopens even when the message text could not be loaded and nothing was shown.
        return EditEnd::Reopen;
    }
    if (const int error = RenameNoReplace(JoinPath(folder, oldName), JoinPath(folder, plan.newName))) {
        ShowSystemError(error);
        return EditEnd::Reopen;
    }
    // The companion follows only once the file itself has its new name. The result is ignored, so
    // a companion that cannot be renamed keeps its old name and the rename still counts as done.
    if (isFile) {
        const std::u16string oldCompanion = GetCompanionFileName(oldName);
        const std::u16string newCompanion = GetCompanionFileName(plan.newName);
        if (!oldCompanion.empty() && !newCompanion.empty()) {
            RenameNoReplace(JoinPath(folder, oldCompanion), JoinPath(folder, newCompanion));  // most have none
        }
    }
    // The list is not sorted again here, so the row keeps its index and the caller's `index` stays
    // valid.
    list.items[index].text = plan.newName;
    return EditEnd::Renamed;
}

bool AskDeleteSelected() {
    return ShowSendoraMessage(IDS_CONFIRM_DELETE, IDS_CAPTION_CONFIRM_DELETING, platform::MessageIcon::Question,
                              platform::MessageButtons::YesNo) == platform::MessageResult::Yes;
}

namespace {

// Deletes a file's companion when it has one on the disk; a companion that will not go is
// left behind without a word, as the file itself went.
void DeleteCompanion(FolderLocation& location, const std::u16string& name) {
    const std::u16string companion = GetCompanionFileName(name);
    if (!companion.empty() && Exists(JoinPath(location.currentFolder, companion))) {
        DeleteFileIn(location, companion);
    }
}

} // namespace

bool DeleteCheckedOnDisk(CFolderListModel& list, bool companions) {
    // The count is tested first, so no question appears when nothing is checked.
    if (list.checkedCount < 1 || !AskDeleteSelected()) {
        return false;
    }
    // The callback's answer tells the model whether the file went. The companion is tried only
    // after its file was deleted, and its outcome does not change that answer.
    list.DeleteChecked([&](const std::u16string& name) {
        if (!DeleteFileIn(list.location, name)) {
            ShowSystemError(list.location.lastError);
            return false;
        }
        if (companions) {
            DeleteCompanion(list.location, name);
        }
        return true;
    });
    return true;
}

bool DeleteRowOnDisk(CFolderListModel& list, int index, bool companions) {
    if (index < 0 || index >= static_cast<int>(list.items.size()) || list.location.currentFolder.empty() ||
        (list.items[index].kind != ItemKind::File && list.items[index].kind != ItemKind::Folder)) {
        return false;
    }
    const FolderListItem item = list.items[index];
    if (!DeletePath(list.location, item.text)) {
        ShowSystemError(list.location.lastError);
        // True here too: the result says that a deletion was tried, not that it worked. The row is
        // not removed in either case, so the caller has to bring the list up to date.
        return true;
    }
    if (companions && item.kind == ItemKind::File) {
        DeleteCompanion(list.location, item.text);
    }
    return true;
}

bool CreateFolderTold(const std::u16string& path) {
    if (const int error = CreateFolderAt(path)) {
        ShowSystemError(error);
        return false;
    }
    return true;
}

int NewFolderOnDisk(CFolderListModel& list) {
    if (list.location.currentFolder.empty()) {
        return -1;
    }
    const std::u16string name = MakeUniqueName(list.location, LoadSendoraString(IDS_NEW_FOLDER));
    if (name.empty() || !CreateFolderTold(JoinPath(list.location.currentFolder, name))) {
        return -1;
    }
    list.items.push_back({name, PICTURE_FOLDER, ItemKind::Folder});
    list.Sort();
    // Sorting may have moved the new row away from the end, so it is found again by its exact name
    // and kind.
    for (int i = 0; i < static_cast<int>(list.items.size()); ++i) {
        if (list.items[i].text == name && list.items[i].kind == ItemKind::Folder) {
            return i;
        }
    }
    return -1;
}

std::optional<std::u16string> ExistingEntryName(const std::u16string& folder, std::u16string_view name) {
    const auto names = OpenLibraryFolder(folder).Names();
    if (!names) {
        return std::nullopt;
    }
    std::optional<std::u16string> found;
    // An exact match wins at once. Otherwise the smallest match by code units is kept, so the
    // answer does not depend on the order in which the folder gives its names: for "emb" with
    // "Emb" and "EMB" present, the result is "EMB".
    for (const std::string& entry : *names) {
        std::u16string text = EntryNameText(entry);
        if (text == name) {
            return text;
        }
        if (platform::EqualsNoCase(text, name) && (!found || text < *found)) {
            found = std::move(text);
        }
    }
    return found;
}

int WriteFileReplacing(const std::u16string& path, std::span<const std::uint8_t> bytes) {
    std::string name;
    const platform::CFolderFd folder = OpenEntryFolder(path, name);
    if (!folder) {
        return errno != 0 ? errno : ENOENT;
    }
    if (platform::IsFolderType(folder.TypeOf(name))) {
        return EISDIR;
    }
    // Renaming over a file needs write permission on the folder, not on the file, so without this
    // test a read-only file would be replaced.
    if (IsReadOnlyFileAt(folder.Get(), name)) {
        return EACCES;
    }
    // Cleared so that a failure which sets no errno gives EIO instead of a code left by an earlier
    // call; a failure must not come back as 0.
    errno = 0;
    if (platform::WriteFileAtomicAt(folder.Get(), name, bytes)) {
        return 0;
    }
    return errno != 0 ? errno : EIO;
}

// The source is read completely into memory before the target is touched, so a failed read leaves
// the target as it was. TRANSFER_FILE_MAX_BYTES is passed as the limit on both ways of reading.
CopyFailure CopyFileReplacing(const std::u16string& from, const std::u16string& to) {
    errno = 0;
    std::optional<std::vector<std::uint8_t>> bytes;
    if (IsDrivePath(from)) {
        // Never through a link on a drive.
        std::string name;
        const platform::CFolderFd folder = OpenEntryFolder(from, name);
        bytes = folder ? platform::ReadWholeFileAt(folder.Get(), name, TRANSFER_FILE_MAX_BYTES) : std::nullopt;
    } else {
        bytes = platform::ReadWholeFile(SystemPathOf(from), TRANSFER_FILE_MAX_BYTES);
    }
    if (!bytes) {
        return {errno != 0 ? errno : EIO, true};
    }
    // Error 0 with atSource false is success; any other error from here concerns the target.
    return {WriteFileReplacing(to, *bytes), false};
}
