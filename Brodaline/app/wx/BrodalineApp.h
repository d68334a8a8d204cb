#pragma once

#include <memory>

#include <wx/app.h>
#include <wx/timer.h>

#include "Brodaline/app/BrodalineAppBase.h"
#include "platform/SettingsStore.h"
#include "platform/wx/WxMessageService.h"

class wxFrame;

// The one application object: start-up and shutdown of the program.
class CBrodalineApp : public wxApp, public CBrodalineAppBase {
public:
    bool OnInit() override;
    int OnExit() override;

private:
    void OpenSettings();
    void EnterSampleFolder();
    void CloseAfterTestDelay(wxFrame* frame);

    std::unique_ptr<platform::SettingsStore> m_settings;
    platform::WxMessageService m_messages;
    std::unique_ptr<wxTimer> m_testCloseTimer;
};

wxDECLARE_APP(CBrodalineApp);
