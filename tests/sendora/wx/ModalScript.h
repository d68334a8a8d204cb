#pragma once

#include <functional>
#include <string>

#include <wx/dialog.h>

#include "tests/support/wx/GuiTest.h"

// A screenshot once the window has painted itself: the X server without a window manager
// shows a new or changed window a little later than the toolkit says.
inline void Snap(wxWindow* window, const std::string& name) {
    window->Refresh();
    window->Update();
    guitest::Pump(400);
    guitest::SaveScreenshot(window, name);
}

// Runs a dialog modally (its Run()) while `script` drives it from inside the modal loop, once
// the dialog is on screen. A dialog the script leaves open is cancelled so the test goes on.
template <typename Dialog>
int RunModalWith(Dialog& dialog, const std::function<void(Dialog&)>& script) {
    dialog.CallAfter([&dialog, script] {
        guitest::WaitFor([&] { return dialog.IsShownOnScreen(); });
        guitest::Pump(150);
        script(dialog);
        if (dialog.IsModal()) {
            dialog.EndModal(wxID_CANCEL);
        }
    });
    return dialog.Run();
}
