#pragma once

#include <functional>

#include <wx/panel.h>

#include "Brodaline/lettering/LetterFontFiles.h"
#include "Brodaline/lettering/LetteringCommands.h"
#include "Brodaline/lettering/LetterSink.h"

class wxButton;
class wxStaticText;
class CEmbLetter;
class ILetteringFrame;
class IMonogramPaneHost;

// Runs one input pad modally with the letter window as its parent, feeding it through the
// sink and changing the settings through the host (null without the frame's commands); the pad
// takes the values in and leaves its own in them.
using InputPadRunner = std::function<void(int kind, int extra, wxWindow* letterWindow, ILetterSink& sink,
                                          IInputPadHost* host, tagInputPadValues& values)>;

// The contents of the Monogram docking pane: a caption naming the stitch font in use, the
// letter window and the Keyboard button, on black. The frame puts it into its pane, gives it
// its lettering commands and answers the letter window's sends.
class CMonogramPane : public wxPanel, public IMonogramPane {
public:
    // A test may give its own DataFiles folder.
    CMonogramPane(wxWindow* parent, ILetteringFrame* frame, IMonogramPaneHost* host, DataFolderSource dataFolder = {});

    CEmbLetter* GetLetterWindow() { return m_wndLetter; }
    wxButton* GetKeyboardButton() { return m_keyboard; }
    wxStaticText* GetCaption() { return m_stcFont; }
    // The frame's lettering commands (the ribbon side of a pad); the pads' runner (the input pads
    // of this folder unless another is set).
    void SetCommands(CLetteringCommands* commands) { m_commands = commands; }
    void SetInputPadRunner(InputPadRunner runner) { m_runPad = std::move(runner); }
    // Whether the Japanese interface is active (read from the application when the pane is made).
    void SetJapaneseInterface(bool japanese);

    // IMonogramPane
    CEmbLetterModel* GetLetterModel() override;
    void SelectFontType(int fontType) override;
    void OpenInputDialog(int kind, int extra) override;
    void ShowAndFocus() override;

    // The pane's layout for its width.
    void AdjustLayout();

private:
    void OnSize(wxSizeEvent& event);
    void OnShow(wxShowEvent& event);
    void OnKeyboard(wxCommandEvent& event);
    void RunPad(int kind, int extra, bool fromKeyboardButton);

    ILetteringFrame* m_frame;
    IMonogramPaneHost* m_host;
    CLetteringCommands* m_commands = nullptr;
    InputPadRunner m_runPad;
    wxStaticText* m_stcFont = nullptr;
    CEmbLetter* m_wndLetter = nullptr;
    wxButton* m_keyboard = nullptr;
    bool m_japanese = false;
};

// Registers the lettering windows' dialog templates (once).
void InitLetteringXrc();
