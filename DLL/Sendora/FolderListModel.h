#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "DLL/Sendora/FileRoutines.h"

// What a row of a folder list stands for.
enum class ItemKind : std::uint8_t { File, Folder, Place, Drive };

// What a click on a row of a folder list does to its dialog's buttons: they are updated
// (which disables "Open"), the list's "Open" alone is enabled (a place, drive or folder was
// chosen), or nothing changes.
enum class ClickEffect { UpdateButtons, EnableOpen, None };

// One row of a folder list: its text, its picture and what it stands for (told by the row
// itself, never by its picture). Pictures 0-15 are the fixed strip (places, drives, folders,
// type pictures); from 16 on they come in pairs, the even one the unchecked and the odd one
// the checked picture of the same file.
struct FolderListItem {
    std::u16string text;
    int image = 0;
    ItemKind kind = ItemKind::File;
    bool operator==(const FolderListItem&) const = default;
};

constexpr int FIRST_FILE_IMAGE = 11;
constexpr int FIRST_CHECKABLE_IMAGE = 16;

inline bool IsCheckableImage(int image) {
    return image >= FIRST_CHECKABLE_IMAGE;
}
inline bool IsCheckedImage(int image) {
    return image >= FIRST_CHECKABLE_IMAGE && image % 2 == 1;
}

// The order of a folder list: when two pictures differ and one of them is 11 or less, the
// smaller picture first (places, drives and folders ahead of files); otherwise the names
// upper-cased and compared code unit by code unit.
bool ListItemBefore(const FolderListItem& a, const FolderListItem& b);

// What a fill lists: folders and files, files only, or folders only.
enum FolderListingMode { LISTING_ALL = 0, LISTING_FILES = 1, LISTING_FOLDERS = 2 };

struct FolderEntry {
    std::u16string name;
    bool isFolder = false;
};
// The entries of a PC or drive folder in the order the system gives them, without "." and
// "..", hidden entries (a name starting with a dot) and anything that is neither a folder nor
// a regular file; on a drive a symbolic link is left out too, and the folder itself is
// reached without following one. Each name keeps its bytes (EntryNames.h). nullopt when the
// folder cannot be read.
std::optional<std::vector<FolderEntry>> ReadFolderEntries(std::u16string_view folder);

// What a fill does with one entry: list it as a folder, make a picture of it as a file of
// the list kind, or leave it out.
enum class FillAction { Folder, File, Skip };
FillAction FillActionOf(const FolderEntry& entry, int listingMode, int listKind);

// The rows of a fill in the order of the entries: folders (only while foldersListed; else
// a folder counts as a file name) and the files the list kind shows whose picture could be
// made (picture(name) -1 leaves a file out).
std::vector<FolderListItem> ListFolderRows(const std::vector<FolderEntry>& entries, int listingMode, int listKind,
                                           bool foldersListed,
                                           const std::function<int(const std::u16string& name)>& picture);

// The rename of a list item after its label was edited.
struct RenamePlan {
    bool unchanged = false;  // the typed name equals the old one: nothing happens
    int messageId = 0;       // the name check refused the typed name
    std::u16string newName;  // the name to rename to
};
RenamePlan PlanRename(std::u16string_view oldName, std::u16string_view typed, bool isFile);

// The rows of a folder list, their check marks and its location: the display-free part of
// the folder list control.
class CFolderListModel {
public:
    // -1 when nothing is selected, 1 when the selected item is a file, else 0.
    int IsSelectedFile(int selected) const;
    // True for a file row whose picture carries a check mark.
    bool IsCheckedFile(int index) const;
    // Toggles the check mark of the selected file; false for anything else.
    bool ToggleCheck(int selected);
    void CheckAll();
    void UncheckAll();
    void Sort();
    // Clears the check mark of an item (a checked file only).
    void Uncheck(int index);

    // Deletes every checked file of the current folder with deleteFile (true when deleted;
    // it reports its own failures) and takes the deleted rows out.
    void DeleteChecked(const std::function<bool(const std::u16string& name)>& deleteFile);

    int listKind = 0;
    int checkedCount = 0;
    FolderLocation location;
    std::vector<FolderListItem> items;
};
