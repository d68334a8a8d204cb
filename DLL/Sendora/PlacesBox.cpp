/*
 * Cuts paths into parent folders and level names for the places box. FolderChain climbs with
 * ParentFolderOf, collecting names deepest first, and reverses them at the end.
 */
#include "DLL/Sendora/PlacesBox.h"

#include <algorithm>

#include "DLL/Sendora/DrivePaths.h"
#include "DLL/Sendora/FileRoutines.h"

std::u16string ParentFolderOf(std::u16string_view path) {
    const char16_t sep = (!path.empty() && path.front() == u'\\') || IsDrivePath(path) ? u'\\' : u'/';
    const std::size_t last = path.rfind(sep);
    if (last == std::u16string_view::npos) {
        return {};
    }
    if (last == 0) {
        return std::u16string(1, sep);
    }
    std::u16string parent(path.substr(0, last));
    // Cutting "E:\EMB" leaves "E:", so the backslash is put back. "E:\" therefore gives itself.
    if (parent.size() == 2 && IsDrivePath(parent)) {
        parent.push_back(u'\\');
    }
    return parent;
}

std::vector<std::u16string> FolderChain(std::u16string_view path, int count) {
    std::vector<std::u16string> chain;
    std::u16string at(path);
    for (int i = 0; i < count && !at.empty(); ++i) {
        chain.push_back(GetPathDisplayName(at));
        const std::u16string parent = ParentFolderOf(at);
        // A root is its own parent; stopping here keeps it from being listed again when count
        // exceeds the levels.
        if (parent == at) {
            break;
        }
        at = parent;
    }
    std::reverse(chain.begin(), chain.end());
    return chain;
}
