#pragma once

// The dialogs of a library as its host sees them: found by their resource names, their lists
// driven by real clicks on the rows' texts.
#include <chrono>
#include <functional>
#include <string>
#include <utility>

#include <gtest/gtest.h>
#include <wx/bmpcbox.h>
#include <wx/dialog.h>
#include <wx/listctrl.h>
#include <wx/timer.h>
#include <wx/toplevel.h>
#include <wx/xrc/xmlres.h>

#include "tests/support/wx/GuiTest.h"

// The newest dialog on screen, when there is one.
inline wxDialog* OpenDialog() {
    for (auto it = wxTopLevelWindows.rbegin(); it != wxTopLevelWindows.rend(); ++it) {
        if (auto* dialog = dynamic_cast<wxDialog*>(*it); dialog && dialog->IsShown()) {
            return dialog;
        }
    }
    return nullptr;
}

// The list of a library dialog, made at run time in its placeholder.
inline wxListCtrl* ListIn(wxWindow* dialog, const char* placeholder) {
    wxWindow* holder = dialog->FindWindow(XRCID(placeholder));
    if (!holder) {
        return nullptr;
    }
    if (auto* list = dynamic_cast<wxListCtrl*>(holder)) {
        return list;
    }
    for (wxWindow* child : holder->GetChildren()) {
        if (auto* list = dynamic_cast<wxListCtrl*>(child)) {
            return list;
        }
    }
    return nullptr;
}

// The window in which a list draws its places in groups, over its rows, while it does.
inline wxWindow* GroupedPlaces(wxListCtrl* list) {
    wxWindow* groups = list->FindWindow("placesGroups");
    return groups && groups->IsShown() ? groups : nullptr;
}

// Chooses a row with the keys, as a person may: a click on an empty spot of the places gives
// the list the focus, Home goes to the first place, and the places are read on as they are
// drawn: Right along a line, at its end Down to the next line and Left back to its start.
inline void ChooseByKeys(wxListCtrl* list, wxWindow* groups, const wxString& text) {
    const wxSize size = groups->GetClientSize();
    guitest::WaitApartFromLastClick(groups, wxPoint(size.x - 3, size.y - 3));
    guitest::Click(groups, wxPoint(size.x - 3, size.y - 3));
    const auto selected = [&] { return list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED); };
    const auto chosen = [&] { return selected() >= 0 && list->GetItemText(selected()) == text; };
    // A key that moves the choice; false when it stays where it was.
    const auto moves = [&](int key) {
        const long before = selected();
        guitest::Key(key);
        return guitest::WaitFor([&] { return selected() != before; }, std::chrono::milliseconds(500));
    };
    guitest::Key(WXK_HOME);
    guitest::WaitFor([&] { return selected() >= 0; }, std::chrono::milliseconds(500));
    for (int i = 0; i < list->GetItemCount() && !chosen(); ++i) {
        if (!moves(WXK_RIGHT) && moves(WXK_DOWN)) {
            while (moves(WXK_LEFT)) {
            }
        }
    }
    ASSERT_TRUE(chosen()) << text;
}

inline wxPoint RowCentre(wxListCtrl* list, const wxString& text) {
    const long row = list->FindItem(-1, text);
    EXPECT_GE(row, 0) << text;
    wxRect rect;
    list->GetItemRect(row, rect, wxLIST_RECT_ICON);
    return rect.GetPosition() + wxSize(rect.width / 2, rect.height / 2);
}

// Waits for the row, then opens (double click) or clicks it, apart from a click before on its
// place. A row among grouped places is chosen with the keys and opened with Enter.
inline void OpenRow(wxListCtrl* list, const wxString& text) {
    ASSERT_TRUE(guitest::WaitFor([&] { return list->FindItem(-1, text) >= 0; })) << text;
    if (wxWindow* groups = GroupedPlaces(list)) {
        ChooseByKeys(list, groups, text);
        guitest::Key(WXK_RETURN);
        return;
    }
    guitest::MoveMouse(list, wxPoint(1, 1));
    const wxPoint at = RowCentre(list, text);
    guitest::WaitApartFromLastClick(list, at);
    guitest::DoubleClick(list, at);
}
inline void ClickRow(wxListCtrl* list, const wxString& text) {
    ASSERT_TRUE(guitest::WaitFor([&] { return list->FindItem(-1, text) >= 0; })) << text;
    guitest::MoveMouse(list, wxPoint(1, 1));
    const wxPoint at = RowCentre(list, text);
    guitest::WaitApartFromLastClick(list, at);
    guitest::Click(list, at);
}
inline void Press(wxWindow* dialog, const char* name) {
    wxWindow* button = dialog->FindWindow(XRCID(name));
    ASSERT_NE(button, nullptr) << name;
    ASSERT_TRUE(guitest::WaitFor([&] { return button->IsEnabled(); })) << name;
    guitest::Click(button, wxPoint(button->GetSize().x / 2, button->GetSize().y / 2));
}
inline wxString LabelOf(wxWindow* dialog, const char* name) {
    wxWindow* w = dialog->FindWindow(XRCID(name));
    return w ? w->GetLabel() : wxString("(missing)");
}
inline void Shot(wxWindow* window, const std::string& name) {
    guitest::MoveMouse(window, wxPoint(1, 1));
    window->Refresh();
    window->Update();
    guitest::Pump(400);
    guitest::SaveScreenshot(window, name);
}

// The newest dialog that is not `other`, once it is on screen.
inline wxDialog* WaitForDialog(wxDialog* other = nullptr) {
    wxDialog* seen = nullptr;
    guitest::WaitFor([&] {
        seen = OpenDialog();
        return seen && seen != other && seen->IsShownOnScreen();
    });
    EXPECT_TRUE(seen && seen != other);
    guitest::Pump(150);
    return seen != other ? seen : nullptr;
}

inline wxString PlaceShown(wxWindow* dialog, const char* placesBox) {
    auto* places = dynamic_cast<wxBitmapComboBox*>(dialog->FindWindow(XRCID(placesBox)));
    return places ? places->GetStringSelection().Trim(false) : wxString();
}

// Runs a script on the next dialog other than `other` once it shows, from inside that
// dialog's own modal loop (a timer: its events reach nested loops).
class CWhenDialogShows : public wxTimer {
public:
    CWhenDialogShows(wxDialog* other, std::function<void(wxDialog*)> script)
        : m_other(other), m_script(std::move(script)) {
        Start(50);
    }
    ~CWhenDialogShows() override { EXPECT_TRUE(m_done) << "no dialog showed"; }
    void Notify() override {
        wxDialog* now = OpenDialog();
        if (m_done || !now || now == m_other || !now->IsShownOnScreen()) {
            return;
        }
        m_done = true;
        Stop();
        guitest::Pump(150);
        m_script(now);
    }

private:
    wxDialog* m_other;
    std::function<void(wxDialog*)> m_script;
    bool m_done = false;
};
