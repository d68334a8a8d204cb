#pragma once

#include <string_view>

#include <wx/window.h>

#include "DLL/Sendora/wx/FolderListCtrl.h"
#include <gtest/gtest.h>

#include "platform/TextCodec.h"
#include "platform/wx/WxText.h"
#include "tests/support/wx/GuiTest.h"

// Real clicks on the rows of a folder list, found by their text. Clicks of a series come
// apart by more than twice the toolkit's double-click time, so that it never counts a third
// click of a double click.
constexpr int kClickApart = 900;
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
    guitest::Pump(kClickApart);
    guitest::Click(list, RowCentre(list, text));
    guitest::Pump(60);
}
inline void OpenRow(CFolderListCtrl* list, std::u16string_view text) {
    // Apart from any click before, so that the toolkit sees no third click of a series.
    guitest::MoveMouse(list, wxPoint(1, 1));
    guitest::Pump(kClickApart);
    guitest::DoubleClick(list, RowCentre(list, text));
    guitest::Pump(60);
}
inline void Press(wxWindow* button) {
    ASSERT_TRUE(button->IsEnabled()) << button->GetName();
    guitest::Click(button, wxPoint(button->GetSize().x / 2, button->GetSize().y / 2));
}
