#pragma once

#include "Brodaline/views/ChosenFile.h"
#include "Brodaline/views/DesignSelectHost.h"

// What became of a design file chosen on the select screen.
enum class DesignChosenResult {
    Ignored,     // no document, or an incomplete record: nothing happens
    Refused,     // the document refused the file: its message was shown, the screen stays
    Added,       // the designs were added and the edit screen is shown again
};

// Adds the chosen file's designs to the layout: on success the edit screen comes back and
// one undo record (add) is pushed; a refused file shows the document's message. A companion
// file (ovk) is read as ovm.
DesignChosenResult OnDesignChosen(IDesignSelectHost& host, const tagChosenFile& file);
