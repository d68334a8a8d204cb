#pragma once
// Drives a modal dialog that a click opens: the steps run (from a timer inside the dialog's own
// event loop) once a shown modal dialog of the type appears; a dialog the steps leave open is
// closed afterwards, so that a failed step cannot hang the test.

#include <functional>

#include <gtest/gtest.h>
#include <wx/dialog.h>
#include <wx/timer.h>
#include <wx/toplevel.h>

template <typename Dialog>
class ModalScenario : public wxTimer {
public:
    explicit ModalScenario(std::function<void(Dialog&)> steps) : m_steps(std::move(steps)) { Start(20); }

    bool Ran() const { return m_ran; }

    void Notify() override {
        for (wxWindow* window : wxTopLevelWindows) {
            auto* dialog = dynamic_cast<Dialog*>(window);
            if (dialog == nullptr || !dialog->IsModal() || !dialog->IsShownOnScreen()) {
                continue;
            }
            Stop();
            m_ran = true;
            m_steps(*dialog);
            if (dialog->IsModal()) {
                ADD_FAILURE() << "the dialog was left open";
                dialog->EndModal(wxID_CANCEL);
            }
            return;
        }
    }

private:
    std::function<void(Dialog&)> m_steps;
    bool m_ran = false;
};
