/*
 * Tests CEmbCtrl, a layout that holds embroidery nodes in sewing order and lets the user pick,
 * change, copy and arrange them. Each TEST_F gets a new Layout fixture; AddBox fills it with
 * rectangular designs, SelectOnly sets the selection, and the operation's result and the nodes are
 * then checked. The calls share the order of m_nodes, the m_selected flags and m_current, the node
 * that steers turning, scaling and the tracker. Boxes have y pointing up, so top is the larger
 * value, while the tracker uses device pixels with y down. A refused transform must leave the
 * state as it was before the call.
 */
#include <gtest/gtest.h>

#include "embroidery/EmbCtrl.h"
#include "embroidery/EmbData.h"
#include "embroidery/EmbMath.h"
#include "embroidery/RecordingCanvas.h"
#include "tests/embroidery/LayoutBuilder.h"

using layouttest::AddBox;
using layouttest::FakeLettering;
using layouttest::MakeBoxDesign;
using layouttest::Selection;
using layouttest::Snapshot;
using layouttest::StateOf;

namespace {

// A layout of limits 1000 on every side (a 200 by 200 mm hoop).
struct Layout : ::testing::Test {
    Layout() { layout.SetHoopExtents({1000, 1000, 1000, 1000}); }

    // Writes the flags directly, so that no hit test takes part. When no current node is given,
    // m_current becomes null, which matters to operations that need one.
    void SelectOnly(std::initializer_list<CEmbNode*> nodes, CEmbNode* current = nullptr) {
        for (CEmbNode* n : layout.m_nodes) {
            n->m_selected = false;
        }
        for (CEmbNode* n : nodes) {
            n->m_selected = true;
        }
        layout.m_current = current;
    }

    EmbRect Box(const CEmbNode* n) const { return CEmbCtrl::NodeBox(*n); }

    CEmbCtrl layout;
};

}  // namespace

TEST_F(Layout, ThinDesignsAreHitFiveMillimetresAway) {
    CEmbData* thin = AddBox(layout, 2, 200, -500, 0);   // 2 units wide: margin 50
    CEmbData* narrow = AddBox(layout, 3, 200, 500, 0);  // 3 units wide: no margin
    // The thin box spans x -501 to -499, so its margin reaches from -551 to -449. The margin also
    // applies to the height, although 200 is not thin: the box ends at y 100, and y 150 still
    // hits.
    EXPECT_EQ(layout.FindNodeAt(-500 + 1 + 50, 0), thin);
    EXPECT_EQ(layout.FindNodeAt(-500 - 1 - 50, 100 + 50), thin);
    EXPECT_EQ(layout.FindNodeAt(-500 + 1 + 51, 0), nullptr);
    EXPECT_EQ(layout.FindNodeAt(500 + 2, 0), narrow);
    EXPECT_EQ(layout.FindNodeAt(500 + 3, 0), nullptr);
    EXPECT_EQ(layout.FindNodeAt(500 - 1, 100), narrow);  // box edges count
}

TEST_F(Layout, HitTestPrefersTheSelectedThenTheTopmostDesign) {
    CEmbData* first = AddBox(layout, 100, 100, 0, 0);
    CEmbData* second = AddBox(layout, 100, 100, 20, 0);
    // The boxes span -50 to 50 and -30 to 70, so x 10 lies in both. The later node wins until the
    // earlier one is selected. That preference counts only in the overlap: x 65 still finds
    // second.
    EXPECT_EQ(layout.FindNodeAt(10, 0), second);
    first->m_selected = true;
    EXPECT_EQ(layout.FindNodeAt(10, 0), first);
    EXPECT_EQ(layout.FindNodeAt(-45, 0), first);
    EXPECT_EQ(layout.FindNodeAt(65, 0), second);
    EXPECT_EQ(layout.FindNodeAt(0, 400), nullptr);
}

TEST_F(Layout, ClickSelection) {
    CEmbData* a = AddBox(layout, 100, 100, -200, 0);
    CEmbData* b = AddBox(layout, 100, 100, 200, 0);

    EXPECT_TRUE(layout.SelectAt(-200, 0));
    EXPECT_EQ(Selection(layout), (std::vector<bool>{true, false}));
    EXPECT_EQ(layout.m_current, a);

    EXPECT_TRUE(layout.ToggleSelectAt(200, 0));  // adds b, b current
    EXPECT_EQ(Selection(layout), (std::vector<bool>{true, true}));
    EXPECT_EQ(layout.m_current, b);

    EXPECT_TRUE(layout.SelectAt(-200, 0));  // a already selected: selection kept, a current
    EXPECT_EQ(Selection(layout), (std::vector<bool>{true, true}));
    EXPECT_EQ(layout.m_current, a);

    // The result is false after a deselection as well as after a miss, so it tells whether the
    // click left a node selected, not whether it hit one.
    EXPECT_FALSE(layout.ToggleSelectAt(-200, 0));  // deselects the current node
    EXPECT_EQ(Selection(layout), (std::vector<bool>{false, true}));
    EXPECT_EQ(layout.m_current, nullptr);

    EXPECT_FALSE(layout.ToggleSelectAt(0, 500));  // nothing hit: all deselected
    EXPECT_EQ(Selection(layout), (std::vector<bool>{false, false}));

    // Restores a selection first, so that the miss has something to clear.
    layout.SelectAt(200, 0);
    EXPECT_FALSE(layout.SelectAt(0, 500));
    EXPECT_EQ(Selection(layout), (std::vector<bool>{false, false}));
    EXPECT_EQ(layout.m_current, nullptr);
}

TEST_F(Layout, SewingOrderClickTakesTheFirstDesignToTheEnd) {
    CEmbData* a = AddBox(layout, 100, 100, 0, 0);
    CEmbData* b = AddBox(layout, 100, 100, 20, 0);
    CEmbData* c = AddBox(layout, 100, 100, 500, 0);
    c->m_selected = true;
    layout.m_current = c;
    EXPECT_FALSE(layout.SelectAndBringToFront(0, 400));
    EXPECT_EQ(layout.m_current, c);
    // Unlike FindNodeAt, this search prefers the earlier node in the overlap. The node found goes
    // to the end, becomes the sole selection and does not become current. The miss before it left
    // the current node alone.
    EXPECT_TRUE(layout.SelectAndBringToFront(10, 0));  // a comes first in sewing order
    EXPECT_EQ(layout.m_nodes, (std::vector<CEmbNode*>{b, c, a}));
    EXPECT_EQ(Selection(layout), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(layout.m_current, nullptr);
    // No margin for thin designs here.
    CEmbData* thin = AddBox(layout, 2, 100, -500, 0);
    EXPECT_FALSE(layout.SelectAndBringToFront(-500 + 10, 0));
    EXPECT_TRUE(layout.SelectAndBringToFront(-500 + 1, 0));
    EXPECT_EQ(layout.m_nodes.back(), thin);
}

TEST_F(Layout, KeepOnlyCurrentSelected) {
    CEmbData* a = AddBox(layout, 100, 100, -200, 0);
    CEmbData* b = AddBox(layout, 100, 100, 200, 0);
    EXPECT_FALSE(layout.KeepOnlyCurrentSelected(-200, 0));  // no current node
    SelectOnly({a, b}, a);
    // Only the current node's box is tested: (200, 0) hits b, which is selected but not current.
    // The point (-250, 50) used next is the upper left corner of a's box, and edges count.
    EXPECT_FALSE(layout.KeepOnlyCurrentSelected(200, 0));
    EXPECT_EQ(Selection(layout), (std::vector<bool>{true, true}));
    EXPECT_TRUE(layout.KeepOnlyCurrentSelected(-250, 50));
    EXPECT_EQ(Selection(layout), (std::vector<bool>{true, false}));
}

TEST_F(Layout, BoundingRectIsTheUnionOfBoxes) {
    // Preset numbers show that the call overwrites the rectangle even when the layout is empty.
    EmbRect r{1, 2, 3, 4};
    EXPECT_EQ(*layout.GetBoundingRect(&r, false), EmbRect{});
    CEmbData* a = AddBox(layout, 100, 60, -200, 10);
    AddBox(layout, 40, 40, 300, -300);
    a->m_selected = true;
    // The second argument limits the union to selected nodes. The other box covers x 280 to 320
    // and y -320 to -280, so it sets the right and bottom edges once every node counts.
    EXPECT_EQ(*layout.GetBoundingRect(&r, true), (EmbRect{-250, 40, -150, -20}));
    EXPECT_EQ(*layout.GetBoundingRect(&r, false), (EmbRect{-250, 40, 320, -320}));
}

TEST_F(Layout, MoveStopsAtTheLimits) {
    CEmbData* a = AddBox(layout, 100, 100, 930, 0);  // right edge 980
    SelectOnly({a});
    // Only 20 of the 50 units fit. A shortened move still reports true; the next call has no room
    // left and reports false.
    EXPECT_TRUE(layout.MoveSelected(50, 0));
    EXPECT_EQ(Box(a).right, 1000);
    EXPECT_FALSE(layout.MoveSelected(50, 0));
    EXPECT_EQ(Box(a).right, 1000);
    EXPECT_TRUE(layout.MoveSelected(0, -2000));  // bottom on the lower limit
    EXPECT_EQ(Box(a).bottom, -1000);
    EXPECT_TRUE(layout.MoveSelected(-3000, 3000));  // left and top win
    EXPECT_EQ(Box(a).left, -1000);
    EXPECT_EQ(Box(a).top, 1000);
}

TEST_F(Layout, MoveOfASelectionWiderThanTheHoopPutsTheLeftEdgeOnTheLimit) {
    CEmbData* a = AddBox(layout, 2400, 100, 0, 0);
    SelectOnly({a});
    // The box spans -1200 to 1200 and cannot fit between the limits. Putting its left edge on
    // -1000 shifts it 200 to the right, against the direction asked for.
    EXPECT_TRUE(layout.MoveSelected(-10, 0));
    EXPECT_EQ(Box(a).left, -1000);
    EXPECT_EQ(Box(a).right, 1400);
}

TEST_F(Layout, MoveWithoutLimitsAlwaysMoves) {
    layout.SetHoopExtents({});
    CEmbData* a = AddBox(layout, 100, 100, 0, 0);
    CEmbData* b = AddBox(layout, 100, 100, 0, 0);
    SelectOnly({a});
    // Without limits even a move by zero reports true, whereas a move stopped completely by a
    // limit reports false.
    EXPECT_TRUE(layout.MoveSelected(0, 0));
    EXPECT_TRUE(layout.MoveSelected(5000, -7));
    EXPECT_EQ(a->m_posX, 5000);
    EXPECT_EQ(a->m_posY, -7);
    EXPECT_EQ(b->m_posX, 0);
}

TEST_F(Layout, RotateTurnsBySteeringTheCurrentNode) {
    CEmbData* a = AddBox(layout, 100, 20, -300, 0);
    CEmbData* b = AddBox(layout, 100, 20, 300, 0);
    EXPECT_FALSE(layout.RotateSelected(90));  // nothing selected
    b->Rotate(30);
    b->RecalcExtents();
    SelectOnly({a, b}, b);
    EXPECT_FALSE(layout.RotateSelected(30));  // already at that angle
    // The argument is the angle the current node is to reach, not the amount of turn. b goes from
    // 30 to 90, and the same difference of 60 takes a from 0 to 60.
    EXPECT_TRUE(layout.RotateSelected(90));
    EXPECT_EQ(a->m_angle, 60);
    EXPECT_EQ(b->m_angle, 90);
    // Turned by 90 degrees, the 100 by 20 box is 20 wide and 100 high, which is 10 and 50 from its
    // centre.
    EXPECT_EQ(b->m_extents, (EmbExtents{10, 50, 10, 50}));
}

TEST_F(Layout, RotationOverALimitIsUndone) {
    CEmbData* a = AddBox(layout, 400, 20, 0, 900);
    SelectOnly({a}, a);
    const auto before = StateOf(*a);
    // Turned, the box would be 400 high around y 900 and reach 1100, beyond the limit of 1000.
    EXPECT_FALSE(layout.RotateSelected(90));
    EXPECT_EQ(StateOf(*a), before);
}

TEST_F(Layout, ScaleOverTheHoopAreaIsUndoneEvenWithoutLimits) {
    layout.m_hoopArea = {500, 500, 500, 500};
    // With the limits cleared, only the size is held against the hoop area, which is 500 + 500 =
    // 1000 across. 250 % of 400 is 1000 and fits, while 260 % is 1040 and does not.
    layout.m_hoopLimits = {};
    CEmbData* a = AddBox(layout, 400, 100, 0, 0);
    SelectOnly({a}, a);
    EXPECT_TRUE(layout.ScaleSelected(250));  // 1000 wide: fits exactly
    EXPECT_EQ(Box(a).right - Box(a).left, 1000);
    const auto before = StateOf(*a);
    EXPECT_FALSE(layout.ScaleSelected(260));
    EXPECT_EQ(StateOf(*a), before);
    EXPECT_FALSE(layout.ScaleSelected(250));  // no change
}

TEST_F(Layout, ScaleKeepsEveryNodeAboveZeroAndRollsBackExactly) {
    CEmbData* big = AddBox(layout, 100, 100, -300, 0);
    CEmbData* small = AddBox(layout, 100, 100, 300, 0);
    small->SetScale(30);
    small->RecalcExtents();
    SelectOnly({big, small}, big);
    EXPECT_TRUE(layout.ScaleSelected(20));  // -80 for big, only down to 1 % for small
    EXPECT_EQ(big->m_scalePercent, 20);
    EXPECT_EQ(small->m_scalePercent, 1);
    layout.m_current = small;
    // The change is measured from small, the current node: -40 - 1 = -41. big would land at 20 -
    // 41 = -21 and is held at 1. One changed node is enough for the call to report true.
    EXPECT_TRUE(layout.ScaleSelected(-40));  // small stays at its floor, big goes down to it
    EXPECT_EQ(small->m_scalePercent, 1);
    EXPECT_EQ(big->m_scalePercent, 1);
    EXPECT_FALSE(layout.ScaleSelected(-40));  // every node at its floor: nothing changes

    // A refused change in a selection with a group restores every node, children included.
    auto group = std::make_unique<CEmbGroup>();
    group->AddChild(MakeBoxDesign(100, 100, 400, 400).release());
    group->AddChild(MakeBoxDesign(100, 100, 433, 411).release());
    group->RecalcExtents();
    // A plain pointer is kept because the unique_ptr gives the group up to the layout in the next
    // step.
    CEmbGroup* g = group.get();
    layout.Append(group.release());
    SelectOnly({big, g}, g);
    const auto before = Snapshot(layout);
    EXPECT_FALSE(layout.ScaleSelected(1000));
    EXPECT_EQ(Snapshot(layout), before);
}

TEST_F(Layout, CurvatureThatNoLongerFitsIsTakenBackAndReportedAsNoChange) {
    layout.m_hoopArea = {200, 1000, 200, 1000};  // 400 wide
    layout.m_hoopLimits = {};
    auto* text = new FakeLettering(3);  // 180 wide
    text->SetPosition(0, 0);
    layout.Append(text);
    SelectOnly({text});
    // The argument is added to the present spacing, and this text grows by two units for each unit
    // of spacing: 180 + 200 = 380 fits into 400, and another 20 would make it 420.
    EXPECT_TRUE(layout.ChangeSpacing(100));  // 380 wide
    EXPECT_EQ(text->m_spacing, 100);
    const auto before = StateOf(*text);
    EXPECT_FALSE(layout.ChangeSpacing(20));  // 420 wide: taken back
    EXPECT_EQ(StateOf(*text), before);
    EXPECT_FALSE(layout.ChangeSpacing(-200));  // out of range: the node refuses
    EXPECT_TRUE(layout.ChangeCurvature(3));
    EXPECT_EQ(text->m_curvature, 3);

    // With limits the box must also lie inside them.
    layout.SetHoopExtents({1000, 100, 1000, 100});
    // Curvature also takes a difference: 3 + 17 asks for 20, whose box no longer lies within 100
    // units above and below the origin.
    EXPECT_FALSE(layout.ChangeCurvature(20 - 3));
    EXPECT_EQ(text->m_curvature, 3);
    // A plain design in the selection does not count.
    CEmbData* plain = AddBox(layout, 10, 10);
    SelectOnly({plain});
    EXPECT_FALSE(layout.ChangeCurvature(1));
}

TEST_F(Layout, LetteringArcAndSpacing) {
    auto owned = layouttest::MakeText(4, 100, 50);
    CEmbCompData* text = owned.get();
    layout.Append(owned.release());
    CEmbData* plain = AddBox(layout, 10, 10);
    SelectOnly({plain});
    EXPECT_FALSE(layout.CanChangeSpacing());
    SelectOnly({plain, text});
    // One lettering node is enough, even next to a plain design, but a text with m_monogramKind 1
    // does not qualify.
    EXPECT_TRUE(layout.CanChangeSpacing());
    text->m_monogramKind = 1;
    EXPECT_FALSE(layout.CanChangeSpacing());
    text->m_monogramKind = 0;

    const int width = Box(text).right - Box(text).left;
    EXPECT_TRUE(layout.ChangeSpacing(10));
    EXPECT_EQ(text->m_spacing, 10);
    EXPECT_GT(Box(text).right - Box(text).left, width);
    EXPECT_NEAR(text->m_posX, 100, 1e-9);  // regenerated around the same place

    // A hoop area narrower than the wider text: the old values come back and nothing changed.
    const int now = Box(text).right - Box(text).left;
    // The two halves and the 5 add up to now + 5, also for an odd width: 401 gives 200 + 201 + 5 =
    // 406. The text fits as it is, but not with 10 more spacing.
    layout.m_hoopArea = {now / 2, 1000, now - now / 2 + 5, 1000};
    layout.m_hoopLimits = {};
    const auto before = StateOf(*text);
    EXPECT_FALSE(layout.ChangeSpacing(10));
    EXPECT_EQ(StateOf(*text), before);

    layout.SetHoopExtents({1000, 1000, 1000, 1000});
    EXPECT_TRUE(layout.ChangeCurvature(1));
    EXPECT_EQ(text->m_curvature, 1);
    EXPECT_EQ(text->m_layoutType, 33);
    // 1 - 12 would be -11, which the node refuses, so the curvature stays at 1.
    EXPECT_FALSE(layout.ChangeCurvature(-2 - 10));  // beyond the node's range
    EXPECT_EQ(text->m_curvature, 1);
}

TEST_F(Layout, CopyAndPasteAppendsSelectedCopiesOnTheirSources) {
    CEmbData* a = AddBox(layout, 100, 100, -300, 0);
    CEmbData* b = AddBox(layout, 100, 100, 0, 0);
    CEmbData* c = AddBox(layout, 100, 60, 300, 70);
    // The turn and the flip make the comparison of states below cover more than position and size.
    c->Rotate(45);
    c->FlipHorizontal();
    c->RecalcExtents();
    EXPECT_FALSE(layout.CopyAndPaste());
    SelectOnly({a, c}, c);
    // The copies are appended in the order of their sources. The selection passes from the sources
    // to the copies, and no node stays current.
    EXPECT_TRUE(layout.CopyAndPaste());
    ASSERT_EQ(layout.m_nodes.size(), 5u);
    EXPECT_EQ(Selection(layout), (std::vector<bool>{false, false, false, true, true}));
    EXPECT_EQ(layout.m_current, nullptr);
    EXPECT_EQ(StateOf(*layout.m_nodes[3]), StateOf(*a));
    EXPECT_EQ(StateOf(*layout.m_nodes[4]), StateOf(*c));
    EXPECT_EQ(layout.m_nodes[2], c);
    (void)b;
}

TEST_F(Layout, CopyAndPasteOfAnUncopyableDesignAddsNothing) {
    CEmbData* a = AddBox(layout, 100, 100);
    auto* empty = new CEmbData();  // no stitch words: cannot be copied
    layout.Append(empty);
    SelectOnly({a, empty}, a);
    // The call is all or nothing: a could be copied, but no copy of it stays in the layout when
    // empty fails. The selection is cleared all the same.
    EXPECT_FALSE(layout.CopyAndPaste());
    EXPECT_EQ(layout.m_nodes.size(), 2u);
    EXPECT_EQ(Selection(layout), (std::vector<bool>{false, false}));
}

TEST_F(Layout, CornerLayoutAddsThreeMirroredCopies) {
    struct Case {
        int x, y;
        std::vector<std::pair<int, int>> expected;
    };
    const Case cases[] = {
        {300, 200, {{300, -200}, {-300, -200}, {-300, 200}}},
        {-300, 200, {{300, 200}, {300, -200}, {-300, -200}}},
        {-300, -200, {{-300, 200}, {300, 200}, {300, -200}}},
        {300, 0, {{-300, 0}, {-300, 0}, {300, 0}}},
    };
    // The copies follow clockwise from the source's quarter: a source at the upper right gets
    // copies at the lower right, lower left and upper left. A source at (300, 0) is treated as
    // lower right, so its copies have x -300, -300 and 300.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        layout.RemoveAll();
        CEmbData* a = AddBox(layout, 100, 60, c.x, c.y);
        SelectOnly({a}, a);
        ASSERT_TRUE(layout.LayoutCorners());
        ASSERT_EQ(layout.m_nodes.size(), 4u);
        EXPECT_EQ(Selection(layout), (std::vector<bool>{true, false, false, false}));
        for (int i = 0; i < 3; ++i) {
            // The source stays at index 0, so copy i is found at i + 1.
            const CEmbNode* copy = layout.m_nodes[static_cast<std::size_t>(i + 1)];
            EXPECT_NEAR(copy->m_posX, c.expected[static_cast<std::size_t>(i)].first, 1e-6);
            EXPECT_NEAR(copy->m_posY, c.expected[static_cast<std::size_t>(i)].second, 1e-6);
            EXPECT_EQ(copy->m_parent, nullptr);
        }
    }
    // The transforms from the upper right quarter: mirrored top to bottom, turned, mirrored
    // left to right.
    layout.RemoveAll();
    CEmbData* a = AddBox(layout, 100, 60, 300, 200);
    SelectOnly({a}, a);
    ASSERT_TRUE(layout.LayoutCorners());
    EXPECT_EQ(layout.m_nodes[1]->m_mirrorH, 1);
    EXPECT_EQ(layout.m_nodes[1]->m_mirrorV, 0);
    EXPECT_EQ(layout.m_nodes[2]->m_angle, 180);
    EXPECT_EQ(layout.m_nodes[3]->m_mirrorV, 1);
    EXPECT_EQ(layout.m_nodes[3]->m_mirrorH, 0);
}

TEST_F(Layout, CornerCopiesAreShiftedIntoTheLimits) {
    layout.SetHoopExtents({400, 1000, 1000, 1000});  // the left side is nearer
    CEmbData* a = AddBox(layout, 100, 60, 500, 200);
    SelectOnly({a}, a);
    // A copy at x -500 would span -550 to -450, beyond the left limit of -400, and is pushed right
    // until its edge meets the limit. The first copy stays at x 500 and keeps its left edge at
    // 450.
    ASSERT_TRUE(layout.LayoutCorners());
    EXPECT_EQ(Box(layout.m_nodes[2]).left, -400);
    EXPECT_EQ(Box(layout.m_nodes[3]).left, -400);
    EXPECT_EQ(Box(layout.m_nodes[1]).left, 450);
    // An emptied layout has no selected design to copy, so the call reports false.
    EXPECT_FALSE([&] {
        layout.RemoveAll();
        return layout.LayoutCorners();
    }());
}

TEST_F(Layout, Align) {
    struct Case {
        int mode;
        std::pair<int, int> a, b;  // expected positions
    };
    // a: 100 x 100 at (-300, 50); b: 40 x 20 at (200, -100). Union: x -350..220, y -110..100.
    const Case cases[] = {
        {ALIGN_LEFT, {-300, 50}, {-330, -100}},
        {ALIGN_CENTER_H, {-65, 50}, {-65, -100}},
        {ALIGN_RIGHT, {170, 50}, {200, -100}},
        {ALIGN_TOP, {-300, 50}, {200, 90}},
        {ALIGN_CENTER_V, {-300, -5}, {200, -5}},
        {ALIGN_BOTTOM, {-300, -60}, {200, -100}},
    };
    // Alignment is to the union of the selected boxes, not to the hoop, and each mode changes one
    // axis. Left puts b at -350 + 20 = -330, the horizontal centre is (-350 + 220) / 2 = -65, and
    // top puts b at 100 - 10 = 90.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        layout.RemoveAll();
        CEmbData* a = AddBox(layout, 100, 100, -300, 50);
        CEmbData* b = AddBox(layout, 40, 20, 200, -100);
        SelectOnly({a});
        // A single node is refused, as it is its own union and has nothing to line up with.
        EXPECT_FALSE(layout.Align(c.mode));
        SelectOnly({a, b});
        EXPECT_TRUE(layout.Align(c.mode));
        EXPECT_EQ(std::make_pair(EmbRound(a->m_posX), EmbRound(a->m_posY)), c.a);
        EXPECT_EQ(std::make_pair(EmbRound(b->m_posX), EmbRound(b->m_posY)), c.b);
    }
    const auto before = Snapshot(layout);
    EXPECT_FALSE(layout.Align(6));
    EXPECT_FALSE(layout.Align(-1));
    EXPECT_EQ(Snapshot(layout), before);
}

TEST_F(Layout, SewingOrderMoves) {
    // Each move changes the order, so every case starts from four new designs with the middle two
    // selected.
    auto build = [&] {
        layout.RemoveAll();
        std::vector<CEmbNode*> n;
        for (int i = 0; i < 4; ++i) {
            n.push_back(AddBox(layout, 10, 10, 100 * i, 0));
        }
        SelectOnly({n[1], n[2]});
        return n;
    };
    auto n = build();
    // The selected nodes move as a block, keep their own order and go in front of the first
    // unselected node at or after the index. An index past the end, such as 9, puts them last.
    EXPECT_TRUE(layout.MoveSelectedToOrder(0));
    EXPECT_EQ(layout.m_nodes, (std::vector<CEmbNode*>{n[1], n[2], n[0], n[3]}));
    n = build();
    EXPECT_TRUE(layout.MoveSelectedToOrder(9));
    EXPECT_EQ(layout.m_nodes, (std::vector<CEmbNode*>{n[0], n[3], n[1], n[2]}));
    n = build();
    // The block already stands in front of the fourth node, so the order comes out unchanged, yet
    // the call reports true.
    EXPECT_TRUE(layout.MoveSelectedToOrder(2));  // first unselected at or after 2 is the fourth
    EXPECT_EQ(layout.m_nodes, (std::vector<CEmbNode*>{n[0], n[1], n[2], n[3]}));
    SelectOnly({});
    EXPECT_FALSE(layout.MoveSelectedToOrder(0));
    // With every node selected, no unselected one is left to place the block against, and the call
    // reports false.
    SelectOnly({n[0], n[1], n[2], n[3]});
    EXPECT_FALSE(layout.MoveSelectedToOrder(0));
}

TEST_F(Layout, FitAllIntoHoopPullsEveryDesignBackInside) {
    CEmbData* left = AddBox(layout, 100, 100, -1000, 0);
    CEmbData* corner = AddBox(layout, 100, 100, 1200, 1200);
    CEmbData* inside = AddBox(layout, 100, 100, 0, 0);
    // Nothing is selected here, since the call works on the whole list. left sticks out by 50 on
    // one axis, corner by 250 on both.
    layout.FitAllIntoHoop();
    EXPECT_EQ(Box(left).left, -1000);
    EXPECT_EQ(Box(corner).right, 1000);
    EXPECT_EQ(Box(corner).top, 1000);
    EXPECT_EQ(inside->m_posX, 0);
    layout.SetHoopExtents({});
    left->Move(-5000, 0);
    layout.FitAllIntoHoop();
    // The first fit left the node at x -950. The move takes it to -5950 and its edge to -6000, and
    // without limits it is not pulled back.
    EXPECT_EQ(Box(left).left, -6000);
}

TEST_F(Layout, AllLightDesigns) {
    CEmbData* dark = AddBox(layout, 10, 10);
    EXPECT_FALSE(layout.HasAllLightDesign());
    CEmbData* light = AddBox(layout, 10, 10);
    light->m_layers[0].m_isCustom = true;
    light->m_layers[0].m_customColor.m_red = 221;
    light->m_layers[0].m_customColor.m_green = 230;
    light->m_layers[0].m_customColor.m_blue = 240;
    // One light design is enough, in spite of the dark one beside it. With these colours a red of
    // 221 still counts as light, and 220 no longer does.
    EXPECT_TRUE(layout.HasAllLightDesign());
    light->m_layers[0].m_customColor.m_red = 220;
    EXPECT_FALSE(layout.HasAllLightDesign());
    (void)dark;
}

TEST_F(Layout, TrackerHitTestShrinksTheFrame) {
    CEmbData* a = AddBox(layout, 10, 10);
    CEmbData* b = AddBox(layout, 10, 10, 100, 0);
    EXPECT_EQ(layout.TrackerHitTest(true, 0, 0), TRACKER_HIT_NOTHING);  // no current node
    SelectOnly({a, b}, a);
    // Setting the frame directly spares a drawing call; otherwise DrawTracker stores it for the
    // current node.
    layout.m_trackerRect = {100, 100, 110, 200};  // 10 wide: 5 off each side, 8 off top and bottom
    EXPECT_EQ(layout.TrackerHitTest(true, 104, 150), TRACKER_HIT_MIDDLE);
    EXPECT_EQ(layout.TrackerHitTest(true, 103, 150), TRACKER_HIT_NOTHING);
    EXPECT_EQ(layout.TrackerHitTest(true, 106, 150), TRACKER_HIT_NOTHING);
    // The corner handles lie outside the frame: x 90 is 10 pixels to the left of it.
    EXPECT_EQ(layout.TrackerHitTest(true, 90, 100), TRACKER_HIT_TOP_LEFT);
    EXPECT_EQ(layout.TrackerHitTest(true, 120, 200), TRACKER_HIT_BOTTOM_RIGHT);
    EXPECT_EQ(layout.TrackerHitTest(true, 120, 100), TRACKER_HIT_TOP_RIGHT);
    EXPECT_EQ(layout.TrackerHitTest(true, 90, 200), TRACKER_HIT_BOTTOM_LEFT);
    EXPECT_EQ(Selection(layout), (std::vector<bool>{true, true}));
    // Selecting mode: only corners count, and a corner keeps only the current node selected.
    EXPECT_EQ(layout.TrackerHitTest(false, 104, 150), TRACKER_HIT_NOTHING);
    EXPECT_EQ(Selection(layout), (std::vector<bool>{true, true}));
    EXPECT_EQ(layout.TrackerHitTest(false, 120, 200), TRACKER_HIT_BOTTOM_RIGHT);
    EXPECT_EQ(Selection(layout), (std::vector<bool>{true, false}));
}

TEST_F(Layout, DrawTrackerFramesTheSelectionAndRemembersTheCurrentFrame) {
    layout.m_pixelsPerInch = 254;  // one pixel per design unit
    CEmbData* a = AddBox(layout, 100, 60, -300, 20);  // box -350..-250, -10..50
    CEmbData* b = AddBox(layout, 20, 20, 200, 0);
    AddBox(layout, 20, 20, 0, 0);  // not selected: no frame
    SelectOnly({a, b}, b);
    CRecordingCanvas canvas;
    // This pen differs from those used for the frames and handles, which shows that DrawTracker
    // puts the caller's pen back.
    const tagCanvasPen before{0x123456, 3, CANVAS_PEN_DOT};
    canvas.m_pen = before;
    // With the origin at (400, 300), b's x range of 90 to 110 becomes 490 to 510, and its y range
    // of 10 to -10 becomes 290 to 310. a is framed too, but the remembered rectangle is that of
    // the current node.
    layout.DrawTracker(&canvas, 50, 400, 300);
    // b: box 190..210, -10..10, widened by 10, halved: 90..110, -10..10; device y down.
    EXPECT_EQ(layout.m_trackerRect, (tagTrackerRect{490, 290, 510, 310}));
    EXPECT_EQ(canvas.m_pen, before);
    ASSERT_FALSE(canvas.m_ops.empty());
    EXPECT_EQ(canvas.m_ops[0].m_kind, CANVAS_OP_PEN);
    EXPECT_EQ(canvas.m_ops[0].m_pen.m_color, 0x00FF00u);
    // a's frame: box -360..-240, -20..60 halved with truncation: -180..-120, -10..30; the
    // line runs one pixel outside it.
    EXPECT_EQ(canvas.m_ops[1], (tagCanvasOp{CANVAS_OP_MOVE, 400 - 180 - 1, 300 - 30 - 1, {}}));
    EXPECT_EQ(canvas.m_ops[2], (tagCanvasOp{CANVAS_OP_LINE, 400 - 120, 300 - 30 - 1, {}}));
    // Only the current node gets handles: black and white pens appear after its frame.
    int handlePens = 0;
    for (const tagCanvasOp& op : canvas.m_ops) {
        if (op.m_kind == CANVAS_OP_PEN && (op.m_pen.m_color == 0 || op.m_pen.m_color == 0xFFFFFF)) {
            ++handlePens;
        }
    }
    EXPECT_EQ(handlePens, 1 + 4 * 2);  // the handle pen, then fill and outline per corner
    const auto count = canvas.m_ops.size();
    // A zoom of 0 or a null canvas draws nothing. Neither call may replace the remembered zoom and
    // origin, because the click below still expects 50 % around (400, 300).
    layout.DrawTracker(&canvas, 0, 0, 0);
    layout.DrawTracker(nullptr, 100, 0, 0);
    EXPECT_EQ(canvas.m_ops.size(), count);

    // A click that makes another node current moves the frame to it at the last zoom at once.
    EXPECT_TRUE(layout.SelectAt(-300, 20));
    EXPECT_EQ(layout.m_trackerRect, (tagTrackerRect{220, 270, 280, 310}));
    EXPECT_FALSE(layout.SelectAt(0, 900));  // nothing current: the frame stays
    EXPECT_EQ(layout.m_trackerRect, (tagTrackerRect{220, 270, 280, 310}));
}
