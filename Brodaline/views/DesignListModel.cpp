/*
 * Turns what happens in the Design List into calls on the edit view, and placed designs into the
 * texts of their rows. The window passes in row numbers and hit results, so the decisions here
 * need no window. DropTarget and AutoScrollTarget only compute a row or position, with -1 for
 * none; Click, DoubleClick and Drop pass their outcome to m_view. Without a view nothing is
 * changed.
 */
#include "Brodaline/views/DesignListModel.h"

#include <string>
#include <vector>

#include "Brodaline/res/BrodalineTexts.h"
#include "embroidery/OrdSetting.h"
#include "Brodaline/views/DesignListTarget.h"
#include "Brodaline/views/ShapeReeditor.h"
#include "embroidery/EmbNode.h"
#include "platform/TextCodec.h"

namespace {

// "name : value" with the name from the string table; false when the table lacks it.
bool FormatLine(std::uint32_t id, int value, std::u16string& line) {
    const std::u16string name = LoadResString(id);
    if (name.empty()) {
        return false;
    }
    line = platform::FormatText(u"%s : %d", {name, platform::Utf8ToUtf16(std::to_string(value))});
    return true;
}

} // namespace

void CDesignListModel::FormatItemText(int number, const CEmbNode* node, std::array<std::u16string, 4>& lines) {
    FormatLine(IDS_LIST_DESIGN, number, lines[0]);
    if (node == nullptr) {
        return;
    }
    FormatLine(IDS_LIST_SIZE, node->m_scalePercent, lines[1]);
    FormatLine(IDS_LIST_ANGLE, node->m_angle, lines[2]);
    tagOrdSetting record;
    // The fourth line is cleared for a design without a record, because the caller's array may
    // still hold the text of an earlier call.
    if (!ReadNodeOrdSetting(node, record)) {
        lines[3].clear();
    } else if (std::u16string text = LoadResString(IDS_LIST_SHAPE_COPY); !text.empty()) {
        lines[3] = std::move(text);
    }
}

bool CDesignListModel::Click(const tagListHit& hit, std::span<const int> selectedRows) {
    // An empty span replaces the selected rows when the click missed, whatever the list still
    // reports as selected.
    return SelectionChanged(hit.row < 0 ? std::span<const int>() : selectedRows);
}

bool CDesignListModel::SelectionChanged(std::span<const int> selectedRows) {
    if (m_view == nullptr) {
        return false;
    }
    const std::vector<int> indices(selectedRows.begin(), selectedRows.end());
    return m_view->OnSelectDesigns(indices);
}

bool CDesignListModel::DoubleClick(const tagListHit& hit, int firstSelected) {
    if (m_view == nullptr || hit.row < 0) {
        return false;
    }
    // The hit only proves that a row was struck; the design opened is that of the first selected
    // row.
    return m_view->OnReeditDesign(firstSelected);
}

// The result is a place to insert at, from 0 to rowCount. With row 3 selected, a drop on the lower
// half of row 1 finds row 2 half a row below and gives 2, while the upper half still finds row 1
// and gives 1. With row 1 selected, a drop on the lower half of row 3 gives 3 + 1 = 4, and the
// upper half 2 + 1 = 3.
int CDesignListModel::DropTarget(int firstSelected, int rowCount, const tagListHit& atDrop,
                                 const tagListHit& halfRowBelow, const tagListHit& halfRowAbove) {
    if (firstSelected < 0 || firstSelected >= rowCount) {
        return -1;
    }
    const int row = atDrop.row;
    if (row == firstSelected) {
        return -1;
    }
    // The test for row >= 0 keeps a drop on no row, which is -1, from passing as a row above the
    // selection.
    if (row >= 0 && row < firstSelected) {
        return halfRowBelow.row;
    }
    if (row > firstSelected) {
        // Without the check a miss would give -1 + 1 = 0 and send the selection to the front.
        return halfRowAbove.row >= 0 ? halfRowAbove.row + 1 : -1;
    }
    if (atDrop.belowRows && firstSelected != rowCount - 1) {
        return rowCount;
    }
    return -1;
}

int CDesignListModel::Drop(int firstSelected, int rowCount, const tagListHit& atDrop, const tagListHit& halfRowBelow,
                           const tagListHit& halfRowAbove) {
    const int target = DropTarget(firstSelected, rowCount, atDrop, halfRowBelow, halfRowAbove);
    if (target >= 0 && m_view != nullptr) {
        m_view->OnMoveDesigns(target);
    }
    // The target is returned even when no view is linked and nothing was moved.
    return target;
}

int CDesignListModel::AutoScrollTarget(int rowUnderCursor, int rowCount, int cursorY, int clientHeight,
                                       int rowHeight) {
    if (rowUnderCursor < 0) {
        return -1;
    }
    // With rows of 20 in a client height of 200, half is 10: a cursor at 0 to 9 asks for the row
    // above and one from 191 on for the row below. At the first or last row there is nothing
    // further to show, so the answer is -1.
    const int half = rowHeight / 2;
    if (cursorY < half) {
        return rowUnderCursor - 1 >= 0 ? rowUnderCursor - 1 : -1;
    }
    if (cursorY > clientHeight - half) {
        return rowUnderCursor + 1 < rowCount ? rowUnderCursor + 1 : -1;
    }
    return -1;
}
