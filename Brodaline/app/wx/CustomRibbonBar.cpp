#include "Brodaline/app/wx/CustomRibbonBar.h"

#include <algorithm>

#include <wx/combobox.h>
#include <wx/dcclient.h>
#include <wx/menu.h>
#include <wx/ribbon/art.h>
#include <wx/ribbon/buttonbar.h>
#include <wx/ribbon/gallery.h>
#include <wx/ribbon/page.h>
#include <wx/ribbon/panel.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/utils.h>
#include <wx/weakref.h>

#include "Brodaline/app/ApplicationLook.h"
#include "Brodaline/app/BrodalineAppBase.h"
#include "Brodaline/app/CommandIds.h"
#include "Brodaline/app/MainFrameInterface.h"
#include "Brodaline/app/RibbonEditValues.h"
#include "Brodaline/app/wx/RibbonGalleryPictures.h"
#include "Brodaline/app/wx/RibbonGalleryPopup.h"
#include "Brodaline/app/wx/WxCommandIds.h"
#include "Brodaline/app/wx/colours/WxColour.h"
#include "Brodaline/lettering/LetterFontTypes.h"
#include "Brodaline/res/BrodalineTexts.h"
#include "Brodaline/res/wx/ResPictures.h"
#include "Brodaline/shapeconv/wx/OrdSpinArrows.h"
#include "platform/wx/WxText.h"

namespace {

constexpr int kButtonPicture = 32;
constexpr int kContextSelect = 1;
// The items in a row of a gallery's expand list, as many as the ribbon shows in a row.
constexpr int kHoopListColumns = 2;
constexpr int kShapeListColumns = 5;
constexpr int kFontListColumns = 4;

// The pages in the order the ribbon shows them, with their labels and context ids.
struct PageInfo {
    RibbonPage page;
    std::uint32_t labelId;
    int context;
};
const PageInfo kPages[] = {
    {RibbonPage::File, IDS_PAGE_FILE, 0},       {RibbonPage::Home, IDS_PAGE_HOME, 0},
    {RibbonPage::Select, IDS_PAGE_SELECT, kContextSelect}, {RibbonPage::Edit, IDS_PAGE_EDIT, 0},
    {RibbonPage::View, IDS_PAGE_VIEW, 0},       {RibbonPage::Style, IDS_PAGE_STYLE, ID_CONTEXT_MONOGRAM},
};

// The edit boxes' widths (pixels).
int EditWidth(int id) {
    return id == ID_GRID_SIZE ? 50 : 70;
}

// A gallery that asks the ribbon for room for a whole grid of its items, not for one.
class CRibbonGallery : public wxRibbonGallery {
public:
    CRibbonGallery(wxWindow* parent) : wxRibbonGallery(parent, wxID_ANY) {}
    void SetGridSize(const wxSize& size) {
        m_grid = size;
        InvalidateBestSize();
    }
    wxSize GetMinSize() const override { return m_grid.IsFullySpecified() ? m_grid : wxRibbonGallery::GetMinSize(); }

    // Scrolls the least that shows the item's row, and never past the last full view: the
    // gallery shows as many rows of items as it has room for, the item among them.
    void ShowItem(int index) {
        const wxSize cell = m_bitmap_padded_size;
        const int columns = cell.x > 0 ? m_client_rect.width / cell.x : 0;
        const int visibleRows = cell.y > 0 ? m_client_rect.height / cell.y : 0;
        if (index < 0 || static_cast<unsigned>(index) >= GetCount() || columns <= 0 || visibleRows <= 0) {
            return;
        }
        const int rows = (static_cast<int>(GetCount()) + columns - 1) / columns;
        const int row = index / columns;
        const int top = m_scroll_amount / cell.y;
        int wanted = std::clamp(top, row - visibleRows + 1, row);
        wanted = std::clamp(wanted, 0, std::max(0, rows - visibleRows));
        if (wanted != top) {
            ScrollLines(wanted - top);
            Refresh(false);
        }
    }

protected:
    wxSize DoGetBestSize() const override { return m_grid.IsFullySpecified() ? m_grid : wxRibbonGallery::DoGetBestSize(); }

private:
    wxSize m_grid = wxDefaultSize;
};

// The position of an item in its gallery, -1 for none.
int IndexOf(const wxRibbonGallery* gallery, const wxRibbonGalleryItem* item) {
    if (!gallery || !item) {
        return -1;
    }
    auto* g = const_cast<wxRibbonGallery*>(gallery);
    for (unsigned n = 0; n < g->GetCount(); ++n) {
        if (g->GetItem(n) == item) {
            return static_cast<int>(n);
        }
    }
    return -1;
}

int SelectedIndex(const wxRibbonGallery* gallery) {
    return gallery ? IndexOf(gallery, gallery->GetSelection()) : -1;
}

void SelectIndex(wxRibbonGallery* gallery, int index) {
    if (!gallery) {
        return;
    }
    const bool valid = index >= 0 && static_cast<unsigned>(index) < gallery->GetCount();
    gallery->SetSelection(valid ? gallery->GetItem(static_cast<unsigned>(index)) : nullptr);
    if (valid) {
        static_cast<CRibbonGallery*>(gallery)->ShowItem(index);
    }
    gallery->Refresh();
}

wxSize AppendItems(wxRibbonGallery* gallery, const std::vector<wxBitmap>& bitmaps) {
    for (std::size_t i = 0; i < bitmaps.size(); ++i) {
        gallery->Append(bitmaps[i], static_cast<int>(i));
    }
    return bitmaps.empty() ? wxSize() : bitmaps.front().GetSize();
}

// A gallery shows the hovered item's name as its tooltip.
void NameItemsInTooltip(wxRibbonGallery* gallery, std::vector<wxString> names) {
    gallery->Bind(wxEVT_RIBBONGALLERY_HOVER_CHANGED, [gallery, names](wxRibbonGalleryEvent& event) {
        const int index = IndexOf(gallery, event.GetGalleryItem());
        gallery->SetToolTip(index >= 0 && index < static_cast<int>(names.size()) ? names[index] : wxString());
        event.Skip();
    });
}

// What the pointer on a ribbon button shows: the tooltip of the command's prompt (else the
// button's label) with the prompt's description on the next line.
wxString ButtonTip(int commandId, const wxString& label) {
    const CommandPrompt prompt = LoadResPrompt(static_cast<std::uint32_t>(commandId));
    wxString tip = prompt.tooltip.empty() ? label : platform::ToWx(prompt.tooltip);
    if (!prompt.description.empty()) {
        tip += "\n" + platform::ToWx(prompt.description);
    }
    return tip;
}

} // namespace

wxString CommandLabel(std::uint32_t textId) {
    return wxStripMenuCodes(platform::ToWx(LoadResString(textId)), wxStrip_Mnemonics);
}

// The controls of one panel: buttons go into one button bar; galleries, edit boxes and the combo
// stand beside it.
struct CCustomRibbonBar::PanelParts {
    wxRibbonPanel* panel = nullptr;
    wxBoxSizer* row = nullptr;
    wxRibbonButtonBar* buttons = nullptr;
    wxFlexGridSizer* fields = nullptr;
};

CCustomRibbonBar::CCustomRibbonBar(wxWindow* parent, CBrodalineAppBase& app)
    : wxRibbonBar(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                  wxRIBBON_BAR_FLOW_HORIZONTAL | wxRIBBON_BAR_SHOW_PAGE_LABELS),
      m_app(app) {
    Bind(wxEVT_MOUSEWHEEL, &CCustomRibbonBar::OnMouseWheel, this);
}

std::vector<const CommandInfo*> CCustomRibbonBar::MenuItemsOf(int parentId) {
    std::vector<const CommandInfo*> items;
    for (const CommandInfo& c : CommandTable()) {
        if (c.control == CommandControl::MenuItem && c.parentId == parentId) {
            items.push_back(&c);
        }
    }
    return items;
}

void CCustomRibbonBar::Initialize() {
    for (const PageInfo& p : kPages) {
        BuildPage(p.page, p.labelId);
    }
    SetEditBoxValues();
    SelectHoopItem(-1);
    for (std::size_t i = 0; i < m_app.m_hoopList.size(); ++i) {
        if (m_app.m_hoopList[i].nHoopCode == m_app.m_nDefaultHoop) {
            SelectHoopItem(static_cast<int>(i));
        }
    }
    SelectIndex(m_fontGallery, 0);
    SetPageShown(m_pages[RibbonPage::Select], false);
    SetPageShown(m_pages[RibbonPage::Style], false);
    SetActivePage(m_pages[RibbonPage::Home]);
    SizeGalleries();
    Realize();
    TakeWheelFrom(this);
}

void CCustomRibbonBar::ApplyArt(wxRibbonArtProvider* art) {
    SetArtProvider(art);
    for (const auto& [commandId, label] : m_fieldLabels) {
        ColourFieldLabel(commandId);
    }
    SizeGalleries();
    Realize();
    InvalidateBestSize();
    if (GetParent()) {
        GetParent()->Layout();
    }
    Refresh();
}

wxRibbonArtProvider* CCustomRibbonBar::ToolkitArt() {
    auto* art = new wxRibbonDefaultArtProvider;
    const wxColour text = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNTEXT);
    const wxColour background = art->GetColour(wxRIBBON_ART_PAGE_BACKGROUND_COLOUR);
    const std::uint32_t greyed =
        ToolkitDisabledLabel(RgbValue(wxSystemSettings::GetColour(wxSYS_COLOUR_GRAYTEXT)), RgbValue(text), RgbValue(background));
    art->SetColour(wxRIBBON_ART_BUTTON_BAR_LABEL_COLOUR, text);
    art->SetColour(wxRIBBON_ART_BUTTON_BAR_LABEL_DISABLED_COLOUR,
                   Rgb(greyed));
    return art;
}

wxSize CCustomRibbonBar::GetMinSize() const {
    wxSize size = wxRibbonBar::GetMinSize();
    if (size.y == wxDefaultCoord || !ArePanelsShown()) {
        return size;
    }
    for (const auto& [which, page] : m_pages) {
        const int height = page->GetMinSize().y;
        if (height != wxDefaultCoord) {
            size.y = std::max(size.y, height + m_tab_height);
        }
    }
    return size;
}

void CCustomRibbonBar::BuildPage(RibbonPage which, std::uint32_t labelId) {
    auto* page = new wxRibbonPage(this, wxID_ANY, CommandLabel(labelId));
    m_pages[which] = page;
    std::vector<const CommandInfo*> panelCommands;
    std::uint32_t panelId = 0;
    for (const CommandInfo& c : CommandTable()) {
        if (c.page != which || c.control == CommandControl::MenuItem || c.control == CommandControl::NoControl) {
            continue;
        }
        if (c.panelTextId != panelId && !panelCommands.empty()) {
            BuildPanel(page, panelId, panelCommands);
            panelCommands.clear();
        }
        panelId = c.panelTextId;
        panelCommands.push_back(&c);
    }
    if (!panelCommands.empty()) {
        BuildPanel(page, panelId, panelCommands);
    }
}

void CCustomRibbonBar::BuildPanel(wxRibbonPage* page, std::uint32_t panelId,
                                  const std::vector<const CommandInfo*>& commands) {
    PanelParts parts;
    parts.panel = new wxRibbonPanel(page, wxID_ANY, CommandLabel(panelId), wxNullBitmap, wxDefaultPosition,
                                    wxDefaultSize, wxRIBBON_PANEL_NO_AUTO_MINIMISE);
    parts.row = new wxBoxSizer(wxHORIZONTAL);
    for (const CommandInfo* c : commands) {
        AddControl(parts, *c);
    }
    if (parts.fields) {
        parts.row->Add(parts.fields, 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, 4);
    }
    // A panel is at least as wide as its label.
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(parts.row, 1, wxEXPAND);
    column->Add(parts.panel->GetTextExtent(parts.panel->GetLabel()).x + 20, 0);
    parts.panel->SetSizer(column);
}

void CCustomRibbonBar::AddControl(PanelParts& parts, const CommandInfo& c) {
    wxRibbonPanel* panel = parts.panel;
    switch (c.control) {
    case CommandControl::Gallery:
        if (c.id == ID_HOOP_SIZE) {
            BuildHoopGallery(panel);
        } else if (c.id == ID_CONVERT_STX) {
            BuildShapeGallery(panel);
        } else {
            BuildFontGallery(panel);
        }
        parts.row->Add(m_windows[c.id], 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 2);
        return;
    case CommandControl::EditBox:
    case CommandControl::ComboBox: {
        if (!parts.fields) {
            parts.fields = new wxFlexGridSizer(2, 3, 4);
        }
        m_fieldLabels[c.id] = new wxStaticText(panel, wxID_ANY, CommandLabel(c.textId));
        parts.fields->Add(m_fieldLabels[c.id], 0, wxALIGN_CENTER_VERTICAL);
        if (c.control == CommandControl::EditBox) {
            AddNumberBox(parts, c.id);
        } else {
            const wxString sizes[] = {"S", "M", "L"};
            m_sizeCombo = new wxComboBox(panel, wxID_ANY, "M", wxDefaultPosition, wxSize(70, -1), 3, sizes,
                                         wxCB_READONLY);
            parts.fields->Add(m_sizeCombo, 0, wxALIGN_CENTER_VERTICAL);
            Remember(c.id, m_sizeCombo);
        }
        return;
    }
    default:
        break;
    }
    if (!parts.buttons) {
        parts.buttons = new wxRibbonButtonBar(panel);
        parts.row->Add(parts.buttons, 1, wxEXPAND);
    }
    const wxBitmap picture =
        c.picture ? LoadNamedPicture(c.picture, wxSize(kButtonPicture, kButtonPicture))
                        .GetBitmap(wxSize(kButtonPicture, kButtonPicture))
                  : wxBitmap();
    const wxString label = CommandLabel(c.textId);
    const wxString tip = ButtonTip(c.id, label);
    const int id = WxIdOfCommand(c.id);
    switch (c.control) {
    case CommandControl::Toggle: parts.buttons->AddToggleButton(id, label, picture, tip); break;
    case CommandControl::Menu: parts.buttons->AddDropdownButton(id, label, picture, tip); break;
    case CommandControl::Hybrid: parts.buttons->AddHybridButton(id, label, picture, tip); break;
    default: parts.buttons->AddButton(id, label, picture, tip); break;
    }
    m_buttonBars[c.id] = parts.buttons;
}

// A number box: the edit, and beside it the spin arrows of its range. Typing and Enter run the
// command with the typed number; an arrow, or Up and Down in the edit, steps the number within
// the range and runs the command as Enter does, and does nothing at its end of the range.
void CCustomRibbonBar::AddNumberBox(PanelParts& parts, int commandId) {
    auto* box = new wxBoxSizer(wxHORIZONTAL);
    auto* edit = new wxTextCtrl(parts.panel, wxID_ANY, wxString(), wxDefaultPosition,
                                wxSize(EditWidth(commandId), -1), wxTE_PROCESS_ENTER);
    box->Add(edit, 1, wxALIGN_CENTER_VERTICAL);
    Remember(commandId, edit);
    if (const std::optional<EditBoxRange> range = EditBoxRangeOf(commandId)) {
        auto* arrows = new COrdSpinArrows(parts.panel, wxID_ANY);
        arrows->SetRange(range->low, range->high);
        arrows->SetStepHandler([edit, range = *range](int step) {
            if (const std::optional<int> next = SpinStep(range, platform::FromWx(edit->GetValue()), step)) {
                edit->ChangeValue(wxString::Format("%d", *next));
                wxCommandEvent enter(wxEVT_TEXT_ENTER, edit->GetId());
                enter.SetEventObject(edit);
                enter.SetString(edit->GetValue());
                edit->ProcessWindowEvent(enter);
            }
        });
        arrows->TakeArrowKeysOf(*edit);
        box->Add(arrows, 0, wxEXPAND | wxLEFT, 1);
        m_spinArrows[commandId] = arrows;
    }
    parts.fields->Add(box, 0, wxALIGN_CENTER_VERTICAL);
}

void CCustomRibbonBar::BuildHoopGallery(wxWindow* panel) {
    m_hoopGallery = new CRibbonGallery(panel);
    std::vector<wxBitmap> pictures = HoopGalleryBitmaps(m_app.m_hoopList);
    m_itemSizes[m_hoopGallery] = AppendItems(m_hoopGallery, pictures);
    std::vector<wxString> labels;
    for (const machine_hoop_info& hoop : m_app.m_hoopList) {
        labels.push_back(platform::ToWx(FormatHoopLabel(m_app.m_hoopList, BrodalineTexts(), hoop.nHoopCode)));
    }
    NameItemsInTooltip(m_hoopGallery, labels);
    Remember(ID_HOOP_SIZE, m_hoopGallery);
    const int count = static_cast<int>(pictures.size());
    AddExpandList(m_hoopGallery, {std::move(pictures), std::move(labels), {{wxString(), 0, count}}, kHoopListColumns});
}

void CCustomRibbonBar::BuildShapeGallery(wxWindow* panel) {
    m_shapeGallery = new CRibbonGallery(panel);
    std::vector<wxBitmap> pictures = ShapeGalleryBitmaps();
    m_itemSizes[m_shapeGallery] = AppendItems(m_shapeGallery, pictures);
    std::vector<wxString> names;
    for (int i = 0; i < kShapeGalleryItems; ++i) {
        names.push_back(platform::ToWx(LoadResString(ShapeGalleryTextId(i))));
    }
    NameItemsInTooltip(m_shapeGallery, names);
    Remember(ID_CONVERT_STX, m_shapeGallery);
    AddExpandList(m_shapeGallery,
                  {std::move(pictures), std::move(names), {{wxString(), 0, kShapeGalleryItems}}, kShapeListColumns});
}

// The Alphabet group, and the Cyrillic group unless the interface is Japanese; the tooltips
// count 14 either way.
void CCustomRibbonBar::BuildFontGallery(wxWindow* panel) {
    m_fontGallery = new CRibbonGallery(panel);
    const int count = m_app.IsJapaneseInterface() ? kFontGalleryAlphabetItems : kFontGalleryItems;
    std::vector<wxBitmap> pictures = FontGalleryBitmaps(count);
    m_itemSizes[m_fontGallery] = AppendItems(m_fontGallery, pictures);
    std::vector<wxString> names;
    for (int i = 0; i < kFontGalleryItems; ++i) {
        names.push_back(platform::ToWx(LoadResString(FontGalleryTextId(i))));
    }
    NameItemsInTooltip(m_fontGallery, names);
    Remember(ID_FONT_SELECT, m_fontGallery);
    std::vector<CRibbonGalleryPopup::Group> groups;
    for (const FontGalleryGroup& group : FontGalleryGroups(m_app.IsJapaneseInterface())) {
        groups.push_back({platform::ToWx(LoadResString(group.titleId)), group.first, group.count});
    }
    AddExpandList(m_fontGallery, {std::move(pictures), std::move(names), std::move(groups), kFontListColumns});
}

// The gallery's expand button opens the list of all its items.
void CCustomRibbonBar::AddExpandList(wxRibbonGallery* gallery, CRibbonGalleryPopup::Content content) {
    m_expandLists[gallery] = std::move(content);
    gallery->Bind(wxEVT_BUTTON, [this, gallery](wxCommandEvent&) { ShowExpandList(gallery); });
}

// The list opens under the gallery; the item chosen there is chosen in the gallery as by a click
// on it, also the item the gallery has chosen already. A click on the expand button while the
// list is open only closes it.
void CCustomRibbonBar::ShowExpandList(wxRibbonGallery* gallery) {
    auto content = m_expandLists.find(gallery);
    if (content == m_expandLists.end() || m_expandList) {
        return;
    }
    m_expandList = new CRibbonGalleryPopup(this, content->second, SelectedIndex(gallery), GetArtProvider(),
                                           [this, gallery](int chosen) {
                                               m_expandList->Destroy();
                                               m_expandList = nullptr;
                                               ClickGalleryItem(gallery, chosen);
                                           });
    m_expandList->ShowBelow(gallery->GetScreenRect());
}

void CCustomRibbonBar::ClickGalleryItem(wxRibbonGallery* gallery, int index) {
    if (index < 0 || index >= static_cast<int>(gallery->GetCount())) {
        return;
    }
    wxRibbonGalleryItem* item = gallery->GetItem(static_cast<unsigned>(index));
    SelectIndex(gallery, index);
    wxRibbonGalleryEvent clicked(wxEVT_RIBBONGALLERY_CLICKED, gallery->GetId());
    clicked.SetEventObject(gallery);
    clicked.SetGallery(gallery);
    clicked.SetGalleryItem(item);
    gallery->ProcessWindowEvent(clicked);
}

// The galleries show whole items: the hoops one row of two, the shapes two rows of five, the fonts
// one row of four (the rest scroll), measured with the art in use.
void CCustomRibbonBar::SizeGalleries() {
    struct Grid {
        wxRibbonGallery* gallery;
        int columns;
        int rows;
    };
    wxRibbonArtProvider* art = GetArtProvider();
    if (!art) {
        return;
    }
    wxClientDC dc(this);
    for (const Grid& g : {Grid{m_hoopGallery, 2, 1}, Grid{m_shapeGallery, 5, 2}, Grid{m_fontGallery, 4, 1}}) {
        if (!g.gallery || g.gallery->GetCount() == 0) {
            continue;
        }
        const wxSize item = m_itemSizes[g.gallery];
        const wxSize padded(item.GetWidth() + art->GetMetric(wxRIBBON_ART_GALLERY_BITMAP_PADDING_LEFT_SIZE) +
                                art->GetMetric(wxRIBBON_ART_GALLERY_BITMAP_PADDING_RIGHT_SIZE),
                            item.GetHeight() + art->GetMetric(wxRIBBON_ART_GALLERY_BITMAP_PADDING_TOP_SIZE) +
                                art->GetMetric(wxRIBBON_ART_GALLERY_BITMAP_PADDING_BOTTOM_SIZE));
        const wxSize size = art->GetGallerySize(dc, g.gallery, wxSize(padded.x * g.columns, padded.y * g.rows));
        static_cast<CRibbonGallery*>(g.gallery)->SetGridSize(size);
    }
}

void CCustomRibbonBar::SetEditBoxValues() {
    for (int id : {ID_EDIT_RESIZE, ID_EDIT_ROTATE}) {
        GetEditBox(id)->ChangeValue(wxString());
    }
    GetEditBox(ID_GRID_SIZE)->ChangeValue(wxString::Format("%d", m_app.m_nGridInterval / 10));
    GetEditBox(ID_SPACE_SIZE)->ChangeValue("9");
}

// Command ids lie above the window ids wxWidgets allows, so the controls take ids of their own
// and the ribbon keeps which command each one is.
void CCustomRibbonBar::Remember(int commandId, wxWindow* window) {
    m_windows[commandId] = window;
    m_commandOfWindow[window->GetId()] = commandId;
}

int CCustomRibbonBar::CommandOfWindow(int windowId) const {
    auto it = m_commandOfWindow.find(windowId);
    return it == m_commandOfWindow.end() ? 0 : it->second;
}

wxTextCtrl* CCustomRibbonBar::GetEditBox(int commandId) const {
    auto it = m_windows.find(commandId);
    return it == m_windows.end() ? nullptr : dynamic_cast<wxTextCtrl*>(it->second);
}

COrdSpinArrows* CCustomRibbonBar::GetSpinArrows(int commandId) const {
    auto it = m_spinArrows.find(commandId);
    return it == m_spinArrows.end() ? nullptr : it->second;
}

wxRibbonButtonBar* CCustomRibbonBar::GetButtonBar(int commandId) const {
    auto it = m_buttonBars.find(commandId);
    return it == m_buttonBars.end() ? nullptr : it->second;
}

wxRibbonPage* CCustomRibbonBar::GetRibbonPage(RibbonPage page) const {
    auto it = m_pages.find(page);
    return it == m_pages.end() ? nullptr : it->second;
}

wxRect CCustomRibbonBar::GetTabRect(RibbonPage page) const {
    const int index = GetPageNumber(GetRibbonPage(page));
    if (index < 0) {
        return wxRect();
    }
    const wxRibbonPageTabInfo& tab = wxRibbonBar::m_pages[static_cast<size_t>(index)];
    return tab.shown ? tab.rect : wxRect();
}

bool CCustomRibbonBar::HasControl(int commandId) const {
    return m_buttonBars.contains(commandId) || m_windows.contains(commandId);
}

void CCustomRibbonBar::RunFromControl(wxWindow* control, const std::function<void()>& run) {
    if (!control) {
        run();
        return;
    }
    control->UnsetToolTip();
    const wxWeakRef<wxWindow> alive(control);
    run();
    if (alive) {
        FollowPointer(alive);
    }
}

// The toolkit tells a control nothing of the pointer's moves while a dialog or menu holds the
// mouse: the control lets go of its hovered item, and takes it again (with its tooltip) when the
// pointer is over it now.
void CCustomRibbonBar::FollowPointer(wxWindow* control) {
    const wxPoint pointer = wxGetMousePosition();
    wxMouseEvent leave(wxEVT_LEAVE_WINDOW);
    leave.SetEventObject(control);
    control->GetEventHandler()->ProcessEvent(leave);
    if (wxFindWindowAtPoint(pointer) == control) {
        wxMouseEvent motion(wxEVT_MOTION);
        motion.SetEventObject(control);
        motion.SetPosition(control->ScreenToClient(pointer));
        control->GetEventHandler()->ProcessEvent(motion);
    }
}

void CCustomRibbonBar::ApplyCommandState(const CommandInfo& command, const CommandState& state) {
    if (auto it = m_buttonBars.find(command.id); it != m_buttonBars.end()) {
        it->second->EnableButton(WxIdOfCommand(command.id), state.enabled);
        if (command.control == CommandControl::Toggle) {
            it->second->ToggleButton(WxIdOfCommand(command.id), state.checked);
        }
        return;
    }
    if (auto it = m_windows.find(command.id); it != m_windows.end()) {
        it->second->Enable(state.enabled);
        if (auto arrows = m_spinArrows.find(command.id); arrows != m_spinArrows.end()) {
            arrows->second->Enable(state.enabled);
        }
        ColourFieldLabel(command.id);
    }
}

// A field's label is written as the label of a button in the same state: greyed with its box.
void CCustomRibbonBar::ColourFieldLabel(int commandId) {
    const auto label = m_fieldLabels.find(commandId);
    const auto field = m_windows.find(commandId);
    wxRibbonArtProvider* art = GetArtProvider();
    if (label == m_fieldLabels.end() || field == m_windows.end() || !art) {
        return;
    }
    const bool enabled = field->second->IsEnabled();
    label->second->Enable(enabled);
    label->second->SetForegroundColour(
        art->GetColour(enabled ? wxRIBBON_ART_BUTTON_BAR_LABEL_COLOUR : wxRIBBON_ART_BUTTON_BAR_LABEL_DISABLED_COLOUR));
    label->second->Refresh();
}

void CCustomRibbonBar::SetPageShown(wxRibbonPage* page, bool show) {
    const int index = GetPageNumber(page);
    if (index >= 0) {
        ShowPage(static_cast<size_t>(index), show);
    }
}

void CCustomRibbonBar::ShowContextCategories(int key) {
    if (key == m_contextKey) {
        return;
    }
    if (key != 0) {
        m_restorePage = wxRibbonBar::GetPage(std::max(0, GetActivePage()));
        for (const PageInfo& p : kPages) {
            wxRibbonPage* page = m_pages[p.page];
            // The File page holds the application menu's commands: it stays on every screen.
            if (p.page == RibbonPage::File) {
                continue;
            }
            if (IsPageShown(static_cast<size_t>(GetPageNumber(page)))) {
                m_hiddenForContext.push_back(page);
                SetPageShown(page, false);
            }
        }
        for (const PageInfo& p : kPages) {
            if (p.context == key) {
                SetPageShown(m_pages[p.page], true);
                m_shownContext.push_back(m_pages[p.page]);
                SetActivePage(m_pages[p.page]);
            }
        }
    } else {
        for (wxRibbonPage* page : m_hiddenForContext) {
            SetPageShown(page, true);
        }
        for (wxRibbonPage* page : m_shownContext) {
            SetPageShown(page, false);
        }
        if (m_restorePage) {
            SetActivePage(m_restorePage);
        }
        m_hiddenForContext.clear();
        m_shownContext.clear();
        m_restorePage = nullptr;
    }
    m_contextKey = key;
    Realize();
    Refresh();
    Update();
}

void CCustomRibbonBar::ShowMonogramContext(bool show, bool activate) {
    wxRibbonPage* style = m_pages[RibbonPage::Style];
    if (m_contextKey != 0) {
        // The design-select set is shown: the Style page comes back (or not) with the normal set.
        auto it = std::find(m_hiddenForContext.begin(), m_hiddenForContext.end(), style);
        if (show && it == m_hiddenForContext.end()) {
            m_hiddenForContext.push_back(style);
        } else if (!show && it != m_hiddenForContext.end()) {
            m_hiddenForContext.erase(it);
        }
        m_monogramContextShown = show;
        return;
    }
    if (show == m_monogramContextShown && IsPageShown(static_cast<size_t>(GetPageNumber(style))) == show) {
        return;
    }
    m_monogramContextShown = show;
    SetPageShown(style, show);
    if (show && activate) {
        SetActivePage(style);
    } else if (!show && GetActivePage() == GetPageNumber(style)) {
        SetActivePage(m_pages[RibbonPage::Home]);
    }
    Realize();
    Refresh();
}

void CCustomRibbonBar::SelectHoopItem(int index) {
    SelectIndex(m_hoopGallery, index);
}

int CCustomRibbonBar::GetHoopSelection() const {
    return SelectedIndex(m_hoopGallery);
}

int CCustomRibbonBar::GetShapeSelection() const {
    return SelectedIndex(m_shapeGallery);
}

// The pointer left the gallery for the dialog without the gallery being told (the dialog held
// the mouse), so its hovered item is let go as well.
void CCustomRibbonBar::ClearShapeSelection() {
    SelectIndex(m_shapeGallery, -1);
    if (m_shapeGallery) {
        FollowPointer(m_shapeGallery);
    }
}

int CCustomRibbonBar::GetFontSelection() const {
    return SelectedIndex(m_fontGallery);
}

void CCustomRibbonBar::SelectFontItem(int index) {
    SelectIndex(m_fontGallery, index);
}

// Every window of the ribbon passes the wheel to it.
void CCustomRibbonBar::TakeWheelFrom(wxWindow* window) {
    for (wxWindow* child : window->GetChildren()) {
        if (!child->IsTopLevel()) {
            child->Bind(wxEVT_MOUSEWHEEL, &CCustomRibbonBar::OnMouseWheel, this);
            TakeWheelFrom(child);
        }
    }
}

// The wheel over the ribbon turns its pages; on the edit screen outside print preview only while
// a window that the rule names has the keyboard, and otherwise not at all.
void CCustomRibbonBar::OnMouseWheel(wxMouseEvent& event) {
    const IMainFrame* frame = m_app.m_pMainFrame;
    const bool editScreen = m_app.m_nScreenMode == ScreenModeEdit && !(frame && frame->IsPrintPreview());
    if (editScreen && !(m_keyboardTakesWheel && m_keyboardTakesWheel())) {
        return;
    }
    const int delta = event.GetWheelDelta() > 0 ? event.GetWheelDelta() : 120;
    m_wheelRotation += event.GetWheelRotation();
    const int notches = m_wheelRotation / delta;
    m_wheelRotation -= notches * delta;
    TurnPages(-notches);
}

// Towards the user (steps > 0) to the next page shown, away to the one before; the first and the
// last page stay.
void CCustomRibbonBar::TurnPages(int steps) {
    const int count = static_cast<int>(GetPageCount());
    const int direction = steps > 0 ? 1 : -1;
    int page = GetActivePage();
    for (int n = std::abs(steps); n > 0; --n) {
        int next = page + direction;
        while (next >= 0 && next < count && !IsPageShown(static_cast<size_t>(next))) {
            next += direction;
        }
        if (next < 0 || next >= count) {
            break;
        }
        page = next;
    }
    if (page != GetActivePage()) {
        SetActivePage(static_cast<size_t>(page));
    }
}
