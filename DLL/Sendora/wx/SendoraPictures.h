#pragma once

#include <wx/bitmap.h>
#include <wx/bmpbndl.h>

class CRasterCanvas;

// The pictures of the folder lists: a strip of sixteen (the places, drives, folders and file
// types, indexes as NameRules.h names them) at 16 and at 48 pixels, drawn on white from our
// own drawings; and the check boxes.
wxBitmap StripPicture(int index, int side);
wxBitmap CheckBoxBitmap(bool ticked);
// A raster picture of the core as a bitmap.
wxBitmap ToBitmap(const CRasterCanvas& picture);

// The 48-pixel picture of a file type (a strip index) on white in a one-pixel black frame,
// with an empty (0) or ticked (1) check box over its bottom-right corner, or none (-1).
wxBitmap FramedTypePicture(int typePicture, int checkBox);

// The pictures of the dialogs' buttons and marks. Standard actions come from the desktop's
// theme; the others are our drawings.
enum class DialogPicture {
    NewFolder,     // "New"
    Open,          // "Open"
    Up,            // "Up"
    IconView,      // "Stlye" while the list shows its report
    ReportView,    // "Stlye" while the list shows icons
    Delete,        // "Delete"
    Write,         // ">>"
    Receive,       // "<<"
    Pc,            // the PC beside the File Manager's left list
    ModeDrives,    // the mode picture: removable drives only
    ModeMachine,   // the machine only
    ModeBoth,      // the machine and the drives
    TickedBox,     // beside the counters
};
wxBitmapBundle DialogPictureBundle(DialogPicture picture, int side = 32);
// The mode picture of a dialog: removable drives, the machine, or both.
wxBitmapBundle ModePictureBundle(int mode);
