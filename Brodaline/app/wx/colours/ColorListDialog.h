#pragma once

#include <memory>

#include <wx/dialog.h>
#include <wx/imaglist.h>
#include <wx/listctrl.h>

#include "Brodaline/app/ColorChartList.h"

// Base of the two colour dialogs: owns the chart colour list (a report list whose rows show a
// 24 x 24 swatch beside the colour name) and shows the rows of a CColorChartList in it. The
// row's item data is its index in those rows.
class CColorListDialog : public wxDialog {
public:
    // Modal, with the message boxes shown meanwhile its own.
    int ShowModal() override;

    wxListCtrl* ColorList() const { return m_colorList; }
    // The list's selection mark (its focused row), or -1.
    int SelectionMark() const;
    // The record of a list row; null for no row.
    const ColorListRow* RowRecord(const CColorChartList& rows, int row) const;

protected:
    CColorListDialog() = default;
    // Loads the template and finds the list ("IDC_COLOR_LIST").
    bool LoadTemplate(wxWindow* parent, const wxString& name);
    // A swatch of the colour inside a one-pixel black border; its image index, or -1.
    int AddSwatch(COLORREF color);
    void SetColumns(ColorListColumns kind);
    // The list shows the rows (swatches made again); a swatch that cannot be made ends it.
    void ShowRows(const CColorChartList& rows);
    // Selects and focuses a row and scrolls it into view.
    void MarkRow(int row);
    // Binds the ways a person chooses a row to ChooseRow: a click or double click on a row, also
    // the row chosen already, and the up and down arrows, which choose the row they move the
    // selection mark to, or the first or last row again where they stay. The other keys that move
    // the selection mark (Home, End, the page keys) choose nothing.
    void BindRowChoice();
    virtual void ChooseRow(int row) = 0;

    wxListCtrl* m_colorList = nullptr;
    std::unique_ptr<wxImageList> m_swatches;
};
