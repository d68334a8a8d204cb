#pragma once

#include <string>
#include <vector>

#include <wx/menu.h>
#include <wx/timer.h>
#include <wx/uiaction.h>
#include <wx/window.h>

#include "tests/sendora/wx/GtkWindows.h"
#include "tests/support/wx/GuiTest.h"

// Watches the popup menus a window shows: keeps the items of each, and answers each as a
// person does once it is on screen: Escape closes it, or the arrow keys walk to the item
// to choose and Enter takes it. A screenshot of the window with the menu can be asked for.
class MenuWatch : public wxTimer {
public:
    explicit MenuWatch(wxWindow* window) : m_window(window) {
        window->Bind(wxEVT_MENU_OPEN, &MenuWatch::OnOpen, this);
    }
    ~MenuWatch() override {
        Stop();
        m_window->Unbind(wxEVT_MENU_OPEN, &MenuWatch::OnOpen, this);
    }

    // The items of each menu shown, in order: their texts, "(grey)" after a disabled one.
    std::vector<std::vector<std::string>> menus;
    // The item to choose in the next menu (empty: close it with Escape).
    std::string choose;
    // The name of a screenshot of the next menu with the window (empty: none).
    std::string screenshot;
    // Where the last menu lay on the screen.
    wxRect lastRect;

private:
    void OnOpen(wxMenuEvent& event) {
        event.Skip();
        wxMenu* menu = event.GetMenu();
        if (!menu) {
            return;
        }
        std::vector<std::string> items;
        m_steps = 0;
        int enabledSeen = 0;
        for (wxMenuItem* item : menu->GetMenuItems()) {
            if (item->IsSeparator()) {
                continue;
            }
            const std::string text = item->GetItemLabelText().utf8_string();
            items.push_back(item->IsEnabled() ? text : text + " (grey)");
            if (item->IsEnabled()) {
                ++enabledSeen;
                if (!choose.empty() && text == choose) {
                    m_steps = enabledSeen;
                }
            }
        }
        menus.push_back(items);
        m_menu = menu;
        StartOnce(400);  // answered from inside the menu's own loop, once it is drawn
    }

    void Notify() override {
        lastRect = gtkwindows::MenuRect(m_menu);
        if (!screenshot.empty()) {
            wxRect area = wxRect(m_window->GetScreenPosition(), m_window->GetSize()).Union(lastRect);
            guitest::SaveScreenArea(area, screenshot);
            screenshot.clear();
        }
        wxUIActionSimulator sim;
        if (m_steps > 0) {
            for (int i = 0; i < m_steps; ++i) {
                sim.Char(WXK_DOWN);
            }
            sim.Char(WXK_RETURN);
        } else {
            sim.Char(WXK_ESCAPE);
        }
        choose.clear();
        m_steps = 0;
    }

    wxWindow* m_window;
    wxMenu* m_menu = nullptr;
    int m_steps = 0;
};
