#pragma once

// A person's click on a command of the ribbon: its page is shown, then the upper part of its
// button is clicked (where a hybrid button runs itself).

#include <gtest/gtest.h>
#include <wx/ribbon/buttonbar.h>

#include "Brodaline/app/CommandTable.h"
#include "Brodaline/app/wx/CustomRibbonBar.h"
#include "Brodaline/app/wx/MainFrame.h"
#include "Brodaline/app/wx/WxCommandIds.h"
#include "tests/support/wx/GuiTest.h"

inline void ClickRibbonCommand(CMainFrame* frame, int id) {
    CCustomRibbonBar* ribbon = frame->GetRibbonBar();
    ribbon->SetActivePage(ribbon->GetRibbonPage(FindCommand(id)->page));
    guitest::Pump(100);
    wxRibbonButtonBar* bar = ribbon->GetButtonBar(id);
    ASSERT_NE(bar, nullptr) << id;
    const wxRect rect = bar->GetItemRect(WxIdOfCommand(id));
    const wxPoint at(rect.x + rect.width / 2, rect.y + rect.height / 4);
    guitest::WaitApartFromLastClick(bar, at);
    guitest::Click(bar, at);
    guitest::Pump(50);
}
