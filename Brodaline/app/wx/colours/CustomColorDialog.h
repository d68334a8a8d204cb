#pragma once

#include <filesystem>
#include <functional>

#include "Brodaline/app/ColorNames.h"
#include "Brodaline/app/CustomColorModel.h"
#include "Brodaline/app/wx/colours/ColorListDialog.h"

class CHexColorPicker;
class CLuminancePicker;
class ICustomColorsListener;
class wxButton;
class wxPanel;
class wxStaticText;
class wxTextCtrl;

// The custom colour dialog ("Custom Color"): the user's colours, and a colour made with the
// hexagon palette, the luminance bar or red, green and blue numbers, with a name. Add, Modify
// and Delete write the custom colour file at once and tell the listener (the colour change
// dialog), as does opening. Its only way out is Close.
class CCustomColorDialog : public CColorListDialog {
public:
    CCustomColorDialog(wxWindow* parent, ICustomColorsListener* listener,
                       std::filesystem::path path = GetCustomColorFilePath(),
                       platform::CodePage page = CurrentInterfaceCodePage());

    const CCustomColorModel& Model() const { return m_model; }
    CHexColorPicker* Palette() const { return m_palette; }
    CLuminancePicker* Luminance() const { return m_luminance; }
    wxTextCtrl* ChannelEdit(ColorChannel channel) const;
    wxTextCtrl* NameEdit() const { return m_name; }
    wxButton* AddButton() const { return m_add; }
    wxButton* ModifyButton() const { return m_modify; }
    wxButton* DeleteButton() const { return m_delete; }
    wxStaticText* CountLabel() const { return m_count; }

private:
    void Initialize();
    void UpdateButtons(int row);
    // The current colour to the preview, to the pickers named and to the edits.
    void ShowCurrentColor(bool palette, bool luminance, bool edits = true);
    void ShowList(int row);
    void ChooseRow(int row) override;
    void OnAdd(wxCommandEvent& event);
    // Add or Modify with the name edit's text; the list, the edit and the buttons follow.
    void StoreWithName(const std::function<int()>& store);
    void OnModify(wxCommandEvent& event);
    void OnDelete(wxCommandEvent& event);
    void OnChannelChanged(ColorChannel channel);

    CCustomColorModel m_model;
    ICustomColorsListener* m_listener;
    wxPanel* m_preview = nullptr;
    wxTextCtrl* m_channels[3] = {};
    wxTextCtrl* m_name = nullptr;
    CHexColorPicker* m_palette = nullptr;
    CLuminancePicker* m_luminance = nullptr;
    wxStaticText* m_count = nullptr;
    wxButton* m_add = nullptr;
    wxButton* m_modify = nullptr;
    wxButton* m_delete = nullptr;
};
