#pragma once

#include <string>

// The folder tree as a browser list sees it: every folder change of the list is told to the
// tree, which selects the matching item without feeding the change back.
class IFolderTreeLink {
public:
    virtual ~IFolderTreeLink() = default;

    // Selects the tree item of a list position; false when the tree has no such item.
    virtual bool SyncToPath(int kind, const std::u16string& path, int depth) = 0;
    // The list goes away or links another tree: forget it.
    virtual void ForgetFileList() = 0;
};
