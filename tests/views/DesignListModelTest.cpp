// The Design List's rules: row texts, clicks, the drop target and the auto-scroll of a drag.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "embroidery/OrdSetting.h"
#include "Brodaline/views/DesignListModel.h"
#include "Brodaline/views/DesignListTarget.h"
#include "embroidery/EmbGroup.h"
#include "tests/embroidery/LayoutBuilder.h"

namespace {

// Records the calls the model makes and answers true to each, so a false that a test sees comes
// from the model itself.
class FakeListTarget : public IDesignListTarget {
public:
    bool OnSelectDesigns(std::span<const int> indices) override {
        // Copies the indices, because the span only views the caller's storage.
        m_selected.emplace_back(indices.begin(), indices.end());
        return true;
    }
    bool OnMoveDesigns(int position) override {
        m_moves.push_back(position);
        return true;
    }
    bool OnReeditDesign(int index) override {
        m_reedits.push_back(index);
        return true;
    }
    std::vector<std::vector<int>> m_selected;
    std::vector<int> m_moves;
    std::vector<int> m_reedits;
};

using Lines = std::array<std::u16string, 4>;

} // namespace

TEST(DesignListModel, RowTextsNameNumberSizeAngleAndAShapeCopy) {
    auto design = layouttest::MakeBoxDesign(100, 100);
    design->m_scalePercent = 110;
    design->m_angle = 45;
    // Filled beforehand so that a line left untouched would show: the fourth one has to be
    // cleared, not skipped.
    Lines lines{u"x", u"x", u"x", u"x"};
    CDesignListModel::FormatItemText(3, design.get(), lines);
    EXPECT_EQ(lines, (Lines{u"Design : 3", u"Size : 110", u"Angle : 45", u""}));

    tagOrdSetting record;
    record.shapeType = ORD_SHAPE_SPIRAL;
    const std::vector<std::uint8_t> bytes = WriteOrdSetting(record);
    // The shape type in the settings record is what brings up the fourth line; the same design had
    // none before.
    design->SetSettings(bytes.data(), bytes.size());
    CDesignListModel::FormatItemText(3, design.get(), lines);
    EXPECT_EQ(lines[3], u"Shape Copy");

    CEmbGroup group;  // a group shows no shape copy line
    group.m_scalePercent = 90;
    CDesignListModel::FormatItemText(1, &group, lines);
    EXPECT_EQ(lines, (Lines{u"Design : 1", u"Size : 90", u"Angle : 0", u""}));

    Lines kept{u"a", u"b", u"c", u"d"};  // without a node only the number is written
    CDesignListModel::FormatItemText(7, nullptr, kept);
    EXPECT_EQ(kept, (Lines{u"Design : 7", u"b", u"c", u"d"}));
}

TEST(DesignListModel, ClickSelectsTheSelectedRowsAndAClickBelowThemDeselects) {
    FakeListTarget view;
    CDesignListModel list(&view);
    // The selected rows are handed over as they are, whichever of them was hit. A hit of row -1
    // with the flag set lies below the last row and hands over an empty selection instead.
    const std::vector<int> rows{0, 2};
    EXPECT_TRUE(list.Click({2, false}, rows));
    EXPECT_TRUE(list.Click({-1, true}, rows));
    EXPECT_EQ(view.m_selected, (std::vector<std::vector<int>>{{0, 2}, {}}));

    // The index passed on is the second argument, not the row that was hit: a hit on row 2 with
    // index 0 re-edits design 0. Below the rows nothing is called.
    EXPECT_TRUE(list.DoubleClick({2, false}, 0));
    EXPECT_FALSE(list.DoubleClick({-1, true}, 0));
    EXPECT_EQ(view.m_reedits, (std::vector<int>{0}));

    CDesignListModel unlinked;
    EXPECT_FALSE(unlinked.Click({0, false}, rows));
}

TEST(DesignListModel, DropTargetPlacesTheSelectionBetweenTheRowsNearestTheDrop) {
    struct Case {
        const char* what;
        int first;
        // Besides the hit at the cursor there are the hits half a row below and half a row above
        // it, which tell the halves of a row apart. In the lower half of row 1 the point below is
        // already in row 2, so the target is 2; in the upper half it is still in row 1, so the
        // target is 1.
        tagListHit at, halfBelow, halfAbove;
        int target;
    };
    // A target is a gap between rows, from 0 before the first to 5 after the last, counted before
    // the selection is taken out; -1 means no move.
    const int rows = 5;
    const Case cases[] = {
        {"onto itself", 2, {2, false}, {3, false}, {1, false}, -1},
        {"upper half of a row above", 3, {1, false}, {1, false}, {0, false}, 1},
        {"lower half of a row above", 3, {1, false}, {2, false}, {1, false}, 2},
        {"upper half of a row below", 1, {3, false}, {3, false}, {2, false}, 3},
        {"lower half of a row below", 1, {3, false}, {4, false}, {3, false}, 4},
        {"below the rows", 1, {-1, true}, {-1, true}, {4, false}, 5},
        {"below the rows, already last", 4, {-1, true}, {-1, true}, {4, false}, -1},
        {"outside the list", 1, {-1, false}, {-1, false}, {-1, false}, -1},
        {"nothing selected", -1, {1, false}, {1, false}, {0, false}, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CDesignListModel::DropTarget(c.first, rows, c.at, c.halfBelow, c.halfAbove), c.target) << c.what;
    }

    FakeListTarget view;
    CDesignListModel list(&view);
    // A drop without a target never reaches the view, so only the second one is recorded below.
    EXPECT_EQ(list.Drop(2, rows, {2, false}, {3, false}, {1, false}), -1);
    EXPECT_EQ(list.Drop(1, rows, {-1, true}, {-1, true}, {4, false}), 5);
    EXPECT_EQ(view.m_moves, (std::vector<int>{5}));
}

TEST(DesignListModel, AutoScrollBringsTheNextRowIntoViewNearAnEdge) {
    // The edge zones are half a row high: y below 56 or above 344. At y 10 row 3 asks for row 2,
    // at 390 for row 4, and at 200 for none. Row 0 has nothing before it and row 9 of 10 nothing
    // after it, so both give -1, as does a cursor on no row.
    struct Case {
        int row, cursorY, target;
    };
    // Rows of 112 pixels in a client of 400: half a row is 56.
    const Case cases[] = {
        {3, 10, 2}, {0, 10, -1}, {3, 200, -1}, {3, 390, 4}, {9, 390, -1}, {-1, 10, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CDesignListModel::AutoScrollTarget(c.row, 10, c.cursorY, 400, 112), c.target)
            << c.row << " " << c.cursorY;
    }
}

TEST(DesignListModel, StoredVisibilityKeepsTheUsersChoiceWhileTheEditScreenIsHidden) {
    // Of the four combinations only two false arguments give false. A list that went away with the
    // edit screen is therefore still stored as visible.
    EXPECT_TRUE(CDesignListModel::StoredVisibility(true, false));  // hidden with the edit screen
    EXPECT_TRUE(CDesignListModel::StoredVisibility(true, true));
    EXPECT_FALSE(CDesignListModel::StoredVisibility(false, false));
    EXPECT_TRUE(CDesignListModel::StoredVisibility(false, true));
}
