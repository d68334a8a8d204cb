#pragma once
// The program's own message boxes (the toolkit's, owned by the main window unless a dialog takes
// them over), as a person meets them: each is noted with the window it belongs to and, once on
// the screen, answered with Return.

#include <vector>

#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/timer.h>

#include "platform/wx/WxMessageService.h"
#include "tests/support/wx/GuiTest.h"

class ToolkitMessageBoxes : public wxModalDialogHook {
public:
    explicit ToolkitMessageBoxes(wxWindow* mainWindow) : m_previous(&platform::CurrentMessages()) {
        m_service.SetOwner(mainWindow);
        platform::SetCurrentMessages(&m_service);
        Register();
        m_timer.Bind(wxEVT_TIMER, [this](wxTimerEvent&) {
            if (m_open != nullptr) guitest::AnswerMessageBox(m_open, WXK_RETURN);
        });
        m_timer.Start(50);
    }
    ~ToolkitMessageBoxes() override {
        m_timer.Stop();
        Unregister();
        platform::SetCurrentMessages(m_previous);
    }

    std::vector<wxWindow*> owners;

protected:
    int Enter(wxDialog* dialog) override {
        if (dynamic_cast<wxMessageDialogBase*>(dialog) != nullptr) {
            owners.push_back(dialog->GetParent());
            m_open = dialog;
        }
        return wxID_NONE;
    }
    void Exit(wxDialog* dialog) override {
        if (dialog == m_open) m_open = nullptr;
    }

private:
    platform::MessageService* m_previous;
    platform::WxMessageService m_service;
    wxTimer m_timer;
    wxDialog* m_open = nullptr;
};
