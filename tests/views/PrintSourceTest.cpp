// The document side of printing: designs moved back into the hoop as one edit of the layout
// document only when one sticks out, and the layout flattened for the page image.
#include <gtest/gtest.h>

#include "Brodaline/app/DocumentPrintSource.h"
#include "Brodaline/views/PrintableLayout.h"
#include "embroidery/EmbCtrl.h"
#include "embroidery/EmbData.h"
#include "embroidery/RecordList.h"
#include "tests/app/ShellFakes.h"
#include "tests/embroidery/LayoutBuilder.h"

namespace {

struct Printable {
    ShellWorld world;
    CBrodalineDoc& doc = *world.doc;
    CDocumentPrintSource source{doc};

    Printable() { doc.SetTitle(u"Layout1"); }
    // A box design of w x h at (x, y), added as the document adds designs.
    void Add(int w, int h, int x, int y) {
        doc.m_layout.Append(layouttest::MakeBoxDesign(w, h, x, y).release());
        doc.m_undo.Push(UNDO_ADD);
    }
    int Records() const { return doc.m_undo.GetCount(); }
};

} // namespace

TEST(PrintFitIntoHoop, RecordsAnEditOnlyWhenADesignMoved) {
    Printable p;
    const EmbExtents limits = p.doc.m_layout.m_hoopLimits;
    ASSERT_GT(limits.right, 400);
    p.Add(400, 400, 0, 0);
    p.doc.SetModifiedFlag(false);
    const int updates = p.world.editView.updates;
    // Nothing sticks out: no record, not modified, no refresh.
    EXPECT_FALSE(p.source.FitAllIntoHoop());
    EXPECT_EQ(p.Records(), 2);
    EXPECT_FALSE(p.doc.IsModified());
    EXPECT_EQ(p.world.editView.updates, updates);

    p.Add(400, 400, limits.right - 100, 0);  // 10 mm past the right limit
    p.doc.SetModifiedFlag(false);
    EXPECT_TRUE(p.source.FitAllIntoHoop());
    EXPECT_EQ(p.Records(), 4);
    EXPECT_EQ(p.doc.m_undo.m_records.back()->m_operation, UNDO_MOVE);
    EXPECT_TRUE(p.doc.IsModified());
    EXPECT_GT(p.world.editView.updates, updates);
    EXPECT_EQ(p.doc.m_nListRefresh, kListRefreshStates);
    EmbRect box;
    p.doc.m_layout.GetBoundingRect(&box, false);
    EXPECT_LE(box.right, limits.right);

    // Printing again (the preview's own print) changes nothing more.
    p.doc.SetModifiedFlag(false);
    EXPECT_FALSE(p.source.FitAllIntoHoop());
    EXPECT_EQ(p.Records(), 4);
    EXPECT_FALSE(p.doc.IsModified());
    // Undo brings the design back out of the hoop.
    EXPECT_TRUE(p.doc.m_undo.Undo());
    ASSERT_EQ(p.doc.m_layout.m_nodes.size(), 2u);
    EXPECT_EQ(p.doc.m_layout.m_nodes[1]->m_posX, limits.right - 100);
}

TEST(PrintFlatten, LayoutBecomesOneHoopCentredDesign) {
    Printable p;
    EXPECT_EQ(FlattenForPrint(p.doc.m_layout), nullptr);
    p.Add(400, 200, -300, 0);
    p.Add(200, 200, 400, 300);
    const auto design = FlattenForPrint(p.doc.m_layout);
    ASSERT_NE(design, nullptr);
    EXPECT_EQ(design->m_posX, 0);
    EXPECT_EQ(design->m_extents.left, 500);
    EXPECT_EQ(design->m_extents.right, 500);
    EXPECT_EQ(design->m_extents.up, 400);
    EXPECT_EQ(design->m_extents.down, 100);
    EXPECT_EQ(p.source.GetPrintTitle(), u"Layout1");
}
