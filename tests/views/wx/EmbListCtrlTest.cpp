// The owner-drawn design list on a real window: rows with thumbnails and texts, selection by
// real clicks (Ctrl extends it), a selected row drawn highlighted.
#include <filesystem>

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/uiaction.h>

#include "Brodaline/views/wx/EmbListCtrl.h"
#include "tests/embroidery/DesignBuilder.h"
#include "tests/support/wx/GuiTest.h"

using testutil::MakeDesign;
using testutil::Words;

namespace {

// A list whose rows say their number, as the Design List's do.
class NumberedList : public CEmbListCtrl {
public:
    using CEmbListCtrl::CEmbListCtrl;
    // The number becomes one character counted up from u'0', so it has to stay within 0 to 9. Only
    // the row numbered 2 gets a fourth text; the others leave it empty.
    void FormatItemText(tagEmbListItem* item) override {
        item->m_text[0] = u"Design : " + std::u16string(1, static_cast<char16_t>(u'0' + item->m_number));
        item->m_text[1] = u"Size : 100";
        item->m_text[2] = u"Angle : 0";
        item->m_text[3] = item->m_number == 2 ? u"Shape Copy" : u"";
    }
};

// Ten stitches, each with 20 across and alternately 100 and -100, starting with 100. The caller
// owns the design and has to keep it while a list refers to it.
std::unique_ptr<CEmbData> Zigzag(int colorIndex) {
    Words words;
    words.Mv(-100, -100);
    for (int i = 0; i < 10; ++i) words.St(20, i % 2 ? -100 : 100);
    auto design = MakeDesign(words.End());
    design->m_layers[0].m_colorIndex = colorIndex;
    design->RecalcExtents();
    return design;
}

} // namespace

TEST(EmbListCtrl, RowsShowThumbnailsAndTextsAndFollowRealClicks) {
    auto* frame = new wxFrame(nullptr, wxID_ANY, "design list", wxPoint(40, 40), wxSize(320, 420));
    auto* list = new NumberedList(frame, wxID_ANY, wxPoint(0, 0), wxSize(300, 380));
    list->m_textColour = *wxWHITE;  // the Design List's colours
    list->SetBackgroundColour(*wxBLACK);
    // The list is handed raw pointers, so this vector keeps the designs alive until the end of the
    // test.
    std::vector<std::unique_ptr<CEmbData>> designs;
    for (int colour : {10, 12, 6}) designs.push_back(Zigzag(colour));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(list->AddDesignItem(designs[static_cast<std::size_t>(i)].get(), i), i);
    ASSERT_EQ(list->GetItemCount(), 3);
    // The click and pixel positions below rest on this row height: row n starts at y = 112 * n,
    // and three rows take 336 of the list's 380 pixels.
    EXPECT_EQ(list->MeasureItem(), 112);
    EXPECT_EQ(list->GetItem(1)->m_number, 2);
    EXPECT_TRUE(list->GetItem(0)->m_thumbnail);
    guitest::ShowAndWait(frame);

    // y = 162 falls in row 1, which spans 112 to 223. The next click, at y = 20, must replace this
    // selection, not add to it.
    guitest::Click(list, wxPoint(150, 112 + 50));
    EXPECT_TRUE(guitest::WaitFor([&] { return list->GetSelectedRows() == std::vector<int>{1}; }));
    guitest::Click(list, wxPoint(150, 20));
    EXPECT_TRUE(guitest::WaitFor([&] { return list->GetSelectedRows() == std::vector<int>{0}; }));
    {
        wxUIActionSimulator sim;
        // Ctrl is held only around this click at y = 274, in row 2, so row 0 stays selected beside
        // it.
        sim.KeyDown(WXK_CONTROL);
        guitest::Click(list, wxPoint(150, 2 * 112 + 50));
        sim.KeyUp(WXK_CONTROL);
    }
    EXPECT_TRUE(guitest::WaitFor([&] { return list->GetSelectedRows() == std::vector<int>{0, 2}; }));
    EXPECT_EQ(list->HitTestRow(wxPoint(10, 112 + 3)), 1);

    ASSERT_TRUE(guitest::SaveScreenshot(frame, "emblistctrl"));
    wxImage shot((std::filesystem::path(guitest::ScreenshotDir()) / "emblistctrl.png").string(), wxBITMAP_TYPE_PNG);
    ASSERT_TRUE(shot.IsOk());
    // The screenshot is of the frame, so list coordinates are shifted by the list's offset inside
    // it.
    const wxPoint origin = list->GetScreenPosition() - frame->GetScreenPosition();
    const wxColour highlight = list->m_highlightColour;
    const wxPoint fill = origin + wxPoint(250, 100);  // right of the text of the selected first row
    EXPECT_EQ(wxColour(shot.GetRed(fill.x, fill.y), shot.GetGreen(fill.x, fill.y), shot.GetBlue(fill.x, fill.y)),
              highlight);
    const wxPoint black = origin + wxPoint(250, 112 + 100);  // the unselected second row
    EXPECT_EQ(shot.GetRed(black.x, black.y), 0);
    // Somewhere in the red design's thumbnail there is red.
    bool red = false;
    // The scan stops at the first pixel with red above 200 and green below 60.
    for (int y = 8; y < 104 && !red; ++y)
        for (int x = 8; x < 104 && !red; ++x)
            red = shot.GetRed(origin.x + x, origin.y + y) > 200 && shot.GetGreen(origin.x + x, origin.y + y) < 60;
    EXPECT_TRUE(red);

    // Rows 0 and 2 were selected, so removing row 1 turns the old row 2 into row 1.
    list->DeleteItem(1);
    EXPECT_EQ(list->GetSelectedRows(), (std::vector<int>{0, 1})) << "the selection moves up with its rows";
    // The remaining numbers are now 0 and 3, and the sort has to bring 3 to the top.
    list->GetItem(0)->m_number = 0;
    list->SortItemsByNumber();
    EXPECT_EQ(list->GetItem(0)->m_number, 3);
    // A frame's destruction is deferred to the event loop, so it is pumped before the designs are
    // freed.
    frame->Destroy();
    guitest::Pump(20);
}
