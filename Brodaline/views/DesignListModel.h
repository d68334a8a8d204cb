#pragma once

#include <array>
#include <span>
#include <string>

class CEmbNode;
class IDesignListTarget;

// Where a point of the list falls: on a row, or on no row (and then perhaps on the empty area
// below the last row).
struct tagListHit {
    int row = -1;
    bool belowRows = false;
};

// The Design List without its window: the texts of a row, and what a click, a double click, a
// drop and the auto-scroll of a drag ask of the edit view. Rows are the placed designs in
// sewing order.
class CDesignListModel {
public:
    // The auto-scroll step while rows are dragged.
    static constexpr int kDragScrollMs = 250;

    explicit CDesignListModel(IDesignListTarget* view = nullptr) : m_view(view) {}

    // The edit view this list reports to; null unlinks it.
    void SetView(IDesignListTarget* view) { m_view = view; }
    IDesignListTarget* GetView() const { return m_view; }

    // "Design : n" for row number n, "Size : s" and "Angle : a" of the node, and "Shape Copy"
    // for a design made by a shape conversion (empty otherwise, also for a group). A line
    // whose text is missing from the string table, or that needs a node when there is none,
    // stays as it was.
    static void FormatItemText(int number, const CEmbNode* node, std::array<std::u16string, 4>& lines);

    // A click: the selected rows (in row order) become the view's selection; a click on no
    // row selects nothing. False when there is no view or it has no document.
    bool Click(const tagListHit& hit, std::span<const int> selectedRows);
    // The list's selection changed otherwise (by a key): the selected rows become the view's.
    bool SelectionChanged(std::span<const int> selectedRows);
    // A double click on a row reopens the first selected row's design.
    bool DoubleClick(const tagListHit& hit, int firstSelected);

    // Where a drop moves the selection in the sewing order, or -1 for no move. Dropped on
    // another row above the first selected one, the selection goes before the row half a row
    // below the drop point; below it, after the row half a row above; dropped on the empty
    // area below the rows, to the end unless the first selected row already is the last one.
    static int DropTarget(int firstSelected, int rowCount, const tagListHit& atDrop,
                          const tagListHit& halfRowBelow, const tagListHit& halfRowAbove);
    // The drop: the view moves the selection when there is a target. The target or -1.
    int Drop(int firstSelected, int rowCount, const tagListHit& atDrop, const tagListHit& halfRowBelow,
             const tagListHit& halfRowAbove);

    // The row to bring into view on an auto-scroll step: the row above the one under the
    // cursor within half a row of the top, the row below within half a row of the bottom;
    // -1 for none.
    static int AutoScrollTarget(int rowUnderCursor, int rowCount, int cursorY, int clientHeight, int rowHeight);

    // The visibility kept with the pane's state: shown, or hidden only with the edit screen
    // while the user's choice is to show it.
    static bool StoredVisibility(bool userChoice, bool shown) { return shown || userChoice; }

private:
    IDesignListTarget* m_view;
};
