#pragma once

// Chooses an item of a popup menu as a person does with the keys, for tests whose click opens
// one (the toolkit runs the menu in a loop of its own until it closes).
#include <string>

#include <wx/timer.h>
#include <wx/uiaction.h>

#include "tests/support/wx/GuiTest.h"

// Once the next popup menu is up, picks its n-th enabled item (from 1) with Down and Return; a
// screenshot of the window with the open menu over it is taken first when a name is given.
class PopupChoice {
public:
    PopupChoice(wxWindow* window, int item, std::string screenshot = {}) {
        m_timer.Bind(wxEVT_TIMER, [=](wxTimerEvent&) {
            if (!screenshot.empty()) {
                guitest::SaveScreenshot(window, screenshot);
            }
            wxUIActionSimulator sim;
            for (int i = 0; i < item; ++i) {
                sim.Char(WXK_DOWN);
            }
            sim.Char(WXK_RETURN);
        });
        m_timer.StartOnce(700);
    }

private:
    wxTimer m_timer;
};

// A right click at a client point of the window.
inline void RightClick(wxWindow* window, const wxPoint& at) {
    guitest::WaitApartFromLastClick(window, at);
    wxUIActionSimulator sim;
    sim.MouseMove(window->ClientToScreen(at));
    guitest::Pump(30);
    sim.MouseClick(wxMOUSE_BTN_RIGHT);
}
