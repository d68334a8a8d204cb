/*
 * Connects a pad's XRC controls to the model it was given, passing over those the template lacks.
 * A derived pad calls LoadTemplate first, which finds the controls and binds their events, and
 * later ShowSharedValues to copy the model's values into them. From then on the events call m_pad,
 * and where the model may settle on another value the control is set again from it. The model
 * holds the values; the controls show them.
 */
#include "Brodaline/lettering/wx/InputPadDialog.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/spinbutt.h>
#include <wx/textctrl.h>
#include <wx/tglbtn.h>
#include <wx/xrc/xmlres.h>

#include "Brodaline/lettering/PadPictureIds.h"
#include "Brodaline/lettering/wx/MonogramPane.h"
#include "Brodaline/lettering/wx/PadPictures.h"
#include "platform/wx/DialogMessages.h"
#include "platform/wx/WxText.h"

// The XRC dialog has to be loaded before Optional can find anything, and the Bind functions rely
// on the pointers set here. A pointer left null means that the control is not bound.
void CInputPadDialog::LoadTemplate(wxWindow* parent, const char* name) {
    InitLetteringXrc();
    wxXmlResource::Get()->LoadDialog(this, parent, name);
    m_editSpace = Optional<wxTextCtrl>("IDC_SPACE_SIZE");
    m_spinSpace = Optional<wxSpinButton>("IDC_SPACE_SPIN");
    m_cmbSize = Optional<wxChoice>("IDC_SIZE");
    BindKeys();
    BindSpace();
    BindSizeAndLayout();
    Bind(wxEVT_CHAR_HOOK, &CInputPadDialog::OnCharHook, this);
}

int CInputPadDialog::ShowModal() {
    // The size is fitted here and not in LoadTemplate, since a derived constructor may add
    // controls of its own after the template is loaded.
    if (GetSizer()) {
        GetSizer()->SetSizeHints(this);
    }
    CentreOnParent();
    const platform::DialogMessages messages(this);
    return wxDialog::ShowModal();
}

void CInputPadDialog::BindKeys() {
    const std::pair<const char*, LetterKey> keys[] = {
        {"IDC_ENTER", LetterKey::Return}, {"IDC_BACK_SPACE", LetterKey::Back}, {"IDC_DELETE", LetterKey::Delete},
        {"IDC_LEFT", LetterKey::Left},    {"IDC_RIGHT", LetterKey::Right},    {"IDC_HOME", LetterKey::Home},
        {"IDC_END", LetterKey::End},
    };
    for (auto [name, key] : keys) {
        if (auto* button = Optional<wxButton>(name)) {
            button->Bind(wxEVT_BUTTON, [this, key](wxCommandEvent&) { m_pad.Key(key); });
        }
    }
    if (auto* space = Optional<wxButton>("IDC_SP")) {
        space->SetBitmap(PadButtonBitmap(IDI_SPACE));
        space->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnSpace(); });
    }
}

void CInputPadDialog::BindSpace() {
    if (m_editSpace == nullptr) {
        return;
    }
    m_editSpace->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { OnSpaceText(); });
    if (m_spinSpace != nullptr) {
        m_spinSpace->SetRange(PAD_SPACE_MIN, PAD_SPACE_MAX);
        m_spinSpace->Bind(wxEVT_SPIN, [this](wxSpinEvent& event) {
            // ChangeValue sends no wxEVT_TEXT, so OnSpaceText is called by hand to bring the
            // number into the model.
            m_editSpace->ChangeValue(platform::ToWx(PadNumberText(event.GetPosition())));
            OnSpaceText();
        });
    }
}

void CInputPadDialog::OnSpaceText() {
    const tagSpaceEditAnswer answer = m_pad.OnSpaceText(platform::FromWx(m_editSpace->GetValue()));
    if (answer.rewrite) {
        // With SetValue instead of ChangeValue this would raise wxEVT_TEXT and enter the handler
        // again.
        m_editSpace->ChangeValue(platform::ToWx(*answer.rewrite));
        m_editSpace->SelectAll();
    }
    if (m_spinSpace != nullptr) {
        m_spinSpace->SetValue(m_pad.m_nSpace);
    }
}

void CInputPadDialog::BindSizeAndLayout() {
    if (m_cmbSize != nullptr) {
        m_cmbSize->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) {
            m_pad.OnSizeChange(SizeOfEntry(m_cmbSize->GetSelection()));
        });
    }
    const std::pair<const char*, int> layouts[] = {{"IDC_LAYOUT_HORIZONTAL", IDB_LAYOUT_HORIZONTAL},
                                                   {"IDC_LAYOUT_VERTICAL", IDB_LAYOUT_VERTICAL}};
    for (auto [name, picture] : layouts) {
        if (auto* button = Optional<wxBitmapToggleButton>(name)) {
            button->SetBitmap(PadButtonBitmap(picture));
            // The size before push_back is the button's index: 0 for horizontal and 1 for vertical
            // when the template has both. OnLayout gets this index, and ShowRadio compares
            // m_nTextLayout with it.
            const int layout = static_cast<int>(m_layoutButtons.size());
            button->Bind(wxEVT_TOGGLEBUTTON, [this, layout](wxCommandEvent&) {
                m_pad.OnLayout(layout);
                // A click on the button that is already down lets it up; setting the whole group
                // from the model puts it down again.
                ShowRadio(m_layoutButtons, m_pad.m_nTextLayout);
            });
            m_layoutButtons.push_back(button);
        }
    }
}

void CInputPadDialog::ShowSharedValues() {
    if (m_editSpace != nullptr) {
        m_editSpace->ChangeValue(platform::ToWx(PadNumberText(m_pad.m_nSpace)));
    }
    if (m_spinSpace != nullptr) {
        m_spinSpace->SetValue(m_pad.m_nSpace);
    }
    ShowRadio(m_layoutButtons, m_pad.m_nTextLayout);
}

void CInputPadDialog::ShowSizes(const std::vector<std::u16string>& names, int selection) {
    if (m_cmbSize == nullptr) {
        return;
    }
    m_cmbSize->Clear();
    for (const std::u16string& name : names) m_cmbSize->Append(platform::ToWx(name));
    // An index outside the list shows no entry: with three names, 0 to 2 are selected, while -1
    // and 3 give wxNOT_FOUND.
    m_cmbSize->SetSelection(selection >= 0 && selection < static_cast<int>(names.size()) ? selection : wxNOT_FOUND);
}

void CInputPadDialog::ShowRadio(const std::vector<wxBitmapToggleButton*>& group, int chosen) {
    for (std::size_t i = 0; i < group.size(); ++i) group[i]->SetValue(static_cast<int>(i) == chosen);
}

void CInputPadDialog::OnCharHook(wxKeyEvent& event) {
    // Enter in the space size edit neither types nor closes the pad.
    const int code = event.GetKeyCode();
    if ((code == WXK_RETURN || code == WXK_NUMPAD_ENTER) && m_editSpace != nullptr && m_editSpace->HasFocus()) {
        return;
    }
    event.Skip();
}
