/*
 * Builds the picker around a list of pictures cut from one strip and passes each choice in the
 * list to the model. The template has to be loaded before the list can take its place in it, and
 * the model supplies the title, the strip and the number of items.
 */
#include "Brodaline/lettering/wx/DesignFontDialog.h"

#include <wx/xrc/xmlres.h>

#include "Brodaline/lettering/PadPictureIds.h"
#include "Brodaline/lettering/wx/PadPictures.h"
#include "Brodaline/lettering/wx/PictureListCtrl.h"
#include "Brodaline/res/BrodalineTexts.h"
#include "platform/wx/WxText.h"

namespace {

constexpr int kIconSpacing = 40;

} // namespace

CDesignFontDialog::CDesignFontDialog(wxWindow* letterWindow, int designFont, ILetterSink* sink, IInputPadHost* host,
                                     const tagInputPadValues& values)
    : CInputPadDialog(m_model), m_model(designFont, sink, host) {
    m_model.SetValues(values);
    LoadTemplate(letterWindow, "IDD_DESIGN_FONT");
    SetTitle(platform::ToWx(LoadResString(m_model.TitleId())));
    m_lstGlyphs = new CPictureListCtrl(this, wxID_ANY, wxDefaultPosition, PlaceSize("IDC_GLYPHS", wxSize(400, 200)));
    // Puts the list where the template holds a placeholder of this name.
    wxXmlResource::Get()->AttachUnknownControl("IDC_GLYPHS", m_lstGlyphs, this);

    const wxImage strip = PadPictureImage(m_model.PictureId());
    std::vector<wxBitmap> pictures;
    // Picture i belongs to item i, the number that the choose handler hands to the model.
    for (int i = 0; i < m_model.ItemCount(); ++i) pictures.push_back(PadStripBitmap(strip, i));
    m_lstGlyphs->SetPictures(std::move(pictures), FromDIP(kIconSpacing), FromDIP(kIconSpacing));
    m_lstGlyphs->SetChooseHandler([this](int item, bool selected) { m_model.ChooseItem(item, selected); });
    ShowSharedValues();
}
