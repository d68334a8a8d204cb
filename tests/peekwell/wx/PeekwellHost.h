#pragma once

// The test host's side of the preview library: the library loaded by its full path with its
// two exports, and helpers that find the library's dialog among the top-level windows and
// run a script inside its modal loop.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/generic/filectrlg.h>
#include <wx/image.h>
#include <wx/listctrl.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/stattext.h>
#include <wx/statbox.h>
#include <wx/timer.h>
#include <wx/toplevel.h>
#include <wx/xrc/xmlres.h>

#include "DLL/Peekwell/PeekwellExports.h"
#include "platform/DynamicLibrary.h"
#include "tests/support/wx/GuiTest.h"

namespace peekwellhost {

struct Library {
    std::unique_ptr<platform::DynamicLibrary> module;
    PeekwellChangeLanguageFn* changeLanguage = nullptr;
    PeekwellDialogFn* dialog = nullptr;
};

inline Library& Loaded() {
    static Library library = [] {
        Library l;
        std::string error;
        l.module = platform::DynamicLibrary::Open(PEEKWELL_LIBRARY, &error);
        if (l.module) {
            l.module->Bind(kPeekwellChangeLanguageExport, l.changeLanguage);
            l.module->Bind(kPeekwellDialogExport, l.dialog);
        }
        return l;
    }();
    return library;
}

// A 260-character path buffer holding a start folder, and the dialog's answer.
struct Call {
    std::array<char16_t, 260> buffer{};
    int result = -1;

    std::u16string Text() const { return std::u16string(buffer.data()); }
};

inline Call ShowDialog(int mode, const std::u16string& folder, const char16_t* filter = u"All files|*||",
                       int metric = 1) {
    Call call;
    std::copy(folder.begin(), folder.end(), call.buffer.begin());
    const auto bytes = static_cast<std::uint32_t>(sizeof call.buffer);
    call.result = Loaded().dialog(1, metric, mode, call.buffer.data(), bytes, u"Open", nullptr, nullptr, 0x200006,
                                  filter, nullptr);
    return call;
}

// The dialog as a save dialog, with the flags the caller gives (none: the dialog's own).
inline Call ShowSaveDialog(const std::u16string& folder, std::uint32_t flags = 0) {
    Call call;
    std::copy(folder.begin(), folder.end(), call.buffer.begin());
    const auto bytes = static_cast<std::uint32_t>(sizeof call.buffer);
    call.result = Loaded().dialog(0, 1, 0, call.buffer.data(), bytes, u"Save As", nullptr, nullptr, flags,
                                  u"All files|*||", nullptr);
    return call;
}

// The message boxes the library shows, as a person meets them: each is seen when it opens
// (its text and caption) and, once it is on the screen, answered with a key: Return takes the
// button it offers first ("OK", "Yes"), Escape the last ("No"). The toolkit's boxes run a loop
// of their own, which keeps the timer going.
class MessageBoxes : public wxModalDialogHook {
public:
    struct Box {
        std::string text;
        std::string caption;
    };

    // screenshot: the name of a picture of the first box, taken before it is answered.
    explicit MessageBoxes(int answerKey = WXK_RETURN, std::string screenshot = {})
        : m_key(answerKey), m_screenshot(std::move(screenshot)) {
        Register();
        m_timer.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { AnswerOpenBox(); });
        m_timer.Start(50);
    }
    ~MessageBoxes() override { m_timer.Stop(); }

    std::vector<Box> shown;
    // Runs while a box is open, on each step before it is answered: the last time while it is
    // on the screen.
    std::function<void()> whileOpen;

protected:
    int Enter(wxDialog* dialog) override {
        if (auto* box = dynamic_cast<wxMessageDialogBase*>(dialog)) {
            shown.push_back({box->GetMessage().utf8_string(), box->GetCaption().utf8_string()});
            m_open = dialog;
        }
        return wxID_NONE;
    }
    void Exit(wxDialog* dialog) override {
        if (dialog == m_open) {
            m_open = nullptr;
        }
    }

private:
    void AnswerOpenBox() {
        if (m_open && whileOpen) {
            whileOpen();
        }
        if (m_open && guitest::AnswerMessageBox(m_open, m_key, m_screenshot)) {
            m_screenshot.clear();
        }
    }

    int m_key;
    std::string m_screenshot;
    wxTimer m_timer;
    wxDialog* m_open = nullptr;
};

inline constexpr const char* kDialogName = "PeekwellDialog";

inline wxTopLevelWindow* FindDialog() {
    for (wxWindow* window : wxTopLevelWindows) {
        if (window->GetName() == kDialogName && window->IsShownOnScreen()) {
            return static_cast<wxTopLevelWindow*>(window);
        }
    }
    return nullptr;
}

// Runs the script once the library's dialog is on screen, inside its modal loop; a dialog the
// script leaves open is cancelled.
inline void WhenShown(std::function<void(wxDialog&)> script) {
    auto* timer = new wxTimer();
    timer->Bind(wxEVT_TIMER, [timer, script](wxTimerEvent&) {
        auto* dialog = dynamic_cast<wxDialog*>(FindDialog());
        if (!dialog) {
            return;
        }
        timer->Stop();
        dialog->Raise();
        guitest::Pump(200);
        script(*dialog);
        if (FindDialog() == dialog && dialog->IsModal()) {
            dialog->EndModal(wxID_CANCEL);
        }
        wxTheApp->CallAfter([timer] { delete timer; });
    });
    timer->Start(20);
}

template <typename Control>
Control* Find(wxWindow& dialog, const char* name) {
    return dynamic_cast<Control*>(dialog.FindWindow(XRCID(name)));
}

inline wxGenericFileCtrl* Files(wxWindow& dialog) {
    return dynamic_cast<wxGenericFileCtrl*>(dialog.FindWindow("IDC_FILE_CONTROL"));
}

inline std::string InfoText(wxWindow& dialog) {
    return Find<wxStaticText>(dialog, "IDC_INFO_TEXT")->GetLabel().utf8_string();
}

inline std::string Caption(wxWindow& dialog) {
    return Find<wxStaticBox>(dialog, "IDC_INFORMATION")->GetLabel().utf8_string();
}

// A name as the file control shows it: bytes that are not UTF-8 read as the toolkit's file
// name encoding gives them.
inline wxString ShownName(const std::string& name) {
    return wxString(name.c_str(), wxConvFile);
}

// The window the list draws its rows in.
inline wxWindow* DrawnRows(wxFileListCtrl* list) {
    for (wxWindow* child : list->GetChildren()) {
        if (wxString(child->GetClassInfo()->GetClassName()) == "wxListMainWindow") {
            return child;
        }
    }
    return list;
}

// Clicks the row of a file in the file control's list, as a person would.
inline void ClickFile(wxWindow& dialog, const std::string& name, bool twice = false) {
    wxFileListCtrl* list = Files(dialog)->GetFileList();
    const long row = list->FindItem(-1, ShownName(name));
    ASSERT_GE(row, 0) << name;
    list->EnsureVisible(row);
    guitest::Pump(50);
    wxRect rect;
    list->GetItemRect(row, rect, wxLIST_RECT_LABEL);
    wxWindow* target = DrawnRows(list);
    const wxPoint at = target->ScreenToClient(list->ClientToScreen(rect.GetPosition() + wxPoint(8, rect.height / 2)));
    twice ? guitest::DoubleClick(target, at) : guitest::Click(target, at);
    guitest::Pump(100);
}

inline void ClickButton(wxWindow* button) {
    guitest::Click(button, wxPoint(button->GetClientSize().x / 2, button->GetClientSize().y / 2));
}

// How many pixels inside the preview frame differ from the panel's cleared grey, from white
// and from the dialog's own colour (which shows while "Preview" is unchecked).
inline int PictureInk(wxWindow& dialog) {
    wxWindow* frame = dialog.FindWindow("IDC_PREVIEW_FRAME");
    const wxImage image = guitest::GrabWindow(frame);
    const wxColour background = frame->GetParent()->GetBackgroundColour();
    const auto is = [&](int x, int y, int r, int g, int b) {
        return image.GetRed(x, y) == r && image.GetGreen(x, y) == g && image.GetBlue(x, y) == b;
    };
    int ink = 0;
    for (int y = 3; y < image.GetHeight() - 4; ++y) {
        for (int x = 3; x < image.GetWidth() - 4; ++x) {
            const bool plain = is(x, y, 0xDC, 0xDC, 0xDC) || is(x, y, 0xFF, 0xFF, 0xFF) ||
                               is(x, y, background.Red(), background.Green(), background.Blue());
            ink += plain ? 0 : 1;
        }
    }
    return ink;
}

} // namespace peekwellhost
