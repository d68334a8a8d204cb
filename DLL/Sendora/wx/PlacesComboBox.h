#pragma once

#include <wx/bmpcbox.h>

// The places box of the folder dialogs: a drop-down list of pictured rows. The toolkit's own
// box of this kind has no text entry, yet hands every key to an entry's input method, which
// makes the toolkit complain at each key pressed in it; this box hands keys to the window's
// own input method while it has no entry.
class CPlacesComboBox : public wxBitmapComboBox {
public:
    // Takes the place of a box a dialog template made: the same parent, place, size, id,
    // name, style and order among the controls; the template's box goes.
    static CPlacesComboBox* Replace(wxBitmapComboBox* made);

    int GTKIMFilterKeypress(GdkEventKey* event) const override;

private:
    CPlacesComboBox(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style);
};
