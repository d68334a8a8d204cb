/*
 * Lets the user show or hide single value panes of a status bar from a context menu. OnContextMenu
 * builds the menu from the current choice and passes the picked id to TogglePane, which changes
 * the choice, stores it and gives the bar new widths. The constructor loads the choice, so
 * ApplyPanes can follow at once. The bar and the store are held by reference and must outlive this
 * object.
 */
#include "Brodaline/app/wx/StatusBarPaneMenu.h"

#include <wx/menu.h>
#include <wx/statusbr.h>

#include "Brodaline/res/BrodalineTexts.h"
#include "platform/wx/WxText.h"

CStatusBarPaneMenu::CStatusBarPaneMenu(wxStatusBar& bar, platform::SettingsStore& store)
    : m_bar(bar), m_store(store) {
    m_choice.Load(store);
    m_bar.Bind(wxEVT_CONTEXT_MENU, &CStatusBarPaneMenu::OnContextMenu, this);
}

CStatusBarPaneMenu::~CStatusBarPaneMenu() {
    // Without this the bar, which lives longer, would call a destroyed object.
    m_bar.Unbind(wxEVT_CONTEXT_MENU, &CStatusBarPaneMenu::OnContextMenu, this);
}

void CStatusBarPaneMenu::ApplyPanes() {
    const auto widths = m_choice.Widths();
    m_bar.SetFieldsCount(static_cast<int>(widths.size()), widths.data());
}

void CStatusBarPaneMenu::TogglePane(int paneId) {
    if (!m_choice.Toggle(paneId)) {
        return;
    }
    m_choice.Save(m_store);
    // With another field count the bar keeps its layout; the saved choice takes effect at the next
    // ApplyPanes.
    if (m_bar.GetFieldsCount() == static_cast<int>(kStatusPanes.size())) {
        const auto widths = m_choice.Widths();
        m_bar.SetStatusWidths(static_cast<int>(widths.size()), widths.data());
    }
}

void CStatusBarPaneMenu::OnContextMenu(wxContextMenuEvent&) {
    if (m_bar.GetFieldsCount() != static_cast<int>(kStatusPanes.size())) {
        return;  // no screen: no value panes
    }
    wxMenu menu;
    for (const StatusPaneInfo& pane : kStatusPanes) {
        menu.AppendCheckItem(pane.id, platform::ToWx(LoadResString(pane.labelId)));
        menu.Check(pane.id, m_choice.IsShown(pane.id));
    }
    const int chosen = m_bar.GetPopupMenuSelectionFromUser(menu);
    if (chosen != wxID_NONE) {
        TogglePane(chosen);
    }
}
