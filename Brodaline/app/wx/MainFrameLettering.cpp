/*
 * Connects lettering command ids of the main frame to m_commands, and lets those commands read and
 * set the ribbon controls in return. RegisterHandlers passes each id through Handle, which ignores
 * the command in print preview, runs it otherwise, and then copies the chosen gallery item to the
 * frame. The two monogram ids open a dialog instead of going to m_commands. The stored handlers
 * capture this object, so it must live as long as the frame can call them.
 */
#include "Brodaline/app/wx/MainFrameLettering.h"

#include <wx/combobox.h>
#include <wx/textctrl.h>

#include "Brodaline/app/CommandIds.h"
#include "Brodaline/app/wx/CustomRibbonBar.h"
#include "Brodaline/app/wx/MainFrame.h"
#include "Brodaline/lettering/EmbLetterModel.h"
#include "Brodaline/lettering/MonoLettersModel.h"
#include "Brodaline/lettering/wx/MonoLettersDialog.h"
#include "Brodaline/lettering/wx/MonogramPane.h"
#include "platform/wx/WxText.h"

CMainFrameLettering::CMainFrameLettering(CMainFrame& frame, CCustomRibbonBar& ribbon, CMonogramPane& pane,
                                         bool japaneseInterface)
    : m_frame(frame), m_ribbon(ribbon), m_pane(pane), m_commands(*this, pane, japaneseInterface) {
    // The pane gets the address of m_commands, a member of this object, so it must not use the
    // commands after this object is gone.
    m_pane.SetJapaneseInterface(japaneseInterface);
    m_pane.SetCommands(&m_commands);
}

template <typename Action>
void CMainFrameLettering::Handle(int id, Action action) {
    m_frame.SetCommandHandler(id, [this, action] {
        // The test is made when the command arrives, not at registration, so one registration
        // serves both inside and outside the preview.
        if (m_frame.IsPrintPreview()) {
            return;
        }
        action();
        // Copied after the action, because the action may have changed the item; copying first
        // would leave the frame one choice behind.
        m_frame.m_nFontGalleryItem = m_commands.m_nFontGalleryItem;
    });
}

void CMainFrameLettering::RegisterHandlers() {
    // Monogram shares the Font gallery's handler: the gallery's last chosen item.
    Handle(ID_MONOGRAM, [this] { m_commands.OnFont(); });
    Handle(ID_FONT_SELECT, [this] { m_commands.OnFont(); });
    Handle(ID_FONT_SIZE, [this] { m_commands.OnSize(); });
    Handle(ID_KEYBOARD_ALPHABET, [this] { m_commands.OnKeyboard(0); });
    Handle(ID_KEYBOARD_CYRILLIC, [this] { m_commands.OnKeyboard(1); });
    Handle(ID_KEYBOARD_JAPANESE, [this] { m_commands.OnKeyboard(2); });
    Handle(ID_DESIGN_FONT_BORDER, [this] { m_commands.OnDesignFont(true); });
    Handle(ID_DESIGN_FONT_NORMAL_SEW, [this] { m_commands.OnDesignFont(false); });
    Handle(ID_LAYOUT_HORIZONTAL, [this] { m_commands.OnLayout(0); });
    Handle(ID_LAYOUT_VERTICAL, [this] { m_commands.OnLayout(1); });
    Handle(ID_SPACE_SIZE, [this] { m_commands.OnSpaceSize(); });
    Handle(ID_TWO_LETTERS, [this] { OnMonogramLetters(MONOGRAM_TWO_LETTERS); });
    Handle(ID_THREE_LETTERS, [this] { OnMonogramLetters(MONOGRAM_THREE_LETTERS); });
}

// The two- or three-letter monogram dialog, modal over the frame; its OK sends the monogram to
// the frame as the letter window sends lettering.
void CMainFrameLettering::OnMonogramLetters(int kind) {
    // The frame is passed twice, as the parent window and as the receiver of the finished
    // monogram, so the result of ShowModal is not needed here.
    CMonoLettersDialog dialog(&m_frame, kind, &m_frame);
    dialog.ShowModal();
}

int CMainFrameLettering::LetterLayout() {
    const CEmbLetterModel* letter = m_pane.GetLetterModel();
    return letter ? letter->m_nLayout : -1;
}

int CMainFrameLettering::GetFontGalleryItem() const {
    return m_ribbon.GetFontSelection();
}

void CMainFrameLettering::SelectFontGalleryItem(int item) {
    m_ribbon.SelectFontItem(item);
}

std::u16string CMainFrameLettering::GetSizeText() const {
    const wxComboBox* combo = m_ribbon.GetSizeCombo();
    return combo ? platform::FromWx(combo->GetValue()) : std::u16string(u"M");
}

void CMainFrameLettering::SelectSize(int sizeIndex) {
    if (wxComboBox* combo = m_ribbon.GetSizeCombo()) {
        combo->SetSelection(sizeIndex);
    }
}

// The edit's leading integer, as a dialog's number field reads it: 0 when it holds none.
int CMainFrameLettering::GetSpaceSize() const {
    const wxTextCtrl* edit = m_ribbon.GetEditBox(ID_SPACE_SIZE);
    long value = 0;
    // The trimming works on the copy that GetValue returns, so the edit keeps its text; " 12 "
    // gives 12.
    if (edit == nullptr || !edit->GetValue().Trim().Trim(false).ToLong(&value)) {
        return 0;
    }
    // Limits the value to -1000..1000: 2500 gives 1000 and -2500 gives -1000, which also makes the
    // cast from long to int lossless.
    return value > 1000 ? 1000 : value < -1000 ? -1000 : static_cast<int>(value);
}

void CMainFrameLettering::SetSpaceSizeText(std::u16string_view text) {
    if (wxTextCtrl* edit = m_ribbon.GetEditBox(ID_SPACE_SIZE)) {
        // ChangeValue, unlike SetValue, sends no text event, so setting the text here does not
        // look like typing by the user.
        edit->ChangeValue(platform::ToWx(text));
    }
}
