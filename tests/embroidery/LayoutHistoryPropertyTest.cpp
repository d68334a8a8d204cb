// Random sequences of layout edits, undos, redos and saves, checked against snapshots taken
// along the way: every undo and redo brings back exactly the snapshot of its step, every
// refused edit leaves the layout exactly as it was, and the document reads as modified
// exactly when the history does not stand on the snapshot that was saved.

#include <gtest/gtest.h>

#include <random>

#include "embroidery/EmbCtrl.h"
#include "embroidery/RecordList.h"
#include "tests/embroidery/LayoutBuilder.h"
#include "tests/embroidery/LayoutFakes.h"

using layouttest::FakeLettering;
using layouttest::LayoutState;
using layouttest::MakeBoxDesign;
using layouttest::Snapshot;

namespace {

// The history as it should be: one snapshot per record, each with an identity that changes
// whenever its record is captured again.
struct ExpectedHistory {
    // The three vectors run in parallel: the same index in each belongs to one record, so every
    // change must touch all three.
    std::vector<LayoutState> states;
    std::vector<int> ids;
    std::vector<int> operations;
    int current = -1;
    // An id and not an index, since indices shift when the oldest record is dropped, and a record
    // captured again must no longer count as saved.
    int savedId = -1;
    int nextId = 0;

    // A new record first cuts off everything that could still be redone, then becomes the current
    // one.
    void Push(const LayoutState& state, int operation, int maxRecords) {
        Truncate();
        states.push_back(state);
        ids.push_back(nextId++);
        operations.push_back(operation);
        ++current;
        // The very first record is the starting layout, which counts as saved.
        if (states.size() == 1) {
            savedId = ids.back();
        }
        // With a limit of 40, the 41st record drops index 0 and current goes from 40 to 39, still
        // on the newest record. If the saved record is the one dropped, no id matches savedId and
        // the layout reads as modified until the next save.
        while (static_cast<int>(states.size()) > maxRecords) {
            states.erase(states.begin());
            ids.erase(ids.begin());
            operations.erase(operations.begin());
            --current;
        }
    }
    // Folds repeated edits of the same kind into the current record, so one undo takes back the
    // whole run; another kind of operation gets its own record.
    void PushOrUpdate(const LayoutState& state, int operation, int maxRecords) {
        if (current < 0 || operations[static_cast<std::size_t>(current)] != operation) {
            Push(state, operation, maxRecords);
            return;
        }
        states[static_cast<std::size_t>(current)] = state;
        // The fresh id makes the layout read as modified even when the record being overwritten
        // was the saved one.
        ids[static_cast<std::size_t>(current)] = nextId++;
        Truncate();
    }
    // Keeps the records up to and including the current one: with current at 2, three remain. At
    // -1 it empties the lists.
    void Truncate() {
        states.resize(static_cast<std::size_t>(current + 1));
        ids.resize(states.size());
        operations.resize(states.size());
    }
    // Needs at least one record, which the session's constructor provides.
    bool Modified() const { return ids[static_cast<std::size_t>(current)] != savedId; }
};

// Drives the real document and history in step with the expected history, one random action at a
// time, and compares the two after each.
class Session {
public:
    // Hoop 40 reaches 100 + 400 = 500 units to each side, and a box reaches at most 300 + 60 =
    // 360, so the starting boxes fit.
    explicit Session(unsigned seed) : m_random(seed), m_doc(40), m_history(&m_doc, kMaxRecords) {
        for (int i = 0; i < 4; ++i) {
            AddDesign();
        }
        for (int i = 0; i < 2; ++i) {
            AddLettering();
        }
        // The nodes above went straight into the layout, so the history starts over with one
        // record that already holds all six.
        m_history.RemoveAll();
        m_history.Push(UNDO_INITIAL);
        m_expected.Push(State(), UNDO_INITIAL, kMaxRecords);
    }

    void Step() {
        // Of 22 equally likely values, 0 to 2 undo, 3 and 4 redo, 5 saves and 6 to 21 edit. Values
        // 20 and 21 both reach the default case of RunEdit.
        const int what = Pick(0, 21);
        if (what < 3) {
            Undo();
        } else if (what < 5) {
            Redo();
        } else if (what == 5) {
            // A save has two halves: the history notes its current record and the document's flag
            // is cleared. Leaving out either one breaks one of the two modified checks below.
            m_history.MarkSaved();
            m_doc.SetModifiedFlag(false);
            m_expected.savedId = m_expected.ids[static_cast<std::size_t>(m_expected.current)];
        } else {
            // Chosen anew before each edit; snapshots do not hold the selection, so this does not
            // count as a change to the layout.
            RandomSelection();
            Edit(what);
        }
        ASSERT_EQ(m_history.m_currentRecord, m_expected.current);
        ASSERT_EQ(m_history.GetCount(), static_cast<int>(m_expected.states.size()));
        // Undo and Redo in this class never touch the document's flag, so after them this check
        // shows that the history itself keeps it right.
        ASSERT_EQ(m_doc.m_modified, m_expected.Modified());
        ASSERT_EQ(m_history.IsModified(), m_expected.Modified());
        for (const CEmbNode* node : Layout().m_nodes) {
            ASSERT_GE(node->m_scalePercent, 1);
        }
    }

private:
    static constexpr int kMaxRecords = 40;

    // The distribution's results depend on the standard library, so a seed is sure to replay the
    // same session only with the same toolchain.
    int Pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(m_random); }
    CEmbCtrl& Layout() { return m_doc.m_layout; }
    // Taking a snapshot also recalculates each node's extents, so extents left stale by an edit do
    // not show as a difference.
    LayoutState State() { return Snapshot(Layout(), m_doc.m_hoopCode); }

    void AddDesign() {
        auto d = MakeBoxDesign(Pick(20, 120), Pick(20, 120), Pick(-300, 300), Pick(-300, 300), Pick(1, 60));
        Layout().Append(d.release());
    }
    // Real lettering, and a stand-in whose size grows quickly with curvature and spacing so
    // that changes also run into the hoop's size and limits.
    void AddLettering() {
        if (Pick(0, 1) == 0) {
            Layout().Append(layouttest::MakeText(Pick(2, 5), Pick(-200, 200), Pick(-200, 200)).release());
            return;
        }
        auto text = std::make_unique<FakeLettering>(Pick(2, 6));
        text->SetPosition(Pick(-200, 200), Pick(-200, 200));
        text->RecalcExtents();
        Layout().Append(text.release());
    }

    void RandomSelection() {
        CEmbCtrl& layout = Layout();
        // Cleared first so that the current node is either null or one of the nodes selected
        // below. It can stay null while nodes are selected, which the commands must cope with.
        layout.m_current = nullptr;
        for (CEmbNode* node : layout.m_nodes) {
            node->m_selected = Pick(0, 2) == 0;
            if (node->m_selected && Pick(0, 1) == 0) {
                layout.m_current = node;
            }
        }
    }

    void DeleteSelected() {
        CEmbCtrl& layout = Layout();
        // The predicate runs once per node, so each selected node is deleted once and its pointer
        // then leaves the list. The current node is cleared before the delete so that it never
        // dangles.
        std::erase_if(layout.m_nodes, [&](CEmbNode* node) {
            if (!node->m_selected) {
                return false;
            }
            if (layout.m_current == node) {
                layout.m_current = nullptr;
            }
            delete node;
            return true;
        });
    }

    // Flips each selected node on its own; false means that nothing was selected and there is
    // nothing to record.
    bool Mirror() {
        const bool horizontal = Pick(0, 1) == 0;
        bool any = false;
        for (CEmbNode* node : Layout().m_nodes) {
            if (node->m_selected) {
                horizontal ? node->FlipHorizontal() : node->FlipVertical();
                node->RecalcExtents();
                any = true;
            }
        }
        return any;
    }

    // Runs one edit command; returns the operation to record (0 when it did nothing) and
    // whether the rotate and resize controls would fold it.
    std::pair<int, bool> RunEdit(int what) {
        CEmbCtrl& layout = Layout();
        // Copies and corner layouts add nodes, so growth stops at 24 to keep snapshots small. The
        // count is checked before the command, so one command may still pass it.
        const bool grows = layout.m_nodes.size() < 24;
        switch (what) {
        case 6: return {layout.MoveSelected(Pick(-400, 400), Pick(-400, 400)) ? UNDO_MOVE : 0, false};
        case 7: return {layout.RotateSelected(Pick(0, 359)) ? UNDO_ROTATE : 0, Pick(0, 1) == 0};
        // The range goes below zero to try shrinking as well; Step checks that no scale ever falls
        // below 1.
        case 8: return {layout.ScaleSelected(Pick(-20, 400)) ? UNDO_RESIZE : 0, Pick(0, 1) == 0};
        case 9: return {Mirror() ? UNDO_MIRROR : 0, false};
        case 10: return {layout.Align(Pick(-1, 6)) ? UNDO_MOVE : 0, false};
        case 11: return {grows && layout.CopyAndPaste() ? UNDO_COPY_PASTE : 0, false};
        case 12: return {layout.MoveSelectedToOrder(Pick(-1, 10)) ? UNDO_SEWING_ORDER : 0, true};
        case 13: return {grows && layout.LayoutCorners() ? UNDO_CORNER : 0, false};
        case 14: return {layout.ChangeCurvature(Pick(0, 1) == 0 ? -1 : 1) ? UNDO_LETTERING : 0, false};
        case 15: return {layout.ChangeSpacing(Pick(0, 1) == 0 ? -10 : 10) ? UNDO_LETTERING : 0, false};
        // The fake document refuses codes above 49, the code already set and hoops that are too
        // small: a right edge at 340 is refused by hoop 20 (300 units) but fits hoop 24 (340).
        case 16: return {m_doc.ChangeHoop(Pick(20, 50)) ? UNDO_HOOP : 0, false};
        case 17:
            if (!grows) {
                return {0, false};
            }
            Pick(0, 1) == 0 ? AddDesign() : AddLettering();
            return {UNDO_ADD, false};
        case 18: {
            const std::size_t before = layout.m_nodes.size();
            DeleteSelected();
            return {layout.m_nodes.size() != before ? UNDO_DELETE : 0, false};
        }
        case 19: return {layout.SelectAndBringToFront(Pick(-300, 300), Pick(-300, 300)) ? UNDO_SEWING_ORDER : 0, true};
        default:
            // Recorded even if nothing moved, so two neighbouring records may hold equal states.
            layout.FitAllIntoHoop();
            return {UNDO_CENTER, false};
        }
    }

    void Edit(int what) {
        const LayoutState before = State();
        const auto [operation, fold] = RunEdit(what);
        const LayoutState after = State();
        // Zero stands for a command that reported no effect, so the layout must equal the earlier
        // snapshot and no record is made.
        if (operation == 0) {
            ASSERT_EQ(after, before) << "a refused edit " << what << " changed the layout";
            return;
        }
        // Only lettering changes must be visible; other commands may report success and leave the
        // state equal.
        if (operation == UNDO_LETTERING) {
            ASSERT_NE(after, before) << "a lettering change that was taken back reported success";
        }
        m_doc.SetModifiedFlag(true);
        if (fold) {
            ASSERT_TRUE(m_history.PushOrUpdate(operation));
            m_expected.PushOrUpdate(after, operation, kMaxRecords);
        } else {
            ASSERT_TRUE(m_history.Push(operation));
            m_expected.Push(after, operation, kMaxRecords);
        }
    }

    void Undo() {
        // Record 0 is the oldest one kept and has nothing before it, so an undo there must be
        // refused.
        const bool possible = m_expected.current > 0;
        ASSERT_EQ(m_history.Undo(), possible);
        if (possible) {
            --m_expected.current;
            ASSERT_EQ(State(), m_expected.states[static_cast<std::size_t>(m_expected.current)]);
        }
    }

    void Redo() {
        // With 5 records and current at 4 there is nothing ahead; at 3 there is one step to redo.
        const bool possible = m_expected.current + 1 < static_cast<int>(m_expected.states.size());
        ASSERT_EQ(m_history.Redo(), possible);
        if (possible) {
            ++m_expected.current;
            ASSERT_EQ(State(), m_expected.states[static_cast<std::size_t>(m_expected.current)]);
        }
    }

    // The history is built with a pointer to the document, so m_doc must stay declared before it.
    std::mt19937 m_random;
    FakeLayoutDocument m_doc;
    CRecordList m_history;
    ExpectedHistory m_expected;
};

}  // namespace

// One case per seed, so that the sixteen sessions run side by side.
class LayoutHistoryProperty : public ::testing::TestWithParam<unsigned> {};

TEST_P(LayoutHistoryProperty, UndoRedoAndSavedStateFollowRandomEdits) {
    const unsigned seed = GetParam();
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    Session session(seed);
    for (int step = 0; step < 1000; ++step) {
        SCOPED_TRACE(testing::Message() << "step " << step);
        session.Step();
        // A failed ASSERT leaves only the function it stands in, so without this check the loop
        // would go on with a history and a model that no longer agree.
        if (::testing::Test::HasFatalFailure()) {
            return;
        }
    }
}

// The upper end is exclusive, giving seeds 1 to 16.
INSTANTIATE_TEST_SUITE_P(Seeds, LayoutHistoryProperty, ::testing::Range(1u, 17u));
