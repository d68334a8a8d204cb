/*
 * Builds the pane from its XRC panel, swaps a placeholder for the real letter window, and passes
 * font, language, layout and pad requests on to it. Both ways of opening an input pad, the
 * Keyboard button and OpenInputDialog, meet in RunPad, which takes the settings from the lettering
 * commands, runs the pad and hands the changed settings back. The caption depends on font type and
 * interface language, so a change of either rewrites it.
 */
#include "Brodaline/lettering/wx/MonogramPane.h"

#include <wx/button.h>
#include <wx/stattext.h>
#include <wx/xrc/xmlres.h>

#include "Brodaline/lettering/EmbLetterModel.h"
#include "Brodaline/lettering/LetterFontTypes.h"
#include "Brodaline/lettering/MonogramPaneHost.h"
#include "Brodaline/lettering/MonogramPaneRules.h"
#include "Brodaline/lettering/wx/EmbLetter.h"
#include "Brodaline/lettering/wx/InputPads.h"
#include "platform/wx/WxText.h"

void InitLetteringTemplates();  // generated from the XRC files

void InitLetteringXrc() {
    static bool done = false;
    if (!done) {
        // The handlers create the controls that the templates describe, so LoadPanel needs both
        // steps done before it.
        wxXmlResource::Get()->InitAllHandlers();
        InitLetteringTemplates();
        done = true;
    }
}

namespace {

tagPaneRect RectOf(const wxWindow* window) {
    const wxRect r = window->GetRect();
    return {r.x, r.y, r.width, r.height};
}

void Place(wxWindow* window, const tagPaneRect& r) { window->SetSize(r.x, r.y, r.width, r.height); }

} // namespace

CMonogramPane::CMonogramPane(wxWindow* parent, ILetteringFrame* frame, IMonogramPaneHost* host,
                             DataFolderSource dataFolder)
    : m_frame(frame), m_host(host), m_japanese(IsJapaneseInterfaceActive()) {
    InitLetteringXrc();
    // The panel base was default constructed, so the window itself comes into being here; the
    // control lookups and the letter window, its child, have to follow.
    wxXmlResource::Get()->LoadPanel(this, parent, "IDD_MONOGRAM_PANE");
    SetBackgroundColour(*wxBLACK);
    m_stcFont = XRCCTRL(*this, "IDC_FONT_CAPTION", wxStaticText);
    m_keyboard = XRCCTRL(*this, "IDC_KEYBOARD", wxButton);
    m_stcFont->SetFont(wxFont(wxFontInfo(12).Bold().FaceName("Arial")));
    m_stcFont->SetForegroundColour(*wxWHITE);
    m_stcFont->SetBackgroundColour(*wxBLACK);

    // The letter window takes the place of its placeholder.
    wxWindow* place = XRCCTRL(*this, "IDC_LETTER", wxStaticText);
    // Position, size and id are read first because Destroy deletes a child window at once.
    const wxRect rect = place->GetRect();
    const wxWindowID id = place->GetId();
    place->Destroy();
    m_wndLetter = new CEmbLetter(this, id, rect.GetPosition(), rect.GetSize());
    CEmbLetterModel& letter = m_wndLetter->Model();
    letter.m_frame = m_frame;
    if (dataFolder) {
        letter.m_dataFolder = std::move(dataFolder);
    }
    // 64 mm of lettering fill the window's height.
    letter.m_nZoom = std::max(1, LetterZoomForHeight(static_cast<int>(rect.height * 10 / letter.m_pixelsPerMm)));
    SelectFontType(LETTER_FONT_GOTHIC);

    // The default runner ignores the extra argument. It reads the data folder from the model at
    // each run, so a folder set later still reaches the pads.
    m_runPad = [this](int kind, int, wxWindow* letterWindow, ILetterSink& sink, IInputPadHost* host,
                      tagInputPadValues& values) {
        RunInputPad(kind, letterWindow, sink, host, values, m_wndLetter->Model().m_dataFolder);
    };

    // Bound only now because OnSize leads to AdjustLayout, which uses the letter window and the
    // button unchecked; a size event during loading would find them null.
    Bind(wxEVT_SIZE, &CMonogramPane::OnSize, this);
    Bind(wxEVT_SHOW, &CMonogramPane::OnShow, this);
    m_keyboard->Bind(wxEVT_BUTTON, &CMonogramPane::OnKeyboard, this);
}

CEmbLetterModel* CMonogramPane::GetLetterModel() { return m_wndLetter ? &m_wndLetter->Model() : nullptr; }

void CMonogramPane::SelectFontType(int fontType) {
    m_wndLetter->SelectFontType(fontType);
    m_stcFont->SetLabel(platform::ToWx(MonogramCaption(fontType, m_japanese)));
}

void CMonogramPane::ShowAndFocus() {
    if (m_host) {
        m_host->ShowMonogramPane();
    }
    // While a pad is open the focus stays in the pad; the letter window takes its input anyway.
    if (!m_wndLetter->Model().m_bPadOpen) {
        m_wndLetter->SetFocus();
    }
}

// The pane and the letter model each keep this flag, so both change together. The pane's copy
// decides the caption and the Keyboard button's pad.
void CMonogramPane::SetJapaneseInterface(bool japanese) {
    m_japanese = japanese;
    m_wndLetter->Model().m_bJapaneseInterface = japanese;
    m_stcFont->SetLabel(platform::ToWx(MonogramCaption(m_wndLetter->Model().m_nFontType, m_japanese)));
}

void CMonogramPane::AdjustLayout() {
    tagPaneRect letter = RectOf(m_wndLetter);
    tagPaneRect button = RectOf(m_keyboard);
    AdjustMonogramLayout(GetSize().GetWidth(), letter, button);
    Place(m_wndLetter, letter);
    Place(m_keyboard, button);
}

void CMonogramPane::OnSize(wxSizeEvent& event) {
    AdjustLayout();
    Refresh(false);
    event.Skip();
}

void CMonogramPane::OnShow(wxShowEvent& event) {
    if (m_host) {
        m_host->ShowStyleContext(event.IsShown());
    }
    if (!event.IsShown()) {
        // The focus leaves a hidden pane for the frame.
        const wxWindow* focus = wxWindow::FindFocus();
        // Focus held outside the pane is left alone. The cast is needed because IsDescendant takes
        // a non-const pointer.
        if (focus != nullptr && (focus == this || IsDescendant(const_cast<wxWindow*>(focus)))) {
            if (wxWindow* top = wxGetTopLevelParent(this)) top->SetFocus();
        }
    }
    event.Skip();
}

// Does nothing without a runner or the lettering commands. The starting font item is saved
// beforehand because the pad writes its results over the same values. The pad-open flag stays set
// until EndInputPad has returned, so a ShowAndFocus call made meanwhile does not move the focus to
// the letter window.
void CMonogramPane::RunPad(int kind, int extra, bool fromKeyboardButton) {
    if (!m_runPad || m_commands == nullptr) {
        return;
    }
    tagInputPadValues values = m_commands->BeginInputPad();
    const int startItem = values.fontItem;
    m_wndLetter->SetPadOpen(true);
    m_runPad(kind, extra, m_wndLetter, *m_wndLetter, m_commands, values);
    m_commands->EndInputPad(kind, extra, startItem, values, fromKeyboardButton);
    m_wndLetter->SetPadOpen(false);
}

void CMonogramPane::OpenInputDialog(int kind, int extra) { RunPad(kind, extra, false); }

void CMonogramPane::OnKeyboard(wxCommandEvent&) {
    RunPad(KeyboardPadKind(m_wndLetter->Model().m_nFontType, m_japanese), 0, true);
}
