#pragma once

// Helpers for driving the colour dialogs: they are modal, so each test hands a script to the
// dialog's own event loop (CallAfter) before running it, and the script finds the dialog
// among the top-level windows.
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include <wx/app.h>
#include <wx/listctrl.h>
#include <wx/log.h>
#include <wx/timer.h>
#include <wx/toplevel.h>

#include "tests/support/wx/GuiTest.h"

namespace colourtest {

template <typename Dialog>
Dialog* FindShown() {
    for (wxWindow* window : wxTopLevelWindows) {
        if (auto* dialog = dynamic_cast<Dialog*>(window); dialog && dialog->IsShownOnScreen()) {
            return dialog;
        }
    }
    return nullptr;
}

// Runs the script once a dialog of that class is on screen: a timer looks for it, so the
// script runs inside whichever modal loop shows the dialog, also one opened by a click of an
// outer script. A dialog the script leaves open is closed with Cancel.
template <typename Dialog>
void WhenShown(std::function<void(Dialog&)> script) {
    auto* timer = new wxTimer();
    timer->Bind(wxEVT_TIMER, [timer, script](wxTimerEvent&) {
        Dialog* dialog = FindShown<Dialog>();
        if (!dialog) {
            return;
        }
        timer->Stop();
        dialog->Raise();
        dialog->SetFocus();
        guitest::Pump(150);
        script(*dialog);
        if (FindShown<Dialog>() == dialog && dialog->IsModal()) {
            dialog->EndModal(wxID_CANCEL);
        }
        wxTheApp->CallAfter([timer] { delete timer; });  // once this handler has returned
    });
    timer->Start(20);
}

// The centre of a row of a report list, in the coordinates of the window that takes its
// mouse clicks (the list's row area).
inline std::pair<wxWindow*, wxPoint> RowPoint(wxListCtrl* list, int row) {
    wxRect rect;
    list->GetItemRect(row, rect);
    for (wxWindow* child : list->GetChildren()) {
        if (wxString(child->GetClassInfo()->GetClassName()) == "wxListMainWindow") {
            const wxPoint screen = list->ClientToScreen(rect.GetPosition() + wxPoint(rect.width / 2, rect.height / 2));
            return {child, child->ScreenToClient(screen)};
        }
    }
    return {list, rect.GetPosition() + wxPoint(rect.width / 2, rect.height / 2)};
}

inline void ClickRow(wxListCtrl* list, int row) {
    const auto [window, point] = RowPoint(list, row);
    guitest::Click(window, point);
}

// wx's own error messages go to the test's output instead of a message box that would wait
// for a click.
class LogToOutput {
public:
    LogToOutput() : m_old(wxLog::SetActiveTarget(new wxLogStderr)) {}
    ~LogToOutput() { delete wxLog::SetActiveTarget(m_old); }

private:
    wxLog* m_old;
};

// The user's home for one test: the custom colour file lives below it.
class HomeFolder {
public:
    explicit HomeFolder(const std::filesystem::path& home) : m_old(std::getenv("HOME") ? std::getenv("HOME") : "") {
        setenv("HOME", home.c_str(), 1);
    }
    ~HomeFolder() { setenv("HOME", m_old.c_str(), 1); }

private:
    std::string m_old;
};

} // namespace colourtest
