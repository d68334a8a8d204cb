#pragma once

// Driving the shell's dialogs as the user does: their controls by template name, clicks in the
// middle of a control, and acting on a dialog from inside the modal loop of the command that
// opened it.

#include <functional>

#include <gtest/gtest.h>
#include <wx/dialog.h>
#include <wx/radiobut.h>
#include <wx/timer.h>
#include <wx/xrc/xmlres.h>

#include "tests/support/wx/GuiTest.h"

template <typename T>
inline T* Control(wxWindow& dialog, const char* name) {
    T* control = dynamic_cast<T*>(dialog.FindWindow(XRCID(name)));
    EXPECT_NE(control, nullptr) << name;
    return control;
}

inline void ClickCentre(wxWindow* window) {
    const wxSize size = window->GetClientSize();
    guitest::Click(window, wxPoint(size.x / 2, size.y / 2));
}

inline void ClickRadio(wxRadioButton* radio) {
    guitest::Click(radio, wxPoint(8, radio->GetClientSize().y / 2));
}

// Runs `act` on the first dialog that a command opens, from inside the dialog's modal loop.
class WhenADialogOpens {
public:
    explicit WhenADialogOpens(std::function<void(wxDialog&)> act) : m_act(std::move(act)) {
        m_timer.Bind(wxEVT_TIMER, [this](wxTimerEvent&) {
            for (wxWindow* window : wxTopLevelWindows) {
                auto* dialog = dynamic_cast<wxDialog*>(window);
                if (dialog && dialog->IsModal() && dialog->IsShownOnScreen()) {
                    m_timer.Stop();
                    guitest::Pump(100);
                    m_act(*dialog);
                    m_done = true;
                    return;
                }
            }
        });
        m_timer.Start(50);
    }
    bool Done() const { return m_done; }

private:
    std::function<void(wxDialog&)> m_act;
    wxTimer m_timer;
    bool m_done = false;
};
