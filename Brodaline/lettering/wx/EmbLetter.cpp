/*
 * Connects a window to the letter model: keys, characters, clicks and pad calls change the model,
 * and a repaint then draws all of it anew. Key presses come to OnKeyDown first; those it skips can
 * come back as characters in OnChar. When the input method starts a composition,
 * OnCompositionStart schedules a modal box, whose text is fed to the model one UTF-16 unit at a
 * time. m_bBoxPending covers the wait for the box and m_inputBox the time it runs, so two boxes
 * are not opened by one composition after another.
 */
#include "Brodaline/lettering/wx/EmbLetter.h"

#include <wx/dcbuffer.h>
#include <wx/gdicmn.h>

#include "Brodaline/lettering/MonogramPaneRules.h"
#include "Brodaline/lettering/wx/InputDlg.h"
#include "Brodaline/lettering/wx/RasterBitmap.h"
#include "embroidery/RasterCanvas.h"
#include "platform/wx/DialogMessages.h"

// Main and keypad codes give the same editing key. An empty result tells OnKeyDown to leave the
// key to the input method and to character handling.
std::optional<LetterKey> LetterKeyOf(int code) {
    switch (code) {
    case WXK_BACK: return LetterKey::Back;
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER: return LetterKey::Return;
    case WXK_END:
    case WXK_NUMPAD_END: return LetterKey::End;
    case WXK_HOME:
    case WXK_NUMPAD_HOME: return LetterKey::Home;
    case WXK_LEFT:
    case WXK_NUMPAD_LEFT: return LetterKey::Left;
    case WXK_UP:
    case WXK_NUMPAD_UP: return LetterKey::Up;
    case WXK_RIGHT:
    case WXK_NUMPAD_RIGHT: return LetterKey::Right;
    case WXK_DOWN:
    case WXK_NUMPAD_DOWN: return LetterKey::Down;
    case WXK_DELETE:
    case WXK_NUMPAD_DELETE: return LetterKey::Delete;
    default: return std::nullopt;
    }
}

namespace {

bool IsModifierKey(int code) {
    switch (code) {
    case WXK_SHIFT:
    case WXK_CONTROL:
    case WXK_ALT:
    case WXK_WINDOWS_LEFT:
    case WXK_WINDOWS_RIGHT:
    case WXK_CAPITAL: return true;
    default: return false;
    }
}

} // namespace

CEmbLetter::CEmbLetter(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size)
    : wxWindow(parent, id, pos, size, wxWANTS_CHARS | wxFULL_REPAINT_ON_RESIZE) {
    // wxAutoBufferedPaintDC in OnPaint requires this background style.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    m_model.m_bJapaneseInterface = IsJapaneseInterfaceActive();
    // Pixels per inch divided by 25.4 mm per inch: 96 gives about 3.78 pixels per mm.
    m_model.m_pixelsPerMm = wxGetDisplayPPI().GetHeight() / 25.4;
    const wxSize client = GetClientSize();
    m_model.m_clientWidth = client.GetWidth();
    m_model.m_clientHeight = client.GetHeight();
    Bind(wxEVT_PAINT, &CEmbLetter::OnPaint, this);
    Bind(wxEVT_SIZE, &CEmbLetter::OnSize, this);
    Bind(wxEVT_KEY_DOWN, &CEmbLetter::OnKeyDown, this);
    Bind(wxEVT_CHAR, &CEmbLetter::OnChar, this);
    Bind(wxEVT_LEFT_DOWN, &CEmbLetter::OnLeftDown, this);
    Bind(wxEVT_SET_FOCUS, &CEmbLetter::OnFocus, this);
    Bind(wxEVT_KILL_FOCUS, &CEmbLetter::OnFocus, this);
    // Being a member, the link is destroyed before the wxWindow base, which its destructor still
    // needs for unbinding.
    m_imLink = std::make_unique<CImContextLink>(*this, [this] { OnCompositionStart(); });
}

void CEmbLetter::SelectFontType(int type) {
    m_model.SelectFontType(type);
    Refresh(false);
}

void CEmbLetter::ClearLetters(int result, int source) {
    m_model.ClearLetters(result, source);
    Refresh(false);
}

void CEmbLetter::SetPadOpen(bool open) {
    m_model.m_bPadOpen = open;
    Refresh(false);
}

void CEmbLetter::OnCompositionStart() {
    // A composition is ignored while a box is waiting or running, and also when the window has
    // neither the focus nor an open pad.
    if (m_bBoxPending || m_inputBox != nullptr || !(HasFocus() || m_model.m_bPadOpen)) {
        return;
    }
    m_bBoxPending = true;
    // The key is fetched now, while its event is being handled; by the time the deferred call
    // runs, the toolkit may no longer hold it. Deferring also keeps a modal loop from starting
    // inside the input method's signal.
    CallAfter([this, key = m_imLink->StartKey()] {
        m_bBoxPending = false;
        OpenInputBox(key);
    });
}

void CEmbLetter::OpenInputBox(ImKeyPress startKey) {
    // The window's own composition is dropped first, since the box starts over from the same key.
    m_imLink->EndComposition();
    std::u16string text;
    {
        CInputDlg box(wxGetTopLevelParent(this), std::move(startKey));
        m_inputBox = &box;
        Refresh();
        const platform::DialogMessages messages(&box);
        if (box.ShowModal() == wxID_OK) {
            text = box.GetText();
        }
        // Cleared before the box goes out of scope, so OnChar cannot reach a destroyed dialog.
        m_inputBox = nullptr;
    }
    // Cancelling leaves the text empty and nothing is typed. Otherwise each unit goes in alone,
    // whatever the call for the one before it returned.
    for (char16_t ch : text) {
        m_model.TypeChar(ch);
    }
    SetFocus();
    Refresh(false);
}

// Callers read HasFocus before they touch the model and pass it here. The focus is taken back only
// if the window had it, so a call from a pad does not pull the keyboard away from that pad.
void CEmbLetter::Changed(bool hadFocus) {
    if (hadFocus && !HasFocus()) {
        SetFocus();
    }
    Refresh(false);
}

// A second unit of 0 stands for a single character.
bool CEmbLetter::InsertChar(char16_t ch) { return InsertCharPair(ch, 0); }

bool CEmbLetter::InsertCharPair(char16_t ch, char16_t second) {
    const bool hadFocus = HasFocus();
    const bool typed = m_model.TypeChar(ch, second);
    Changed(hadFocus);
    return typed;
}

bool CEmbLetter::InsertSpace(int widthMm) {
    const bool hadFocus = HasFocus();
    const bool typed = m_model.InsertSpace(widthMm);
    Changed(hadFocus);
    return typed;
}

void CEmbLetter::Key(LetterKey key) {
    const bool hadFocus = HasFocus();
    // A call from a pad has no event to pass on, so the other results need no action here.
    if (m_model.Key(key) == LetterKeyResult::Handled) {
        Changed(hadFocus);
    }
}

void CEmbLetter::SetSpaceWidth(int widthMm) { m_model.m_nSpaceWidth = widthMm; }

void CEmbLetter::OnPaint(wxPaintEvent&) {
    wxAutoBufferedPaintDC dc(this);
    const wxSize client = GetClientSize();
    // A window can shrink to a client size of zero; the canvas is kept at 1 x 1 or more.
    CRasterCanvas canvas(std::max(1, client.GetWidth()), std::max(1, client.GetHeight()));
    m_model.Paint(canvas, HasFocus() || m_model.m_bPadOpen);
    dc.DrawBitmap(PixelsToBitmap(canvas.Pixels(), canvas.Width(), canvas.Height()), 0, 0);
}

void CEmbLetter::OnSize(wxSizeEvent& event) {
    const wxSize client = GetClientSize();
    m_model.m_clientWidth = client.GetWidth();
    m_model.m_clientHeight = client.GetHeight();
    Refresh(false);
    event.Skip();
}

void CEmbLetter::OnKeyDown(wxKeyEvent& event) {
    // The editing keys act whatever modifiers are held with them.
    const std::optional<LetterKey> key = LetterKeyOf(event.GetKeyCode());
    if (!key) {
        // Shift or Control alone must not replace the kept key, because the key pressed along with
        // it is the one that matters to the input method.
        if (!IsModifierKey(event.GetKeyCode())) {
            m_imLink->KeepKeyPress();  // the input method has it next
        }
        event.Skip();
        return;
    }
    const bool hadFocus = HasFocus();
    // Without Skip no character event follows. A passed Back, Return or Delete may arrive in
    // OnChar, which skips control codes and 0x7F again.
    switch (m_model.Key(*key)) {
    case LetterKeyResult::Handled: Changed(hadFocus); break;
    case LetterKeyResult::Swallowed: break;
    case LetterKeyResult::Passed: event.Skip(); break;
    }
}

void CEmbLetter::OnChar(wxKeyEvent& event) {
    const wxChar ch = event.GetUnicodeKey();
    // Codes above 0xFFFF do not fit the single char16_t that InsertChar takes, and Control or Alt
    // combinations are left to other handlers.
    if (ch == WXK_NONE || ch < 0x20 || ch == 0x7F || ch > 0xFFFF || event.ControlDown() || event.AltDown()) {
        event.Skip();
        return;
    }
    if (m_inputBox != nullptr) {
        // Committed by the input method after the box took over its composition.
        m_inputBox->TakeCommitted(wxString(wxUniChar(ch)));
        return;
    }
    InsertChar(static_cast<char16_t>(ch));
}

void CEmbLetter::OnLeftDown(wxMouseEvent& event) {
    SetFocus();
    const int caret = m_model.CaretAtPoint(event.GetX());
    if (caret != m_model.m_nCaret) {
        m_model.SetCaret(caret);
        Refresh(false);
    }
    event.Skip();
}

void CEmbLetter::OnFocus(wxFocusEvent& event) {
    // OnPaint takes the focus into account, so gaining or losing it calls for a redraw.
    Refresh(false);
    event.Skip();
}
