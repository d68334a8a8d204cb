/*
 * Turns folder contents into list rows and keeps their pictures, check marks and order, with no
 * display code. A fill goes from ReadFolderEntries to ListFolderRows, which asks FillActionOf
 * about each entry. A check mark has no field of its own: a checked file shows the odd picture
 * that follows its even one. The model's checkedCount therefore has to change together with the
 * picture, and a checked row must be unchecked before it is removed.
 */
#include "DLL/Sendora/FolderListModel.h"

#include <algorithm>
#include <filesystem>
#include <sys/stat.h>

#include "DLL/Sendora/DrivePaths.h"
#include "DLL/Sendora/EntryNames.h"
#include "DLL/Sendora/NameRules.h"
#include "platform/Paths.h"
#include "platform/TextCodec.h"

namespace {

bool NameBefore(std::u16string_view a, std::u16string_view b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [](char16_t x, char16_t y) { return platform::UpperCase(x) < platform::UpperCase(y); });
}

} // namespace

bool ListItemBefore(const FolderListItem& a, const FolderListItem& b) {
    // Pictures 18 and 20 both lie above 11, so those files are ordered by name and checking one
    // (18 to 19) does not move it; picture 4 against 18 puts 4 first.
    if (a.image != b.image && std::min(a.image, b.image) <= FIRST_FILE_IMAGE) {
        return a.image < b.image;
    }
    return NameBefore(a.text, b.text);
}

std::optional<std::vector<FolderEntry>> ReadFolderEntries(std::u16string_view folder) {
    // An empty path leaves the descriptor unopened, so it ends as nullopt just like a folder that
    // cannot be read.
    const platform::CFolderFd at = folder.empty() ? platform::CFolderFd() : OpenLibraryFolder(folder);
    const auto names = at ? at.Names() : std::nullopt;
    if (!names) {
        return std::nullopt;
    }
    // On a drive a symbolic link is left out: nothing a list shows lies outside the drive.
    // The PC's own links lead where their owner made them lead.
    const bool followLinks = !IsDrivePath(folder);
    std::vector<FolderEntry> entries;
    for (const std::string& name : *names) {
        if (name.front() == '.') {
            continue;
        }
        unsigned type = at.TypeOf(name);
        struct stat st {};
        // Flag 0 follows the link, so it is listed as whatever it points to. A link whose target
        // is gone keeps the link type and is left out below.
        if (type == S_IFLNK && followLinks && fstatat(at.Get(), name.c_str(), &st, 0) == 0) {
            type = st.st_mode & S_IFMT;
        }
        if (platform::IsFolderType(type) || platform::IsFileType(type)) {
            entries.push_back({EntryNameText(name), platform::IsFolderType(type)});
        }
    }
    return entries;
}

FillAction FillActionOf(const FolderEntry& entry, int listingMode, int listKind) {
    // In LISTING_FILES mode a folder drops through to the file test, where its name decides.
    if (entry.isFolder && listingMode != LISTING_FILES) {
        return FillAction::Folder;
    }
    return listingMode != LISTING_FOLDERS && IsListedFile(listKind, entry.name) ? FillAction::File : FillAction::Skip;
}

std::vector<FolderListItem> ListFolderRows(const std::vector<FolderEntry>& entries, int listingMode, int listKind,
                                           bool foldersListed,
                                           const std::function<int(const std::u16string& name)>& picture) {
    std::vector<FolderListItem> rows;
    for (const FolderEntry& entry : entries) {
        FolderEntry seen = entry;
        // Clearing the flag on a copy is what makes FillActionOf treat the folder as a file name
        // once folders are no longer listed.
        seen.isFolder = entry.isFolder && foldersListed;
        switch (FillActionOf(seen, listingMode, listKind)) {
        case FillAction::Folder: rows.push_back({entry.name, PICTURE_FOLDER, ItemKind::Folder}); break;
        case FillAction::File:
            // The picture is requested only for a file that will be listed, so skipped entries
            // cost no picture.
            if (const int image = picture(entry.name); image >= 0) {
                rows.push_back({entry.name, image, ItemKind::File});
            }
            break;
        case FillAction::Skip: break;
        }
    }
    return rows;
}

RenamePlan PlanRename(std::u16string_view oldName, std::u16string_view typed, bool isFile) {
    RenamePlan plan;
    const std::u16string name = TrimBlanks(typed);
    // The shown form of a name may differ from the kept one, so ending the edit with either form
    // counts as no change.
    if (name == oldName || name == ShownEntryName(oldName)) {
        plan.unchanged = true;
        return plan;
    }
    plan.messageId = CheckFileName(name);
    // Zero means the name was accepted; after a refusal newName stays empty and must not be used.
    if (plan.messageId == 0) {
        plan.newName = isFile ? RenamedFileName(name, oldName) : RenamedFolderName(name);
    }
    return plan;
}

int CFolderListModel::IsSelectedFile(int selected) const {
    if (selected < 0 || selected >= static_cast<int>(items.size())) {
        return -1;
    }
    return items[selected].kind == ItemKind::File ? 1 : 0;
}

// Accepts an index outside the list and answers false, which Uncheck relies on for its own range
// check.
bool CFolderListModel::IsCheckedFile(int index) const {
    return index >= 0 && index < static_cast<int>(items.size()) && items[index].kind == ItemKind::File &&
           IsCheckedImage(items[index].image);
}

bool CFolderListModel::ToggleCheck(int selected) {
    if (selected < 0 || selected >= static_cast<int>(items.size()) || items[selected].kind != ItemKind::File ||
        !IsCheckableImage(items[selected].image)) {
        return false;
    }
    // The reference steps within the file's picture pair: 16 becomes 17 when checked and returns
    // to 16 when unchecked.
    int& image = items[selected].image;
    if (IsCheckedImage(image)) {
        --image;
        --checkedCount;
    } else {
        ++image;
        ++checkedCount;
    }
    return true;
}

void CFolderListModel::CheckAll() {
    for (FolderListItem& item : items) {
        // A row already checked must be skipped: another step would take 17 to 18, the picture of
        // the next file, and count the row twice.
        if (item.kind == ItemKind::File && IsCheckableImage(item.image) && !IsCheckedImage(item.image)) {
            ++item.image;
            ++checkedCount;
        }
    }
}

void CFolderListModel::UncheckAll() {
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        Uncheck(i);
    }
}

void CFolderListModel::Uncheck(int index) {
    if (IsCheckedFile(index)) {
        --items[index].image;
        --checkedCount;
    }
}

void CFolderListModel::Sort() {
    std::stable_sort(items.begin(), items.end(), ListItemBefore);
}

void CFolderListModel::DeleteChecked(const std::function<bool(const std::u16string& name)>& deleteFile) {
    std::vector<int> deleted;
    int seen = 0;
    // The search ends once checkedCount checked rows were met. The count holds still meanwhile,
    // because unchecking waits for the second loop.
    for (int i = 0; i < static_cast<int>(items.size()) && seen < checkedCount; ++i) {
        if (!IsCheckedFile(i)) {
            continue;
        }
        ++seen;
        if (deleteFile(items[i].text)) {
            deleted.push_back(i);
        }
    }
    // Going backwards keeps the remaining indices valid: for rows 1 and 3, row 3 goes first and
    // row 1 has not moved. Files that could not be deleted stay, still checked.
    for (auto it = deleted.rbegin(); it != deleted.rend(); ++it) {
        Uncheck(*it);
        items.erase(items.begin() + *it);
    }
    Sort();
}
