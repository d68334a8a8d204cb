#pragma once

#include <vector>

#include <wx/string.h>
#include <wx/weakref.h>

class wxWindow;

// For the length of a modal window that a dialog of the library opens (a message box, the
// progress dialog, the Rename dialog): the dialog's controls show no tooltip. The toolkit
// would otherwise show the tooltip of the button under the pointer, the one just clicked,
// over the modal window and leave it there until the pointer moves again. The tooltips come
// back when the modal window has gone.
class CToolTipPause {
public:
    // The tooltips of `window`'s top-level window and everything in it; none without a window.
    explicit CToolTipPause(wxWindow* window);
    ~CToolTipPause();
    CToolTipPause(const CToolTipPause&) = delete;
    CToolTipPause& operator=(const CToolTipPause&) = delete;

private:
    void Take(wxWindow* window);

    struct Kept {
        wxWeakRef<wxWindow> window;
        wxString text;
    };
    std::vector<Kept> m_kept;
};
