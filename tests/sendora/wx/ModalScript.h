#pragma once

#include <functional>
#include <string>

#include <gtest/gtest.h>
#include <wx/dialog.h>
#include <wx/timer.h>
#include <wx/toplevel.h>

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

// The dialog of a type that is on screen now, when there is one.
template <typename Dialog>
Dialog* ShownDialog() {
    for (wxWindow* window : wxTopLevelWindows) {
        if (auto* dialog = dynamic_cast<Dialog*>(window); dialog && dialog->IsShownOnScreen()) {
            return dialog;
        }
    }
    return nullptr;
}

// Calls an export that opens a dialog of the type while `script` drives that dialog from
// inside its modal loop, once it is on screen; the export's result. A dialog the script
// leaves open is cancelled.
template <typename Dialog>
int RunExportWith(const std::function<int()>& run, const std::function<void(Dialog&)>& script) {
    bool done = false;
    wxTimer timer;  // its events reach every modal loop, also one that runs before the dialog shows
    timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        Dialog* dialog = ShownDialog<Dialog>();
        if (done || !dialog || !dialog->IsModal()) {
            return;
        }
        done = true;
        timer.Stop();
        guitest::Pump(150);
        script(*dialog);
        if (dialog->IsModal()) {
            dialog->EndModal(wxID_CANCEL);
        }
    });
    timer.Start(50);
    const int result = run();
    timer.Stop();
    EXPECT_TRUE(done) << "no dialog showed";
    return result;
}
