/*
 * Builds groups on the stack, hands them heap-allocated designs or nested groups, and reads the
 * children's fields directly to see what a group operation did to them. Children keep their
 * positions in the same frame as the group, not relative to it, so moving, turning, mirroring or
 * scaling a group has to rewrite the children too. Extents are a separate step: they are compared
 * after RecalcExtents, which also moves the group to the centre of its children. The later tests
 * cover ownership on removal, deep copies and drift over repeated turns.
 */
#include <gtest/gtest.h>

#include "embroidery/EmbData.h"
#include "embroidery/EmbGroup.h"
#include "tests/embroidery/DesignBuilder.h"

using testutil::MakeDesign;
using testutil::Words;

namespace {

// A group at (0, 0) holding one design at the given offset; returns the child.
CEmbNode* AddDesignAt(CEmbGroup& g, double x, double y, const Words& words = Words().St(10, 0).End()) {
    auto d = MakeDesign(words);
    d->SetPosition(x, y);
    CEmbNode* raw = d.release();
    // The unique_ptr has already let go, so the group now holds the child and raw is only for
    // looking at it.
    g.AddChild(raw);
    return raw;
}

}  // namespace

TEST(EmbGroup, ConstructedEmpty) {
    CEmbGroup g;
    EXPECT_EQ(g.m_nodeKind, EMB_NODE_GROUP);
    EXPECT_EQ(g.AsGroup(), &g);
    EXPECT_EQ(g.AsData(), nullptr);
    EXPECT_EQ(g.m_scalePercent, 100);
    EXPECT_TRUE(g.m_dirty);
    EXPECT_TRUE(g.m_children.empty());
    // With no children there is nothing to centre on, and the extents stay all zero.
    g.RecalcExtents();
    EXPECT_EQ(g.m_extents, (EmbExtents{}));
    EXPECT_EQ(g.GetExtentRect(0, false, false, 100), (EmbRect{}));
}

TEST(EmbGroup, RotateTurnsChildOffsetsClockwise) {
    CEmbGroup g;
    CEmbNode* child = AddDesignAt(g, 100, 0);
    // With y pointing up, a clockwise quarter turn maps (x, y) to (y, -x), so (100, 0) becomes (0,
    // -100).
    g.Rotate(90);
    EXPECT_NEAR(child->m_posX, 0.0, 1e-6);
    EXPECT_NEAR(child->m_posY, -100.0, 1e-6);
    EXPECT_EQ(child->m_angle, 90);
    EXPECT_EQ(g.m_angle, 90);
    g.Rotate(-450);  // true modulo for the angles, offsets turned back
    EXPECT_NEAR(child->m_posX, 100.0, 1e-6);
    EXPECT_NEAR(child->m_posY, 0.0, 1e-6);
    EXPECT_EQ(child->m_angle, 0);
    EXPECT_EQ(g.m_angle, 0);
}

TEST(EmbGroup, SetAngleTurnsByTheDifference) {
    CEmbGroup g;
    CEmbNode* child = AddDesignAt(g, 0, 50);
    g.SetAngle(90);
    EXPECT_NEAR(child->m_posX, 50.0, 1e-6);
    EXPECT_NEAR(child->m_posY, 0.0, 1e-6);
    EXPECT_EQ(child->m_angle, 90);
    // The stored angle is wrapped to 270, and the child turns by 270 - 90 = 180, which takes (50,
    // 0) to (-50, 0).
    g.SetAngle(-90);  // from 90 to 270: another half turn
    EXPECT_EQ(g.m_angle, 270);
    EXPECT_EQ(child->m_angle, 270);
    EXPECT_NEAR(child->m_posX, -50.0, 1e-6);
    EXPECT_NEAR(child->m_posY, 0.0, 1e-6);
}

TEST(EmbGroup, FlipMirrorsChildPositions) {
    CEmbGroup g;
    g.SetPosition(10.0, 20.0);
    CEmbNode* child = AddDesignAt(g, 10, 70);
    // The mirror axis runs through the group's own position, not the origin: y becomes 2 * 20 - 70
    // = -30. The vertical flip below does the same with x, 2 * 10 - 40 = -20.
    g.FlipHorizontal();
    EXPECT_DOUBLE_EQ(child->m_posY, -30.0);
    EXPECT_EQ(child->m_mirrorH, 1);
    EXPECT_EQ(g.m_mirrorH, 1);
    CEmbNode* other = AddDesignAt(g, 40, 20);
    g.FlipVertical();
    EXPECT_DOUBLE_EQ(other->m_posX, -20.0);
    EXPECT_EQ(other->m_mirrorV, 1);
    EXPECT_EQ(g.m_mirrorV, 1);
}

TEST(EmbGroup, AddScaleMovesOffsetsBySizeRatio) {
    CEmbGroup g;
    CEmbNode* a = AddDesignAt(g, 100, 0);
    CEmbNode* b = AddDesignAt(g, 100, 0);
    b->SetScale(200);
    // The 50 is added to each child's own percentage, and its offset grows by new / old scale: a
    // gets 100 * 150 / 100 = 150, b gets 100 * 250 / 200 = 125.
    g.AddScale(50);
    EXPECT_DOUBLE_EQ(a->m_posX, 150.0);
    EXPECT_EQ(a->m_scalePercent, 150);
    EXPECT_DOUBLE_EQ(b->m_posX, 125.0);
    EXPECT_EQ(b->m_scalePercent, 250);
    EXPECT_EQ(g.m_scalePercent, 150);
    g.SetScale(100);
    EXPECT_DOUBLE_EQ(a->m_posX, 100.0);
    EXPECT_EQ(a->m_scalePercent, 100);
}

TEST(EmbGroup, ZeroChildScaleDoesNotDivide) {
    CEmbGroup g;
    CEmbNode* a = AddDesignAt(g, 100, 40);
    a->SetScale(0);
    // The ratio would be 10 / 0 here, so the offset must stay as it is while the scale still rises
    // to 10.
    g.AddScale(10);
    EXPECT_DOUBLE_EQ(a->m_posX, 100.0);
    EXPECT_DOUBLE_EQ(a->m_posY, 40.0);
    EXPECT_EQ(a->m_scalePercent, 10);
}

TEST(EmbGroup, RecalcExtentsCentresOnChildren) {
    CEmbGroup g;
    // Rectangles x 0..100, y 0..50 and x 200..300, y -50..0.
    AddDesignAt(g, 0, 0, Words().St(100, 50).End());
    AddDesignAt(g, 200, -50, Words().St(100, 50).End());
    // The union is x 0..300, y -50..50. The group moves to its middle, (150, 0), and the extents
    // become distances from there.
    g.RecalcExtents();
    EXPECT_DOUBLE_EQ(g.m_posX, 150.0);
    EXPECT_DOUBLE_EQ(g.m_posY, 0.0);
    EXPECT_EQ(g.m_extents, (EmbExtents{150, 50, 150, 50}));
    EXPECT_EQ(g.GetExtentRect(0, false, false, 100), (EmbRect{0, 50, 300, -50}));
    EXPECT_EQ(g.GetStitchCount(), 4);
    EXPECT_EQ(g.GetLayerCount(), 2);
}

TEST(EmbGroup, MoveAndSetPositionCarryChildren) {
    CEmbGroup g;
    CEmbNode* a = AddDesignAt(g, 10, 10);
    g.Move(5, -5);
    EXPECT_DOUBLE_EQ(a->m_posX, 15.0);
    EXPECT_DOUBLE_EQ(g.m_posX, 5.0);
    g.SetPosition(100.0, 100.0);
    EXPECT_DOUBLE_EQ(a->m_posX, 110.0);
    EXPECT_DOUBLE_EQ(a->m_posY, 110.0);
    // The double overload carries the child by the exact 0.4, to 110.4. The int overload below
    // then moves it by a whole -100 while the group lands on 0, so the child's distance from the
    // group changes from 10 to 10.4.
    g.SetPosition(100.4, 100.0);
    g.SetPosition(0, 0);  // int: moves by 0 - round(100.4) = -100
    EXPECT_DOUBLE_EQ(a->m_posX, 10.4);
    EXPECT_DOUBLE_EQ(g.m_posX, 0.0);
}

TEST(EmbGroup, RemoveChildHandsBackOnlyChildren) {
    CEmbGroup g;
    CEmbNode* a = AddDesignAt(g, 0, 0);
    // Clears m_dirty, so the checks below can tell whether a RemoveChild call set it again.
    g.RecalcExtents();
    CEmbData stranger;
    g.RemoveChild(&stranger);
    EXPECT_FALSE(g.m_dirty);
    EXPECT_EQ(g.m_children.size(), 1u);
    EXPECT_EQ(a->m_parent, &g);
    g.RemoveChild(a);
    EXPECT_TRUE(g.m_dirty);
    EXPECT_TRUE(g.m_children.empty());
    EXPECT_EQ(a->m_parent, nullptr);
    // After RemoveChild the caller owns the node, so the test has to free it.
    delete a;
}

TEST(EmbGroup, CopyMakesNodesOfTheirOwnClass) {
    CEmbGroup src;
    AddDesignAt(src, 10, 0);
    auto inner = std::make_unique<CEmbGroup>();
    AddDesignAt(*inner, -40, 30);
    src.AddChild(inner.release());
    src.m_children[0]->AsData()->m_attribute = OrdConvertedAttribute;
    src.RecalcExtents();

    auto copy = src.Clone();
    ASSERT_NE(copy, nullptr);
    CEmbGroup* g = copy->AsGroup();
    ASSERT_NE(g, nullptr);
    ASSERT_EQ(g->m_children.size(), 2u);
    EXPECT_NE(g->m_children[0], src.m_children[0]);
    ASSERT_NE(g->m_children[0]->AsData(), nullptr);
    EXPECT_EQ(g->m_children[0]->AsData()->m_attribute, OrdConvertedAttribute);
    ASSERT_NE(g->m_children[1]->AsGroup(), nullptr);
    EXPECT_EQ(g->m_children[1]->m_parent, g);
    EXPECT_EQ(g->m_children[1]->AsGroup()->m_children.size(), 1u);
    EXPECT_EQ(g->m_extents, src.m_extents);
    EXPECT_DOUBLE_EQ(g->m_posX, src.m_posX);
    // Copying a group onto itself must succeed.
    EXPECT_TRUE(g->CopyFrom(*g));
}

TEST(EmbGroup, CopyWithUncopyableChildReportsFalse) {
    CEmbGroup src;
    AddDesignAt(src, 0, 0);
    auto noWords = std::make_unique<CEmbData>();
    // Layers without any stitch words make this the child that cannot be copied.
    noWords->AllocLayers(1);
    src.AddChild(noWords.release());
    AddDesignAt(src, 50, 0);
    CEmbGroup copy;
    EXPECT_FALSE(copy.CopyFrom(src));
    // The failing child is left out and the copy goes on to the third one, so two arrive. Clone
    // gives no such partial result and returns null.
    EXPECT_EQ(copy.m_children.size(), 2u);
    EXPECT_EQ(src.Clone(), nullptr);
}

TEST(EmbGroup, FourQuarterTurnsAndTwoMirrorsRestoreExtents) {
    CEmbGroup g;
    AddDesignAt(g, 0, 0, Words().Mv(-30, 10).St(0, 0).St(80, 45).St(-20, -90).End());
    AddDesignAt(g, 250, -120, Words().St(100, 50).St(-40, 70).End());
    AddDesignAt(g, -90, 60, Words().St(13, -77).End());
    g.RecalcExtents();
    const EmbExtents before = g.m_extents;
    const double x = g.m_posX;
    const double y = g.m_posY;
    // Extents are recomputed after every turn, so a rounding error in one step would feed into the
    // next and show up in the exact comparison after the loop.
    for (int i = 0; i < 4; ++i) {
        g.Rotate(90);
        g.RecalcExtents();
    }
    EXPECT_EQ(g.m_extents, before);
    EXPECT_DOUBLE_EQ(g.m_posX, x);
    EXPECT_DOUBLE_EQ(g.m_posY, y);
    for (int i = 0; i < 2; ++i) {
        g.FlipHorizontal();
        g.RecalcExtents();
    }
    for (int i = 0; i < 2; ++i) {
        g.FlipVertical();
        g.RecalcExtents();
    }
    EXPECT_EQ(g.m_extents, before);
    EXPECT_EQ(g.m_angle, 0);
    EXPECT_EQ(g.m_mirrorH, 0);
}
