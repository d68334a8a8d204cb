// The design-select screen in a real frame under the X server: browsing by clicks in the
// list and the tree, the thumbnails, choosing a design, and screenshots of both views.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/toolbar.h>

#include "Brodaline/views/wx/EmbSelectView.h"
#include "Brodaline/res/BrodalineTexts.h"
#include "Brodaline/res/Resource.h"
#include "tests/support/RecordingMessages.h"
#include "tests/support/TempFolder.h"
#include "tests/support/wx/GuiTest.h"
#include "tests/support/FakePlaces.h"
#include "tests/views/SampleDesigns.h"
#include "tests/views/wx/SelectTestFrame.h"
#include "platform/EntryNames.h"
#include "platform/Paths.h"
#include "platform/wx/WxText.h"

namespace fs = std::filesystem;

namespace {

// One channel under 200 is enough. The near-white ground 0xFC (252) and the selection fill 0xCC,
// 0xE8, 0xFF (204, 232, 255) stay above that in every channel, so a selected cell's fill does not
// count as ink, while text and dark lines do.
bool IsInk(const wxImage& image, int x, int y) {
    return image.GetRed(x, y) < 200 || image.GetGreen(x, y) < 200 || image.GetBlue(x, y) < 200;
}

// The box of the dark pixels in an image (or a rectangle of it).
wxRect InkBox(const wxImage& image, wxRect area = {}) {
    // An empty area means the whole image, not nothing, so callers that compute a rectangle must
    // make sure it has a width and a height.
    if (area.IsEmpty()) {
        area = wxRect(image.GetSize());
    }
    // Stays empty when no pixel is dark, which callers test with IsEmpty. The first dark pixel
    // replaces it and later ones widen it, so the corner (0, 0) is not drawn into the box.
    wxRect box;
    for (int y = area.GetTop(); y <= area.GetBottom(); ++y) {
        for (int x = area.GetLeft(); x <= area.GetRight(); ++x) {
            if (IsInk(image, x, y)) {
                box = box.IsEmpty() ? wxRect(x, y, 1, 1) : box.Union(wxRect(x, y, 1, 1));
            }
        }
    }
    return box;
}

// The ink of a rectangle in bands of rows with ink, one band a line of text.
std::vector<wxRect> InkBands(const wxImage& image, const wxRect& area) {
    std::vector<wxRect> bands;
    int top = -1;
    // Runs one row past the area, where ink is forced to false, so a band that touches the bottom
    // edge is closed too. With rows 10 to 19 and ink on 17 to 19, top is 17 and the band is pushed
    // at y = 20 with a height of 3.
    for (int y = area.GetTop(); y <= area.GetBottom() + 1; ++y) {
        const bool ink = y <= area.GetBottom() && !InkBox(image, wxRect(area.x, y, area.width, 1)).IsEmpty();
        if (ink && top < 0) {
            top = y;
        } else if (!ink && top >= 0) {
            // Here y is the first row without ink, so the height is y - top. The band is measured
            // again to trim it to its ink at the left and right, which lets its width be compared
            // with a line drawn alone.
            bands.push_back(InkBox(image, wxRect(area.x, top, area.width, y - top)));
            top = -1;
        }
    }
    return bands;
}

// Gives each test its own temporary folder tree, drives and shown frame, opened on the select
// screen. Tests reach the screen through View, List and Tree, act with the click helpers and then
// wait on a condition, because the effect of an input comes only when events are pumped.
class SelectScreen : public ::testing::Test {
protected:
    void SetUp() override {
        // The places are filled in before the frame is made from them. The desktop folder itself
        // comes into being in WriteSamples, which creates its parents as well.
        places.desktop = temp.Path() / "Desktop";
        places.documents = temp.Path() / "Documents";
        fs::create_directories(places.documents);
        fs::create_directories(temp.Path() / "STICK");
        places.drives = {{u'C', DRIVE_TYPE_FIXED, true, u"/", "/"},
                         {u'D', DRIVE_TYPE_REMOVABLE, true, u"STICK", temp.Path() / "STICK"}};
        // An ASSERT that fails inside WriteSamples leaves only that function; SetUp still goes on
        // to build the frame.
        WriteSamples(places.desktop / "Samples");
        frame = new SelectTestFrame(places);
        guitest::ShowAndWait(frame);
        frame->ShowSelectScreen();
        guitest::Pump(50);
    }
    void TearDown() override {
        // Destroy puts off the deletion of a frame until events are handled, so the pump lets it
        // go while places and temp, which are members of the fixture, still exist.
        frame->Destroy();
        guitest::Pump(20);
    }

    // The samples cover three design suffixes, a .dst file and one file that cannot be read,
    // beside folders nested two deep. Later tests lean on the values here: star.ovm has 3 layers,
    // and big-star.ovz, with its radius of 1300, is the one the layout refuses.
    static void WriteSamples(const fs::path& folder) {
        fs::create_directories(folder / "More" / "Deeper");
        struct Sample {
            const char* name;
            samples::Shape shape;
            int radius, layers, color, hoop;
        } const designs[] = {
            {"star.ovm", samples::Star, 420, 3, 4, 40},       {"flower.ovm+", samples::Flower, 450, 2, 10, 48},
            {"ring.ovz", samples::Circle, 300, 3, 20, 47},    {"square.ovm", samples::Square, 350, 1, 30, 48},
            {"big-star.ovz", samples::Star, 1300, 2, 40, 49}, {"tiny-flower.ovm+", samples::Flower, 120, 2, 50, 48},
        };
        for (const Sample& s : designs) {
            auto design = samples::ShapeDesign(s.shape, s.radius, s.layers, s.color);
            ASSERT_TRUE(samples::WriteDesign(folder / s.name, *design, s.hoop));
        }
        samples::WriteDst(folder / "circle.dst", samples::Circle, 380);
        std::vector<std::uint8_t> header(116, 0);
        header[0] = 200;  // unreadable: keeps its question mark
        samples::WriteBytes(folder / "broken.ovm", header);
    }

    // These three go through the frame at each call, so they hold only between SetUp and TearDown.
    CEmbSelectView& View() { return *frame->m_select; }
    CEmbFileListModel& List() { return View().List(); }
    CFolderTreeCtrl& Tree() { return frame->m_folders->Tree(); }

    // Finds a row by its exact text, or gives -1. Rows move when the folder changes, so look the
    // index up again after each move, and make sure the row exists before casting the result to an
    // unsigned index, where -1 would become a huge number.
    int Row(const std::u16string& text) {
        const auto& rows = List().Rows();
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (rows[i].text == text) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }
    // A real click (or double click, as a person opens a design) on the picture of a row.
    void ClickRow(const std::u16string& text, bool twice = false) {
        const int row = Row(text);
        // The text is narrowed unit by unit for the failure message only; names outside ASCII come
        // out garbled there but are still searched for correctly.
        ASSERT_GE(row, 0) << std::string(text.begin(), text.end());
        // Scrolling comes before the rectangle is read, since it moves the cell, and a click on a
        // cell outside the window would miss it.
        View().FileList().EnsureRowVisible(row);
        guitest::Pump(20);
        const wxRect rect = View().FileList().GetRowRect(row);
        // A click where the last one fell, within the double-click time, is the second half of a
        // double click (one open): a person opening folder after folder clicks one at a time.
        const wxPoint at(rect.x + rect.width / 2, rect.y + 60);
        guitest::WaitApartFromLastClick(&View().FileList(), at);
        twice ? guitest::DoubleClick(&View().FileList(), at) : guitest::Click(&View().FileList(), at);
    }
    void ClickTreeItem(const wxTreeItemId& item) {
        wxRect rect;
        // With true the rectangle covers only the label, so the middle of it is not the fold
        // button. The call fails for an item that is not visible, so its parents must be expanded
        // first.
        ASSERT_TRUE(Tree().GetBoundingRect(item, rect, true));
        guitest::Click(&Tree(), rect.GetPosition() + wxPoint(rect.width / 2, rect.height / 2));
    }
    // Looks at direct children only and compares the shown text. The result is an invalid id when
    // there is no match, so callers check IsOk before they use it.
    wxTreeItemId TreeChild(const wxTreeItemId& parent, const wxString& text) {
        wxTreeItemIdValue cookie;
        for (auto c = Tree().GetFirstChild(parent, cookie); c.IsOk(); c = Tree().GetNextChild(parent, cookie)) {
            if (Tree().GetItemText(c) == text) {
                return c;
            }
        }
        return {};
    }
    // The worker must report that it is done and each file row must have a picture of its own.
    // Folder rows are passed over, and an empty list counts as done, so callers that open a folder
    // must also wait for its rows.
    bool ThumbnailsDone() {
        if (!View().FileList().AreThumbnailsDone()) {
            return false;
        }
        for (const tagListRow& row : List().Rows()) {
            // The unreadable sample keeps EMB_IMAGE_NOT_READY for good; without this exception the
            // wait would run into its time limit.
            if (row.entry.kind == FILE_KIND_FILE && row.image < EMB_IMAGE_FIRST_THUMBNAIL && row.text != u"broken.ovm") {
                return false;
            }
        }
        return true;
    }
    // Opens a folder straight through the list model, without clicks. The folder must lie directly
    // in the desktop folder, as the depth is given as 1.
    void OpenFolder(const fs::path& folder) {
        List().SetFolder(FILE_KIND_DESKTOP, platform::PathToEntryText(folder), 1);
        // Both conditions are needed: while the folder is still being read, the rows so far may
        // all have their pictures although more rows are to come.
        ASSERT_TRUE(guitest::WaitFor([&] { return !List().IsReading() && ThumbnailsDone(); }));
        guitest::Pump(50);
    }
    // Goes from the PC list to the Samples folder by real clicks and ends at depth 1 with the
    // thumbnails drawn. The PC list must be showing, as the first click needs its Desktop row.
    void OpenSamples() {
        ClickRow(u"Desktop");
        // Waits for the row as well as the kind, because the next click looks Samples up in the
        // list.
        ASSERT_TRUE(guitest::WaitFor([&] { return List().GetKind() == FILE_KIND_DESKTOP && Row(u"Samples") >= 0; }));
        ClickRow(u"Samples");
        ASSERT_TRUE(guitest::WaitFor([&] { return List().GetDepth() == 1 && Row(u"star.ovm") >= 0; }));
        ASSERT_TRUE(guitest::WaitFor([&] { return ThumbnailsDone(); }));
        guitest::Pump(50);
    }

    TempFolder temp;
    FakePlaces places;
    SelectTestFrame* frame = nullptr;
};

} // namespace

TEST_F(SelectScreen, OpensTheSampleFolderByClicksShowsEveryThumbnailAndTheTreeFollows) {
    EXPECT_TRUE(frame->IsFoldersPaneShown());
    EXPECT_EQ(List().GetKind(), FILE_KIND_PC);
    EXPECT_EQ(View().Title().GetLabel(), "");
    EXPECT_TRUE(guitest::SaveScreenshot(frame, "select-screen-root"));

    OpenSamples();
    EXPECT_EQ(View().Title().GetLabel(), "( Desktop ) Samples");
    EXPECT_EQ(Tree().GetItemText(Tree().GetSelection()), "Samples");
    EXPECT_EQ(List().Rows()[0].text, u"More");  // sub-folders first
    EXPECT_EQ(List().Rows()[static_cast<std::size_t>(Row(u"broken.ovm"))].image, EMB_IMAGE_NOT_READY);
    EXPECT_TRUE(guitest::SaveScreenshot(frame, "select-screen-large"));
    View().FileList().EnsureRowVisible(Row(u"broken.ovm"));
    EXPECT_TRUE(guitest::SaveScreenshot(frame, "select-screen-large-scrolled"));

    // The Information view keeps the list scrolled as far down, as a part of its range.
    ASSERT_GT(View().FileList().GetViewStart().y, 0);
    // The scroll offset was just asserted to be above zero; otherwise the check after the switch
    // would say nothing about keeping it.
    View().SetShowAttributes(true);
    // The other view uses pictures of another size, so the thumbnails must be done again before
    // the screenshot.
    ASSERT_TRUE(guitest::WaitFor([&] { return ThumbnailsDone(); }));
    guitest::Pump(50);
    EXPECT_EQ(List().GetImageWidth(), 256);
    EXPECT_GT(View().FileList().GetViewStart().y, 0);
    EXPECT_TRUE(guitest::SaveScreenshot(frame, "select-screen-information-scrolled"));
    View().FileList().Scroll(0, 0);
    EXPECT_TRUE(guitest::SaveScreenshot(frame, "select-screen-information"));
}

// The title line is set in Arial of a 20-pixel em (the font whose ascent and descent make 22).
TEST_F(SelectScreen, TheTitleIsArialOfATwentyPixelEm) {
    OpenSamples();
    wxStaticText& title = View().Title();
    const wxString text = title.GetLabel();
    ASSERT_EQ(text, "( Desktop ) Samples");
    const wxRect shown = InkBox(guitest::GrabWindow(&title));
    // Turns pixels into points with the screen's own resolution: at 96 pixels an inch, 20 * 72 /
    // 96 gives 15 points.
    const wxFont arial20(wxFontInfo(20 * 72.0 / wxScreenDC().GetPPI().y).FaceName("Arial"));
    wxBitmap alone(title.GetSize().x, 40, 24);
    {
        // The inner block ends the memory DC, which releases the bitmap before it is converted to
        // an image.
        wxMemoryDC dc(alone);
        // The same near-white as the screen's ground, so the softened edges of the letters blend
        // alike in both pictures and pass the ink threshold alike.
        dc.SetBackground(wxBrush(wxColour(0xFC, 0xFC, 0xFC)));
        dc.Clear();
        dc.SetFont(arial20);
        dc.SetTextForeground(*wxBLACK);
        dc.DrawText(text, 0, 0);
    }
    const wxRect expected = InkBox(alone.ConvertToImage());
    ASSERT_FALSE(expected.IsEmpty());
    // Only the size of the ink is compared, so the place of the text in its window does not
    // matter. One pixel more or less of em changes the width by about a twentieth, which is over
    // the 2 pixels allowed once the title is wider than 40.
    EXPECT_NEAR(shown.width, expected.width, 2);
    EXPECT_NEAR(shown.height, expected.height, 1);
}

// A name wider than its cell is shown on two lines, broken at a space where one lets the first
// line fit and anywhere else; only a name too long even for two lines ends in "...".
TEST_F(SelectScreen, ANameWiderThanItsCellWrapsOverTwoLinesAndIsShortenedOnlyWhenTwoAreTooFew) {
    const fs::path folder = places.desktop / "Long";
    fs::create_directories(folder);
    const std::u16string spaced = u"Diamond heightened.ovm", unspaced = u"Diamondheightenedwide.ovm",
                         longest = u"Diamond heightened widened lengthened and turned.ovm";
    // Three names each take one branch of the wrapping, and star.ovm is the short one that must
    // stay on a single line.
    for (const std::u16string& name : {spaced, unspaced, longest, std::u16string(u"star.ovm")}) {
        auto design = samples::ShapeDesign(samples::Star, 300, 2, 10);
        ASSERT_TRUE(samples::WriteDesign(folder / platform::PathFromUtf16(name), *design, 48));
    }
    OpenFolder(folder);
    CEmbFileListCtrl& list = View().FileList();
    // The width a line of the label may take: the cell less 8 pixels. It is read from one cell and
    // used for all of them.
    const int room = list.GetRowRect(Row(spaced)).width - 8;
    const auto label = [&](const std::u16string& name) { return list.GetRowLabel(Row(name)); };
    EXPECT_EQ(label(u"star.ovm"), std::vector<wxString>{"star.ovm"});
    // The space at the break belongs to neither line.
    EXPECT_EQ(label(spaced), (std::vector<wxString>{"Diamond", "heightened.ovm"}));
    ASSERT_EQ(label(unspaced).size(), 2u);
    // Joined again, the two halves must give the whole name, so a break inside a word neither
    // loses a letter nor adds a hyphen.
    EXPECT_EQ(label(unspaced)[0] + label(unspaced)[1], platform::ToWx(unspaced));
    ASSERT_EQ(label(longest).size(), 2u);
    EXPECT_EQ(label(longest)[0], "Diamond");
    EXPECT_TRUE(label(longest)[1].StartsWith("heightened") && label(longest)[1].EndsWith("..."));
    // Takes off the three dots and checks that what is left is an unbroken piece of the name.
    EXPECT_TRUE(platform::ToWx(longest).Contains(label(longest)[1].Left(label(longest)[1].length() - 3)));

    // On the screen each line of a label is drawn whole, one under the other, inside its cell.
    wxClientDC measure(&list);
    measure.SetFont(list.GetFont());
    // One picture serves all three names, so their cells must be in view together; the folder
    // holds just four designs.
    const wxImage shot = guitest::GrabWindow(&list);
    for (const std::u16string& name : {spaced, unspaced, longest}) {
        SCOPED_TRACE(std::string(name.begin(), name.end()));
        const wxRect cell = list.GetRowRect(Row(name));
        // Inside the frames of a selected or focused cell.
        const int labelTop = cell.y + 4 + List().GetImageHeight();
        // The area starts below the thumbnail and keeps clear of the cell's border on the other
        // sides, since a dark frame line would be taken for ink.
        const std::vector<wxRect> bands =
            InkBands(shot, wxRect(cell.x + 3, labelTop, cell.width - 6, cell.GetBottom() - 2 - labelTop));
        // Two bands need at least one row without ink between them. Lines that touched or
        // overlapped would merge into one band, and a missing line would also leave one.
        ASSERT_EQ(bands.size(), 2u);
        for (std::size_t i = 0; i < 2; ++i) {
            const wxString line = label(name)[i];
            EXPECT_LE(measure.GetTextExtent(line).x, room);
            wxBitmap alone(cell.width, 40, 24);
            {
                wxMemoryDC dc(alone);
                dc.SetBackground(wxBrush(wxColour(0xFC, 0xFC, 0xFC)));
                dc.Clear();
                dc.SetFont(list.GetFont());
                dc.SetTextForeground(*wxBLACK);
                dc.DrawText(line, 0, 0);
            }
            const wxRect expected = InkBox(alone.ConvertToImage());
            // Each line is compared with the same text drawn alone in the list's font, so letters
            // cut off at the side or the bottom show up as a smaller box.
            EXPECT_NEAR(bands[i].width, expected.width, 1) << line;
            EXPECT_EQ(bands[i].height, expected.height) << line;
        }
        EXPECT_LT(bands[1].GetBottom(), cell.GetBottom());
    }
    EXPECT_TRUE(guitest::SaveScreenshot(frame, "select-screen-long-names"));
}

// The tree's folders come in the list's order, which pays no regard to case.
TEST_F(SelectScreen, TheTreeOrdersFoldersAsTheListDoesWithoutRegardToCase) {
    // The mixed case matters: by character codes capitals come first, which would give Mango,
    // Samples, Zebra, apple instead of the order expected below.
    for (const char* name : {"Zebra", "apple", "Mango"}) {
        fs::create_directories(places.desktop / name);
    }
    const wxTreeItemId desktop = TreeChild(Tree().GetPcItem(), "Desktop");
    ASSERT_TRUE(desktop.IsOk());
    ClickTreeItem(desktop);
    // One click both opens the folder in the list and unfolds the item; the children can be
    // collected only after both.
    ASSERT_TRUE(guitest::WaitFor([&] { return List().GetKind() == FILE_KIND_DESKTOP && Tree().IsExpanded(desktop); }));
    std::vector<wxString> tree, list;
    wxTreeItemIdValue cookie;
    for (auto c = Tree().GetFirstChild(desktop, cookie); c.IsOk(); c = Tree().GetNextChild(desktop, cookie)) {
        tree.push_back(Tree().GetItemText(c));
    }
    for (const tagListRow& row : List().Rows()) {
        list.push_back(platform::ToWx(row.text));
    }
    EXPECT_EQ(tree, (std::vector<wxString>{"apple", "Mango", "Samples", "Zebra"}));
    // The whole lists can be compared because the desktop folder holds only folders here, so the
    // list has no file rows that the tree would lack.
    EXPECT_EQ(list, tree);
    EXPECT_TRUE(guitest::SaveScreenshot(frame, "select-screen-folders-without-case"));
}

TEST_F(SelectScreen, AClickedDesignIsAddedAndTheEditScreenReturnsAndOneUndoRemovesIt) {
    OpenSamples();
    ClickRow(u"star.ovm");
    // The page changes while events are handled, so the choice and the layout are read only after
    // this wait.
    ASSERT_TRUE(guitest::WaitFor([&] { return frame->m_book->GetSelection() == SelectTestFrame::EditPage; }));
    EXPECT_EQ(View().GetLastChoice(), DesignChosenResult::Added);
    EXPECT_EQ(frame->m_document.m_layout.m_nodes.size(), 1u);
    EXPECT_FALSE(frame->IsFoldersPaneShown());

    // A single undo must empty the layout again, so adding a design has to be one step in the
    // history.
    ASSERT_TRUE(frame->m_history.Undo());
    EXPECT_TRUE(frame->m_document.m_layout.m_nodes.empty());

    // Back on the select screen the list is where it was.
    frame->ShowSelectScreen();
    ASSERT_TRUE(guitest::WaitFor([&] { return frame->IsFoldersPaneShown() && Row(u"star.ovm") >= 0; }));
    EXPECT_EQ(View().Title().GetLabel(), "( Desktop ) Samples");
}

TEST_F(SelectScreen, ADesignTheLayoutRefusesShowsTheMessageAndTheScreenStays) {
    OpenSamples();
    ClickRow(u"big-star.ovz");
    // Waits on the count of load errors, since a refusal leaves the page as it was and gives no
    // other change to wait for.
    ASSERT_TRUE(guitest::WaitFor([&] { return frame->m_loadErrors == 1; }));
    EXPECT_EQ(View().GetLastChoice(), DesignChosenResult::Refused);
    EXPECT_EQ(frame->m_book->GetSelection(), SelectTestFrame::SelectPage);
    EXPECT_TRUE(frame->m_document.m_layout.m_nodes.empty());
}

TEST_F(SelectScreen, TreeClicksOpenFoldersInTheListAndListMovesSelectTreeItemsWithoutASecondRefresh) {
    const wxTreeItemId desktop = TreeChild(Tree().GetPcItem(), "Desktop");
    ASSERT_TRUE(desktop.IsOk());
    EXPECT_TRUE(TreeChild(Tree().GetPcItem(), "STICK").IsOk());
    ClickTreeItem(desktop);
    ASSERT_TRUE(guitest::WaitFor([&] { return List().GetKind() == FILE_KIND_DESKTOP; }));
    EXPECT_EQ(List().GetPath(), platform::PathToUtf16(places.desktop));

    // The list goes down two levels: each move refreshes it once and selects the tree item.
    const unsigned before = List().GetGeneration();
    ClickRow(u"Samples");
    ASSERT_TRUE(guitest::WaitFor([&] { return Tree().GetItemText(Tree().GetSelection()) == "Samples"; }));
    ClickRow(u"More");
    ASSERT_TRUE(guitest::WaitFor([&] { return Tree().GetItemText(Tree().GetSelection()) == "More"; }));
    // Two moves, two refreshes. If selecting the tree item sent the folder back to the list, the
    // count would go past before + 2.
    EXPECT_EQ(List().GetGeneration(), before + 2);
    EXPECT_EQ(View().Title().GetLabel(), "( Desktop ) Samples/More");

    // Backspace in the list goes up; the tree follows.
    View().FileList().SetFocus();
    guitest::Pump(20);
    guitest::Key(WXK_BACK);
    ASSERT_TRUE(guitest::WaitFor([&] { return List().GetDepth() == 1; }));
    // Checked without another wait, so the tree has to be in step as soon as the list has gone up.
    EXPECT_EQ(Tree().GetItemText(Tree().GetSelection()), "Samples");

    // A click on the selected tree item folds it; the list stays.
    const wxTreeItemId samples = Tree().GetSelection();
    // Makes sure the item is open first; otherwise the wait for it to be folded would pass at
    // once.
    ASSERT_TRUE(Tree().IsExpanded(samples));
    ClickTreeItem(samples);
    ASSERT_TRUE(guitest::WaitFor([&] { return !Tree().IsExpanded(samples); }));
    EXPECT_EQ(List().GetDepth(), 1);
}

TEST_F(SelectScreen, TypedLettersFindARowArrowsMoveAndEnterOpensTheFocusedRow) {
    OpenSamples();
    View().FileList().SetFocus();
    guitest::Pump(20);
    guitest::Type("sq");
    ASSERT_TRUE(guitest::WaitFor([&] { return List().GetFocusRow() == Row(u"square.ovm"); }));
    EXPECT_TRUE(List().Rows()[static_cast<std::size_t>(Row(u"square.ovm"))].selected);

    // Home lands on More because sub-folders stand before the designs.
    guitest::Key(WXK_HOME);
    ASSERT_TRUE(guitest::WaitFor([&] { return List().GetFocusRow() == Row(u"More"); }));
    guitest::Key(WXK_RETURN);
    ASSERT_TRUE(guitest::WaitFor([&] { return List().GetDepth() == 2; }));
    EXPECT_EQ(View().Title().GetLabel(), "( Desktop ) Samples/More");
    EXPECT_EQ(Tree().GetItemText(Tree().GetSelection()), "More");
}

// Arrows with Shift select the rows from where the selection began to the focus, with Ctrl they
// move the focus and leave the selection; Enter opens the focused row only while it is selected.
TEST_F(SelectScreen, ShiftArrowsSelectARangeCtrlArrowsMoveTheFocusAloneAndEnterNeedsASelectedFocus) {
    OpenSamples();
    View().FileList().SetFocus();
    guitest::Pump(20);
    // Reads the rows anew at each call, so it can be used inside a wait.
    const auto selected = [&] {
        std::vector<std::u16string> texts;
        for (const tagListRow& row : List().Rows()) {
            if (row.selected) {
                texts.push_back(row.text);
            }
        }
        return texts;
    };
    const std::size_t all = List().Rows().size();
    guitest::Key(WXK_HOME);
    ASSERT_TRUE(guitest::WaitFor([&] { return List().GetFocusRow() == Row(u"More"); }));
    // The selection began at the first row, so extending it to the last one takes in each row, the
    // folder included.
    guitest::Key(WXK_END, wxMOD_SHIFT);
    ASSERT_TRUE(guitest::WaitFor([&] { return selected().size() == all; }));
    EXPECT_NE(List().GetFocusRow(), Row(u"More"));
    EXPECT_TRUE(guitest::SaveScreenshot(frame, "select-screen-shift-end"));
    guitest::Key(WXK_HOME, wxMOD_CONTROL);
    ASSERT_TRUE(guitest::WaitFor([&] { return List().GetFocusRow() == Row(u"More"); }));
    EXPECT_EQ(selected().size(), all);

    // The focus is already on More, so a wait on the focus would pass at once; the wait is on the
    // selection, which must shrink from all rows to one.
    guitest::Key(WXK_HOME);
    ASSERT_TRUE(guitest::WaitFor([&] { return selected() == std::vector<std::u16string>{u"More"}; }));
    guitest::Key(WXK_RIGHT, wxMOD_CONTROL);
    ASSERT_TRUE(guitest::WaitFor([&] { return List().GetFocusRow() != Row(u"More"); }));
    EXPECT_EQ(selected(), std::vector<std::u16string>{u"More"});
    EXPECT_TRUE(guitest::SaveScreenshot(frame, "select-screen-ctrl-right"));
    guitest::Key(WXK_RETURN);
    // Nothing is expected to happen, so there is no condition to wait for; the fixed time gives a
    // wrong opening the chance to show.
    guitest::Pump(200);
    EXPECT_EQ(List().GetDepth(), 1);  // the focused row is not selected: nothing opens
    EXPECT_TRUE(frame->m_document.m_layout.m_nodes.empty());
    EXPECT_TRUE(View().IsShown());

    // More is still selected, so moving the focus back and pressing Enter now opens it. This shows
    // that the earlier Enter was held back by the selection and not lost.
    guitest::Key(WXK_LEFT, wxMOD_CONTROL);
    ASSERT_TRUE(guitest::WaitFor([&] { return List().GetFocusRow() == Row(u"More"); }));
    guitest::Key(WXK_RETURN);
    ASSERT_TRUE(guitest::WaitFor([&] { return List().GetDepth() == 2; }));
    EXPECT_EQ(View().Title().GetLabel(), "( Desktop ) Samples/More");
}

// The Folders pane: its toolbar (without buttons) across the top, the tree below it in a frame.
TEST_F(SelectScreen, TheFoldersPaneHoldsItsToolbarAboveTheTree) {
    wxWindow* tree = &Tree();
    CFolderPane* pane = frame->m_folders;
    wxToolBar* bar = nullptr;
    for (wxWindow* child : pane->GetChildren()) {
        // Keeps the first child that is a toolbar and passes over the rest.
        bar = bar ? bar : dynamic_cast<wxToolBar*>(child);
    }
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->GetToolsCount(), 0u);
    EXPECT_EQ(bar->GetPosition(), wxPoint(0, 0));
    EXPECT_EQ(bar->GetSize().x, pane->GetClientSize().x);
    // The tree leaves one pixel on each side checked here for the frame. With a toolbar 24 high
    // and a pane 400 high, it starts at y = 25 and ends at 399.
    EXPECT_EQ(tree->GetPosition(), wxPoint(1, bar->GetSize().y + 1));
    EXPECT_EQ(tree->GetPosition().y + tree->GetSize().y, pane->GetClientSize().y - 1);
    EXPECT_TRUE(guitest::SaveScreenshot(frame, "select-screen-folders-pane"));
}

// The list keeps its picture between paints and draws again only the cells that changed: a
// selection that moves shows at once, and the list then looks exactly as when it is drawn anew.
TEST_F(SelectScreen, ASelectionThatMovesRedrawsItsCellsAndTheKeptPictureEqualsAFreshOne) {
    OpenSamples();
    CEmbFileListCtrl& list = View().FileList();
    // Takes a new picture of the window at each call, so it sees what is on the screen now and not
    // what the model says.
    const auto fillAt = [&](const std::u16string& text) {
        const wxRect cell = list.GetRowRect(Row(text));
        const wxImage shot = guitest::GrabWindow(&list);
        const wxPoint at(cell.x + 6, cell.y + cell.height - 8);  // inside the frame, below the picture
        return wxColour(shot.GetRed(at.x, at.y), shot.GetGreen(at.x, at.y), shot.GetBlue(at.x, at.y));
    };
    const wxColour selected(0xCC, 0xE8, 0xFF), background(0xFC, 0xFC, 0xFC);
    list.SetFocus();
    guitest::Pump(20);
    guitest::Type("sq");
    ASSERT_TRUE(guitest::WaitFor([&] { return List().GetFocusRow() == Row(u"square.ovm"); }));
    EXPECT_EQ(fillAt(u"square.ovm"), selected);
    EXPECT_EQ(fillAt(u"flower.ovm+"), background);

    guitest::Key(WXK_LEFT);
    ASSERT_TRUE(guitest::WaitFor([&] { return List().GetFocusRow() == Row(u"flower.ovm+"); }));
    // Both cells are checked after the move: a list that redrew only the new one would leave the
    // old fill standing here.
    EXPECT_EQ(fillAt(u"square.ovm"), background);
    EXPECT_EQ(fillAt(u"flower.ovm+"), selected);
    // Must be taken before the resize, which throws the kept picture away.
    const wxImage kept = guitest::GrabWindow(&list);

    // A new size makes a new picture; back at the old size every cell is drawn afresh.
    const wxSize size = frame->GetSize();
    frame->SetSize(size + wxSize(0, 40));
    guitest::Pump(50);
    frame->SetSize(size);
    guitest::Pump(50);
    const wxImage fresh = guitest::GrabWindow(&list);
    // Has to be an ASSERT, since the comparison below reads as many bytes from the second image as
    // the first one holds.
    ASSERT_EQ(kept.GetSize(), fresh.GetSize());
    // Three bytes a pixel, red, green and blue, so this compares every pixel exactly.
    EXPECT_TRUE(std::equal(kept.GetData(), kept.GetData() + kept.GetWidth() * kept.GetHeight() * 3, fresh.GetData()));
}

TEST_F(SelectScreen, TheTreeShowsVisibleSubFoldersWithButtonsOnlyWhereThereAreMoreAndForgetsDeletedOnes) {
    const fs::path samplesFolder = places.desktop / "Samples";
    fs::create_directories(samplesFolder / ".hidden");
    const wxTreeItemId desktop = TreeChild(Tree().GetPcItem(), "Desktop");
    Tree().Expand(desktop);
    const wxTreeItemId samples = TreeChild(desktop, "Samples");
    ASSERT_TRUE(samples.IsOk());
    Tree().Expand(samples);
    // With false only direct children are counted, so Deeper would not be added once it is loaded.
    EXPECT_EQ(Tree().GetChildrenCount(samples, false), 1u);  // "More", not ".hidden"
    const wxTreeItemId more = TreeChild(samples, "More");
    ASSERT_TRUE(more.IsOk());
    // Asked before the item is expanded: the button has to be right although the children have not
    // been visited yet.
    EXPECT_TRUE(Tree().ItemHasChildren(more));  // it holds "Deeper"
    Tree().Expand(more);
    const wxTreeItemId deeper = TreeChild(more, "Deeper");
    ASSERT_TRUE(deeper.IsOk());
    EXPECT_FALSE(Tree().ItemHasChildren(deeper));

    fs::remove_all(samplesFolder / "More");
    // Folding and unfolding makes the tree read the folder again. The ids in more and deeper are
    // dead after this and must not be used.
    Tree().Collapse(samples);
    Tree().Expand(samples);
    EXPECT_FALSE(TreeChild(samples, "More").IsOk());
}

TEST_F(SelectScreen, ADriveThatComesAndGoesIsFollowedByTheTreeAndTheList) {
    const fs::path card = temp.Path() / "CARD";
    fs::create_directories(card / "Designs");
    // Changes the same object the frame was made from, so the view finds the new drive when it is
    // told of a change.
    places.drives.push_back({u'E', DRIVE_TYPE_REMOVABLE, true, u"CARD", card});
    EXPECT_TRUE(View().OnDriveChange(CEmbSelectView::kMediaChanged));
    ASSERT_TRUE(TreeChild(Tree().GetPcItem(), "CARD").IsOk());
    ASSERT_GE(Row(u"CARD"), 0);  // the root list was read again

    ClickRow(u"CARD");
    ASSERT_TRUE(guitest::WaitFor([&] { return List().GetKind() == FILE_KIND_REMOVABLE; }));
    // The space at the end is part of the title: the folder path follows it and is empty at the
    // top of a drive.
    EXPECT_EQ(View().Title().GetLabel(), "( CARD ) ");
    ClickRow(u"Designs");
    ASSERT_TRUE(guitest::WaitFor([&] { return List().GetDepth() == 1; }));

    // The card is pulled out: the list falls back to the PC list, the tree drops the card.
    places.drives.pop_back();
    fs::remove_all(card);
    EXPECT_TRUE(View().OnDriveChange(CEmbSelectView::kMediaChanged));
    EXPECT_EQ(List().GetKind(), FILE_KIND_PC);
    EXPECT_FALSE(TreeChild(Tree().GetPcItem(), "CARD").IsOk());
    EXPECT_FALSE(View().OnDriveChange(0));
}

// A list whose thumbnail worker cannot start (here one that runs already) tells the user the
// first time its screen shows, instead of showing designs without pictures in silence.
TEST_F(SelectScreen, AThumbnailWorkerThatCannotStartIsToldOnceWhenTheScreenShows) {
    RecordingMessages messages;
    // Set for the whole process, so it must be put back to null before messages goes out of scope.
    platform::SetCurrentMessages(&messages);
    auto worker = std::make_unique<CImageMakeThread>();
    // The worker runs before the view gets it, so the start the view attempts fails. The screen's
    // own view has another worker and keeps its thumbnails.
    ASSERT_TRUE(worker->Start());
    auto* view = new CEmbSelectView(frame->m_book, wxID_ANY, *frame, places, BuildMachineHoopList(11).hoops,
                                    std::move(worker));
    EXPECT_FALSE(view->FileList().DrawsThumbnails());
    EXPECT_TRUE(View().FileList().DrawsThumbnails());
    frame->m_book->AddPage(view, "no pictures");
    // Index 2 is the page just added, behind the select and the edit page.
    frame->m_book->ChangeSelection(2);
    // An EXPECT and not an ASSERT, so that a failure still reaches the line that takes the
    // recorder out again.
    EXPECT_TRUE(guitest::WaitFor([&] { return messages.shown.size() == 1; }));
    // Leaving the page and coming back shows the view a second time, which must not bring a second
    // message; the pump below gives one time to appear.
    frame->m_book->ChangeSelection(SelectTestFrame::EditPage);
    frame->m_book->ChangeSelection(2);
    guitest::Pump(100);
    platform::SetCurrentMessages(nullptr);
    // Stops the test if the count is wrong, as the next line reads the first message.
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, LoadResString(IDS_NO_THUMBNAIL_WORKER));
}

TEST_F(SelectScreen, AFolderReadInStepsFillsTheListAsItIsReadAndTheInformationViewKeepsItsScrollFraction) {
    const fs::path many = places.desktop / "Many";
    fs::create_directories(many);
    for (int i = 0; i < 120; ++i) {
        auto design = samples::ShapeDesign(samples::Circle, 150 + 7 * i);
        // The numbers run from 1000 to 1119, all four digits long, so the order by text is also
        // the order by number.
        ASSERT_TRUE(samples::WriteDesign(many / ("d" + std::to_string(1000 + i) + ".ovm"), *design, 40));
    }
    List().SetReadBudget(std::chrono::nanoseconds::zero());  // one entry a step
    List().SetFolder(FILE_KIND_DESKTOP, platform::PathToUtf16(many), 1);
    EXPECT_TRUE(List().IsReading());
    // The first step is taken inside SetFolder, so one row is there before any event is pumped.
    EXPECT_EQ(List().Rows().size(), 1u);
    ASSERT_TRUE(guitest::WaitFor([&] { return !List().IsReading() && ThumbnailsDone(); }));
    ASSERT_EQ(List().Rows().size(), 120u);
    for (std::size_t i = 0; i < List().Rows().size(); ++i) {
        EXPECT_EQ(List().Rows()[i].text, u"d" + platform::PathToUtf16(std::to_string(1000 + i)) + u".ovm");
    }

    CEmbFileListCtrl& list = View().FileList();
    list.EnsureRowVisible(Row(u"d1060.ovm"));
    guitest::Pump(20);
    // The scrolled part of the range the list can scroll, from 0 to 1. The view start counts units
    // of 16 pixels: a start of 50 is 800 pixels, and with 2600 pixels of content in a window of
    // 600 that is 800 / 2000 = 0.4.
    const auto fraction = [&] {
        return static_cast<double>(list.GetViewStart().y * 16) / (list.GetVirtualSize().y - list.GetClientSize().y);
    };
    const double before = fraction();
    // Far enough from the top that a list thrown back to its start would fail the last check.
    ASSERT_GT(before, 0.2);
    View().SetShowAttributes(true);
    // The switch reads the folder again, one entry a step, so the position must last through a
    // time when the list is much shorter than before.
    EXPECT_TRUE(List().IsReading());
    ASSERT_TRUE(guitest::WaitFor([&] { return !List().IsReading() && ThumbnailsDone(); }));
    guitest::Pump(20);
    // The fraction is compared and not the offset, because the two views have cells of different
    // sizes; the margin leaves room for rounding to whole units.
    EXPECT_NEAR(fraction(), before, 0.02);
}

// A design whose name is not UTF-8 keeps its bytes from the folder's listing to its opening: its
// thumbnail is drawn, a double click adds that very design, and a look-alike name in UTF-8 (the
// replacement character itself) beside it stays a design of its own. A folder so named opens
// from the tree.
TEST_F(SelectScreen, ADesignNamedInBytesThatAreNotUtf8IsShownAndOpenedNotItsLookAlike) {
    // A lone byte F6 is an o with two dots in Latin-1 but not valid UTF-8. A hex escape runs on
    // over any hex digits after it, so the letter that follows must not be one from a to f.
    const fs::path alone = places.desktop / "Al\xF6ne";
    const fs::path pair = places.desktop / "Pair";
    fs::create_directories(alone);
    fs::create_directories(pair);
    const std::string latin1 = "r\xE9sum\xE9.ovm";
    // EF BF BD is the replacement character U+FFFD in UTF-8, so on the screen this valid name
    // looks like the one above.
    const std::string lookAlike = "r\xEF\xBF\xBDsum\xEF\xBF\xBD.ovm";
    auto star = samples::ShapeDesign(samples::Star, 420, 3, 4);
    auto square = samples::ShapeDesign(samples::Square, 350, 1, 30);
    ASSERT_TRUE(samples::WriteDesign(alone / latin1, *star, 48));
    ASSERT_TRUE(samples::WriteDesign(pair / latin1, *star, 48));
    ASSERT_TRUE(samples::WriteDesign(pair / lookAlike, *square, 48));
    // The row texts come from the same conversion the list uses, and they have to differ for the
    // two names, or Row would find one design for both.
    const std::u16string latin1Row = platform::EntryNameText(latin1);
    const std::u16string lookAlikeRow = platform::EntryNameText(lookAlike);

    const wxTreeItemId desktop = TreeChild(Tree().GetPcItem(), "Desktop");
    Tree().Expand(desktop);
    const wxTreeItemId aloneItem = TreeChild(desktop, wxString::FromUTF8("Al\xEF\xBF\xBDne"));  // as it is shown
    ASSERT_TRUE(aloneItem.IsOk());
    ClickTreeItem(aloneItem);
    ASSERT_TRUE(guitest::WaitFor([&] { return List().Rows().size() == 1u && ThumbnailsDone(); }));
    EXPECT_EQ(List().GetPath(), platform::PathToEntryText(alone));
    EXPECT_EQ(List().Rows()[0].text, latin1Row);
    EXPECT_GE(List().Rows()[0].image, EMB_IMAGE_FIRST_THUMBNAIL);  // not the question mark
    EXPECT_EQ(View().Title().GetLabel(), wxString::FromUTF8("( Desktop ) Al\xEF\xBF\xBDne"));
    EXPECT_TRUE(guitest::SaveScreenshot(frame, "select-screen-name-not-utf8"));
    ClickRow(latin1Row, true);
    ASSERT_TRUE(guitest::WaitFor([&] { return frame->m_book->GetSelection() == SelectTestFrame::EditPage; }));
    guitest::Pump(100);
    // The first click of a double click already chooses the design; after the pump there must
    // still be only one, so the second click has not added it again.
    ASSERT_EQ(frame->m_document.m_layout.m_nodes.size(), 1u);
    // The number of layers tells which file was opened: 3 for the star, 1 for the square.
    EXPECT_EQ(frame->m_document.m_layout.m_nodes[0]->GetLayerCount(), 3);  // the star

    frame->ShowSelectScreen();
    OpenFolder(pair);
    ASSERT_EQ(List().Rows().size(), 2u);
    ASSERT_GE(Row(latin1Row), 0);
    ASSERT_GE(Row(lookAlikeRow), 0);
    for (const tagListRow& row : List().Rows()) {
        EXPECT_GE(row.image, EMB_IMAGE_FIRST_THUMBNAIL);
    }
    EXPECT_TRUE(guitest::SaveScreenshot(frame, "select-screen-name-not-utf8-beside-look-alike"));
    // Had the two names been confused on the way to the file, a row would add the other design and
    // its layer count would be wrong.
    for (const auto& [row, layers] : {std::pair{latin1Row, 3}, std::pair{lookAlikeRow, 1}}) {
        // The layout keeps its designs through the loop, growing from 1 to 2 and then 3, so each
        // pass compares with the count before its own click.
        const std::size_t before = frame->m_document.m_layout.m_nodes.size();
        ClickRow(row, true);
        ASSERT_TRUE(guitest::WaitFor([&] { return frame->m_book->GetSelection() == SelectTestFrame::EditPage; }));
        guitest::Pump(100);
        ASSERT_EQ(frame->m_document.m_layout.m_nodes.size(), before + 1);
        EXPECT_EQ(frame->m_document.m_layout.m_nodes.back()->GetLayerCount(), layers);
        frame->ShowSelectScreen();
        // The next pass looks for its row right away, so the list must be filled and drawn again
        // first.
        ASSERT_TRUE(guitest::WaitFor([&] { return Row(latin1Row) >= 0 && ThumbnailsDone(); }));
    }
}
