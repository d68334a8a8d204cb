// The main frame's layout-editing commands: each is one edit through the document with its undo
// record, or a refusal that changes nothing.
#include <gtest/gtest.h>

#include "Brodaline/app/ColorChangeModel.h"
#include "Brodaline/app/ColorsCommand.h"
#include "Brodaline/app/CommandIds.h"
#include "embroidery/EmbGroup.h"
#include "tests/app/FrameCommandFakes.h"

using layouttest::StateOf;

namespace {

// Every node of the layout as an undo must bring it back.
std::vector<layouttest::NodeState> LayoutOf(CommandWorld& w) {
    // The vector keeps layout order, so comparing two of these lists also catches a design that
    // was added, dropped or moved in the order, not only one whose state changed.
    std::vector<layouttest::NodeState> nodes;
    for (CEmbNode* node : w.doc->m_layout.m_nodes) {
        nodes.push_back(StateOf(*node));
    }
    return nodes;
}

// A 30 by 10 mm box that lies wholly right of its own origin.
std::unique_ptr<CEmbData> RightOfOrigin() {
    // Each StitchTo is a step relative to the last point: right 300, 100 along y, back 300, back
    // 100. The outline closes on its start, so x runs from 0 to 300 and never goes below the
    // origin.
    std::vector<std::uint16_t> words;
    layouttest::StitchTo(words, 300, 0);
    layouttest::StitchTo(words, 0, 100);
    layouttest::StitchTo(words, -300, 0);
    layouttest::StitchTo(words, 0, -100);
    words.push_back(MakeCommandWord(STITCH_CMD_END));
    auto d = std::make_unique<CEmbData>();
    // The layer has to exist before its colour index can be set through m_layers[0].
    d->AllocLayers(1);
    d->m_layers[0].m_colorIndex = 3;
    d->SetStitches(std::move(words));
    d->ValidateStitches();
    d->RecalcExtents();
    return d;
}

} // namespace

// Angles wrap into 0 to 359 (-1 gives 359, 365 gives 5) while sizes clamp to 80 to 120 percent (50
// gives 80, 500 gives 120). The box must show the corrected value, and a value that ends up where
// the design already was records nothing.
TEST(FrameCommands, RotateAndResizeTakeTheEditBoxIntoRangeAndFoldRepeatedChanges) {
    struct Case {
        int command;
        const char16_t* typed;
        const char16_t* shown;
        int angle;
        int scale;
        int operation;
    };
    const Case cases[] = {
        {ID_EDIT_ROTATE, u"-1", u"359", 359, 100, UNDO_ROTATE},
        {ID_EDIT_ROTATE, u"-360", u"0", 0, 100, UNDO_ROTATE},
        {ID_EDIT_ROTATE, u"365", u"5", 5, 100, UNDO_ROTATE},
        {ID_EDIT_ROTATE, u"720", u"0", 0, 100, UNDO_ROTATE},
        {ID_EDIT_RESIZE, u"50", u"80", 0, 80, UNDO_RESIZE},
        {ID_EDIT_RESIZE, u"500", u"120", 0, 120, UNDO_RESIZE},
        {ID_EDIT_RESIZE, u"110", u"110", 0, 110, UNDO_RESIZE},
    };
    for (const Case& c : cases) {
        // A fresh world for each case keeps one case's undo record from absorbing the next case's
        // change.
        CommandWorld w;
        w.AddBoxes(2);
        w.Select({1});
        // Counted after AddBoxes, which pushes a record of its own.
        const int records = w.Records();
        w.windows.edits[c.command] = c.typed;
        ASSERT_TRUE(w.Run(c.command)) << c.command;
        EXPECT_EQ(w.windows.edits[c.command], c.shown) << c.command;
        EXPECT_EQ(w.Node(1).m_angle, c.angle) << c.command;
        EXPECT_EQ(w.Node(1).m_scalePercent, c.scale) << c.command;
        // -360 and 720 both come down to angle 0, the starting angle. The command still runs, but
        // the undo count and the modified flag must stay as they were.
        const bool changed = c.angle != 0 || c.scale != 100;
        EXPECT_EQ(w.Records(), records + (changed ? 1 : 0)) << c.command;
        EXPECT_EQ(w.doc->IsModified(), changed) << c.command;
        if (changed) {
            EXPECT_EQ(w.LastOperation(), c.operation);
            // The same command again updates its record instead of adding one.
            w.windows.edits[c.command] = u"90";
            ASSERT_TRUE(w.Run(c.command));
            EXPECT_EQ(w.Records(), records + 1) << c.command;
        }
    }
}

TEST(FrameCommands, ARotationTheHoopRefusesChangesNothingAndShowsTheRealValues) {
    CommandWorld w;
    auto large = layouttest::MakeBoxDesign(2700, 2700);  // a 280 mm hoop holds it only upright
    large->m_selected = true;
    w.doc->m_layout.Append(large.release());
    // The design was appended without pushing a record, so this is the count of the untouched
    // history.
    const int records = w.Records();
    const int refreshes = w.frame.sizeRotateUpdates;
    // Turned by 45 degrees, a 270 mm square spans about 270 x 1.414 = 382 mm, far more than the
    // hoop holds.
    w.windows.edits[ID_EDIT_ROTATE] = u"45";
    ASSERT_TRUE(w.Run(ID_EDIT_ROTATE));
    EXPECT_EQ(w.Node(0).m_angle, 0);
    EXPECT_EQ(w.Records(), records);
    EXPECT_FALSE(w.doc->IsModified());
    // The refusal must still refresh the frame's size and rotation display once, or the typed 45
    // would stay on show for a design that is still at 0.
    EXPECT_EQ(w.frame.sizeRotateUpdates, refreshes + 1);
}

// The limits apply to the totals after copying, and reaching a limit exactly is allowed. 46 + 2
// designs plus 2 copies make 50 and pass, while 48 + 2 plus 2 make 52 and fail.
TEST(FrameCommands, CopiesThatBreakALimitAreRefusedWithItsMessage) {
    struct Case {
        const char* what;
        int machineType;
        int unselected;
        int selected;
        int stitches;  // of each design
        int layers;
        int command;
        const char16_t* message;  // null: accepted
    };
    // Corner counts three copies of each selected design: 44 + 2 + 3 x 2 = 52 designs, or 40000 x
    // 4 = 160000 stitches. A single copy of 40000 stitches makes 80000 and passes. Two designs of
    // 70 layers and one copy make 210 layers, over 200.
    const Case cases[] = {
        {"48 designs and 2 selected, copied", 11, 48, 2, 0, 1, ID_EDIT_COPY_PASTE,
         u"Number of the imported pattern exceeds the limit (50 patterns)."},
        {"46 designs and 2 selected, copied to 50", 11, 46, 2, 0, 1, ID_EDIT_COPY_PASTE, nullptr},
        {"44 designs and 2 selected, three corner copies", 11, 44, 2, 0, 1, ID_ARRANGE_CORNER,
         u"Number of the imported pattern exceeds the limit (50 patterns)."},
        {"stitches of three corner copies", 1, 0, 1, 40000, 1, ID_ARRANGE_CORNER,
         u"Stitch counts exceed the limit (100000 stitches)."},
        {"stitches of one copy", 1, 0, 1, 40000, 1, ID_EDIT_COPY_PASTE, nullptr},
        {"layers of a copy", 11, 1, 1, 0, 70, ID_EDIT_COPY_PASTE,
         u"Number of layers (sections) exceeds the limit (200 layers)."},
    };
    for (const Case& c : cases) {
        CommandWorld w(c.machineType);
        w.AddBoxes(c.unselected + c.selected, 100, 100, c.stitches, c.layers);
        // AddBoxes leaves every design unselected, so only the last ones, from index c.unselected
        // on, are marked here.
        for (int i = c.unselected; i < w.Count(); ++i) {
            w.Node(i).m_selected = true;
        }
        const int count = w.Count();
        const int records = w.Records();
        // Run reports only that the command was enabled. The limits are checked inside the action,
        // so a refused copy returns true as well.
        ASSERT_TRUE(w.Run(c.command)) << c.what;
        if (c.message) {
            // This has to be an ASSERT, because the caption check below calls back() on the list,
            // which is undefined when no message was shown.
            ASSERT_EQ(w.messages.shown.size(), 1u) << c.what;
            EXPECT_EQ(w.LastMessage(), c.message) << c.what;
            EXPECT_EQ(w.messages.shown.back().caption, u"Confirm") << c.what;
            EXPECT_EQ(w.Count(), count) << c.what;
            EXPECT_EQ(w.Records(), records) << c.what;
            EXPECT_FALSE(w.doc->IsModified()) << c.what;
        } else {
            EXPECT_TRUE(w.messages.shown.empty()) << c.what;
            // Both accepted cases are plain copies, which add one new design for each selected
            // one.
            EXPECT_EQ(w.Count(), count + c.selected) << c.what;
            EXPECT_EQ(w.LastOperation(), UNDO_COPY_PASTE) << c.what;
            // The fake view notes the refresh code before resetting it on the document, so the
            // code has to be read from its list.
            EXPECT_EQ(w.edit.listRefreshes.back(), kListRefreshRebuild) << c.what;
        }
    }
}

TEST(FrameCommands, CornerPlacesItsCopiesAsOneEdit) {
    CommandWorld w;
    w.AddBoxes(1);
    w.Node(0).SetPosition(300, 200);
    w.Select({0});
    ASSERT_TRUE(w.Run(ID_ARRANGE_CORNER));
    EXPECT_GT(w.Count(), 1);
    EXPECT_EQ(w.LastOperation(), UNDO_CORNER);
    // A single undo must remove every copy at once, which shows that they share one record.
    ASSERT_TRUE(w.Run(ID_EDIT_UNDO_LAYOUT));
    EXPECT_EQ(w.Count(), 1);
}

TEST(FrameCommands, MirroringBothWaysLeavesTheDesignUnmirroredAndTurned) {
    CommandWorld w;
    w.AddBoxes(1, 200, 100);
    w.Select({0});
    ASSERT_TRUE(w.Run(ID_MIRROR_VERTICAL));
    EXPECT_EQ(w.Node(0).m_mirrorV, 1);
    EXPECT_EQ(w.LastOperation(), UNDO_MIRROR);
    // Flipping both axes sends (x, y) to (-x, -y), which is the same as a half turn. The second
    // mirror therefore clears both flags and adds 180 degrees.
    ASSERT_TRUE(w.Run(ID_MIRROR_HORIZONTAL));
    EXPECT_EQ(w.Node(0).m_mirrorH, 0);
    EXPECT_EQ(w.Node(0).m_mirrorV, 0);
    EXPECT_EQ(w.Node(0).m_angle, 180);
    // The count includes the record AddBoxes pushed and one for each mirror. Unlike repeated
    // rotations, the two mirrors are not folded together.
    EXPECT_EQ(w.Records(), 4);
    // Undo goes back through both.
    ASSERT_TRUE(w.Run(ID_EDIT_UNDO_LAYOUT));
    EXPECT_EQ(w.Node(0).m_mirrorV, 1);
    EXPECT_EQ(w.Node(0).m_angle, 0);
}

// A mirror that would take the design out of the hoop is taken back and records nothing.
TEST(FrameCommands, AMirrorOutOfTheHoopIsTakenBack) {
    CommandWorld w;
    auto design = RightOfOrigin();
    // The origin sits 10 units (1 mm) from the left limit with the box reaching 300 to its right.
    // Flipped left to right about that origin, the box would need 300 units where only 10 are
    // free.
    design->SetPosition(-w.doc->m_layout.m_hoopLimits.left + 10, 0);
    // The helper worked out the extents at the old position, so they must be renewed after the
    // move.
    design->RecalcExtents();
    design->m_selected = true;
    w.doc->m_layout.Append(design.release());
    const auto before = LayoutOf(w);
    const int records = w.Records();
    ASSERT_TRUE(w.Run(ID_MIRROR_VERTICAL));
    // Comparing whole snapshots also catches a position or angle left changed after the mirror
    // itself was undone.
    EXPECT_EQ(LayoutOf(w), before);
    EXPECT_EQ(w.Records(), records);
    EXPECT_FALSE(w.doc->IsModified());
    // The other way it stays inside.
    ASSERT_TRUE(w.Run(ID_MIRROR_HORIZONTAL));
    EXPECT_EQ(w.Node(0).m_mirrorH, 1);
    EXPECT_EQ(w.Records(), records + 1);
}

TEST(FrameCommands, AlignNeedsTwoDesignsAndMovesThemAsOneEdit) {
    CommandWorld w;
    w.AddBoxes(3);
    w.Select({1});
    // The loop relies on the align command ids being consecutive from left to bottom.
    for (int id = ID_ALIGN_LEFT; id <= ID_ALIGN_BOTTOM; ++id) {
        EXPECT_FALSE(w.Enabled(id)) << id;
    }
    EXPECT_FALSE(w.Run(ID_ALIGN_LEFT));
    w.Select({0, 2});
    // Moves the design off the row in both directions, so that neither the left nor the bottom
    // alignment is already met by chance.
    w.Node(2).SetPosition(400, 300);
    w.Node(2).RecalcExtents();
    ASSERT_TRUE(w.Run(ID_ALIGN_LEFT));
    EXPECT_EQ(CEmbCtrl::NodeBox(w.Node(0)).left, CEmbCtrl::NodeBox(w.Node(2)).left);
    EXPECT_EQ(w.LastOperation(), UNDO_MOVE);
    ASSERT_TRUE(w.Run(ID_ALIGN_BOTTOM));
    EXPECT_EQ(CEmbCtrl::NodeBox(w.Node(0)).bottom, CEmbCtrl::NodeBox(w.Node(2)).bottom);
    // Sewing-order mode does not stop it.
    w.frame.m_bSewingOrderMode = 1;
    EXPECT_TRUE(w.Enabled(ID_ALIGN_TOP));
}

TEST(FrameCommands, CenterPutsTheSelectionOnTheHoopCentreOnce) {
    CommandWorld w;
    w.AddBoxes(2);
    w.Node(0).SetPosition(500, -300);
    w.Node(1).SetPosition(700, -100);
    for (CEmbNode* node : w.doc->m_layout.m_nodes) {
        node->RecalcExtents();
    }
    w.Select({0, 1});
    ASSERT_TRUE(w.Run(ID_ARRANGE_CENTER));
    EmbRect box;
    w.doc->m_layout.GetBoundingRect(&box, true);
    // The hoop centre is the origin of the layout. The integer division drops a remainder, so a
    // box that is one unit off because of an odd width still passes.
    EXPECT_EQ((box.left + box.right) / 2, 0);
    EXPECT_EQ((box.top + box.bottom) / 2, 0);
    EXPECT_EQ(w.LastOperation(), UNDO_CENTER);
    const int records = w.Records();
    ASSERT_TRUE(w.Run(ID_ARRANGE_CENTER));  // nothing left to move
    EXPECT_EQ(w.Records(), records);
}

TEST(FrameCommands, DeleteRemovesTheSelectionAndTheLastDesignTakesThePicture) {
    CommandWorld w;
    w.AddBoxes(3);
    w.doc->m_picture = {1, 2, 3};
    w.doc->m_nPictureWidth = 10;
    w.Select({0, 2});
    // The current design is one of those about to be deleted, so the pointer has to be cleared or
    // it would refer to a design no longer in the layout.
    w.doc->m_layout.m_current = &w.Node(2);
    ASSERT_TRUE(w.Run(ID_EDIT_DELETE));
    EXPECT_EQ(w.Count(), 1);
    EXPECT_EQ(w.doc->m_layout.m_current, nullptr);
    EXPECT_EQ(w.LastOperation(), UNDO_DELETE);
    // One design is still placed, so the picture stays. It goes only with the last one.
    EXPECT_FALSE(w.doc->m_picture.empty());
    const int records = w.Records();
    // Calling the handler directly skips the enabling rule that Run applies, so the handler itself
    // has to cope with an empty selection.
    w.commands.OnDeleteDesigns();  // nothing selected: nothing happens
    EXPECT_EQ(w.Records(), records);
    w.Select({0});
    w.commands.OnDeleteDesigns();  // as the edit view's Delete key
    EXPECT_EQ(w.Count(), 0);
    EXPECT_TRUE(w.doc->m_picture.empty());
    EXPECT_EQ(w.doc->m_nPictureWidth, 0);

    // Not in sewing-order mode, not even from the key.
    w.AddBoxes(2);
    w.Select({0});
    w.frame.m_bSewingOrderMode = 1;
    w.commands.OnDeleteDesigns();
    EXPECT_EQ(w.Count(), 2);
}

TEST(FrameCommands, DeleteAllEmptiesTheLayoutAsOneEdit) {
    CommandWorld w;
    const int records = w.Records();
    // The command is enabled even on an empty layout, so Run succeeds and it is the edit that
    // finds nothing to record.
    EXPECT_TRUE(w.Run(ID_EDIT_DELETE_ALL));
    EXPECT_EQ(w.Records(), records);  // an empty layout records nothing
    w.AddBoxes(4);
    ASSERT_TRUE(w.Run(ID_EDIT_DELETE_ALL));
    EXPECT_EQ(w.Count(), 0);
    EXPECT_EQ(w.LastOperation(), UNDO_DELETE);
    ASSERT_TRUE(w.Run(ID_EDIT_UNDO_LAYOUT));
    EXPECT_EQ(w.Count(), 4);
    ASSERT_TRUE(w.Run(ID_EDIT_REDO_LAYOUT));
    EXPECT_EQ(w.Count(), 0);
    // The last update came from the redo, which must also have the design list rebuilt.
    EXPECT_EQ(w.edit.listRefreshes.back(), kListRefreshRebuild);
}

TEST(FrameCommands, SewingOrderClearsTheSelectionAndEndsBelowTwoDesigns) {
    CommandWorld w;
    w.AddBoxes(1);
    EXPECT_FALSE(w.Run(ID_SEWING_ORDER));
    w.AddBoxes(1);
    w.Select({0, 1});
    w.doc->m_layout.m_current = &w.Node(0);
    const int records = w.Records();
    ASSERT_TRUE(w.Run(ID_SEWING_ORDER));
    EXPECT_EQ(w.frame.m_bSewingOrderMode, 1);
    // Entering the mode drops the selection and the current design, but this is not an edit of the
    // layout, so the undo count stays the same.
    EXPECT_FALSE(w.Node(0).m_selected || w.Node(1).m_selected);
    EXPECT_EQ(w.doc->m_layout.m_current, nullptr);
    EXPECT_EQ(w.Records(), records);
    // The history does hold records from AddBoxes, so it is the mode that turns undo off.
    EXPECT_FALSE(w.Enabled(ID_EDIT_UNDO_LAYOUT));
    w.commands.OnUpdateStates();
    EXPECT_EQ(w.frame.m_bSewingOrderMode, 1);
    // The design is removed by hand because deleting through the command is refused in this mode.
    // The layout holds raw pointers, so the node is freed before its entry is popped.
    delete w.doc->m_layout.m_nodes.back();
    w.doc->m_layout.m_nodes.pop_back();
    w.commands.OnUpdateStates();
    EXPECT_EQ(w.frame.m_bSewingOrderMode, 0);
}

TEST(FrameCommands, ArcAndSpacingChangeSelectedLetteringOnly) {
    CommandWorld w;
    w.AddBoxes(1);
    w.doc->m_layout.Append(layouttest::MakeText(3).release());
    w.Select({0});
    EXPECT_FALSE(w.Run(ID_ARC_UPPER));
    EXPECT_FALSE(w.Run(ID_SPACING_LOOSE));
    w.Select({1});
    int curvature = 0;
    int spacing = 0;
    // An ASSERT, since a node without these values would leave the zeros above as false starting
    // points.
    ASSERT_TRUE(w.Node(1).GetCurvatureAndSpacing(curvature, spacing));
    const int startCurvature = curvature;
    const int startSpacing = spacing;
    ASSERT_TRUE(w.Run(ID_ARC_UPPER));
    w.Node(1).GetCurvatureAndSpacing(curvature, spacing);
    EXPECT_EQ(curvature, startCurvature + 1);
    EXPECT_EQ(w.LastOperation(), UNDO_LETTERING);
    ASSERT_TRUE(w.Run(ID_SPACING_LOOSE));
    ASSERT_TRUE(w.Run(ID_SPACING_LOOSE));
    ASSERT_TRUE(w.Run(ID_SPACING_TIGHT));
    w.Node(1).GetCurvatureAndSpacing(curvature, spacing);
    // Two steps looser and one tighter leave a net change of one step, which is 10.
    EXPECT_EQ(spacing, startSpacing + 10);
    EXPECT_TRUE(w.doc->IsModified());
}

// The Colors command on a group reaches the dialog with the group (never a design part it does not
// have), and OK records the colour change through the document.
TEST(FrameCommands, ColorsOfAGroupAreOneEdit) {
    CommandWorld w;
    w.AddBoxes(1);
    auto group = std::make_unique<CEmbGroup>();
    for (auto& child : layoutfiles::Boxes(2)) {
        group->AddChild(child.release());
    }
    group->RecalcExtents();
    // Kept for the final check. Ownership passes to the layout on the next line, and the pointer
    // stays usable while the group remains placed.
    CEmbGroup* placed = group.get();
    w.doc->m_layout.Append(group.release());
    w.Select({1});
    const int records = w.Records();
    // Runs inside the command in place of the dialog. A failed ASSERT in here leaves only this
    // lambda, not the test, so the checks after Run are still reached.
    w.windows.colorsDialog = [](IColorChangeHost& host) {
        CColorChangeModel model(platform::CodePage::Cp1252);
        ASSERT_EQ(StartColorsCommand(host.GetLayout(), model), ColorsCommandStart::Ready);
        ASSERT_GT(model.LayerCount(), 0);
        tagColorData red;
        red.m_red = 255;
        red.m_threadCode = -1;
        // Only the model's first layer is recoloured. It must turn out to be the first layer of
        // the group's first child, which is checked after the command.
        const int first[] = {0};
        model.AssignColor(red, first);
        FinishColorsCommand(host, model, true);
    };
    ASSERT_TRUE(w.Run(ID_EDIT_COLORS));
    EXPECT_EQ(w.windows.colorsDialogs, 1);
    EXPECT_EQ(w.Records(), records + 1);
    EXPECT_EQ(w.LastOperation(), UNDO_COLOR);
    EXPECT_TRUE(placed->m_children.front()->AsData()->m_layers[0].m_isCustom);

    // In sewing-order mode the command is off; the custom colours are always there.
    w.frame.m_bSewingOrderMode = 1;
    EXPECT_FALSE(w.Run(ID_EDIT_COLORS));
    EXPECT_TRUE(w.Run(ID_EDIT_CUSTOM_COLOR));
    EXPECT_EQ(w.windows.customColorDialogs, 1);
}
