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
    // Selects and focuses a row and scrolls it into view; the list's selection events meanwhile
    // find m_marking set.
    void MarkRow(int row);

    wxListCtrl* m_colorList = nullptr;
    std::unique_ptr<wxImageList> m_swatches;
    bool m_marking = false;
};
