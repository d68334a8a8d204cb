/*
 * Builds a grid of key buttons once and relabels them whenever the page or the font changes. The
 * buttons carry only a key index; the model decides which character that index means on the
 * current page, both for the caption and for typing. Page and font events change the model and
 * then call ShowPages, which refreshes the page buttons, key captions and size combo together.
 */
#include "Brodaline/lettering/wx/KeyboardDialog.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/tglbtn.h>
#include <wx/xrc/xmlres.h>

#include "Brodaline/lettering/PadPictureIds.h"
#include "Brodaline/lettering/wx/PadPictures.h"
#include "Brodaline/res/BrodalineTexts.h"
#include "platform/wx/WxText.h"

namespace {

// The window ids of the keys run on from here: 46 Latin keys get 1201 to 1246.
constexpr int kFirstKeyId = 1201;
constexpr int kKeyColumns = 10;

} // namespace

CKeyboardDialog::CKeyboardDialog(wxWindow* letterWindow, KeyboardAlphabet alphabet, int mode, ILetterSink* sink,
                                 IInputPadHost* host, const tagInputPadValues& values)
    : CInputPadDialog(m_model), m_model(alphabet, mode, sink, host) {
    m_model.SetValues(values);
    LoadTemplate(letterWindow, "IDD_KEYBOARD");
    MakeKeys();
    BindPages();
    FillFonts();
    // Needs m_keys and m_pages filled, so it follows MakeKeys and BindPages.
    ShowPages();
    ShowSharedValues();
}

void CKeyboardDialog::MakeKeys() {
    wxWindow* panel = XRCCTRL(*this, "IDC_KEYS", wxPanel);
    // The rows follow from the key count: 46 keys in 10 columns make four full rows and one of 6.
    auto* grid = new wxGridSizer(kKeyColumns, 2, 2);
    const wxSize size = FromDIP(wxSize(34, 30));
    wxFont font = GetFont().Scaled(1.3f);
    for (int key = 0; key < m_model.KeyCount(); ++key) {
        auto* button = new wxButton(panel, kFirstKeyId + key, wxEmptyString, wxDefaultPosition, size, wxBU_EXACTFIT);
        button->SetFont(font);
        button->Bind(wxEVT_BUTTON, [this, key](wxCommandEvent&) { m_model.PressKey(key); });
        grid->Add(button, 0, wxEXPAND);
        m_keys.push_back(button);
    }
    panel->SetSizer(grid);
}

void CKeyboardDialog::BindPages() {
    const bool latin = m_model.Alphabet() == KeyboardAlphabet::Latin;
    const int pictures[] = {latin ? IDB_PAGE_CAPITALS : IDB_PAGE_CYRILLIC_CAPITALS,
                            latin ? IDB_PAGE_SMALL : IDB_PAGE_CYRILLIC_SMALL, IDB_PAGE_DIGITS,
                            IDB_PAGE_ACCENTED_CAPITALS, IDB_PAGE_ACCENTED_SMALL};
    for (int page = 0; page < LATIN_KEY_PAGES; ++page) {
        auto* button = XRCCTRL(*this, wxString::Format("IDC_PAGE_%d", page + 1), wxBitmapToggleButton);
        // The pages left out are the last ones, so an index in m_pages still equals its page
        // number. With the three Cyrillic pages, buttons 4 and 5 are hidden.
        if (page >= m_model.PageCount()) {
            button->Hide();
            continue;
        }
        button->SetBitmap(PadButtonBitmap(pictures[page]));
        button->Bind(wxEVT_TOGGLEBUTTON, [this, page](wxCommandEvent&) {
            m_model.ChoosePage(page);
            ShowPages();
        });
        m_pages.push_back(button);
    }
}

void CKeyboardDialog::FillFonts() {
    auto* fonts = XRCCTRL(*this, "IDC_FONT", wxChoice);
    for (std::uint32_t id : m_model.FontNameIds()) fonts->Append(platform::ToWx(LoadResString(id)));
    fonts->SetSelection(m_model.FontSelection() >= 0 ? m_model.FontSelection() : wxNOT_FOUND);
    fonts->Bind(wxEVT_CHOICE, [this, fonts](wxCommandEvent&) {
        m_model.OnFontChange(fonts->GetSelection());
        ShowPages();
    });
}

void CKeyboardDialog::ShowPages() {
    // Comes first, since the enabled pages, the chosen page and the keys are read from the model
    // below.
    m_model.UpdatePages();
    for (std::size_t page = 0; page < m_pages.size(); ++page) {
        m_pages[page]->Enable(m_model.IsPageEnabled(static_cast<int>(page)));
    }
    ShowRadio(m_pages, m_model.m_nPage);
    for (int key = 0; key < m_model.KeyCount(); ++key) {
        const char16_t ch = m_model.ShownKey(key);
        wxButton* button = m_keys[static_cast<std::size_t>(key)];
        // Zero means that the page has no character for this key; the button is hidden and its old
        // caption stays unseen.
        if (ch != 0) {
            button->SetLabel(platform::ToWx(KeyCaption(m_model.Alphabet(), ch)));
        }
        button->Show(ch != 0);
    }
    // The size list is rebuilt as well, because this also runs after a font change.
    ShowSizes(m_model.SizeNames(), m_model.SizeSelection());
    Layout();
}
