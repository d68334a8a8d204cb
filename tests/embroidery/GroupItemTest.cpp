/*
 * Saves a group as an edit item next to a flat design, reads the image back from memory and checks
 * what the item became. The group must come back as one design item whose payload holds the
 * children flattened without the group's rotation, with the rotation kept in the item's own
 * fields. Saving must not disturb the live group, and a group without children must make the save
 * fail. The round trip runs through WriteImage, ReadImage and then CreateItemData, which needs the
 * file to have been read first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "embroidery/EmbConvert.h"
#include "embroidery/EmbGroup.h"
#include "tests/embroidery/FileTestUtil.h"

using filetest::SampleDesign;

namespace {

// A group of two designs at (100, 0) and (-100, 50) about their centre.
std::unique_ptr<CEmbGroup> TwoDesignGroup() {
    auto group = std::make_unique<CEmbGroup>();
    auto a = SampleDesign(2);
    a->SetPosition(100, 0);
    auto b = SampleDesign(1, 8);
    b->SetPosition(-100, 50);
    b->SetScale(80);
    // release() ends the smart pointer's hold, so the child is not destroyed when this function
    // returns while the group still refers to it.
    group->AddChild(a.release());
    group->AddChild(b.release());
    group->RecalcExtents();
    return group;
}

struct Placement {
    double x, y;
    int angle, mirrorH, mirrorV, scale;
    // Compares the doubles exactly, so even a tiny drift in a position counts as a change.
    bool operator==(const Placement&) const = default;
};

// Entry 0 is the group itself and the direct children follow in order; children of a nested group
// are not visited.
std::vector<Placement> Placements(const CEmbGroup& g) {
    std::vector<Placement> out = {{g.m_posX, g.m_posY, g.m_angle, g.m_mirrorH, g.m_mirrorV, g.m_scalePercent}};
    for (const CEmbNode* c : g.m_children) {
        out.push_back({c->m_posX, c->m_posY, c->m_angle, c->m_mirrorH, c->m_mirrorV, c->m_scalePercent});
    }
    return out;
}

} // namespace

TEST(GroupItem, RotatedGroupIsOneDesignItemOfItsChildrenUnrotated) {
    auto group = TwoDesignGroup();
    // An unrotated twin, since Rotate changes the group itself and the expected points must come
    // from children that were never turned.
    auto plain = TwoDesignGroup();
    group->Rotate(90);
    const double gx = group->m_posX;
    const double gy = group->m_posY;
    auto flat = SampleDesign(3);
    for (int type : {EMB_FILE_OVMPLUS, EMB_FILE_OVZ}) {
        auto image = filetest::WriteImage(type, flat.get(), {group.get()});
        CEmbFile file(type);
        CEmbData back;
        ASSERT_TRUE(filetest::ReadImage(file, image, back));
        ASSERT_EQ(file.m_itemCount, 1);
        EXPECT_EQ(file.m_items[0].m_header.m_angle, 90);
        EXPECT_EQ(file.m_items[0].m_header.m_type, EDIT_ITEM_DESIGN);
        auto item = file.CreateItemData(0);
        ASSERT_TRUE(item);
        EXPECT_EQ(item->m_angle, 90);
        EXPECT_EQ(item->m_posX, std::round(gx));
        EXPECT_EQ(item->m_posY, std::round(gy));
        // The children come from SampleDesign(2) and SampleDesign(1, 8), so 2 + 1 = 3 layers shows
        // that both are in the one item.
        EXPECT_EQ(item->m_layerCount, 3);
        // the payload holds the children flattened about the group's centre, unrotated
        plain->SetPosition(0.0, 0.0);
        CEmbData expected;
        CEmbConvert convert;
        ASSERT_TRUE(convert.Convert(&expected, plain->m_children));
        // (turning the group back to 0 degrees may move a point by one unit)
        const auto got = testutil::NeedlePoints(*item);
        const auto want = testutil::NeedlePoints(expected);
        ASSERT_EQ(got.size(), want.size());
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_LE(std::llabs(got[i].x - want[i].x), 1) << i;
            EXPECT_LE(std::llabs(got[i].y - want[i].y), 1) << i;
        }
    }
}

TEST(GroupItem, SavingLeavesTheGroupExactlyAsItWas) {
    auto group = TwoDesignGroup();
    group->Rotate(37);
    group->FlipHorizontal();
    group->AddScale(50);
    // The fractions make any rounding of the live group during the save show up in the exact
    // comparison below.
    group->Move(12.25, -3.5);
    group->RecalcExtents();
    const auto before = Placements(*group);
    const auto extents = group->m_extents;
    auto flat = SampleDesign(2);
    for (int type : {EMB_FILE_OVMPLUS, EMB_FILE_OVZ}) {
        auto image = filetest::WriteImage(type, flat.get(), {group.get()});
        EXPECT_FALSE(image.empty());
        EXPECT_EQ(Placements(*group), before);
        EXPECT_EQ(group->m_extents, extents);
        // A save that hung the children under another node and left them there would be caught
        // here, as Placements does not record parents.
        EXPECT_EQ(group->m_children[0]->m_parent, group.get());
    }
    // The stored item carries the group's transform.
    auto image = filetest::WriteImage(EMB_FILE_OVMPLUS, flat.get(), {group.get()});
    CEmbFile file(EMB_FILE_OVMPLUS);
    CEmbData back;
    ASSERT_TRUE(filetest::ReadImage(file, image, back));
    auto item = file.CreateItemData(0);
    ASSERT_TRUE(item);
    // Taken from the group and not written as 37, so the check holds whatever the flip after the
    // rotation did to the angle.
    EXPECT_EQ(item->m_angle, group->m_angle);
    EXPECT_EQ(item->m_mirrorH, 1);
    // AddScale adds percentage points: 100 + 50 = 150.
    EXPECT_EQ(item->m_scalePercent, 150);
}

TEST(GroupItem, AGroupThatCannotBeFlattenedFailsTheSave) {
    CEmbGroup empty;
    auto flat = SampleDesign(1);
    CEmbNode* nodes[] = {&empty};
    CEmbFile file(EMB_FILE_OVMPLUS);
    std::vector<std::uint8_t> image;
    EXPECT_FALSE(file.WriteMemory(flat.get(), nodes, image));
}
