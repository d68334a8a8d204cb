#pragma once

#include <vector>

#include <wx/listctrl.h>

#include "DLL/Sendora/FolderListModel.h"

// A list control that keeps places, drives and folders ahead of files, and files in name
// order (ListItemBefore). Its rows are read and written whole as FolderListItems; what a row
// stands for is kept in its item data.
class CSortListCtrl : public wxListCtrl {
public:
    CSortListCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style);

    // Sorts every row; called after each fill, insertion, deletion and rename.
    void SortItems();

    // The rows in list order, and the list made to show rows.
    std::vector<FolderListItem> Rows() const;
    void ShowRows(const std::vector<FolderListItem>& rows);
    // The picture index of a row.
    int ItemImage(long index) const;

private:
    // True when the list has the rows' number and shows their names, in order.
    bool ShowsTexts(const std::vector<FolderListItem>& rows) const;
};
