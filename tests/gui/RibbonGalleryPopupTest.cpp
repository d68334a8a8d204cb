// The expand buttons of the ribbon's galleries on the real frame, by real clicks: each opens the
// list of all the gallery's items as pictures under their groups' titles; an item clicked there
// acts as a click on it in the ribbon (also the item already chosen, also by a double click);
// the list closed without a choice changes nothing.
#include <wx/dcclient.h>
#include <wx/menu.h>
#include <wx/ribbon/art.h>
#include <wx/ribbon/buttonbar.h>
#include <wx/ribbon/gallery.h>
#include <wx/ribbon/page.h>
#include <wx/uiaction.h>

#include "Brodaline/app/CommandIds.h"
#include "Brodaline/app/CommandTable.h"
#include "Brodaline/app/wx/CustomRibbonBar.h"
#include "Brodaline/app/wx/WxCommandIds.h"
#include "Brodaline/app/wx/RibbonGalleryPictures.h"
#include "Brodaline/app/wx/RibbonGalleryPopup.h"
#include "Brodaline/lettering/LetterFontTypes.h"
#include "Brodaline/lettering/wx/EmbLetter.h"
#include "Brodaline/lettering/wx/MonogramPane.h"
#include "Brodaline/setup/ShellSettings.h"
#include "embroidery/EmbFile.h"
#include "embroidery/RecordList.h"
#include "platform/FileIO.h"
#include "platform/Paths.h"
#include "tests/app/ShellFakes.h"
#include "tests/gui/ShellFixture.h"

namespace {

// The file dialogs of the test, which note the shape chosen in the gallery when Convert STX
// File asks for its file (and choose none).
class ShapeNotingDialogs : public ScriptedFileDialogs {
public:
    std::optional<std::filesystem::path> OpenFile(std::u16string_view filter, wxWindow* owner) override {
        shapes.push_back(ribbon ? ribbon->GetShapeSelection() : -2);
        return ScriptedFileDialogs::OpenFile(filter, owner);
    }
    CCustomRibbonBar* ribbon = nullptr;
    std::vector<int> shapes;
};

class RibbonGalleryPopupTest : public ShellTest {
protected:
    void StartWithMachine(int machineType) {
        m_settings.WriteDword(kProductKey, u"MachineType", static_cast<std::uint32_t>(machineType));
        StartupOptions options = Options();
        options.fileDialogs = &m_files;
        ASSERT_EQ(Start(std::move(options)), StartResult::Running);
        m_files.ribbon = Ribbon();
        m_messages.shown.clear();  // the libraries' warning: the test's program folder has none
    }

    CCustomRibbonBar* Ribbon() { return Frame()->GetRibbonBar(); }
    CRibbonGalleryPopup* List() { return Ribbon()->GetExpandList(); }

    // A click on the gallery's expand button, its page shown first; the list it opens, once it
    // is on the screen (null when none opened). A menu opened instead fails the test and is
    // closed.
    CRibbonGalleryPopup* Expand(wxRibbonGallery* gallery, RibbonPage page) {
        Ribbon()->SetActivePage(Ribbon()->GetRibbonPage(page));
        guitest::Pump(100);
        auto menuInstead = [](wxMenuEvent& event) {
            ADD_FAILURE() << "the expand button opened a menu of " << event.GetMenu()->GetMenuItemCount() << " items";
            wxTheApp->CallAfter([] { wxUIActionSimulator().Char(WXK_ESCAPE); });
            event.Skip();
        };
        gallery->Bind(wxEVT_MENU_OPEN, menuInstead);
        wxClientDC dc(gallery);
        wxPoint offset;
        wxRect up, down, expand;
        gallery->GetArtProvider()->GetGalleryClientSize(dc, gallery, gallery->GetSize(), &offset, &up, &down, &expand);
        EXPECT_FALSE(expand.IsEmpty());
        const wxPoint at(expand.x + expand.width / 2, expand.y + expand.height / 2);
        guitest::WaitApartFromLastClick(gallery, at);
        guitest::Click(gallery, at);
        guitest::WaitFor([&] { return List() && List()->IsShownOnScreen(); }, std::chrono::seconds(3));
        guitest::Pump(200);
        gallery->Unbind(wxEVT_MENU_OPEN, menuInstead);
        return List() && List()->IsShown() ? List() : nullptr;
    }

    static wxPoint Centre(const wxRect& rect) { return {rect.x + rect.width / 2, rect.y + rect.height / 2}; }

    // A click on an item of the open list; the list is gone afterwards.
    void ChooseInList(int item, bool doubleClick = false) {
        CRibbonGalleryPopup* list = List();
        ASSERT_NE(list, nullptr);
        const wxRect rect = list->ItemRect(item);
        ASSERT_FALSE(rect.IsEmpty()) << item;
        guitest::WaitApartFromLastClick(list, Centre(rect));
        if (doubleClick) {
            guitest::DoubleClick(list, Centre(rect));
        } else {
            guitest::Click(list, Centre(rect));
        }
        EXPECT_TRUE(guitest::WaitFor([&] { return List() == nullptr; })) << item;
        guitest::Pump(100);
    }

    // A click beside the open list (on the status bar); the list is gone afterwards.
    void ClickBesideList() {
        wxWindow* bar = Frame()->GetStatusPanes();
        guitest::WaitApartFromLastClick(bar, wxPoint(40, 8));
        guitest::Click(bar, wxPoint(40, 8));
        EXPECT_TRUE(guitest::WaitFor([&] { return List() == nullptr; }));
        guitest::Pump(100);
    }

    // What the screen shows of an item of the open list is its picture.
    static void ExpectShowsPicture(CRibbonGalleryPopup& list, int item, const wxBitmap& picture) {
        const wxImage shown = guitest::GrabWindow(&list);
        const wxRect cell = list.ItemRect(item);
        const wxImage expected = picture.ConvertToImage();
        const wxPoint at(cell.x + (cell.width - expected.GetWidth()) / 2,
                         cell.y + (cell.height - expected.GetHeight()) / 2);
        int differing = 0;
        for (int y = 0; y < expected.GetHeight(); ++y) {
            for (int x = 0; x < expected.GetWidth(); ++x) {
                differing += std::abs(shown.GetRed(at.x + x, at.y + y) - expected.GetRed(x, y)) > 8 ||
                             std::abs(shown.GetGreen(at.x + x, at.y + y) - expected.GetGreen(x, y)) > 8;
            }
        }
        EXPECT_LT(differing, expected.GetWidth() * expected.GetHeight() / 50) << item;
    }

    int Records() { return Doc().m_undo.GetCount(); }

    // The cells of a gallery's view, rows top down and each left to right, in its client area.
    static std::vector<wxRect> ViewCells(wxRibbonGallery* gallery, const wxSize& picture) {
        wxRibbonArtProvider* art = gallery->GetArtProvider();
        wxClientDC dc(gallery);
        wxPoint origin;
        const wxSize client =
            art->GetGalleryClientSize(dc, gallery, gallery->GetSize(), &origin, nullptr, nullptr, nullptr);
        const wxSize cell(picture.x + art->GetMetric(wxRIBBON_ART_GALLERY_BITMAP_PADDING_LEFT_SIZE) +
                              art->GetMetric(wxRIBBON_ART_GALLERY_BITMAP_PADDING_RIGHT_SIZE),
                          picture.y + art->GetMetric(wxRIBBON_ART_GALLERY_BITMAP_PADDING_TOP_SIZE) +
                              art->GetMetric(wxRIBBON_ART_GALLERY_BITMAP_PADDING_BOTTOM_SIZE));
        std::vector<wxRect> cells;
        for (int row = 0; row < client.y / cell.y; ++row) {
            for (int column = 0; column < client.x / cell.x; ++column) {
                cells.emplace_back(origin + wxPoint(column * cell.x, row * cell.y), cell);
            }
        }
        return cells;
    }

    // What the gallery's view shows, cell by cell: the item whose picture is drawn there, -1 for
    // a cell without one. The pointer is moved off the galleries first.
    std::vector<int> ShownItems(wxRibbonGallery* gallery, const std::vector<wxBitmap>& pictures) {
        guitest::MoveMouse(Frame()->GetStatusPanes(), wxPoint(40, 8));
        guitest::Pump(100);
        const wxImage shown = guitest::GrabWindow(gallery);
        wxRibbonArtProvider* art = gallery->GetArtProvider();
        const wxPoint padding(art->GetMetric(wxRIBBON_ART_GALLERY_BITMAP_PADDING_LEFT_SIZE),
                              art->GetMetric(wxRIBBON_ART_GALLERY_BITMAP_PADDING_TOP_SIZE));
        std::vector<int> items;
        for (const wxRect& cell : ViewCells(gallery, pictures.front().GetSize())) {
            // The picture that differs least, and little.
            int found = -1;
            int least = pictures.front().GetWidth() * pictures.front().GetHeight() / 50;
            for (std::size_t i = 0; i < pictures.size(); ++i) {
                const int differing = Differing(shown, cell.GetPosition() + padding, pictures[i].ConvertToImage());
                if (differing < least) {
                    least = differing;
                    found = static_cast<int>(i);
                }
            }
            items.push_back(found);
        }
        return items;
    }
    // The pixels of a picture that the screen shows otherwise at a point.
    static int Differing(const wxImage& shown, const wxPoint& at, const wxImage& picture) {
        if (!wxRect(shown.GetSize()).Contains(wxRect(at, picture.GetSize()))) {
            return picture.GetWidth() * picture.GetHeight();
        }
        int differing = 0;
        for (int y = 0; y < picture.GetHeight(); ++y) {
            for (int x = 0; x < picture.GetWidth(); ++x) {
                differing += std::abs(shown.GetRed(at.x + x, at.y + y) - picture.GetRed(x, y)) > 8 ||
                             std::abs(shown.GetGreen(at.x + x, at.y + y) - picture.GetGreen(x, y)) > 8 ||
                             std::abs(shown.GetBlue(at.x + x, at.y + y) - picture.GetBlue(x, y)) > 8;
            }
        }
        return differing;
    }
    // The cells of the view drawn marked: the art frames a chosen item's cell (the pointer is off
    // the gallery, so none is framed as hovered).
    std::vector<int> MarkedCells(wxRibbonGallery* gallery, const wxSize& picture) {
        const wxImage shown = guitest::GrabWindow(gallery);
        const wxColour frame = gallery->GetArtProvider()->GetColour(wxRIBBON_ART_GALLERY_ITEM_BORDER_COLOUR);
        const std::vector<wxRect> cells = ViewCells(gallery, picture);
        std::vector<int> marked;
        for (std::size_t i = 0; i < cells.size(); ++i) {
            const wxPoint at(cells[i].x, cells[i].y + cells[i].height / 2);
            if (std::abs(shown.GetRed(at.x, at.y) - frame.Red()) <= 8 &&
                std::abs(shown.GetGreen(at.x, at.y) - frame.Green()) <= 8 &&
                std::abs(shown.GetBlue(at.x, at.y) - frame.Blue()) <= 8) {
                marked.push_back(static_cast<int>(i));
            }
        }
        return marked;
    }

    void ClickButton(int id) {
        Ribbon()->SetActivePage(Ribbon()->GetRibbonPage(FindCommand(id)->page));
        guitest::Pump(100);
        wxRibbonButtonBar* bar = Ribbon()->GetButtonBar(id);
        const wxRect rect = bar->GetItemRect(WxIdOfCommand(id));
        const wxPoint at(rect.x + rect.width / 2, rect.y + rect.height / 4);
        guitest::WaitApartFromLastClick(bar, at);
        guitest::Click(bar, at);
        guitest::Pump(100);
    }

    ShapeNotingDialogs m_files;
};

} // namespace

// Machine type 10 offers eight hoops; the ribbon shows two at a time. The expand list shows all
// eight and a hoop chosen there is the document's hoop.
TEST_F(RibbonGalleryPopupTest, TheHoopListReachesEveryHoop) {
    StartWithMachine(10);
    wxRibbonGallery* gallery = Ribbon()->GetHoopGallery();
    ASSERT_EQ(gallery->GetCount(), 8u);
    ASSERT_EQ(Doc().GetHoopCode(), 39);
    const std::vector<wxBitmap> pictures = HoopGalleryBitmaps(m_app->m_hoopList);

    CRibbonGalleryPopup* list = Expand(gallery, RibbonPage::Home);
    ASSERT_NE(list, nullptr);
    for (int item = 0; item < 8; ++item) {
        EXPECT_FALSE(list->ItemRect(item).IsEmpty()) << item;
    }
    EXPECT_EQ(list->ItemAt(Centre(list->ItemRect(7))), 7);
    ExpectShowsPicture(*list, 7, pictures[7]);
    EXPECT_TRUE(guitest::SaveScreenshot(Frame(), "ribbon-hoop-list"));
    EXPECT_TRUE(guitest::SaveScreenshot(list, "ribbon-hoop-list-alone"));
    int records = Records();
    ChooseInList(7);  // 100 x 90 mm, beyond the ribbon's first row
    EXPECT_EQ(Doc().GetHoopCode(), 14);
    EXPECT_EQ(Ribbon()->GetHoopSelection(), 7);
    EXPECT_EQ(Records(), records + 1);
    EXPECT_EQ(Doc().m_undo.m_records.back()->m_operation, UNDO_HOOP);

    // The hoop already chosen, chosen again: it stays, with no new record (as a click on it in
    // the ribbon).
    records = Records();
    ASSERT_NE(Expand(gallery, RibbonPage::Home), nullptr);
    ChooseInList(7);
    EXPECT_EQ(Doc().GetHoopCode(), 14);
    EXPECT_EQ(Ribbon()->GetHoopSelection(), 7);
    EXPECT_EQ(Records(), records);

    // A double click chooses once.
    ASSERT_NE(Expand(gallery, RibbonPage::Home), nullptr);
    ChooseInList(4, true);
    EXPECT_EQ(Doc().GetHoopCode(), 45);
    EXPECT_EQ(Records(), records + 1);

    // Closed beside the list, or with Escape: nothing changes.
    records = Records();
    ASSERT_NE(Expand(gallery, RibbonPage::Home), nullptr);
    ClickBesideList();
    ASSERT_NE(Expand(gallery, RibbonPage::Home), nullptr);
    guitest::Key(WXK_ESCAPE);
    EXPECT_TRUE(guitest::WaitFor([&] { return List() == nullptr; }));
    guitest::Pump(100);
    EXPECT_EQ(Doc().GetHoopCode(), 45);
    EXPECT_EQ(Ribbon()->GetHoopSelection(), 4);
    EXPECT_EQ(Records(), records);
}

// The hoop gallery shows the document's hoop marked in its view whatever changed the hoop: a
// choice in the list (beyond the first row), an undo back to the first row's hoop, a redo, a
// choice that the document refuses, and a file opened with a hoop of another row.
TEST_F(RibbonGalleryPopupTest, TheHoopGalleryAlwaysShowsTheDocumentsHoop) {
    StartWithMachine(10);
    wxRibbonGallery* gallery = Ribbon()->GetHoopGallery();
    const std::vector<wxBitmap> pictures = HoopGalleryBitmaps(m_app->m_hoopList);
    const wxSize picture = pictures.front().GetSize();
    ASSERT_EQ(Doc().GetHoopCode(), 39);  // the second hoop
    EXPECT_EQ(ShownItems(gallery, pictures), (std::vector<int>{0, 1}));
    EXPECT_EQ(MarkedCells(gallery, picture), std::vector<int>{1});

    ASSERT_NE(Expand(gallery, RibbonPage::Home), nullptr);
    ChooseInList(7);
    ASSERT_EQ(Doc().GetHoopCode(), 14);
    EXPECT_EQ(ShownItems(gallery, pictures), (std::vector<int>{6, 7}));
    EXPECT_EQ(MarkedCells(gallery, picture), std::vector<int>{1});

    // Undo and redo through the hoop change, by their keys on the edit view.
    m_app->ViewEntry(VIEW_EDIT).window->SetFocus();
    guitest::Pump(50);
    guitest::Key('Z', wxMOD_CONTROL);
    ASSERT_TRUE(guitest::WaitFor([&] { return Doc().GetHoopCode() == 39; }));
    EXPECT_EQ(ShownItems(gallery, pictures), (std::vector<int>{0, 1}));
    EXPECT_EQ(MarkedCells(gallery, picture), std::vector<int>{1});
    EXPECT_TRUE(guitest::SaveScreenshot(Ribbon(), "ribbon-hoop-gallery-after-undo"));
    guitest::Key('Y', wxMOD_CONTROL);
    ASSERT_TRUE(guitest::WaitFor([&] { return Doc().GetHoopCode() == 14; }));
    EXPECT_EQ(ShownItems(gallery, pictures), (std::vector<int>{6, 7}));
    guitest::Key('Z', wxMOD_CONTROL);
    ASSERT_TRUE(guitest::WaitFor([&] { return Doc().GetHoopCode() == 39; }));

    // A design too large for the 100 x 90 mm hoop: the choice is refused and the gallery goes
    // back to the document's hoop.
    const auto image = layoutfiles::LayoutImage(EMB_FILE_OVZ, {}, layouttest::MakeBoxDesign(1200, 1200).get());
    ASSERT_TRUE(Doc().InsertDesignImage(image.data(), image.size(), EMB_FILE_OVZ));
    ASSERT_NE(Expand(gallery, RibbonPage::Home), nullptr);
    ChooseInList(7);
    EXPECT_TRUE(guitest::WaitFor([&] { return !m_messages.shown.empty(); }));
    EXPECT_EQ(Texts(), std::vector<std::u16string>{u"The embroidery design is larger than the selected hoop size."});
    EXPECT_EQ(Doc().GetHoopCode(), 39);
    EXPECT_EQ(ShownItems(gallery, pictures), (std::vector<int>{0, 1}));
    EXPECT_EQ(MarkedCells(gallery, picture), std::vector<int>{1});
    EXPECT_TRUE(guitest::SaveScreenshot(Ribbon(), "ribbon-hoop-gallery-after-refusal"));

    // A file with the sixth hoop, opened from the File page (its layout is not saved).
    CEmbFile writer(EMB_FILE_OVZ);
    writer.m_hoopCode = 43;
    std::vector<std::uint8_t> small;
    ASSERT_TRUE(writer.WriteMemory(layouttest::MakeBoxDesign(300, 300).get(), {}, small));
    const std::filesystem::path file = m_temp.Path() / "Small.ovz";
    ASSERT_TRUE(platform::WriteFileAtomic(file, small));
    m_files.openAnswers.push_back(file);
    m_messages.answer = platform::MessageResult::No;
    ClickButton(ID_FILE_OPEN);
    ASSERT_TRUE(guitest::WaitFor([&] { return Doc().GetPathName() == file; }));
    EXPECT_EQ(Doc().GetHoopCode(), 43);
    Ribbon()->SetActivePage(Ribbon()->GetRibbonPage(RibbonPage::Home));
    EXPECT_EQ(ShownItems(gallery, pictures), (std::vector<int>{4, 5}));
    EXPECT_EQ(MarkedCells(gallery, picture), std::vector<int>{1});
    EXPECT_TRUE(guitest::SaveScreenshot(Frame(), "ribbon-hoop-gallery-after-open"));
}

// A file named on the command line is opened with its hoop, which the gallery shows marked.
TEST_F(RibbonGalleryPopupTest, TheHoopGalleryShowsTheHoopOfAFileOpenedAtTheStart) {
    CEmbFile writer(EMB_FILE_OVZ);
    writer.m_hoopCode = 43;  // the sixth hoop of machine type 10
    std::vector<std::uint8_t> image;
    ASSERT_TRUE(writer.WriteMemory(layouttest::MakeBoxDesign(300, 300).get(), {}, image));
    const std::filesystem::path file = m_temp.Path() / "Small.ovz";
    ASSERT_TRUE(platform::WriteFileAtomic(file, image));
    m_settings.WriteDword(kProductKey, u"MachineType", 10);
    StartupOptions options = Options();
    options.arguments = {platform::PathToUtf16(file)};
    ASSERT_EQ(Start(std::move(options)), StartResult::Running);
    ASSERT_EQ(Doc().GetHoopCode(), 43);
    const std::vector<wxBitmap> pictures = HoopGalleryBitmaps(m_app->m_hoopList);
    EXPECT_EQ(ShownItems(Ribbon()->GetHoopGallery(), pictures), (std::vector<int>{4, 5}));
    EXPECT_EQ(MarkedCells(Ribbon()->GetHoopGallery(), pictures.front().GetSize()), std::vector<int>{1});
}

// The later shapes (the star, the spiral) are reached through the expand list: Convert STX File
// runs for the shape chosen there.
TEST_F(RibbonGalleryPopupTest, TheShapeListReachesTheSpiral) {
    StartWithMachine(11);
    wxRibbonGallery* gallery = Ribbon()->GetShapeGallery();
    const std::vector<wxBitmap> pictures = ShapeGalleryBitmaps();

    CRibbonGalleryPopup* list = Expand(gallery, RibbonPage::Home);
    ASSERT_NE(list, nullptr);
    for (int item = 0; item < kShapeGalleryItems; ++item) {
        EXPECT_FALSE(list->ItemRect(item).IsEmpty()) << item;
    }
    ExpectShowsPicture(*list, 19, pictures[19]);
    ExpectShowsPicture(*list, 17, pictures[17]);
    EXPECT_TRUE(guitest::SaveScreenshot(Frame(), "ribbon-shape-list"));
    EXPECT_TRUE(guitest::SaveScreenshot(list, "ribbon-shape-list-alone"));
    ChooseInList(19);
    EXPECT_TRUE(guitest::WaitFor([&] { return m_files.shapes.size() == 1u; }));
    EXPECT_EQ(m_files.shapes, std::vector<int>{19});
    EXPECT_EQ(Ribbon()->GetShapeSelection(), -1);  // no file chosen: the gallery shows no item
    // The gallery shows the spiral's row in full rows: the last ten shapes.
    EXPECT_EQ(ShownItems(gallery, pictures), (std::vector<int>{10, 11, 12, 13, 14, 15, 16, 17, 18, 19}));
    EXPECT_TRUE(guitest::SaveScreenshot(Ribbon(), "ribbon-shape-gallery-after-spiral"));

    // The same shape again, then the star by a double click: once each.
    ASSERT_NE(Expand(gallery, RibbonPage::Home), nullptr);
    ChooseInList(19);
    ASSERT_NE(Expand(gallery, RibbonPage::Home), nullptr);
    ChooseInList(17, true);
    EXPECT_TRUE(guitest::WaitFor([&] { return m_files.shapes.size() == 3u; }));
    guitest::Pump(300);
    EXPECT_EQ(m_files.shapes, (std::vector<int>{19, 19, 17}));

    // Closed without a choice: no file is asked for.
    ASSERT_NE(Expand(gallery, RibbonPage::Home), nullptr);
    ClickBesideList();
    guitest::Pump(200);
    EXPECT_EQ(m_files.shapes.size(), 3u);
    EXPECT_TRUE(m_messages.shown.empty());
}

// The font list shows each font's sewn sample under the titles "Alphabet" and "Cyrillic
// alphabet"; the font chosen there is the letter window's.
TEST_F(RibbonGalleryPopupTest, TheFontListShowsTheSewnSamplesByGroup) {
    StartWithMachine(11);
    Frame()->ExecuteCommand(ID_MONOGRAM);
    ASSERT_TRUE(guitest::WaitFor([&] { return Frame()->IsPaneVisible(ID_PANE_MONOGRAM); }));
    wxRibbonGallery* gallery = Ribbon()->GetFontGallery();
    const std::vector<wxBitmap> pictures = FontGalleryBitmaps(kFontGalleryItems);

    CRibbonGalleryPopup* list = Expand(gallery, RibbonPage::Style);
    ASSERT_NE(list, nullptr);
    for (int item : {0, 10, 11, 13}) {
        ExpectShowsPicture(*list, item, pictures[static_cast<std::size_t>(item)]);
    }
    // The Cyrillic fonts start a row of their own, under their title.
    EXPECT_EQ(list->ItemRect(11).x, list->ItemRect(0).x);
    EXPECT_GT(list->ItemRect(11).y, list->ItemRect(10).GetBottom() + 10);
    EXPECT_EQ(list->ItemAt(wxPoint(list->ItemRect(11).x + 5, list->ItemRect(11).y - 8)), -1);
    EXPECT_TRUE(guitest::SaveScreenshot(Frame(), "ribbon-font-list"));
    EXPECT_TRUE(guitest::SaveScreenshot(list, "ribbon-font-list-alone"));
    ChooseInList(12);
    EXPECT_EQ(Ribbon()->GetFontSelection(), 12);
    EXPECT_TRUE(guitest::WaitFor([&] {
        return Frame()->GetMonogramPane()->GetLetterWindow()->Model().m_nFontType == LETTER_FONT_CYRILLIC_2;
    }));

    // Closed with Escape: the font stays.
    ASSERT_NE(Expand(gallery, RibbonPage::Style), nullptr);
    guitest::Key(WXK_ESCAPE);
    EXPECT_TRUE(guitest::WaitFor([&] { return List() == nullptr; }));
    guitest::Pump(100);
    EXPECT_EQ(Ribbon()->GetFontSelection(), 12);
}
