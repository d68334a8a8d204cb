#pragma once

// Driving a shape dialog as a user does: real clicks and keys on its controls, also while it
// runs modally.
#include <functional>

#include <gtest/gtest.h>
#include <wx/timer.h>
#include <wx/toplevel.h>

#include "tests/support/wx/GuiTest.h"

// The middle of a window, in its client coordinates.
inline wxPoint Middle(wxWindow* window) {
    const wxSize size = window->GetClientSize();
    return {size.x / 2, size.y / 2};
}

// A real click in the middle of a dialog's control.
inline void ClickControl(wxWindow* dialog, int id) {
    wxWindow* control = dialog->FindWindow(id);
    ASSERT_NE(control, nullptr) << id;
    guitest::Click(control, Middle(control));
}

// Replaces the text of an edit as a user does: a click into it, Ctrl+A and the new text.
inline void TypeInto(wxWindow* dialog, int id, const std::string& text) {
    ClickControl(dialog, id);
    guitest::Key('a', wxMOD_CONTROL);
    guitest::Type(text);
}

// Acts on a dialog of class T once it shows while a modal loop runs elsewhere: a timer looks
// for it, and the action runs from the event queue of that loop.
template <class T>
class WhenShown {
public:
    explicit WhenShown(std::function<void(T&)> action) : m_action(std::move(action)) {
        m_timer.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { Look(); });
        m_timer.Start(40);
    }
    bool Done() const { return m_done; }

private:
    void Look() {
        for (wxWindow* window : wxTopLevelWindows) {
            if (T* dialog = dynamic_cast<T*>(window); dialog && dialog->IsShownOnScreen()) {
                m_timer.Stop();
                dialog->CallAfter([this, dialog] {
                    guitest::Pump(60);
                    m_action(*dialog);
                    m_done = true;
                });
                return;
            }
        }
    }

    std::function<void(T&)> m_action;
    wxTimer m_timer;
    bool m_done = false;
};
