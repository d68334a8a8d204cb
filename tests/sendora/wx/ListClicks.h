#pragma once

#include <string_view>

#include <wx/window.h>

#include "DLL/Sendora/wx/FolderListCtrl.h"
#include <gtest/gtest.h>

#include "platform/TextCodec.h"
#include "platform/wx/WxText.h"
#include "tests/gui/PopupChoice.h"
#include "tests/support/wx/GuiTest.h"

// Real clicks on the rows of a folder list, found by their text. A click on the place of the
// click before waits until the toolkit cannot count it as part of a double or triple click.
inline wxPoint RowCentre(CFolderListCtrl* list, std::u16string_view text) {
    const long row = list->FindItem(-1, platform::ToWx(std::u16string(text)));
    EXPECT_GE(row, 0) << platform::Utf16ToUtf8(text);
    wxRect rect;
    list->GetItemRect(row, rect, wxLIST_RECT_ICON);
    list->EnsureVisible(row);
    return rect.GetPosition() + wxSize(rect.width / 2, rect.height / 2);
}
inline void ClickRow(CFolderListCtrl* list, std::u16string_view text) {
    guitest::MoveMouse(list, wxPoint(1, 1));
    const wxPoint at = RowCentre(list, text);
    guitest::WaitApartFromLastClick(list, at);
    guitest::Click(list, at);
    guitest::Pump(60);
}
inline void OpenRow(CFolderListCtrl* list, std::u16string_view text) {
    // Apart from any click before, so that the toolkit sees no third click of a series.
    guitest::MoveMouse(list, wxPoint(1, 1));
    const wxPoint at = RowCentre(list, text);
    guitest::WaitApartFromLastClick(list, at);
    guitest::DoubleClick(list, at);
    guitest::Pump(60);
}
// A right click as a person makes it, at a point of the list (on a row or on empty space);
// the menu it opens is answered meanwhile (MenuWatch.h), so the events of the click are all
// handled when this returns.
inline void RightClickAt(CFolderListCtrl* list, const wxPoint& at) {
    RightClick(list, at);
    guitest::Pump(1500);
}
inline void RightClickRow(CFolderListCtrl* list, std::u16string_view text) {
    RightClickAt(list, RowCentre(list, text));
}
inline void Press(wxWindow* button) {
    ASSERT_TRUE(button->IsEnabled()) << button->GetName();
    guitest::Click(button, wxPoint(button->GetSize().x / 2, button->GetSize().y / 2));
}
