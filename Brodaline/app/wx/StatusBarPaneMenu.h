#pragma once

#include "Brodaline/app/StatusBarPanes.h"

class wxContextMenuEvent;
class wxStatusBar;

// The status bar's right-click list on the two screens: one check item per value pane, with its
// label; choosing an item shows or hides that pane at once (its text is kept) and keeps the
// choice in the settings.
class CStatusBarPaneMenu {
public:
    CStatusBarPaneMenu(wxStatusBar& bar, platform::SettingsStore& store);
    ~CStatusBarPaneMenu();

    // Gives the bar its five panes with the widths of the user's choice.
    void ApplyPanes();
    const CStatusPaneChoice& Choice() const { return m_choice; }
    // What the list's item of a pane does.
    void TogglePane(int paneId);

private:
    void OnContextMenu(wxContextMenuEvent& event);

    wxStatusBar& m_bar;
    platform::SettingsStore& m_store;
    CStatusPaneChoice m_choice;
};
