#pragma once

#include <string>

#include "Brodaline/views/FolderEntry.h"

// One entry that a browser list shows: its text, picture, group and record, whether it is
// selected, and the index of its file item (-1 for folders and root entries).
struct tagListRow {
    std::u16string text;
    int image = 0;
    int group = 0;
    tagFolderEntry entry;
    bool selected = false;
    int fileItem = -1;
};
