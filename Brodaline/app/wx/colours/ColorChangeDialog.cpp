/*
 * Recolours the layers of a design from a thread chart or from custom colours. The model holds the
 * working design and the colour rows; the dialog shows both and passes choices on. A chosen row
 * reaches AssignColor, which changes the model, redraws the affected layer rows and has the host
 * repaint. ChangeChart swaps the colour rows, and edits made in the custom colour dialog come back
 * through CustomColorsChanged. The model and the host, if there is one, must outlive the dialog.
 */
#include "Brodaline/app/wx/colours/ColorChangeDialog.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/headerctrl.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/xrc/xmlres.h>

#include "Brodaline/app/ColorChangeModel.h"
#include "Brodaline/app/ColorsCommand.h"
#include "Brodaline/setup/ShellSettings.h"
#include "Brodaline/app/wx/colours/ColorLayerListCtrl.h"
#include "Brodaline/app/wx/colours/CustomColorDialog.h"
#include "Brodaline/res/BrodalineTexts.h"
#include "platform/wx/WxText.h"

namespace {

constexpr int kLayerListId = 1053;
// The layer list's size in pixels.
constexpr int kLayerListWidth = 260;
constexpr int kLayerListHeight = 292;

} // namespace

// Order matters here: LoadTemplate sets m_colorList, which the bindings and Initialize use. If it
// fails, the constructor stops with the control pointers still null.
CColorChangeDialog::CColorChangeDialog(wxWindow* parent, CColorChangeModel& model, IColorChangeHost* host)
    : m_model(model), m_host(host) {
    if (!LoadTemplate(parent, "IDD_COLOR_CHANGE")) {
        return;
    }
    m_chart = XRCCTRL(*this, "IDC_CHART", wxChoice);
    m_editButton = XRCCTRL(*this, "IDC_EDIT_CUSTOM", wxButton);
    // Hidden until ChangeChart enters custom mode, since it edits custom colours and not charts.
    m_editButton->Hide();
    Bind(wxEVT_BUTTON, &CColorChangeDialog::OnCancel, this, wxID_CANCEL);
    Bind(wxEVT_BUTTON, &CColorChangeDialog::OnEditCustomColors, this, XRCID("IDC_EDIT_CUSTOM"));
    m_chart->Bind(wxEVT_CHOICE, [this](wxCommandEvent& event) { ChangeChart(event.GetSelection()); });
    m_colorList->Bind(wxEVT_LIST_COL_CLICK, &CColorChangeDialog::OnColumnClick, this);
    BindRowChoice();
    Initialize();
    // Comes after Initialize, because the layer list attached there counts towards the smallest
    // size.
    GetSizer()->SetSizeHints(this);
    CentreOnParent();
}

// Fills the layer list first, then the charts. Each early return leaves a dialog that still opens:
// without a valid design m_layerList stays null, which AssignColor checks for, and without charts
// the choice stays empty.
void CColorChangeDialog::Initialize() {
    if (!m_model.HasValidDesign()) {
        return;  // the dialog shows without its lists
    }
    CreateLayerList();
    // Starting at 0 makes a layer's row equal to its index, which AssignColor relies on.
    m_layerList->AddLayerItems(&m_model.Working(), 0);
    if (m_layerList->GetItemCount() > 0) {
        m_layerList->Select(0);
        m_layerList->SetCurrentRow(0);
    }
    std::filesystem::path folder;
    if (!m_model.LoadCharts(GetDataFilesFolder(folder) ? std::optional(folder) : std::nullopt)) {
        return;
    }
    for (const std::u16string& item : m_model.ChartItems()) {
        m_chart->Append(platform::ToWx(item));
    }
    // Set before the first chart is chosen, because ChangeChart leaves the columns alone when a
    // chart cannot be read.
    SetColumns(ColorListColumns::Chart);
    const int first = m_model.DefaultChartItem();
    m_chart->SetSelection(first);
    // SetSelection sends no choice event, so the first chart has to be loaded by hand.
    ChangeChart(first);
}

// Puts a one-column header above the layer list inside a panel, and the panel takes the place the
// template reserves under "IDC_LAYER_LIST". The panel and its children belong to the window tree,
// so the pointers kept here own nothing.
void CColorChangeDialog::CreateLayerList() {
    auto* panel = new wxPanel(this, wxID_ANY);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    m_layerHeader = new wxHeaderCtrlSimple(panel, wxID_ANY);
    m_layerHeader->AppendColumn(wxHeaderColumnSimple(
        platform::ToWx(LoadResString(IDS_THUMBNAIL) + u"   " + LoadResString(IDS_INFORMATION)),
        FromDIP(kLayerListWidth)));
    m_layerList = new CColorLayerListCtrl(panel, kLayerListId, wxDefaultPosition,
                                          FromDIP(wxSize(kLayerListWidth, kLayerListHeight)), m_model.CodePage());
    m_layerList->m_textColour = m_layerList->GetForegroundColour();
    sizer->Add(m_layerHeader, 0, wxEXPAND);
    sizer->Add(m_layerList, 1, wxEXPAND);
    panel->SetSizer(sizer);
    wxXmlResource::Get()->AttachUnknownControl("IDC_LAYER_LIST", panel, this);
}

void CColorChangeDialog::ChangeChart(int item) {
    // Read before SelectChartItem, which may switch the mode; the comparison afterwards finds the
    // change.
    const bool wasCustom = m_model.CustomMode();
    const ChartChange change = m_model.SelectChartItem(item);
    const bool modeChanged = m_model.CustomMode() != wasCustom;
    if (modeChanged) {
        m_editButton->Show(m_model.CustomMode());
        // Showing or hiding a window does not move its neighbours, so the sizer has to run again.
        Layout();
    }
    // A chart that cannot be read leaves the list as it was (under the chart columns).
    if (modeChanged || change == ChartChange::ChartFilled || change == ChartChange::CustomEntered) {
        SetColumns(m_model.CustomMode() ? ColorListColumns::CustomColors : ColorListColumns::Chart);
        ShowRows(m_model.List());
    }
}

// Gives the colour of the focused row to the selected layers. A row that is focused but not
// selected does not count, nor does a mark of -1, for which RowRecord returns null.
void CColorChangeDialog::AssignColor() {
    const int mark = SelectionMark();
    const ColorListRow* row = RowRecord(m_model.List(), mark);
    if (!row || !m_colorList->GetItemState(mark, wxLIST_STATE_SELECTED) != 0 || !m_layerList) {
        return;
    }
    const std::vector<int> layers = m_layerList->GetSelectedRows();
    // The model returns the layers whose rows need making again. Row and layer are the same number
    // here: layer 2 is remade in row 2 and shows number 3.
    for (int layer : m_model.AssignColor(row->color, layers)) {
        m_layerList->AddLayerItem(&m_model.Working(), layer, layer);
    }
    if (!layers.empty()) {
        m_layerList->SetCurrentRow(layers.front());
    }
    m_layerList->Refresh();
    if (m_host) {
        m_host->InvalidateActiveView();
    }
}

// A chosen colour goes to the selected layers, also the colour chosen already (to other layers
// perhaps).
void CColorChangeDialog::ChooseRow(int) {
    AssignColor();
}

void CColorChangeDialog::OnColumnClick(wxListEvent& event) {
    if (m_model.List().SortByColumn(event.GetColumn())) {
        // The rows are built again after a sort, so item data and swatches match the new order.
        ShowRows(m_model.List());
    }
}

void CColorChangeDialog::OnCancel(wxCommandEvent&) {
    // The model goes first, so that the repaint shows the colours put back.
    m_model.Cancel();
    if (m_host) {
        m_host->InvalidateActiveView();
    }
    EndModal(wxID_CANCEL);
}

void CColorChangeDialog::OnEditCustomColors(wxCommandEvent&) {
    // Gets this dialog as listener and the model's own path and code page, so both work on the
    // same custom colours.
    CCustomColorDialog dialog(this, this, m_model.m_customColorPath, m_model.CodePage());
    dialog.ShowModal();
}

// Called while the custom colour dialog is open, and once already from its constructor. Outside
// custom mode the list shows a chart and must stay as it is. The row is checked after the reload,
// since the new list may be shorter.
void CColorChangeDialog::CustomColorsChanged(int row) {
    if (!m_model.CustomMode()) {
        return;
    }
    m_model.ReloadCustomColors();
    ShowRows(m_model.List());
    if (row >= 0 && row < m_colorList->GetItemCount()) {
        m_colorList->EnsureVisible(row);
    }
}
