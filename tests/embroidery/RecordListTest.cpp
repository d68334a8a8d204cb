/*
 * Checks the undo history of a layout: what each push records, what undo and redo put back, and
 * when the document counts as modified. A fake document owns the layout, and the history is bound
 * to that document. A test begins by recording a base state, then changes the layout and pushes,
 * because a snapshot is taken after its edit. Layouts are compared through their snapshots as
 * values, since undo puts copies in place and older design pointers must not be kept across it.
 */
#include <gtest/gtest.h>

#include "embroidery/EmbConvert.h"
#include "embroidery/EmbCtrl.h"
#include "embroidery/RecordList.h"
#include "tests/embroidery/LayoutBuilder.h"
#include "tests/embroidery/LayoutFakes.h"

using layouttest::AddBox;
using layouttest::Snapshot;

namespace {

// A design whose copies can be made to fail, to see what a half-made snapshot would do.
class FragileDesign : public CEmbData {
public:
    // The copy is again a FragileDesign, so the copies held in the history obey the switch too,
    // and both capturing and restoring can be made to fail.
    std::unique_ptr<CEmbNode> Clone() const override {
        if (s_failClones) {
            return nullptr;
        }
        auto copy = std::make_unique<FragileDesign>();
        if (!copy->CopyFrom(*this)) {
            return nullptr;
        }
        return copy;
    }
    // Static, because a test has no direct hold on the copies inside the history; one switch
    // reaches them as well as the design in the layout.
    static inline bool s_failClones = false;
};

struct History : ::testing::Test {
    History() : history(&doc, 101) {
        layout().SetHoopExtents({1000, 1000, 1000, 1000});
        first = AddBox(layout(), 100, 100, -200, 0);
    }
    // Runs even when an ASSERT ends a test early, so the failure switch cannot leak into the next
    // test.
    ~History() override { FragileDesign::s_failClones = false; }

    CEmbCtrl& layout() { return doc.m_layout; }
    // An edit as the commands do it: change, mark modified, push.
    void Edit(int operation, int dx = 10) {
        // Fetched anew each time: after an undo or redo the layout holds other design objects, and
        // they come back unselected. The front node must be a CEmbData, as the cast does not check
        // it.
        first = static_cast<CEmbData*>(layout().m_nodes.front());
        first->m_selected = true;
        // A failed ASSERT leaves only Edit, so the calling test would go on without this push.
        ASSERT_TRUE(layout().MoveSelected(dx, 0));
        doc.SetModifiedFlag(true);
        history.Push(operation);
    }
    void Start() {
        history.RemoveAll();
        history.Push(UNDO_INITIAL);
    }
    // Makes the current record the zero point of the change count: one edit counts 1, saving makes
    // it 0, and an undo from there gives -1.
    void Save() {
        history.MarkSaved();
        doc.SetModifiedFlag(false);
    }

    // Declared before the history, which takes its address; members are built in this order and
    // destroyed in reverse.
    FakeLayoutDocument doc{10};
    CRecordList history;
    CEmbData* first = nullptr;
};

}  // namespace

TEST_F(History, UndoRestoresTheFirstSnapshot) {
    Start();
    const auto initial = Snapshot(layout());
    Edit(UNDO_MOVE);
    EXPECT_TRUE(doc.m_modified);
    EXPECT_TRUE(history.Undo());
    EXPECT_EQ(Snapshot(layout()), initial);
    EXPECT_EQ(history.m_currentRecord, 0);
    EXPECT_EQ(history.m_changeCount, 0);
    EXPECT_FALSE(doc.m_modified);
    EXPECT_FALSE(history.Undo());
    // A restored layout has neither a current design nor a selection, though the design was
    // selected when the edit was pushed.
    EXPECT_EQ(layout().m_current, nullptr);
    EXPECT_FALSE(layout().m_nodes.front()->m_selected);
}

TEST_F(History, APushDropsTheRedoTail) {
    Start();
    Edit(UNDO_MOVE);
    const auto moved = Snapshot(layout());
    EXPECT_TRUE(history.Undo());
    EXPECT_TRUE(history.Redo());
    EXPECT_EQ(Snapshot(layout()), moved);
    EXPECT_TRUE(history.Undo());
    // The current record is 0 here, so this push takes index 1 from the undone move and the count
    // stays at 2.
    Edit(UNDO_MIRROR, 30);
    EXPECT_EQ(history.GetCount(), 2);
    EXPECT_FALSE(history.Redo());
    EXPECT_EQ(history.m_records.back()->m_operation, UNDO_MIRROR);
}

TEST_F(History, RepeatedRotationsFoldIntoOneSnapshot) {
    Start();
    Edit(UNDO_ROTATE);
    for (int i = 0; i < 3; ++i) {
        // A move stands in for the rotation: folding goes by the operation code, not by what
        // changed. It works on the selection left by Edit.
        layout().MoveSelected(1, 0);
        EXPECT_TRUE(history.PushOrUpdate(UNDO_ROTATE));
    }
    EXPECT_EQ(history.GetCount(), 2);
    EXPECT_EQ(history.m_changeCount, 1);
    const auto folded = Snapshot(layout());
    history.PushOrUpdate(UNDO_RESIZE);
    EXPECT_EQ(history.GetCount(), 3);
    EXPECT_TRUE(history.Undo());
    EXPECT_EQ(Snapshot(layout()), folded);
    EXPECT_TRUE(history.PushOrUpdate(UNDO_ROTATE));  // folds and drops the resize snapshot
    EXPECT_FALSE(history.Redo());
}

// A converted design keeps its attribute, its settings record and its pattern through a paste
// and through undo: every copy can be reopened in its dialog, and a layout that ends with one
// is still saved as a converted design.
TEST_F(History, AConvertedDesignStaysConvertedThroughPasteAndUndo) {
    const std::vector<std::uint8_t> settings(552, 7);
    const std::vector<std::uint8_t> stx{'S', 'T', 'X', 1, 2};
    first->m_attribute = OrdConvertedAttribute;
    first->SetSettings(settings.data(), settings.size());
    first->SetStxBytes(stx.data(), stx.size());
    // The ASSERTs inside return from the lambda only. Besides each design, the whole layout is
    // converted into one, as the attribute has to survive that step too.
    const auto expectConverted = [&](const char* when) {
        for (CEmbNode* node : layout().m_nodes) {
            const CEmbData* design = node->AsData();
            ASSERT_NE(design, nullptr) << when;
            EXPECT_EQ(design->m_attribute, OrdConvertedAttribute) << when;
            EXPECT_EQ(design->m_settings, settings) << when;
            EXPECT_EQ(design->m_stxBytes, stx) << when;
        }
        CEmbData saved;
        ASSERT_TRUE(CEmbConvert().Convert(&saved, layout().m_nodes)) << when;
        EXPECT_EQ(saved.m_attribute, OrdConvertedAttribute) << when;
    };
    Start();
    first->m_selected = true;
    ASSERT_TRUE(layout().CopyAndPaste());
    history.Push(UNDO_COPY_PASTE);
    ASSERT_EQ(layout().m_nodes.size(), 2u);
    expectConverted("after the paste");
    // The records are now the single design, the paste and the move, so two undos lead from two
    // designs back to one.
    Edit(UNDO_MOVE);
    ASSERT_TRUE(history.Undo());
    ASSERT_EQ(layout().m_nodes.size(), 2u);
    expectConverted("after undoing a move");
    ASSERT_TRUE(history.Undo());
    ASSERT_EQ(layout().m_nodes.size(), 1u);
    expectConverted("after undoing the paste");
    ASSERT_TRUE(history.Redo());
    expectConverted("after redoing the paste");
}

TEST_F(History, SavedStateFollowsUndoAndRedo) {
    Start();
    EXPECT_FALSE(history.IsModified());
    Edit(UNDO_MOVE);
    Save();
    EXPECT_TRUE(history.Undo());
    EXPECT_TRUE(doc.m_modified);
    // The sign does not matter for the flag: one step before the saved record is as modified as
    // one step after it.
    EXPECT_EQ(history.m_changeCount, -1);
    EXPECT_TRUE(history.Redo());
    EXPECT_FALSE(doc.m_modified);
}

TEST_F(History, AFoldIntoTheSavedSnapshotMakesTheDocumentModified) {
    // Save, rotate, move, undo: the rotation after the save is not in the file.
    Start();
    Edit(UNDO_ROTATE);
    Save();
    layout().MoveSelected(5, 0);
    doc.SetModifiedFlag(true);
    // Overwrites the very record that was saved. Its count alone would still look saved, so the
    // saved mark has to go; no record matches the file afterwards.
    history.PushOrUpdate(UNDO_ROTATE);
    Edit(UNDO_MOVE);
    EXPECT_TRUE(history.Undo());
    EXPECT_TRUE(doc.m_modified);
    EXPECT_TRUE(history.Undo());
    EXPECT_TRUE(doc.m_modified);
    EXPECT_TRUE(history.Redo());
    EXPECT_TRUE(doc.m_modified);
}

TEST_F(History, DroppedSavedSnapshotCannotBeReachedAgain) {
    Start();
    Edit(UNDO_MOVE);
    Save();
    EXPECT_TRUE(history.Undo());
    // By counting alone, -1 plus this push would give 0 and pass the mirrored layout off as the
    // saved one.
    Edit(UNDO_MIRROR, 50);  // drops the saved snapshot with the redo tail
    EXPECT_TRUE(history.Undo());
    EXPECT_TRUE(doc.m_modified);
    EXPECT_TRUE(history.Redo());
    EXPECT_TRUE(doc.m_modified);
}

TEST_F(History, TheOldestSnapshotsGoBeyondTheLimit) {
    history.RemoveAll();
    for (int i = 0; i < 103; ++i) {
        // Each edit moves before it pushes, so the records start at -199. After 103 pushes the two
        // oldest, -199 and -198, are dropped, and 100 undos end at -197.
        Edit(i == 0 ? UNDO_INITIAL : UNDO_MOVE, 1);
    }
    EXPECT_EQ(history.GetCount(), 101);
    EXPECT_EQ(history.m_currentRecord, 100);
    int undos = 0;
    while (history.Undo()) {
        ++undos;
    }
    EXPECT_EQ(undos, 100);
    // The third push moved the design by 3 from -200.
    EXPECT_EQ(layout().m_nodes.front()->m_posX, -197);
    EXPECT_TRUE(doc.m_modified);  // the initial state is gone

    // A limit of 0 means that no record is dropped.
    CRecordList unlimited(&doc, 0);
    for (int i = 0; i < 150; ++i) {
        unlimited.Push(UNDO_MOVE);
    }
    EXPECT_EQ(unlimited.GetCount(), 150);
}

TEST_F(History, UndoOfAHoopChangePutsTheOldHoopBack) {
    Start();
    ASSERT_TRUE(doc.ChangeHoop(20));
    history.Push(UNDO_HOOP);
    EXPECT_EQ(layout().m_hoopLimits, (EmbExtents{300, 300, 300, 300}));
    EXPECT_TRUE(history.Undo());
    EXPECT_EQ(doc.m_hoopCode, 10);
    // These are the limits of hoop 10, not the 1000 set by the fixture, so undo brings back the
    // hoop itself.
    EXPECT_EQ(layout().m_hoopLimits, (EmbExtents{200, 200, 200, 200}));
    EXPECT_EQ(doc.m_gallery.m_selections, 1);
    EXPECT_TRUE(history.Redo());
    EXPECT_EQ(doc.m_hoopCode, 20);
    EXPECT_EQ(doc.m_gallery.m_selections, 2);
    EXPECT_EQ(layout().m_nodes.size(), 1u);
}

TEST_F(History, LightDesignsComeBackOnGrey) {
    Start();
    CEmbData* light = AddBox(layout(), 50, 50, 300, 0);
    light->m_layers[0].m_isCustom = true;
    light->m_layers[0].m_customColor = {250, 250, 250, 0, 0, {}};
    history.Push(UNDO_ADD);
    Edit(UNDO_MOVE);
    // Set by hand to show that the change of background on undo also takes the picture away.
    doc.m_view.m_hasPicture = true;

    EXPECT_TRUE(history.Undo());
    EXPECT_EQ(doc.m_view.m_hoopAreaColor, 0xB4B4B4u);
    EXPECT_FALSE(doc.m_view.m_hasPicture);
    EXPECT_EQ(doc.m_view.m_redraws, 1);
    EXPECT_FALSE(doc.m_view.m_rebuildPending);

    EXPECT_TRUE(history.Undo());  // back to the layout without the light design
    EXPECT_EQ(doc.m_view.m_hoopAreaColor, 0xFFFFFFu);
    EXPECT_EQ(doc.m_view.m_redraws, 2);

    EXPECT_TRUE(history.Undo() == false);
    // With a background chosen by the user, the light design returns on redo without touching the
    // colour.
    doc.m_userBackground = true;
    doc.m_view.m_hoopAreaColor = 0x123456;
    EXPECT_TRUE(history.Redo());
    EXPECT_EQ(doc.m_view.m_hoopAreaColor, 0x123456u);
    EXPECT_EQ(doc.m_view.m_redraws, 2);  // nothing changed: no rebuild
}

TEST_F(History, WithoutAViewNothingIsRecordedOrRestored) {
    Start();
    Edit(UNDO_MOVE);
    doc.m_hasView = false;
    const auto now = Snapshot(layout());
    EXPECT_FALSE(history.Push(UNDO_MOVE));
    EXPECT_EQ(history.GetCount(), 2);
    EXPECT_FALSE(history.Undo());
    // The failed undo must not move the position or the count, or the next undo would skip a
    // record.
    EXPECT_EQ(history.m_currentRecord, 1);
    EXPECT_EQ(history.m_changeCount, 1);
    EXPECT_EQ(Snapshot(layout()), now);
    doc.m_hasView = true;
    EXPECT_TRUE(history.Undo());
}

TEST_F(History, AFailedCopyLeavesHistoryAndLayoutAsTheyWere) {
    // From here until Edit fetches it again, the fixture's pointer to the first design must not be
    // used.
    layout().RemoveAll();
    auto* fragile = new FragileDesign();
    fragile->AllocLayers(1);
    fragile->SetStitches(layouttest::BoxWords(40, 40));
    fragile->ValidateStitches();
    layout().Append(fragile);
    AddBox(layout(), 100, 100, -200, 0);
    Start();
    Edit(UNDO_MOVE);
    const auto moved = Snapshot(layout());

    FragileDesign::s_failClones = true;
    EXPECT_FALSE(history.Undo());  // the snapshot cannot be copied back
    EXPECT_EQ(history.m_currentRecord, 1);
    EXPECT_EQ(Snapshot(layout()), moved);
    EXPECT_FALSE(history.Push(UNDO_MOVE));  // nor can the layout be captured
    EXPECT_EQ(history.GetCount(), 2);
    // Makes the layout differ from the record, so a fold that went through halfway would show as a
    // shift of 7 after the undo and redo below.
    layout().MoveSelected(7, 0);
    EXPECT_FALSE(history.PushOrUpdate(UNDO_MOVE));  // the old snapshot stays whole

    FragileDesign::s_failClones = false;
    EXPECT_TRUE(history.Undo());
    EXPECT_TRUE(history.Redo());
    EXPECT_EQ(Snapshot(layout()), moved);
}

TEST(RecordDescription, IsEmpty) {
    CRecord record;
    EXPECT_EQ(record.m_operation, -1);
    EXPECT_TRUE(record.GetDescription().empty());
}
