/*
 * Edits the list of custom colours: a colour is set by palette, luminance bar or number boxes,
 * then added, or stored over an existing row. The model holds the current colour, the name and the
 * rows. Each control writes to the model first, and ShowCurrentColor then brings the other
 * controls into line. Changes to the list go through ShowList and UpdateButtons, and the latter
 * also tells the listener, which may be null.
 */
#include "Brodaline/app/wx/colours/CustomColorDialog.h"

#include <wx/artprov.h>
#include <wx/button.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/xrc/xmlres.h>

#include "Brodaline/app/wx/colours/CustomColorsListener.h"
#include "Brodaline/app/wx/colours/HexColorPicker.h"
#include "Brodaline/app/wx/colours/LuminancePicker.h"
#include "Brodaline/app/wx/colours/WxColour.h"
#include "Brodaline/res/BrodalineTexts.h"
#include "platform/wx/WxText.h"

namespace {

constexpr int kPaletteId = 1069;
constexpr int kLuminanceId = 1070;
// In the order of m_channels, so that index i means the same channel in both arrays.
constexpr ColorChannel kChannels[] = {ColorChannel::Red, ColorChannel::Green, ColorChannel::Blue};

} // namespace

CCustomColorDialog::CCustomColorDialog(wxWindow* parent, ICustomColorsListener* listener, std::filesystem::path path,
                                       platform::CodePage page)
    : m_model(std::move(path), page), m_listener(listener) {
    // On failure the control pointers stay null and nothing is bound.
    if (!LoadTemplate(parent, "IDD_CUSTOM_COLOR")) {
        return;
    }
    m_preview = XRCCTRL(*this, "IDC_COLOR_PREVIEW", wxPanel);
    m_channels[0] = XRCCTRL(*this, "IDC_RED", wxTextCtrl);
    m_channels[1] = XRCCTRL(*this, "IDC_GREEN", wxTextCtrl);
    m_channels[2] = XRCCTRL(*this, "IDC_BLUE", wxTextCtrl);
    m_name = XRCCTRL(*this, "IDC_COLOR_NAME", wxTextCtrl);
    m_count = XRCCTRL(*this, "IDC_COUNT", wxStaticText);
    m_add = XRCCTRL(*this, "IDC_ADD", wxButton);
    m_modify = XRCCTRL(*this, "IDC_MODIFY", wxButton);
    m_delete = XRCCTRL(*this, "IDC_DELETE", wxButton);
    m_palette = new CHexColorPicker(this, kPaletteId, FromDIP(wxSize(232, 232)));
    m_luminance = new CLuminancePicker(this, kLuminanceId, FromDIP(wxSize(28, 232)));
    // The two pickers are not XRC controls, so they are created here and put into the places the
    // template reserves for them.
    wxXmlResource::Get()->AttachUnknownControl("IDC_PALETTE", m_palette, this);
    wxXmlResource::Get()->AttachUnknownControl("IDC_LUMINANCE", m_luminance, this);

    BindRowChoice();
    // Follows the focus however it moves, also by Home or End and by MarkRow, which do not lead to
    // ChooseRow. The model thus knows the marked row without taking over its colour.
    m_colorList->Bind(wxEVT_LIST_ITEM_FOCUSED,
                      [this](wxListEvent& event) { m_model.MarkRow(static_cast<int>(event.GetIndex())); });
    m_add->Bind(wxEVT_BUTTON, &CCustomColorDialog::OnAdd, this);
    m_modify->Bind(wxEVT_BUTTON, &CCustomColorDialog::OnModify, this);
    m_delete->Bind(wxEVT_BUTTON, &CCustomColorDialog::OnDelete, this);
    for (int i = 0; i < 3; ++i) {
        m_channels[i]->Bind(wxEVT_TEXT, [this, i](wxCommandEvent&) { OnChannelChanged(kChannels[i]); });
        m_channels[i]->Bind(wxEVT_TEXT_ENTER, [](wxCommandEvent&) {});  // Enter does nothing
    }
    m_name->Bind(wxEVT_TEXT_ENTER, [](wxCommandEvent&) {});
    m_name->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { m_model.m_name = platform::FromWx(m_name->GetValue()); });
    // The palette already shows the picked colour and is left alone; the luminance bar has to
    // follow it.
    m_palette->m_onPicked = [this](COLORREF color) {
        m_model.SetCurrentColor(color);
        ShowCurrentColor(false, true);
    };
    m_luminance->m_onPicked = [this](COLORREF color) {
        m_model.SetCurrentColor(color);
        ShowCurrentColor(false, false);  // the palette keeps its place
    };
    Initialize();
    GetSizer()->SetSizeHints(this);
    CentreOnParent();
}

// Loads the model before the first ShowRows and shows the colour before the buttons are updated.
// The last call also reaches the listener, so the parent dialog hears of row 0 while this
// constructor is still running.
void CCustomColorDialog::Initialize() {
    m_delete->SetBitmap(wxArtProvider::GetBitmapBundle(wxART_DELETE, wxART_BUTTON));
    SetColumns(ColorListColumns::CustomColorEditor);
    m_model.Load();
    ShowRows(m_model.List());
    m_name->SetMaxLength(static_cast<unsigned long>(COLOR_NAME_MAX_BYTES));
    m_name->SetHint(platform::ToWx(LoadResString(IDS_COLOR_NAME)));
    // ChangeValue sends no text event, so the name in the model has to be cleared separately.
    m_name->ChangeValue(wxString());
    m_model.m_name.clear();
    ShowCurrentColor(true, true);
    UpdateButtons(0);
}

wxTextCtrl* CCustomColorDialog::ChannelEdit(ColorChannel channel) const {
    // The inverse of kChannels: Red gives 0, Green 1 and the remaining channel 2.
    return m_channels[channel == ColorChannel::Red ? 0 : channel == ColorChannel::Green ? 1 : 2];
}

// Call after a change to the model's rows, name or choice, since the count and the three button
// states are asked of it anew. A row outside the list, such as -1, skips the scrolling but is
// still passed to the listener.
void CCustomColorDialog::UpdateButtons(int row) {
    m_count->SetLabel(platform::ToWx(m_model.CountLabel()));
    m_add->Enable(m_model.CanAdd());
    m_delete->Enable(m_model.CanDelete());
    m_modify->Enable(m_model.CanModify());
    if (row >= 0 && row < m_colorList->GetItemCount()) {
        m_colorList->EnsureVisible(row);
    }
    if (m_listener) {
        m_listener->CustomColorsChanged(row);
    }
}

// Brings the controls up to date with the model's colour. The flags leave out controls that must
// not be touched, namely the one the change came from or the boxes being typed in.
void CCustomColorDialog::ShowCurrentColor(bool palette, bool luminance, bool edits) {
    const COLORREF color = m_model.CurrentColor();
    m_preview->SetBackgroundColour(ToWxColour(color));
    m_preview->Refresh();
    for (ColorChannel channel : kChannels) {
        const wxString text = wxString::Format("%d", m_model.Channel(channel));
        // A box with the right text is not written again, which would disturb its caret.
        // ChangeValue raises no text event, so this cannot run back into OnChannelChanged.
        if (edits && ChannelEdit(channel)->GetValue() != text) {
            ChannelEdit(channel)->ChangeValue(text);
        }
    }
    if (palette) {
        m_palette->SetColor(color);
    }
    if (luminance) {
        m_luminance->SetColor(color);
    }
}

// A negative row shows the list with nothing marked.
void CCustomColorDialog::ShowList(int row) {
    ShowRows(m_model.List());
    if (row >= 0) {
        MarkRow(row);
    }
}

// The model takes the row first; name, colour and buttons are then read back from it.
void CCustomColorDialog::ChooseRow(int row) {
    m_model.ChooseRow(row);
    m_name->ChangeValue(platform::ToWx(m_model.m_name));
    ShowCurrentColor(true, true);
    UpdateButtons(row);
}

void CCustomColorDialog::OnAdd(wxCommandEvent&) {
    StoreWithName([this] { return m_model.Add(); });
}

void CCustomColorDialog::OnModify(wxCommandEvent&) {
    StoreWithName([this] { return m_model.Modify(); });
}

// Shared by Add and Modify. The name goes into the model before the store call uses it and is read
// back afterwards, as the model may have changed it. The returned row is the one to mark.
void CCustomColorDialog::StoreWithName(const std::function<int()>& store) {
    m_model.m_name = platform::FromWx(m_name->GetValue());
    const int row = store();
    m_name->ChangeValue(platform::ToWx(m_model.m_name));  // trimmed
    ShowList(row);
    UpdateButtons(row);
}

void CCustomColorDialog::OnDelete(wxCommandEvent&) {
    // The row the model returns is the one to mark after the deletion; ShowList and UpdateButtons
    // both accept a negative one.
    const int row = m_model.Delete();
    ShowList(row);
    UpdateButtons(row);
}

void CCustomColorDialog::OnChannelChanged(ColorChannel channel) {
    wxTextCtrl* edit = ChannelEdit(channel);
    // The leading :: names the result type, which the member function ChannelEdit hides inside
    // this class.
    const ::ChannelEdit result = m_model.EditChannel(channel, platform::FromWx(edit->GetValue()));
    if (result.textReplaced) {
        edit->ChangeValue(platform::ToWx(result.text));
        // Replacing the text moves the caret to the start, so it is put back at the end for
        // further typing.
        edit->SetInsertionPointEnd();
    }
    // If the model reads "05" as 5, updating the boxes would turn it into "5" during typing.
    ShowCurrentColor(true, true, false);  // the edit keeps the text as typed
}
