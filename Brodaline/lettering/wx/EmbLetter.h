#pragma once

#include <memory>
#include <optional>

#include <wx/window.h>

#include "Brodaline/lettering/EmbLetterModel.h"
#include "Brodaline/lettering/LetterSink.h"
#include "Brodaline/lettering/wx/ImContextLink.h"

class CInputDlg;

// The editing key of a key code (the numeric keypad's too); none for other keys.
std::optional<LetterKey> LetterKeyOf(int keyCode);

// The letter window of the Monogram pane: shows the typed text stitched in its font with the
// caret under one letter, takes the keyboard's editing keys and characters and the input pads'
// calls, and sends the text to the frame on Enter. A composition that the input method starts
// here is taken over by the input method box.
class CEmbLetter : public wxWindow, public ILetterSink {
public:
    CEmbLetter(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size);

    CEmbLetterModel& Model() { return m_model; }
    void SelectFontType(int type);
    // WM_CLEAR_LETTERS from the frame.
    void ClearLetters(int result, int source);
    // Set while an input pad is open: the caret shows without the focus.
    void SetPadOpen(bool open);
    // The input method box: its text, when it is closed with Enter, is typed letter by letter at
    // the caret (a refused letter shows its message and the next ones are still tried). The
    // window's own composition ends; startKey, the key that started it, goes to the box.
    void OpenInputBox(ImKeyPress startKey = nullptr);

    bool InsertChar(char16_t ch) override;
    bool InsertCharPair(char16_t ch, char16_t second) override;
    bool InsertSpace(int widthMm) override;
    void Key(LetterKey key) override;
    void SetSpaceWidth(int widthMm) override;

    bool AcceptsFocus() const override { return true; }

private:
    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnChar(wxKeyEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnFocus(wxFocusEvent& event);
    // Redraws after a change; a message box may have taken the focus away meanwhile.
    void Changed(bool hadFocus);
    // The input method started a composition in this window: the box opens once the key that
    // started it has been handled.
    void OnCompositionStart();

    CEmbLetterModel m_model;
    std::unique_ptr<CImContextLink> m_imLink;
    bool m_bBoxPending = false;
    CInputDlg* m_inputBox = nullptr;  // while the box runs
};
