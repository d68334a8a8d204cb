#pragma once

#include <string>
#include <vector>

#include "Brodaline/views/FolderEntry.h"
#include "Brodaline/views/PlacesProvider.h"

// The folder tree's decisions that need no window.
namespace foldertree {

// How the drive items below "PC" change when the drives are read again: the children to
// delete (indices into `children`, ascending) and the drives to insert, in letter order.
struct tagDrivePlan {
    std::vector<int> remove;
    std::vector<tagFolderEntry> insert;
    std::vector<std::u16string> insertTexts;
};

// A fixed drive item stays while its letter is present; a removable or optical drive item
// also goes when the drive is no longer ready; Desktop, Documents and other items stay.
// Drives present without an item are inserted as far as they are listed (ListedDriveKind).
tagDrivePlan PlanDriveRefresh(const std::vector<tagFolderEntry>& children, const std::vector<tagDriveInfo>& drives);

// True when an item's children are exactly the folder's sub-folders (same count, every
// child among them), so the tree need not rebuild them.
bool ChildrenMatchFolders(const std::vector<std::u16string>& children, const std::vector<std::u16string>& folders);

} // namespace foldertree
