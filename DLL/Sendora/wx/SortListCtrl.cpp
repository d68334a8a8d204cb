/*
 * Reads the rows out of the list control as a vector and writes a vector back into it. Sorting
 * takes that round trip: the rows are copied out, ordered with ListItemBefore and handed to
 * ShowRows, which updates rows in place when their number and names already match and refills the
 * list otherwise.
 */
#include "DLL/Sendora/wx/SortListCtrl.h"

#include <algorithm>

#include "DLL/Sendora/EntryNames.h"
#include "platform/wx/WxText.h"

CSortListCtrl::CSortListCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style)
    : wxListCtrl(parent, id, pos, size, style) {}

namespace {

wxListItem ReadItem(const wxListCtrl& list, long index) {
    wxListItem item;
    item.SetId(index);
    // GetItem fills in just the fields the mask asks for; without these bits the picture or the
    // kind would not come back.
    item.SetMask(wxLIST_MASK_TEXT | wxLIST_MASK_IMAGE | wxLIST_MASK_DATA);
    list.GetItem(item);
    return item;
}

} // namespace

std::vector<FolderListItem> CSortListCtrl::Rows() const {
    std::vector<FolderListItem> rows;
    for (long i = 0; i < GetItemCount(); ++i) {
        const wxListItem item = ReadItem(*this, i);
        rows.push_back({platform::FromWx(item.GetText()), item.GetImage(), static_cast<ItemKind>(item.GetData())});
    }
    return rows;
}

int CSortListCtrl::ItemImage(long index) const {
    return ReadItem(*this, index).GetImage();
}

bool CSortListCtrl::ShowsTexts(const std::vector<FolderListItem>& rows) const {
    if (static_cast<long>(rows.size()) != GetItemCount()) {
        return false;
    }
    // The order counts: rows a, b against a list showing b, a differ at index 0, so a changed
    // order leads to a refill.
    for (long i = 0; i < GetItemCount(); ++i) {
        if (GetItemText(i) != platform::ToWx(ShownEntryName(rows[i].text))) {
            return false;
        }
    }
    return true;
}

void CSortListCtrl::ShowRows(const std::vector<FolderListItem>& rows) {
    // Rows with other names are made anew: the toolkit's list keeps the room a row's label
    // had when the row was made, and would cut a longer name short.
    if (!ShowsTexts(rows)) {
        DeleteAllItems();
        for (const FolderListItem& row : rows) {
            const long index = InsertItem(GetItemCount(), platform::ToWx(ShownEntryName(row.text)), row.image);
            SetItemData(index, static_cast<long>(row.kind));
        }
        return;
    }
    for (long i = 0; i < GetItemCount(); ++i) {
        SetItem(i, 0, platform::ToWx(ShownEntryName(rows[i].text)), rows[i].image);
        SetItemData(i, static_cast<long>(rows[i].kind));
    }
}

void CSortListCtrl::SortItems() {
    std::vector<FolderListItem> rows = Rows();
    // Stable, so rows that ListItemBefore ranks equal keep their order from one sort to the next.
    std::stable_sort(rows.begin(), rows.end(), ListItemBefore);
    ShowRows(rows);
}
