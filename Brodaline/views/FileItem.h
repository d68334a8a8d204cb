#pragma once

#include <string>

#include "Brodaline/views/FolderEntry.h"

// One file or folder of the folder a browser list shows.
class CFileItem {
public:
    virtual ~CFileItem() = default;

    int kind = FILE_KIND_FILE;  // FILE_KIND_FILE or FILE_KIND_FOLDER
    int hoopCode = 0;           // the design browser's group
    int imageIndex = 0;         // the picture shown for the item
    std::u16string name;        // file name with its extension, or folder name
};
