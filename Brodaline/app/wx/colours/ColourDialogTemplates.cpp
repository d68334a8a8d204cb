/*
 * Registers the embedded dialog templates and loads one of them into an existing dialog object.
 */
#include "Brodaline/app/wx/colours/ColourDialogTemplates.h"

#include <wx/dialog.h>
#include <wx/xrc/xmlres.h>

void InitColourDialogsXrc();

void InitColourDialogTemplates() {
    // The initialiser of a local static runs a single time, so repeated calls register nothing
    // twice.
    static const bool registered = [] {
        wxXmlResource::Get()->InitAllHandlers();
        InitColourDialogsXrc();
        return true;
    }();
    (void)registered;
}

bool LoadColourDialogTemplate(wxDialog* dialog, wxWindow* parent, const wxString& name) {
    InitColourDialogTemplates();
    return wxXmlResource::Get()->LoadDialog(dialog, parent, name);
}
