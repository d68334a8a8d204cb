/*
 * Compares what the folder tree shows with what is present and returns the difference, leaving the
 * tree itself to the caller. Both functions work only on their arguments and keep no state.
 */
#include "Brodaline/views/FolderTreeRules.h"

#include <algorithm>

namespace foldertree {

tagDrivePlan PlanDriveRefresh(const std::vector<tagFolderEntry>& children, const std::vector<tagDriveInfo>& drives) {
    tagDrivePlan plan;
    std::vector<char16_t> shown;
    auto find = [&](char16_t letter) {
        return std::find_if(drives.begin(), drives.end(), [&](const tagDriveInfo& d) { return d.letter == letter; });
    };
    for (std::size_t i = 0; i < children.size(); ++i) {
        const tagFolderEntry& child = children[i];
        if (!IsDriveKind(child.kind)) {
            continue;
        }
        const auto drive = find(child.drive);
        if (drive == drives.end()) {
            // Indices refer to the list before any deletion, so delete from the back: with 1 and 3
            // to go, removing 1 first would shift 3 to 2.
            plan.remove.push_back(static_cast<int>(i));
            continue;
        }
        // Noted even if the item is removed just below, so the same plan cannot insert that drive
        // again.
        shown.push_back(child.drive);
        if (child.kind != FILE_KIND_FIXED && !drive->ready) {
            plan.remove.push_back(static_cast<int>(i));
        }
    }
    std::vector<tagDriveInfo> sorted = drives;
    std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.letter < b.letter; });
    for (const tagDriveInfo& drive : sorted) {
        const int kind = ListedDriveKind(drive);
        if (kind != 0 && std::find(shown.begin(), shown.end(), drive.letter) == shown.end()) {
            // insert and insertTexts grow together; equal positions belong to the same drive.
            plan.insert.push_back({kind, drive.letter});
            plan.insertTexts.push_back(drive.displayName);
        }
    }
    return plan;
}

bool ChildrenMatchFolders(const std::vector<std::u16string>& children, const std::vector<std::u16string>& folders) {
    // Order is ignored. Equal counts and every child found mean equal sets only because names
    // within a folder are distinct.
    return children.size() == folders.size() &&
           std::all_of(children.begin(), children.end(), [&](const std::u16string& child) {
               return std::find(folders.begin(), folders.end(), child) != folders.end();
           });
}

} // namespace foldertree
