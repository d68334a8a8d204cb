/*
 * Shows chart colours as list rows with swatches and reports which row a person chose. A derived
 * dialog calls LoadTemplate first, since the other methods use the list it finds, then SetColumns
 * and ShowRows. BindRowChoice turns clicks and arrow keys into calls of the derived ChooseRow.
 * ShowRows stores each row's index as item data, and RowRecord uses it to get back to the record.
 */
#include "Brodaline/app/wx/colours/ColorListDialog.h"

#include <wx/dcmemory.h>
#include <wx/xrc/xmlres.h>

#include "Brodaline/app/wx/colours/ColourDialogTemplates.h"
#include "Brodaline/app/wx/colours/WxColour.h"
#include "platform/wx/DialogMessages.h"
#include "platform/wx/WxText.h"

namespace {

constexpr int kSwatchSide = 24;

bool IsUpOrDown(int key) {
    return key == WXK_UP || key == WXK_DOWN || key == WXK_NUMPAD_UP || key == WXK_NUMPAD_DOWN;
}

} // namespace

int CColorListDialog::ShowModal() {
    // Lives until the modal loop returns, which is how long message boxes belong to this dialog.
    const platform::DialogMessages messages(this);
    return wxDialog::ShowModal();
}

bool CColorListDialog::LoadTemplate(wxWindow* parent, const wxString& name) {
    if (!LoadColourDialogTemplate(this, parent, name)) {
        return false;
    }
    m_colorList = XRCCTRL(*this, "IDC_COLOR_LIST", wxListCtrl);
    return m_colorList != nullptr;
}

// Needs the image list that ShowRows creates; without it, or without a usable bitmap, the result
// is -1.
int CColorListDialog::AddSwatch(COLORREF color) {
    if (!m_swatches) {
        return -1;
    }
    wxBitmap swatch(kSwatchSide, kSwatchSide);
    if (!swatch.IsOk()) {
        return -1;
    }
    {
        // The inner block ends the DC before the bitmap is used again: a bitmap still selected
        // into a DC must not be handed to the image list.
        wxMemoryDC dc(swatch);
        dc.SetPen(*wxBLACK_PEN);
        dc.SetBrush(wxBrush(ToWxColour(color)));
        dc.DrawRectangle(0, 0, kSwatchSide, kSwatchSide);
    }
    return m_swatches->Add(swatch);
}

void CColorListDialog::SetColumns(ColorListColumns kind) {
    // Removes rows as well as columns, so ShowRows has to follow to fill the list again.
    m_colorList->ClearAll();
    const auto columns = ColorListColumnsFor(kind);
    for (std::size_t i = 0; i < columns.size(); ++i) {
        m_colorList->AppendColumn(platform::ToWx(columns[i].title),
                                  columns[i].rightAligned ? wxLIST_FORMAT_RIGHT : wxLIST_FORMAT_LEFT,
                                  FromDIP(columns[i].width));
    }
}

// Rebuilds the list from nothing, so selection and focus are lost; callers that need them use
// MarkRow afterwards.
void CColorListDialog::ShowRows(const CColorChartList& rows) {
    m_colorList->Freeze();
    m_colorList->DeleteAllItems();
    // SetImageList leaves ownership with the caller. The list has to let go of the old images
    // before the next line destroys them.
    m_colorList->SetImageList(nullptr, wxIMAGE_LIST_SMALL);
    m_swatches = std::make_unique<wxImageList>(kSwatchSide, kSwatchSide, false, 0);
    m_colorList->SetImageList(m_swatches.get(), wxIMAGE_LIST_SMALL);
    // Must be asked of the list itself: the column set chosen in SetColumns decides whether there
    // is a fourth column to fill.
    const bool threadNumbers = m_colorList->GetColumnCount() > 3;
    for (int i = 0; i < rows.Count(); ++i) {
        const ColorListRow& row = rows.Rows()[static_cast<std::size_t>(i)];
        const int image = AddSwatch(row.color.Rgb());
        if (image < 0) {
            break;
        }
        // The item gets no image of its own (-1); the swatch goes into column 2, beside the name.
        const long item = m_colorList->InsertItem(i, platform::ToWx(row.number), -1);
        m_colorList->SetItem(item, 1, platform::ToWx(row.number));
        m_colorList->SetItem(item, 2, platform::ToWx(row.name), image);
        if (threadNumbers) {
            m_colorList->SetItem(item, 3, platform::ToWx(row.threadNumber));
        }
        m_colorList->SetItemData(item, i);
    }
    m_colorList->Thaw();
}

// This is the focused row, which need not be selected.
int CColorListDialog::SelectionMark() const {
    return static_cast<int>(m_colorList->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_FOCUSED));
}

// Checks twice: the row against the list, then the stored index against the given rows, which may
// have become fewer since the list was filled.
const ColorListRow* CColorListDialog::RowRecord(const CColorChartList& rows, int row) const {
    if (row < 0 || row >= m_colorList->GetItemCount()) {
        return nullptr;
    }
    const long index = static_cast<long>(m_colorList->GetItemData(row));
    return index >= 0 && index < rows.Count() ? &rows.Rows()[static_cast<std::size_t>(index)] : nullptr;
}

// Sets selection and focus together, so SelectionMark finds the row. It does not call ChooseRow,
// which hangs on mouse and key events alone.
void CColorListDialog::MarkRow(int row) {
    if (row < 0 || row >= m_colorList->GetItemCount()) {
        return;
    }
    m_colorList->SetItemState(row, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                              wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    m_colorList->EnsureVisible(row);
}

// The choice follows the list's own handling of the click or key, which moves the selection.
void CColorListDialog::BindRowChoice() {
    const auto clicked = [this](wxMouseEvent& event) {
        event.Skip();
        int flags = 0;
        const long row = m_colorList->HitTest(event.GetPosition(), flags);
        if (row >= 0) {
            // Deferred so that ChooseRow finds the selection the list has set for this click. The
            // row is taken now, from the click position.
            CallAfter([this, row] { ChooseRow(static_cast<int>(row)); });
        }
    };
    // The mouse events go to the list's inner window, not to the list control, so the children are
    // bound. The header is left out, as a click there is not a click on a row.
    for (wxWindow* child : m_colorList->GetChildren()) {
        if (!wxString(child->GetClassInfo()->GetClassName()).Contains("Header")) {
            child->Bind(wxEVT_LEFT_DOWN, clicked);
            child->Bind(wxEVT_LEFT_DCLICK, clicked);
        }
    }
    m_colorList->Bind(wxEVT_LIST_KEY_DOWN, [this](wxListEvent& event) {
        event.Skip();
        if (IsUpOrDown(event.GetKeyCode())) {
            // The mark is read inside the deferred call, because at this moment the focus has not
            // moved yet.
            CallAfter([this] { ChooseRow(SelectionMark()); });
        }
    });
}
