#pragma once

#include "Brodaline/lettering/LetteringCommands.h"

class CCustomRibbonBar;
class CMainFrame;
class CMonogramPane;

// The main frame's side of the lettering: the Style page of the ribbon (Font gallery, Size
// combo, Space Size edit) as the lettering commands read and set it, the commands themselves,
// and the handlers of Monogram, Two Letters and Three Letters on the Home page and of every
// Style page control. The Monogram pane reaches the same commands for its input pads.
class CMainFrameLettering : public ILetteringRibbon {
public:
    CMainFrameLettering(CMainFrame& frame, CCustomRibbonBar& ribbon, CMonogramPane& pane, bool japaneseInterface);

    // Gives the frame a handler for each lettering command.
    void RegisterHandlers();
    CLetteringCommands& Commands() { return m_commands; }
    // The letter window's layout (0 horizontal, 1 vertical), -1 while the pane has none.
    int LetterLayout();

    // ILetteringRibbon
    int GetFontGalleryItem() const override;
    void SelectFontGalleryItem(int item) override;
    std::u16string GetSizeText() const override;
    void SelectSize(int sizeIndex) override;
    int GetSpaceSize() const override;
    void SetSpaceSizeText(std::u16string_view text) override;

private:
    // A command that the frame runs only outside the print preview; the frame's copy of the
    // Font gallery item follows the commands' afterwards.
    template <typename Action>
    void Handle(int id, Action action);
    void OnMonogramLetters(int kind);

    CMainFrame& m_frame;
    CCustomRibbonBar& m_ribbon;
    CMonogramPane& m_pane;
    CLetteringCommands m_commands;
};
