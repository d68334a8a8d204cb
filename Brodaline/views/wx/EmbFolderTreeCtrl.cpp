/*
 * Creates the folder tree, gives it its pictures and then fills in the root items. GetImageIndex
 * turns an item's kind into a position in the picture list, so its numbers must agree with the
 * order in which MakeTreeImages returns the pictures.
 */
#include "Brodaline/views/wx/EmbFolderTreeCtrl.h"

#include <wx/imaglist.h>

#include "Brodaline/views/wx/BrowserPictures.h"

bool CEmbFolderTreeCtrl::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size) {
    if (!CFolderTreeCtrl::Create(parent, id, pos, size)) {
        return false;
    }
    auto* images = new wxImageList(16, 16, true);
    for (const wxBitmap& image : browserpictures::MakeTreeImages()) {
        if (!image.IsOk()) {
            // The tree takes ownership only at AssignImageList, so this early return has to free
            // the list itself.
            delete images;
            return false;
        }
        images->Add(image);
    }
    AssignImageList(images);
    FillRoots();
    return true;
}

int CEmbFolderTreeCtrl::GetImageIndex(int kind) const {
    switch (kind) {
    case 0:
    case 10:
        return 3;
    case 1:
        return 0;
    case 2:
        return 9;
    case 3:
    case 4:
    case 9:
        return 2;
    case 5:
    case 6:
        return 13;
    case 7:
        return 1;
    case 8:
        return 14;
    case 11:
        return 6;
    case 12:
        return 7;
    case 13:
        return 8;
    case 14:
    case 15:
    case 16:
        // Three kinds in a row map to three pictures in a row: 14 to 10, 15 to 11 and 16 to 12.
        return kind - 4;
    default:
        return -1;
    }
}
