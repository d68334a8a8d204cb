/*
 * Supplies the mouse, menu, keyboard and device-change handling that a dialog attaches to its
 * lists. The two Bind functions watch the list's child windows for presses, because that is where
 * the position of a click can be turned into a row, and hand the row to a callback.
 * PopupContextMenu trims a menu loaded from the resources to fit a choice. CDeviceChangeWatch
 * merges machine notices, a drive poll and a one-shot retry timer into a single callback, and has
 * to be destroyed while its window still exists.
 */
#include "DLL/Sendora/wx/DialogSupport.h"

#include <memory>

#include <wx/dialog.h>
#include <wx/listctrl.h>
#include <wx/menu.h>
#include <wx/textctrl.h>
#include <wx/xrc/xmlres.h>

#include "DLL/Corvlink/CorvlinkApi.h"
#include "DLL/Sendora/MachineComm.h"
#include "DLL/Sendora/wx/FolderListCtrl.h"
#include "DLL/Sendora/wx/SendoraWx.h"

namespace {

constexpr int kDriveLookMs = 1000;
constexpr int kAgainMs = 100;

// Does nothing when the menu has no such item, so callers may name entries that a particular popup
// lacks.
void Remove(wxMenu& menu, const char* name) {
    if (wxMenuItem* item = menu.FindItem(XRCID(name))) {
        menu.Destroy(item);
    }
}

// Drops separators left at the top, at the bottom or doubled.
void TidySeparators(wxMenu& menu) {
    // Destroying an item makes the copied list stale, so each pass removes at most one separator
    // and starts again. With Open, separator, separator, Delete, the first pass drops the
    // separator at index 1 and the second finds nothing. The edge test comes before items[i + 1]
    // and keeps that index in range.
    for (;;) {
        const auto items = menu.GetMenuItems();
        bool removed = false;
        for (std::size_t i = 0; i < items.size() && !removed; ++i) {
            const bool edge = i == 0 || i + 1 == items.size();
            if (items[i]->IsSeparator() && (edge || items[i + 1]->IsSeparator())) {
                menu.Destroy(items[i]);
                removed = true;
            }
        }
        if (!removed) {
            return;
        }
    }
}

} // namespace

void BindContextMenu(CFolderListCtrl* list, std::function<void(long row)> show) {
    // A right click on a row reaches the list as two context menu events, the list's own and
    // the toolkit's that follows it once the first has been handled (after its menu closed):
    // each press of the right button gets one menu, for the row the press landed on (in the
    // list's rows, or in what lies over them).
    struct Presses {
        // Presses of the right button so far; served takes this value when a press gets its menu,
        // so equal numbers mean no press is waiting for one.
        int seen = 0;
        int served = 0;
        long row = -1;
    };
    // Shared by the handlers bound below, which go on using it after this function has returned.
    auto presses = std::make_shared<Presses>();
    for (wxWindow* child : list->GetChildren()) {
        child->Bind(wxEVT_RIGHT_DOWN, [list, child, presses](wxMouseEvent& event) {
            ++presses->seen;
            presses->row = list->RowAt(child, event.GetPosition());
            // Lets the list's own handling of the press go on.
            event.Skip();
        });
    }
    list->Bind(wxEVT_CONTEXT_MENU, [list, show, presses](wxContextMenuEvent& event) {
        const bool fromKeyboard = event.GetPosition() == wxDefaultPosition;
        if (!fromKeyboard) {
            // For a first press seen is 1 and served 0, so the menu is shown and served becomes 1.
            // The toolkit's second event then finds 1 == 1 and stops here.
            if (presses->served == presses->seen) {
                return;
            }
            presses->served = presses->seen;
        }
        const long row = fromKeyboard ? list->Selected() : presses->row;
        // Clears the selection row by row; each search continues after the row just cleared, until
        // -1 ends the loop.
        if (row < 0) {
            for (long i = list->Selected(); i >= 0; i = list->GetNextItem(i, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED)) {
                list->SetItemState(i, 0, wxLIST_STATE_SELECTED);
            }
        } else if (list->Selected() != row) {
            list->SetItemState(row, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                               wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
        }
        show(row);
    });
}

void BindListClicks(CFolderListCtrl* list, std::function<void(long row)> clicked) {
    for (wxWindow* child : list->GetChildren()) {
        child->Bind(wxEVT_LEFT_DOWN, [list, child, clicked](wxMouseEvent& event) {
            event.Skip();
            const long row = list->RowAt(child, event.GetPosition());
            // Taken at the press together with the row, then compared in the deferred call. If the
            // list has moved to another folder in between, the row number would point into
            // different contents, so the click is dropped.
            const int navigations = list->Navigations();
            list->CallAfter([list, clicked, row, navigations] {
                if (list->Navigations() == navigations) {  // not the rows of a folder left since
                    clicked(row);
                }
            });
        });
    }
}

void PopupContextMenu(wxWindow* window, const ContextMenuChoice& choice) {
    if (!choice.Shown()) {
        return;
    }
    // The popup number is part of the resource name: popup 1 of MENU_PC_LIST loads
    // "IDM_PC_LIST_1".
    const wxString name =
        wxString::Format("%s_%d", choice.menu == MENU_PC_LIST ? "IDM_PC_LIST" : "IDM_DEVICE_LIST", choice.popup);
    std::unique_ptr<wxMenu> menu(LoadSendoraMenu(name.utf8_str()));
    if (!menu) {
        return;
    }
    if (choice.onlyOpen) {
        for (const char* item : {"IDM_RENAME", "IDM_DELETE", "IDM_CHECK_ALL", "IDM_UNCHECK_ALL"}) {
            Remove(*menu, item);
        }
    }
    if (choice.withoutOpen) {
        Remove(*menu, "IDM_OPEN");
    }
    if (choice.withoutRenameDelete) {
        Remove(*menu, "IDM_RENAME");
        Remove(*menu, "IDM_DELETE");
    }
    if (choice.greyRenameDelete) {
        menu->Enable(XRCID("IDM_RENAME"), false);
        menu->Enable(XRCID("IDM_DELETE"), false);
    }
    // Must follow the removals, which can leave separators at an edge or next to each other.
    TidySeparators(*menu);
    if (menu->GetMenuItemCount() > 0) {
        window->PopupMenu(menu.get());
    }
}

void HandleDialogKeys(wxWindow* dialog, wxKeyEvent& event) {
    const int key = event.GetKeyCode();
    if (key != WXK_RETURN && key != WXK_NUMPAD_ENTER && key != WXK_ESCAPE) {
        event.Skip();
        return;
    }
    wxWindow* focus = wxWindow::FindFocus();
    // A text control whose parent is a list control is taken to be the list's label editor.
    const bool editing = focus && focus->GetParent() && dynamic_cast<wxListCtrl*>(focus->GetParent()) &&
                         dynamic_cast<wxTextCtrl*>(focus);
    if (key == WXK_ESCAPE && !editing) {
        if (auto* d = dynamic_cast<wxDialog*>(dialog); d && d->IsModal()) {
            d->EndModal(wxID_CANCEL);
        }
        // Returning without Skip uses the key up, also when the dialog is not modal and nothing is
        // closed.
        return;
    }
    // In a list (the toolkit would not hand it the key): its Enter notification, on its
    // selected row, once the key is handled.
    wxListCtrl* list = focus ? dynamic_cast<wxListCtrl*>(focus) : nullptr;
    if (!list && focus && focus->GetParent()) {
        list = dynamic_cast<wxListCtrl*>(focus->GetParent());
    }
    if (key != WXK_ESCAPE && list && !editing) {
        const long row = list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
        if (row >= 0) {
            // The queue takes ownership of the event, so it is not deleted here.
            auto* activated = new wxListEvent(wxEVT_LIST_ITEM_ACTIVATED, list->GetId());
            activated->SetEventObject(list);
            activated->SetIndex(row);
            wxQueueEvent(list->GetEventHandler(), activated);
        }
        return;
    }
    // Not the dialog's: the focused control gets the key as its own.
    event.DoAllowNextEvent();
}

// Machine notices are set up only when asked for and when the machine library loads; the drive
// poll runs in either case. Both timers send wxEVT_TIMER to the same window, so each handler is
// bound by its timer's id. The first look at the drives comes one period after construction.
CDeviceChangeWatch::CDeviceChangeWatch(wxWindow* window, bool machine, Changed changed)
    : m_window(window), m_changed(std::move(changed)), m_timer(window), m_again(window) {
    if (machine && LoadMachineCommLibrary()) {
        m_notification = MachineComm().RegisterMachineDeviceNotification(window);
        window->Bind(wxEVT_THREAD, &CDeviceChangeWatch::OnMachineNews, this, CORVLINK_DEVICE_CHANGE_ID);
    }
    window->Bind(wxEVT_TIMER, &CDeviceChangeWatch::OnTimer, this, m_timer.GetId());
    window->Bind(wxEVT_TIMER, &CDeviceChangeWatch::OnAgain, this, m_again.GetId());
    m_timer.Start(kDriveLookMs);
}

// The handlers are bound to the window with this object as their target, so the timers are stopped
// and unbound before the object goes.
CDeviceChangeWatch::~CDeviceChangeWatch() {
    m_timer.Stop();
    m_again.Stop();
    m_window->Unbind(wxEVT_TIMER, &CDeviceChangeWatch::OnTimer, this, m_timer.GetId());
    m_window->Unbind(wxEVT_TIMER, &CDeviceChangeWatch::OnAgain, this, m_again.GetId());
    if (m_notification) {
        MachineComm().UnregisterMachineDeviceNotification(m_notification);
        m_window->Unbind(wxEVT_THREAD, &CDeviceChangeWatch::OnMachineNews, this, CORVLINK_DEVICE_CHANGE_ID);
    }
}

void CDeviceChangeWatch::LookAtDrives() {
    // A mask of 0 means no drive changed, and the callback is not bothered.
    if (const std::uint32_t mask = m_drives.Look()) {
        m_changed(false, mask);
    }
}

void CDeviceChangeWatch::OnTimer(wxTimerEvent&) {
    LookAtDrives();
}

void CDeviceChangeWatch::CallAgainSoon() {
    // A retry already pending is left alone, so repeated requests cannot push it further back.
    if (!m_again.IsRunning()) {
        m_again.StartOnce(kAgainMs);
    }
}

void CDeviceChangeWatch::OnAgain(wxTimerEvent&) {
    // Carries no change of its own; it only gives the receiver a chance to deal with one it had
    // put off.
    m_changed(false, 0);
}

void CDeviceChangeWatch::OnMachineNews(wxThreadEvent& event) {
    if (event.GetInt() == CORVLINK_DEVICE_ARRIVAL || event.GetInt() == CORVLINK_DEVICE_REMOVAL) {
        // Arrivals and removals of other device types are still passed on, but with machine false
        // and an empty drive mask.
        m_changed(event.GetExtraLong() == CORVLINK_DEVICE_TYPE_INTERFACE, 0);
    }
}
