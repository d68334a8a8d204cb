// The document side of printing: designs moved back into the hoop as one edit only when one
// sticks out, and the layout flattened for the page image.
#include <gtest/gtest.h>

#include "Brodaline/views/PrintableLayout.h"
#include "embroidery/EmbCtrl.h"
#include "embroidery/EmbData.h"
#include "embroidery/RecordList.h"
#include "tests/embroidery/LayoutBuilder.h"
#include "tests/embroidery/LayoutFakes.h"

namespace {

struct Printable {
    FakeLayoutDocument document{10};  // 200 x 200 mm, limits 100 mm each way
    CRecordList undo{&document, 101};
    int changes = 0;
    CDocumentPrintSource source{document, undo, [] { return std::u16string(u"Layout1"); }, [this] { ++changes; }};

    Printable() { undo.Push(UNDO_INITIAL); }
    void Add(int w, int h, int x, int y) { document.m_layout.Append(layouttest::MakeBoxDesign(w, h, x, y).release()); }
};

} // namespace

TEST(PrintFitIntoHoop, RecordsAnEditOnlyWhenADesignMoved) {
    Printable p;
    p.Add(400, 400, 0, 0);
    p.document.m_modified = false;
    // Nothing sticks out: no record, not modified, no refresh.
    EXPECT_FALSE(p.source.FitAllIntoHoop());
    EXPECT_EQ(p.undo.GetCount(), 1);
    EXPECT_FALSE(p.document.m_modified);
    EXPECT_EQ(p.changes, 0);

    p.Add(400, 400, 950, 0);  // 20 mm past the right limit
    p.undo.Push(UNDO_ADD);
    EXPECT_TRUE(p.source.FitAllIntoHoop());
    EXPECT_EQ(p.undo.GetCount(), 3);
    EXPECT_EQ(p.undo.m_records.back()->m_operation, UNDO_MOVE);
    EXPECT_TRUE(p.document.m_modified);
    EXPECT_EQ(p.changes, 1);
    EmbRect box;
    p.document.m_layout.GetBoundingRect(&box, false);
    EXPECT_LE(box.right, 1000);

    // Printing again (the preview's own print) changes nothing more.
    p.document.m_modified = false;
    EXPECT_FALSE(p.source.FitAllIntoHoop());
    EXPECT_EQ(p.undo.GetCount(), 3);
    EXPECT_FALSE(p.document.m_modified);
    // Undo brings the design back out of the hoop.
    EXPECT_TRUE(p.undo.Undo());
    ASSERT_EQ(p.document.m_layout.m_nodes.size(), 2u);
    EXPECT_EQ(p.document.m_layout.m_nodes[1]->m_posX, 950);
}

TEST(PrintFlatten, LayoutBecomesOneHoopCentredDesign) {
    Printable p;
    EXPECT_EQ(FlattenForPrint(p.document.m_layout), nullptr);
    p.Add(400, 200, -300, 0);
    p.Add(200, 200, 400, 300);
    const auto design = FlattenForPrint(p.document.m_layout);
    ASSERT_NE(design, nullptr);
    EXPECT_EQ(design->m_posX, 0);
    EXPECT_EQ(design->m_extents.left, 500);
    EXPECT_EQ(design->m_extents.right, 500);
    EXPECT_EQ(design->m_extents.up, 400);
    EXPECT_EQ(design->m_extents.down, 100);
    EXPECT_EQ(p.source.GetPrintTitle(), u"Layout1");
}
