// The screens and the ribbon of the real frame as the user meets them: the design-select screen
// with the File page beside its own page, a file dropped there, the ribbon's height after that
// screen, the page shown after the print preview, the tooltips and highlights of the buttons that
// open a dialog or a menu, the labels of disabled commands in the Black look and under a
// high-contrast theme, and the looks under a high-contrast theme.
#include <algorithm>
#include <functional>
#include <map>

#include <wx/aui/aui.h>
#include <wx/dnd.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/menu.h>
#include <wx/modalhook.h>
#include <wx/panel.h>
#include <wx/ribbon/art.h>
#include <wx/ribbon/buttonbar.h>
#include <wx/ribbon/gallery.h>
#include <wx/ribbon/page.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include "Brodaline/app/ApplicationLook.h"
#include "Brodaline/app/CommandIds.h"
#include "Brodaline/app/CommandTable.h"
#include "Brodaline/app/wx/CustomRibbonBar.h"
#include "Brodaline/app/wx/WxCommandIds.h"
#include "Brodaline/views/wx/LayoutPrinting.h"
#include "embroidery/EmbCtrl.h"
#include "platform/Paths.h"
#include "platform/wx/WxText.h"
#include "tests/app/LayoutFiles.h"
#include "tests/gui/DesktopProbe.h"
#include "tests/gui/DialogDriver.h"
#include "tests/gui/ShellFixture.h"

namespace {

std::uint32_t Rgb(const wxColour& colour) {
    return static_cast<std::uint32_t>(colour.Red() << 16 | colour.Green() << 8 | colour.Blue());
}

// Whether two colours are alike (red, green and blue each within a few levels).
bool Near(const wxColour& a, const wxColour& b) {
    constexpr int kNear = 24;
    return std::abs(a.Red() - b.Red()) <= kNear && std::abs(a.Green() - b.Green()) <= kNear &&
           std::abs(a.Blue() - b.Blue()) <= kNear;
}

wxColour PixelOf(const wxImage& picture, int x, int y) {
    return wxColour(picture.GetRed(x, y), picture.GetGreen(x, y), picture.GetBlue(x, y));
}

// Whether a picture shows a colour somewhere.
bool Shows(const wxImage& picture, const wxColour& colour) {
    for (int y = 0; y < picture.GetHeight(); ++y) {
        for (int x = 0; x < picture.GetWidth(); ++x) {
            if (Near(PixelOf(picture, x, y), colour)) {
                return true;
            }
        }
    }
    return false;
}

// The colour a label is written in: of its pixels, the one farthest from its background (its
// most frequent colour).
wxColour Ink(const wxImage& label) {
    std::map<std::uint32_t, int> counts;
    for (int y = 0; y < label.GetHeight(); ++y) {
        for (int x = 0; x < label.GetWidth(); ++x) {
            ++counts[Rgb(PixelOf(label, x, y))];
        }
    }
    const std::uint32_t background =
        std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
    const auto distance = [background](std::uint32_t rgb) {
        int sum = 0;
        for (int shift : {16, 8, 0}) {
            sum += std::abs(static_cast<int>((rgb >> shift) & 0xFF) - static_cast<int>((background >> shift) & 0xFF));
        }
        return sum;
    };
    std::uint32_t ink = background;
    for (const auto& [rgb, count] : counts) {
        ink = distance(rgb) > distance(ink) ? rgb : ink;
    }
    return wxColour((ink >> 16) & 0xFF, (ink >> 8) & 0xFF, ink & 0xFF);
}

// The dialog of the modal run going on now, if any.
class ModalDialogWatch : public wxModalDialogHook {
public:
    ModalDialogWatch() { Register(); }
    ~ModalDialogWatch() override { Unregister(); }
    wxDialog* dialog = nullptr;

protected:
    int Enter(wxDialog* shown) override {
        dialog = shown;
        return wxID_NONE;
    }
    void Exit(wxDialog*) override { dialog = nullptr; }
};

class ScreensRibbonTest : public ShellTest {
protected:
    StartResult StartWithDesigns(int count, StartupOptions options) {
        const StartResult result = Start(std::move(options));
        const auto image = layoutfiles::LayoutImage(EMB_FILE_OVMPLUS, layoutfiles::Boxes(count, 200, 100));
        EXPECT_TRUE(Doc().InsertDesignImage(image.data(), image.size(), EMB_FILE_OVMPLUS));
        guitest::Pump(100);
        return result;
    }

    CCustomRibbonBar* Ribbon() { return Frame()->GetRibbonBar(); }
    bool PageShown(RibbonPage page) {
        return Ribbon()->IsPageShown(static_cast<size_t>(Ribbon()->GetPageNumber(Ribbon()->GetRibbonPage(page))));
    }
    bool PageActive(RibbonPage page) {
        return Ribbon()->GetActivePage() == Ribbon()->GetPageNumber(Ribbon()->GetRibbonPage(page));
    }
    void ShowPageOf(int id) {
        Ribbon()->SetActivePage(Ribbon()->GetRibbonPage(FindCommand(id)->page));
        guitest::Pump(100);
    }

    // Where a person clicks a command: the upper part of its button (the button's list for a
    // button that only opens one), or the first item of its gallery; its page is shown first.
    struct Target {
        wxWindow* control = nullptr;
        wxPoint at;
    };
    Target TargetOf(int id) {
        ShowPageOf(id);
        if (wxRibbonButtonBar* bar = Ribbon()->GetButtonBar(id)) {
            const wxRect rect = bar->GetItemRect(WxIdOfCommand(id));
            return {bar, wxPoint(rect.x + rect.width / 2, rect.y + rect.height / 4)};
        }
        wxRibbonGallery* gallery = Ribbon()->GetShapeGallery();
        return {gallery, wxPoint(gallery->GetClientSize().x / 10, gallery->GetClientSize().y / 4)};
    }
    void Click(int id) {
        const Target target = TargetOf(id);
        guitest::WaitApartFromLastClick(target.control, target.at);
        guitest::Click(target.control, target.at);
        guitest::Pump(50);
    }

    // The control's item drawn as hovered now: a button of a bar, an item of a gallery.
    static const void* Hovered(wxWindow* control) {
        if (auto* bar = dynamic_cast<wxRibbonButtonBar*>(control)) {
            return bar->GetHoveredItem();
        }
        auto* gallery = dynamic_cast<wxRibbonGallery*>(control);
        return gallery ? gallery->GetHoveredItem() : nullptr;
    }
    // The enabled button of the bar under the pointer, or none.
    const void* ButtonUnderPointer(wxWindow* control) {
        auto* bar = dynamic_cast<wxRibbonButtonBar*>(control);
        const wxPoint pointer = control->ScreenToClient(wxGetMousePosition());
        for (size_t n = 0; bar && n < bar->GetButtonCount(); ++n) {
            wxRibbonButtonBarButtonBase* item = bar->GetItem(n);
            const int id = bar->GetItemId(item);
            if (bar->GetItemRect(id).Contains(pointer) && Frame()->GetCommandState(CommandOfWxId(id)).enabled) {
                return item;
            }
        }
        return nullptr;
    }

    // The label of a command's button as the screen shows it: the text right of a small
    // button's picture, or under a large one's.
    wxImage ButtonLabel(int id) {
        ShowPageOf(id);
        wxRibbonButtonBar* bar = Ribbon()->GetButtonBar(id);
        const wxImage shot = guitest::GrabWindow(bar);
        const wxRect button = bar->GetItemRect(WxIdOfCommand(id));
        const bool large = button.height > 40;
        const wxRect label = large ? wxRect(button.x, button.y + 38, button.width, button.height - 40)
                                   : wxRect(button.x + 22, button.y + 2, button.width - 24, button.height - 4);
        return shot.GetSubImage(label.Intersect(wxRect(shot.GetSize())));
    }
    // The label beside a command's edit box as the screen shows it.
    wxImage FieldLabel(int id) {
        ShowPageOf(id);
        const wxString text = CommandLabel(FindCommand(id)->textId);
        wxWindow* panel = Ribbon()->GetEditBox(id)->GetParent();
        for (wxWindow* child : panel->GetChildren()) {
            if (dynamic_cast<wxStaticText*>(child) && child->GetLabel() == text) {
                return guitest::GrabWindow(panel).GetSubImage(child->GetRect());
            }
        }
        ADD_FAILURE() << "no label " << text;
        return wxImage(1, 1);
    }
    wxColour ArtColour(int which) { return Ribbon()->GetArtProvider()->GetColour(which); }

    // The labels of disabled commands (buttons, and the boxes of Resize and Rotate without a
    // selected design) are written greyed, the others as working (`expectWritten` looks at one
    // label); one design placed and selected, Resize and Rotate are written as working.
    using LabelCheck = std::function<void(const wxImage& label, bool enabled, int id)>;
    void ExpectOnlyDisabledLabelsGreyed(const std::string& shots, const LabelCheck& expectWritten) {
        for (int id : {ID_FILE_SAVE, ID_FILE_PRINT, ID_FILE_PRINT_PREVIEW, ID_EDIT_REDO_LAYOUT, ID_ARC_UPPER}) {
            ASSERT_FALSE(Frame()->GetCommandState(id).enabled) << id;
            expectWritten(ButtonLabel(id), false, id);
        }
        for (int id : {ID_FILE_OPEN, ID_FILE_PRINT_SETUP, ID_ZOOM_IN}) {
            ASSERT_TRUE(Frame()->GetCommandState(id).enabled) << id;
            expectWritten(ButtonLabel(id), true, id);
        }
        ShowPageOf(ID_FILE_SAVE);
        EXPECT_TRUE(guitest::SaveScreenshot(Ribbon(), shots + "-file-disabled"));

        // Resize and Rotate work for one selected design; Grid Size always does.
        for (int id : {ID_EDIT_RESIZE, ID_EDIT_ROTATE}) {
            ASSERT_FALSE(Ribbon()->GetEditBox(id)->IsEnabled()) << id;
            expectWritten(FieldLabel(id), false, id);
        }
        EXPECT_TRUE(guitest::SaveScreenshot(Ribbon(), shots + "-edit-disabled"));
        expectWritten(FieldLabel(ID_GRID_SIZE), true, ID_GRID_SIZE);
        EXPECT_TRUE(guitest::SaveScreenshot(Ribbon(), shots + "-view"));
        const auto image = layoutfiles::LayoutImage(EMB_FILE_OVMPLUS, layoutfiles::Boxes(1, 200, 100));
        ASSERT_TRUE(Doc().InsertDesignImage(image.data(), image.size(), EMB_FILE_OVMPLUS));
        ASSERT_TRUE(guitest::WaitFor([&] { return Ribbon()->GetEditBox(ID_EDIT_RESIZE)->IsEnabled(); }));
        for (int id : {ID_EDIT_RESIZE, ID_EDIT_ROTATE}) {
            expectWritten(FieldLabel(id), true, id);
        }
        EXPECT_TRUE(guitest::SaveScreenshot(Ribbon(), shots + "-edit-enabled"));
    }
};
} // namespace

// The design-select screen hides the normal pages only: the File page with the application
// menu's commands stays beside the Select page, and those commands work there.
TEST_F(ScreensRibbonTest, TheSelectScreenKeepsTheFilePageBesideItsOwn) {
    ASSERT_EQ(Start(), StartResult::Running);
    const std::filesystem::path recent =
        layoutfiles::WriteLayout(m_temp.Path() / "Recent.ovm+", EMB_FILE_OVMPLUS, layoutfiles::Boxes(1, 150, 100));
    Frame()->AddToRecentFileList(recent);
    Click(ID_DESIGN_SELECT);
    ASSERT_TRUE(guitest::WaitFor([&] { return m_app->m_nScreenMode == ScreenModeSelect; }));
    EXPECT_TRUE(PageShown(RibbonPage::File));
    EXPECT_TRUE(PageShown(RibbonPage::Select));
    EXPECT_TRUE(PageActive(RibbonPage::Select));
    for (RibbonPage page : {RibbonPage::Home, RibbonPage::Edit, RibbonPage::View, RibbonPage::Style}) {
        EXPECT_FALSE(PageShown(page)) << static_cast<int>(page);
    }
    for (int id : {ID_FILE_PRINT_SETUP, ID_STITCH_CHART, ID_TEMPLATE_CHART, ID_MODEL_SELECT, ID_LANGUAGE_SELECT,
                   ID_VIEW_APPLOOK_OFF_2007_BLUE, ID_VIEW_APPLOOK_OFF_2007_BLACK, ID_VIEW_APPLOOK_OFF_2007_SILVER,
                   ID_VIEW_APPLOOK_WINDOWS_7, ID_APP_ABOUT, ID_HELP_FINDER, ID_APP_EXIT, ID_FILE_MRU_FIRST}) {
        EXPECT_TRUE(Frame()->GetCommandState(id).enabled) << id;
    }
    for (int id : {ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, ID_FILE_SAVE_AS, ID_FILE_PRINT, ID_FILE_PRINT_DIRECT,
                   ID_FILE_PRINT_PREVIEW}) {
        EXPECT_FALSE(Frame()->GetCommandState(id).enabled) << id;
    }
    EXPECT_TRUE(guitest::SaveScreenshot(Frame(), "screens-select-page"));

    // Print Setup opens its dialog there; the screen stays.
    WhenADialogOpens cancel([](wxDialog& dialog) {
        EXPECT_TRUE(guitest::SaveScreenshot(&dialog, "screens-select-print-setup"));
        ClickCentre(dialog.FindWindow(wxID_CANCEL));
    });
    Click(ID_FILE_PRINT_SETUP);
    ASSERT_TRUE(guitest::WaitFor([&] { return cancel.Done(); }));
    EXPECT_EQ(m_app->m_nScreenMode, ScreenModeSelect);
    EXPECT_TRUE(guitest::SaveScreenshot(Frame(), "screens-select-file-page"));

    // The recent files are listed there, greyed: the select screen opens none of them.
    wxRibbonButtonBar* bar = Ribbon()->GetButtonBar(ID_FILE_MRU_FIRST);
    std::vector<bool> enabled;
    auto record = [&](wxMenuEvent& event) {
        for (const wxMenuItem* item : event.GetMenu() ? event.GetMenu()->GetMenuItems() : wxMenuItemList()) {
            enabled.push_back(item->IsEnabled());
        }
        event.Skip();
    };
    bar->Bind(wxEVT_MENU_OPEN, record);
    wxTimer close;
    close.Bind(wxEVT_TIMER, [](wxTimerEvent&) { wxUIActionSimulator().Char(WXK_ESCAPE); });
    close.StartOnce(700);
    const wxRect list = bar->GetItemRect(WxIdOfCommand(ID_FILE_MRU_FIRST));
    guitest::Click(bar, list.GetBottomRight() - wxPoint(4, 4));
    ASSERT_TRUE(guitest::WaitFor([&] { return !enabled.empty(); }));
    guitest::Pump(800);
    bar->Unbind(wxEVT_MENU_OPEN, record);
    EXPECT_EQ(enabled, std::vector<bool>{false});
    EXPECT_EQ(m_app->m_nScreenMode, ScreenModeSelect);

    // Exit from there only returns to the edit screen, with its pages.
    Click(ID_APP_EXIT);
    ASSERT_TRUE(guitest::WaitFor([&] { return m_app->m_nScreenMode == ScreenModeEdit; }));
    ASSERT_NE(Frame(), nullptr);
    EXPECT_TRUE(PageShown(RibbonPage::Home));
    EXPECT_TRUE(PageShown(RibbonPage::File));
    EXPECT_FALSE(PageShown(RibbonPage::Select));
}

// A close that cannot be refused (the desktop session ends) closes the program also on the
// design-select screen, where a close the user asks for only returns to the edit screen.
TEST_F(ScreensRibbonTest, AForcedCloseOnTheSelectScreenEndsTheProgram) {
    ASSERT_EQ(Start(), StartResult::Running);
    Click(ID_DESIGN_SELECT);
    ASSERT_TRUE(guitest::WaitFor([&] { return m_app->m_nScreenMode == ScreenModeSelect; }));
    Frame()->Close(true);
    EXPECT_TRUE(guitest::WaitFor([&] { return Frame() == nullptr; }));
}

// A layout file dragged from another window and dropped on the design-select screen opens; the
// document shows it on the edit screen.
TEST_F(ScreensRibbonTest, AFileDroppedOnTheSelectScreenOpensOnTheEditScreen) {
    ASSERT_EQ(Start(), StartResult::Running);
    const std::filesystem::path dropped =
        layoutfiles::WriteLayout(m_temp.Path() / "Dropped.ovm+", EMB_FILE_OVMPLUS, layoutfiles::Boxes(2, 150, 100));
    Click(ID_DESIGN_SELECT);
    ASSERT_TRUE(guitest::WaitFor([&] { return m_app->m_nScreenMode == ScreenModeSelect; }));

    // A window of another kind beside the frame offers the file for dragging.
    auto* source = new wxFrame(nullptr, wxID_ANY, "Files", wxPoint(0, 0), wxSize(150, 150));
    auto* panel = new wxPanel(source);
    Frame()->Move(200, 0);
    guitest::ShowAndWait(source);
    guitest::Pump(200);
    const wxPoint from = panel->GetScreenPosition() + wxPoint(50, 50);
    const wxPoint to = m_app->ViewEntry(VIEW_SELECT).window->GetScreenRect().GetPosition() + wxPoint(300, 300);
    wxTimer steps;
    int step = 0;
    steps.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        wxUIActionSimulator sim;
        if (++step <= 10) {
            sim.MouseMove(from + (to - from) * step / 10);
        } else {
            sim.MouseUp();
            steps.Stop();
        }
    });
    wxDragResult result = wxDragNone;
    panel->Bind(wxEVT_MOTION, [&](wxMouseEvent& event) {
        if (!event.LeftIsDown() || step > 0 || steps.IsRunning()) {
            return;
        }
        wxFileDataObject data;
        data.AddFile(platform::ToWx(platform::PathToUtf16(dropped)));
        wxDropSource drag(data, panel);
        steps.Start(60);
        result = drag.DoDragDrop(wxDrag_CopyOnly);
    });
    wxUIActionSimulator sim;
    sim.MouseMove(from);
    guitest::Pump(100);
    sim.MouseDown();
    guitest::Pump(50);
    sim.MouseMove(from + wxPoint(10, 10));
    guitest::Pump(50);
    sim.MouseMove(from + wxPoint(20, 20));
    ASSERT_TRUE(guitest::WaitFor([&] { return step > 10; }));
    EXPECT_TRUE(guitest::WaitFor([&] { return m_app->m_nScreenMode == ScreenModeEdit; }));
    source->Destroy();
    EXPECT_EQ(result, wxDragCopy);
    EXPECT_EQ(Doc().m_layout.m_nodes.size(), 2u);
    EXPECT_EQ(Frame()->GetTitle(), "Dropped.ovm+ - Brodaline");
    EXPECT_TRUE(PageShown(RibbonPage::Home));
    EXPECT_FALSE(PageShown(RibbonPage::Select));
    EXPECT_FALSE(Frame()->IsPaneVisible(ID_PANE_FOLDERS));
}

// Back from the design-select screen the ribbon is as high as before, so the Convert STX File
// gallery shows both its rows whole; it keeps that height on the select screen too.
TEST_F(ScreensRibbonTest, TheRibbonKeepsItsHeightAcrossTheSelectScreen) {
    ASSERT_EQ(Start(), StartResult::Running);
    guitest::Pump(100);
    const int height = Ribbon()->GetSize().y;
    const wxSize gallery = Ribbon()->GetShapeGallery()->GetSize();
    Click(ID_DESIGN_SELECT);
    ASSERT_TRUE(guitest::WaitFor([&] { return m_app->m_nScreenMode == ScreenModeSelect; }));
    guitest::Pump(100);
    EXPECT_EQ(Ribbon()->GetSize().y, height);
    Click(ID_SELECT_EXIT);
    ASSERT_TRUE(guitest::WaitFor([&] { return m_app->m_nScreenMode == ScreenModeEdit; }));
    guitest::Pump(200);
    EXPECT_EQ(Ribbon()->GetSize().y, height);
    EXPECT_EQ(Ribbon()->GetShapeGallery()->GetSize(), gallery);
    EXPECT_TRUE(guitest::SaveScreenshot(Frame(), "screens-ribbon-after-select-screen"));

    // The Style page shown with the Monogram pane leaves it as it is too.
    Click(ID_MONOGRAM);
    ASSERT_TRUE(guitest::WaitFor([&] { return Frame()->IsPaneVisible(ID_PANE_MONOGRAM); }));
    guitest::Pump(100);
    EXPECT_EQ(Ribbon()->GetSize().y, height);
    EXPECT_EQ(Ribbon()->GetShapeGallery()->GetSize(), gallery);
}

// Closing the print preview gives the Monogram pane back but leaves the ribbon on the page it
// showed before (the File page of Print Preview), not on the pane's Style page.
// The wheel over the ribbon turns its pages, one a notch (towards the user to the next page shown).
// On the edit screen it does so only while the edit view, the Design List or the letter window has
// the keyboard; with the keyboard in a number box of the ribbon it does nothing.
TEST_F(ScreensRibbonTest, TheWheelOverTheRibbonTurnsItsPagesAsTheKeyboardAllows) {
    ASSERT_EQ(StartWithDesigns(2, Options()), StartResult::Running);
    Ribbon()->SetActivePage(Ribbon()->GetRibbonPage(RibbonPage::Home));
    wxWindow* view = m_app->ViewEntry(VIEW_EDIT).window;
    guitest::Click(view, wxPoint(5, 5));
    ASSERT_TRUE(guitest::WaitFor([&] { return wxWindow::FindFocus() == view; }));
    wxWindow* home = Ribbon()->GetRibbonPage(RibbonPage::Home);
    ASSERT_TRUE(guitest::Wheel(home, wxPoint(home->GetClientSize().x - 20, home->GetClientSize().y / 2), -1));
    EXPECT_TRUE(guitest::WaitFor([&] { return PageActive(RibbonPage::Edit); })) << "Select is hidden";
    EXPECT_TRUE(guitest::SaveScreenshot(Frame(), "shell-ribbon-wheel-turned"));
    ASSERT_TRUE(guitest::Wheel(Ribbon(), wxPoint(Ribbon()->GetClientSize().x - 20, 10), 1));
    EXPECT_TRUE(guitest::WaitFor([&] { return PageActive(RibbonPage::Home); }));

    ShowPageOf(ID_GRID_SIZE);
    wxWindow* box = Ribbon()->GetEditBox(ID_GRID_SIZE);
    guitest::Click(box, wxPoint(5, 5));
    box->SetFocus();  // as the click gives it where a window manager hands the frame the keyboard
    ASSERT_TRUE(guitest::WaitFor([&] { return wxWindow::FindFocus() == box; }));
    ASSERT_TRUE(guitest::Wheel(box, wxPoint(5, 5), -1));
    guitest::Pump(100);
    EXPECT_TRUE(PageActive(RibbonPage::View));
    EXPECT_EQ(Ribbon()->GetEditBox(ID_GRID_SIZE)->GetValue(), "10");

    // The design-select screen: its own page and the File page, whatever has the keyboard.
    ASSERT_TRUE(Frame()->ExecuteCommand(ID_DESIGN_SELECT));
    guitest::Pump(100);
    ASSERT_TRUE(PageActive(RibbonPage::Select));
    ASSERT_TRUE(guitest::Wheel(Ribbon(), wxPoint(Ribbon()->GetClientSize().x - 20, 10), 2));
    EXPECT_TRUE(guitest::WaitFor([&] { return PageActive(RibbonPage::File); }));
}

TEST_F(ScreensRibbonTest, ClosingThePrintPreviewShowsThePageShownBefore) {
    ASSERT_EQ(StartWithDesigns(1, Options()), StartResult::Running);
    Click(ID_MONOGRAM);
    ASSERT_TRUE(guitest::WaitFor([&] { return Frame()->IsPaneVisible(ID_PANE_MONOGRAM); }));
    EXPECT_TRUE(PageActive(RibbonPage::Style));
    Click(ID_FILE_PRINT_PREVIEW);
    ASSERT_TRUE(guitest::WaitFor([&] { return ShownPreview() != nullptr; }));
    guitest::Pump(300);
    EXPECT_FALSE(PageShown(RibbonPage::Style));
    ClickCentre(ShownPreview()->FindWindow(wxID_PREVIEW_CLOSE));
    ASSERT_TRUE(guitest::WaitFor([&] { return !Frame()->m_bPrintPreview && Frame()->IsEnabled(); }));
    guitest::Pump(100);
    EXPECT_TRUE(Frame()->IsPaneVisible(ID_PANE_MONOGRAM));
    EXPECT_TRUE(PageShown(RibbonPage::Style));
    EXPECT_TRUE(PageActive(RibbonPage::File));
    EXPECT_TRUE(guitest::SaveScreenshot(Frame(), "screens-after-print-preview"));
}

// The pointer resting on a print button shows the command's tooltip with its description below;
// a command without a prompt shows its label.
TEST_F(ScreensRibbonTest, ThePrintButtonsShowTheirPrompts) {
    ASSERT_EQ(StartWithDesigns(1, Options()), StartResult::Running);
    const struct {
        int id;
        const char* tip;
    } cases[] = {
        {ID_FILE_PRINT, "Print\nPrint the displayed embroidery data."},
        {ID_FILE_PRINT_DIRECT, "Quick Print\nPrint the displayed data with the current print settings."},
        {ID_FILE_PRINT_PREVIEW, "Print Preview\nDisplay full pages."},
        {ID_FILE_PRINT_SETUP, "Print Setup..."},
    };
    for (const auto& c : cases) {
        const Target target = TargetOf(c.id);
        guitest::MoveMouse(target.control, target.at);
        guitest::MoveMouse(target.control, target.at + wxPoint(1, 1));
        EXPECT_TRUE(guitest::WaitFor([&] { return ShownTooltips(Frame()->GetHandle()) == 1; })) << c.id;
        EXPECT_EQ(target.control->GetToolTipText(), wxString::FromUTF8(c.tip)) << c.id;
        if (c.id == ID_FILE_PRINT) {
            const wxRect shown(Frame()->GetScreenPosition(), wxSize(600, 260));
            EXPECT_TRUE(guitest::SaveScreenArea(shown, "ribbon-print-prompt"));
        }
        wxUIActionSimulator().MouseMove(Frame()->GetScreenPosition() + wxPoint(300, 400));
        guitest::Pump(300);
    }
}

// A button or gallery item that opens a dialog (also through an item of its menu): while that
// is up no tooltip of the ribbon stays over it, also when the pointer passes over the button
// again; Print Preview opens the preview under the ribbon, whose button shows its tip again when
// passed over. Once the dialog or preview is gone and the pointer is elsewhere, the button is no
// longer drawn highlighted.
TEST_F(ScreensRibbonTest, AButtonThatOpenedADialogKeepsNeitherTooltipNorHighlight) {
    StartupOptions options = Options();
    options.programFolder = BRODALINE_HELP_DIR;  // the program's folder in the build, with its libraries
    ASSERT_EQ(StartWithDesigns(1, options), StartResult::Running);
    m_messages.answer = platform::MessageResult::No;  // Open asks to save the layout first
    Frame()->ShowPane(ID_PANE_MONOGRAM, true);        // the Style page with Keyboard
    guitest::Pump(100);
    enum class Opens { Dialog, Menu, Preview };
    struct Case {
        int id;
        Opens opens;
    };
    const Case cases[] = {{ID_FILE_PRINT_SETUP, Opens::Dialog}, {ID_EDIT_COLORS, Opens::Dialog},
                          {ID_CONVERT_STX, Opens::Dialog},      {ID_TWO_LETTERS, Opens::Dialog},
                          {ID_FILE_OPEN, Opens::Dialog},        {ID_KEYBOARD, Opens::Menu},
                          {ID_FILE_PRINT_PREVIEW, Opens::Preview}};
    for (const Case& c : cases) {
        const Target target = TargetOf(c.id);
        // The pointer rests on the button until its tooltip shows.
        guitest::WaitApartFromLastClick(target.control, target.at);
        guitest::MoveMouse(target.control, target.at);
        guitest::MoveMouse(target.control, target.at + wxPoint(1, 1));
        guitest::Pump(1200);
        EXPECT_EQ(ShownTooltips(Frame()->GetHandle()), 1) << c.id;
        int tooltipsWhileOpen = -1;
        // Over the button again while the dialog is up, then on into the dialog, which the
        // keyboard closes.
        const auto passOverAndLeave = [&](wxWindow* opened) {
            guitest::MoveMouse(target.control, target.at + wxPoint(3, 2));
            guitest::MoveMouse(target.control, target.at + wxPoint(4, 3));
            guitest::Pump(1200);
            tooltipsWhileOpen = ShownTooltips(Frame()->GetHandle());
            guitest::SaveScreenshot(Frame(), "screens-opened-" + std::to_string(c.id));
            wxUIActionSimulator().MouseMove(opened->GetScreenRect().GetPosition() +
                                            wxPoint(opened->GetSize().x / 2, opened->GetSize().y / 2));
            guitest::Pump(300);
        };
        if (c.opens != Opens::Preview) {
            // The dialog is found as it starts its modal run (the system's file dialog is no
            // window of the program's list); a menu's first item opens one (Keyboard: Alphabet).
            ModalDialogWatch watch;
            wxTimer timer;
            bool done = false;
            timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
                if (watch.dialog && watch.dialog->IsShownOnScreen()) {
                    timer.Stop();
                    guitest::Pump(200);
                    passOverAndLeave(watch.dialog);
                    wxUIActionSimulator().Char(WXK_ESCAPE);
                    done = true;
                }
            });
            timer.Start(50);
            if (c.opens == Opens::Menu) {
                // The menu opens under the button; its first item is clicked.
                const wxRect rect = dynamic_cast<wxRibbonButtonBar*>(target.control)->GetItemRect(WxIdOfCommand(c.id));
                wxTimer choose;
                choose.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
                    wxUIActionSimulator sim;
                    sim.MouseMove(target.control->ClientToScreen(rect.GetBottomLeft() + wxPoint(30, 14)));
                    guitest::Pump(200);
                    sim.MouseClick();
                });
                choose.StartOnce(700);
                guitest::Click(target.control, rect.GetBottomRight() - wxPoint(4, 4));
            } else {
                guitest::Click(target.control, target.at);
            }
            EXPECT_TRUE(guitest::WaitFor([&] { return done && !watch.dialog; })) << c.id;
        } else {
            guitest::Click(target.control, target.at);
            ASSERT_TRUE(guitest::WaitFor([&] { return ShownPreview() != nullptr; }));
            guitest::Pump(300);
            passOverAndLeave(ShownPreview());
            ShownPreview()->Close();
            ASSERT_TRUE(guitest::WaitFor([&] { return !Frame()->m_bPrintPreview && Frame()->IsEnabled(); }));
        }
        guitest::Pump(300);
        // The print preview stands in the frame under the ribbon, whose buttons go on working
        // and showing their tips; a dialog stands over them.
        EXPECT_EQ(tooltipsWhileOpen, c.opens == Opens::Preview ? 1 : 0) << c.id;
        EXPECT_EQ(Hovered(target.control), ButtonUnderPointer(target.control)) << c.id;
    }
    EXPECT_TRUE(guitest::SaveScreenshot(Frame(), "screens-after-dialogs"));
}

// In the Black look a disabled button's label is greyed with its picture, and the labels of the
// Resize, Rotate and Grid Size boxes are written as a working button's while their boxes work,
// greyed while they do not.
TEST_F(ScreensRibbonTest, TheBlackLookGreysTheLabelsOfDisabledCommandsOnly) {
    ASSERT_EQ(Start(), StartResult::Running);
    ASSERT_EQ(m_app->m_nAppLook, ID_VIEW_APPLOOK_OFF_2007_BLACK);
    guitest::Pump(200);
    const wxColour text = ArtColour(wxRIBBON_ART_BUTTON_BAR_LABEL_COLOUR);
    const wxColour greyed = ArtColour(wxRIBBON_ART_BUTTON_BAR_LABEL_DISABLED_COLOUR);
    ExpectOnlyDisabledLabelsGreyed("screens-black", [&](const wxImage& label, bool enabled, int id) {
        EXPECT_EQ(Shows(label, text), enabled) << id;
        EXPECT_EQ(Shows(label, greyed), !enabled) << id;
    });
}

// Under a high-contrast theme, where the toolkit draws the ribbon, the labels are greyed as in
// the looks: a disabled button's label with its picture, the boxes' labels with their boxes.
TEST_F(ScreensRibbonTest, AHighContrastThemeGreysTheLabelsOfDisabledCommandsOnly) {
    ASSERT_EQ(Start(), StartResult::Running);
    const std::string theme = ToolkitTheme();
    SetToolkitTheme("HighContrast");
    guitest::Pump(300);
    // The text's edges blend into the background through the greyed colour, so a label is
    // told by its ink: the colour farthest from its background.
    const wxColour text = ArtColour(wxRIBBON_ART_BUTTON_BAR_LABEL_COLOUR);
    const wxColour greyed = ArtColour(wxRIBBON_ART_BUTTON_BAR_LABEL_DISABLED_COLOUR);
    EXPECT_NE(Rgb(greyed), Rgb(text));
    ExpectOnlyDisabledLabelsGreyed("screens-high-contrast", [&](const wxImage& label, bool enabled, int id) {
        const wxColour ink = Ink(label);
        EXPECT_TRUE(Near(ink, enabled ? text : greyed)) << id << " " << ink.GetAsString(wxC2S_HTML_SYNTAX);
        EXPECT_EQ(Shows(label, text), enabled) << id;
    });
    SetToolkitTheme(theme);
    guitest::Pump(300);
}

// Under a high-contrast theme the looks leave the ribbon, the panes and the status bar to the
// toolkit's own drawing in the theme's colours; the chosen look stays marked and comes back with
// an ordinary theme.
TEST_F(ScreensRibbonTest, AHighContrastThemeLeavesTheDrawingToTheToolkit) {
    ASSERT_EQ(Start(), StartResult::Running);
    const std::string theme = ToolkitTheme();
    const LookScheme blue = SchemeForLook(ID_VIEW_APPLOOK_OFF_2007_BLUE, ID_VIEW_APPLOOK_OFF_2007_BLACK);
    const PaneLook bluePanes = PaneLookFor(ID_VIEW_APPLOOK_OFF_2007_BLUE, ID_VIEW_APPLOOK_OFF_2007_BLACK);
    const auto ribbonPrimary = [&] {
        wxColour primary;
        Ribbon()->GetArtProvider()->GetColourScheme(&primary, nullptr, nullptr);
        return Rgb(primary);
    };
    const auto paneBackground = [&] {
        return Rgb(Frame()->GetPaneManager().GetArtProvider()->GetColour(wxAUI_DOCKART_BACKGROUND_COLOUR));
    };
    Click(ID_VIEW_APPLOOK_OFF_2007_BLUE);
    ASSERT_EQ(ribbonPrimary(), blue.primary);

    SetToolkitTheme("HighContrast");
    guitest::Pump(300);
    EXPECT_NE(ribbonPrimary(), blue.primary);
    EXPECT_NE(paneBackground(), bluePanes.background);
    EXPECT_NE(Rgb(Frame()->GetStatusPanes()->GetBackgroundColour()), bluePanes.statusBar);
    EXPECT_TRUE(guitest::SaveScreenshot(Frame(), "screens-look-high-contrast"));
    // A look chosen meanwhile is marked and kept, drawn the toolkit's way all the same.
    Click(ID_VIEW_APPLOOK_OFF_2007_SILVER);
    EXPECT_EQ(m_app->m_nAppLook, ID_VIEW_APPLOOK_OFF_2007_SILVER);
    EXPECT_TRUE(Frame()->GetCommandState(ID_VIEW_APPLOOK_OFF_2007_SILVER).checked);
    EXPECT_NE(ribbonPrimary(), SchemeForLook(ID_VIEW_APPLOOK_OFF_2007_SILVER, 216).primary);

    SetToolkitTheme(theme);
    guitest::Pump(300);
    EXPECT_EQ(ribbonPrimary(), SchemeForLook(ID_VIEW_APPLOOK_OFF_2007_SILVER, 216).primary);
    EXPECT_EQ(paneBackground(), PaneLookFor(ID_VIEW_APPLOOK_OFF_2007_SILVER, 216).background);
}
