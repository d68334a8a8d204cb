#pragma once

#include <cstdint>
#include <functional>

#include <wx/timer.h>

#include "DLL/Sendora/ContextMenus.h"
#include "DLL/Sendora/DriveWatch.h"

class wxKeyEvent;
class wxThreadEvent;
class wxWindow;
class CFolderListCtrl;

// What the transfer library's two folder dialogs share on screen.

// Calls `clicked` with the row a left click on the list lands on (-1: on none), once the
// list has made its selection.
void BindListClicks(CFolderListCtrl* list, std::function<void(long row)> clicked);

// Calls `show` once for each right click on the list, and for the keyboard's menu key, with
// the row the menu is for: the row under the pointer, which the click also chooses, or -1 on
// empty space, where the click leaves no row chosen; from the keyboard, the chosen row.
void BindContextMenu(CFolderListCtrl* list, std::function<void(long row)> show);

// Shows a popup of a context menu at the mouse, without what the choice removes; its
// commands go to the window as menu events (XRCID("IDM_OPEN"), ...).
void PopupContextMenu(wxWindow* window, const ContextMenuChoice& choice);

// Enter and Escape in a dialog whose lists edit labels: they go to the focused control (a
// list opens, an edit ends) and never reach the dialog's default handling; Escape outside
// an edit closes the dialog as its Close button does.
void HandleDialogKeys(wxWindow* dialog, wxKeyEvent& event);

// Tells a dialog when the machine comes or goes (through the machine library's notices,
// when the dialog works with the machine) and when removable drives come or go (looked for
// every second).
class CDeviceChangeWatch {
public:
    using Changed = std::function<void(bool machine, std::uint32_t driveMask)>;

    CDeviceChangeWatch(wxWindow* window, bool machine, Changed changed);
    ~CDeviceChangeWatch();
    CDeviceChangeWatch(const CDeviceChangeWatch&) = delete;
    CDeviceChangeWatch& operator=(const CDeviceChangeWatch&) = delete;

    // Looks for changed drives now (the timer does it every second).
    void LookAtDrives();
    // Tells the window of "no further change" a little later: a change that had to wait for
    // a command to end is handled then.
    void CallAgainSoon();

private:
    void OnTimer(wxTimerEvent& event);
    void OnMachineNews(wxThreadEvent& event);
    void OnAgain(wxTimerEvent& event);

    wxWindow* m_window;
    Changed m_changed;
    void* m_notification = nullptr;
    CDriveWatch m_drives;
    wxTimer m_timer;
    wxTimer m_again;
};
