/*
 * Shows pages of character pictures and hands a click on one to the palette model. The constructor
 * puts the picture list into the template's reserved place, binds the page buttons and the font
 * combo, and then chooses the hiragana page. Page and font changes go to the model first, and
 * FillPalette then brings the buttons and pictures into line with it.
 */
#include "Brodaline/lettering/wx/JpnFontDialog.h"

#include <wx/choice.h>
#include <wx/textctrl.h>
#include <wx/tglbtn.h>
#include <wx/xrc/xmlres.h>

#include "Brodaline/lettering/LetterFontTypes.h"
#include "Brodaline/lettering/wx/PadPictures.h"
#include "Brodaline/lettering/wx/PictureListCtrl.h"
#include "Brodaline/res/BrodalineTexts.h"
#include "platform/wx/WxText.h"

namespace {

constexpr int kCellWidth = 40;
constexpr int kCellHeight = 50;
constexpr std::uint32_t kMinchoName = 10267;
constexpr std::uint32_t kMarumojiName = 10271;

} // namespace

// The base class gets a reference to m_model before that member is constructed. It may store the
// reference but not use it; the model is first used in the body here.
CJpnFontDialog::CJpnFontDialog(wxWindow* letterWindow, ILetterSink* sink, IInputPadHost* host,
                               const tagInputPadValues& values)
    : CInputPadDialog(m_model), m_model(sink, host) {
    // The palette starts on Mincho; the gallery item the pane hands over is not one of its fonts.
    tagInputPadValues own = values;
    own.fontItem = PALETTE_FONT_MINCHO;
    m_model.SetValues(own);
    LoadTemplate(letterWindow, "IDD_JAPANESE_FONT");
    m_lstPalette = new CPictureListCtrl(this, wxID_ANY, wxDefaultPosition, PlaceSize("IDC_PALETTE", wxSize(500, 300)));
    wxXmlResource::Get()->AttachUnknownControl("IDC_PALETTE", m_lstPalette, this);
    m_lstPalette->SetChooseHandler([this](int item, bool selected) { m_model.ClickItem(item, selected); });

    for (int page = 0; page < 3; ++page) {
        auto* button = XRCCTRL(*this, wxString::Format("IDC_PAGE_%d", page + 1), wxToggleButton);
        button->Bind(wxEVT_TOGGLEBUTTON, [this, page](wxCommandEvent&) {
            m_model.ChoosePage(page);
            FillPalette();
        });
        m_pages.push_back(button);
    }
    m_cmbFont = XRCCTRL(*this, "IDC_FONT", wxChoice);
    // The entry index serves as the model's font item in both directions, so the entries must stay
    // in the order of the palette font constants.
    m_cmbFont->Append(platform::ToWx(LoadResString(kMinchoName)));
    m_cmbFont->Append(platform::ToWx(LoadResString(kMarumojiName)));
    m_cmbFont->SetSelection(m_model.m_nFontItem);
    m_cmbFont->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) {
        m_model.OnFontChange(m_cmbFont->GetSelection());
        ShowSizes({u"S", u"M", u"L"}, m_model.m_nSizeIndex);
        FillPalette();
    });
    ShowSizes({u"S", u"M", u"L"}, m_model.m_nSizeIndex);
    m_model.ChoosePage(PALETTE_RADIO_HIRAGANA);
    FillPalette();
    ShowSharedValues();
}

// ShowRadio takes bitmap toggle buttons, so this group of plain ones has its own loop. The buttons
// must already be in m_pages.
void CJpnFontDialog::ShowPageRadios() {
    m_pages[PALETTE_RADIO_KANJI]->Enable(m_model.IsKanjiEnabled());
    for (std::size_t page = 0; page < m_pages.size(); ++page) {
        m_pages[page]->SetValue(static_cast<int>(page) == m_model.m_nPage);
    }
}

void CJpnFontDialog::FillPalette() {
    // Comes before the early return, because a click may have toggled a button although the
    // palette page stays the same.
    ShowPageRadios();
    if (m_model.m_nPalettePage == m_nShownPage) {
        return;
    }
    const tagPalettePage& page = m_model.Page();
    const wxImage strip = PadPictureImage(page.pictureId);
    std::vector<wxBitmap> pictures;
    // Picture i of the strip stands for page.chars[i], so both must keep the same order.
    for (std::size_t i = 0; i < page.chars.size(); ++i) pictures.push_back(PadStripBitmap(strip, static_cast<int>(i)));
    m_lstPalette->SetPictures(std::move(pictures), FromDIP(kCellWidth), FromDIP(kCellHeight));
    m_nShownPage = m_model.m_nPalettePage;
}
