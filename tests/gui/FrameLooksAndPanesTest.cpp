// The frame's status-bar panes chosen by a right click, and the looks carried into the docking
// panes and the status bar, on the real program.
#include <wx/aui/aui.h>
#include <wx/gdicmn.h>
#include <wx/image.h>
#include <wx/statusbr.h>

#include "Brodaline/app/ApplicationLook.h"
#include "Brodaline/app/CommandIds.h"
#include "Brodaline/app/StatusBarPanes.h"
#include "Brodaline/views/wx/DesignListCtrl.h"
#include "Brodaline/views/wx/DesignListPane.h"
#include "platform/wx/WxText.h"
#include "tests/app/LayoutFiles.h"
#include "tests/gui/PopupChoice.h"
#include "tests/gui/ShellFixture.h"

namespace {

std::vector<int> FieldWidths(wxStatusBar* bar) {
    std::vector<int> widths;
    for (int i = 0; i < bar->GetFieldsCount(); ++i) {
        widths.push_back(bar->GetStatusWidth(i));
    }
    return widths;
}

CDesignListPane* DesignListPane(CMainFrame& frame) {
    for (wxWindow* child : frame.GetPaneWindow(ID_PANE_DESIGN_LIST)->GetChildren()) {
        if (auto* pane = dynamic_cast<CDesignListPane*>(child)) {
            return pane;
        }
    }
    return nullptr;
}

// Drags the sash on the left of the Design List's dock by dx pixels, as a person widens or
// narrows the pane: the sash lies left of the pane's gripper and border.
void DragDesignListSash(CMainFrame& frame, int dx) {
    wxWindow* pane = frame.GetPaneWindow(ID_PANE_DESIGN_LIST);
    wxAuiDockArt* art = frame.GetPaneManager().GetArtProvider();
    const int sashMiddle = art->GetMetric(wxAUI_DOCKART_GRIPPER_SIZE) + art->GetMetric(wxAUI_DOCKART_PANE_BORDER_SIZE) +
                           art->GetMetric(wxAUI_DOCKART_SASH_SIZE) / 2;
    wxWindow* site = pane->GetParent();
    const wxPoint from = site->ScreenToClient(pane->GetScreenPosition()) + wxPoint(-sashMiddle, pane->GetSize().y / 2);
    guitest::Drag(site, from, from + wxPoint(dx, 0));
    guitest::Pump(100);
}

} // namespace

// The Design List is as wide as the user made it: hidden and shown again it comes back at that
// width, and it never becomes narrower than its rows, whose texts are then never cut.
TEST_F(ShellTest, TheDesignListKeepsTheWidthGivenItAndNeverCutsItsRows) {
    ASSERT_EQ(Start(), StartResult::Running);
    const auto image = layoutfiles::LayoutImage(EMB_FILE_OVMPLUS, layoutfiles::Boxes(3, 200, 100));
    ASSERT_TRUE(Doc().InsertDesignImage(image.data(), image.size(), EMB_FILE_OVMPLUS));
    guitest::Pump(100);
    CDesignListPane* pane = DesignListPane(*Frame());
    ASSERT_NE(pane, nullptr);
    ASSERT_EQ(pane->GetList()->GetItemCount(), 3);
    wxWindow* paneWindow = Frame()->GetPaneWindow(ID_PANE_DESIGN_LIST);
    const int before = paneWindow->GetSize().x;

    DragDesignListSash(*Frame(), -60);
    ASSERT_EQ(paneWindow->GetSize().x, before + 60);
    ASSERT_TRUE(Frame()->ExecuteCommand(ID_VIEW_DESIGN_LIST));
    ASSERT_FALSE(Frame()->IsPaneVisible(ID_PANE_DESIGN_LIST));
    ASSERT_TRUE(Frame()->ExecuteCommand(ID_VIEW_DESIGN_LIST));
    guitest::Pump(100);
    EXPECT_EQ(paneWindow->GetSize().x, before + 60);

    // Narrowed by far more than it is wide: the pane stops where its rows end.
    DragDesignListSash(*Frame(), 400);
    EXPECT_EQ(pane->GetSize().x, pane->RowsPaneWidth());
    EXPECT_GE(pane->GetList()->GetClientSize().x, pane->GetList()->RowsWidth());
    EXPECT_TRUE(guitest::SaveScreenshot(Frame(), "shell-design-list-narrowest"));
}

TEST_F(ShellTest, ARightClickOnTheStatusBarHidesAndShowsPanesKeptAcrossStarts) {
    ASSERT_EQ(Start(), StartResult::Running);
    wxStatusBar* bar = Frame()->GetStatusPanes();
    ASSERT_EQ(bar->GetFieldsCount(), 5);
    EXPECT_EQ(FieldWidths(bar), (std::vector<int>{-4, -4, -2, -2, -5}));
    // The frame's bottom at the screen's, so that the list opens over the frame.
    Frame()->Move(0, wxGetDisplaySize().y - Frame()->GetSize().y);
    guitest::Pump(100);
    {
        PopupChoice choose(Frame(), 2, "shell-status-pane-list");  // the second item: "Dimensions"
        RightClick(bar, wxPoint(bar->GetClientSize().x / 2, bar->GetClientSize().y / 2));
        ASSERT_TRUE(guitest::WaitFor([&] { return bar->GetStatusWidth(1) == 0; }));
    }
    EXPECT_EQ(FieldWidths(bar), (std::vector<int>{-4, 0, -2, -2, -5}));
    EXPECT_EQ(m_settings.ReadDword(kWorkspaceKey, kHiddenStatusPanesValue, 0), 2u);
    EXPECT_EQ(platform::FromWx(bar->GetStatusText(2)), u"0 st");
    EXPECT_TRUE(guitest::SaveScreenshot(Frame(), "shell-status-pane-hidden"));

    // The design-select screen rebuilds the bar with the same choice.
    ASSERT_TRUE(Frame()->ExecuteCommand(ID_DESIGN_SELECT));
    EXPECT_EQ(FieldWidths(bar), (std::vector<int>{-4, 0, -2, -2, -5}));
    ASSERT_TRUE(Frame()->ExecuteCommand(ID_SELECT_EXIT));

    Stop();
    ASSERT_EQ(Start(), StartResult::Running);
    bar = Frame()->GetStatusPanes();
    EXPECT_EQ(FieldWidths(bar), (std::vector<int>{-4, 0, -2, -2, -5}));
    {
        PopupChoice choose(Frame(), 2);  // the same item shows the pane again
        RightClick(bar, wxPoint(bar->GetClientSize().x / 4, bar->GetClientSize().y / 2));
        ASSERT_TRUE(guitest::WaitFor([&] { return bar->GetStatusWidth(1) != 0; }));
    }
    EXPECT_EQ(FieldWidths(bar), (std::vector<int>{-4, -4, -2, -2, -5}));
    EXPECT_EQ(platform::FromWx(bar->GetStatusText(1)), u"W : 0 x H : 0 mm");
    EXPECT_EQ(m_settings.ReadDword(kWorkspaceKey, kHiddenStatusPanesValue, 9), 0u);
}

TEST_F(ShellTest, EachLookColoursTheDockingPanesTheirCaptionsAndTheStatusBar) {
    ASSERT_EQ(Start(), StartResult::Running);
    Frame()->ShowMonogramPane();
    struct Case {
        int command;
        const char* screenshot;
    };
    const Case cases[] = {{ID_VIEW_APPLOOK_OFF_2007_BLUE, "shell-look-215-panes"},
                          {ID_VIEW_APPLOOK_OFF_2007_SILVER, "shell-look-217-panes"},
                          {ID_VIEW_APPLOOK_WINDOWS_7, "shell-look-219-panes"},
                          {ID_VIEW_APPLOOK_OFF_2007_BLACK, "shell-look-216-panes"}};
    for (const Case& c : cases) {
        ASSERT_TRUE(Frame()->ExecuteCommand(c.command)) << c.command;
        guitest::Pump(100);
        const PaneLook look = PaneLookFor(c.command, 216);
        wxAuiDockArt* art = Frame()->GetPaneManager().GetArtProvider();
        const auto rgb = [](const wxColour& colour) {
            return static_cast<std::uint32_t>(colour.Red() << 16 | colour.Green() << 8 | colour.Blue());
        };
        EXPECT_EQ(rgb(art->GetColour(wxAUI_DOCKART_BACKGROUND_COLOUR)), look.background) << c.command;
        EXPECT_EQ(rgb(art->GetColour(wxAUI_DOCKART_INACTIVE_CAPTION_COLOUR)), look.inactiveCaption) << c.command;
        EXPECT_EQ(rgb(art->GetColour(wxAUI_DOCKART_INACTIVE_CAPTION_TEXT_COLOUR)), look.inactiveCaptionText);
        EXPECT_EQ(art->GetFont(wxAUI_DOCKART_CAPTION_FONT).GetWeight() == wxFONTWEIGHT_BOLD, look.boldCaption);
        EXPECT_EQ(rgb(Frame()->GetStatusPanes()->GetBackgroundColour()), look.statusBar) << c.command;
        EXPECT_EQ(rgb(Frame()->GetStatusPanes()->GetForegroundColour()), look.statusText) << c.command;
        // What the screen shows of the status bar beside the hoop text: the look's colour.
        wxStatusBar* bar = Frame()->GetStatusPanes();
        const wxImage shot = guitest::GrabWindow(Frame());
        const wxPoint at = bar->GetScreenPosition() - Frame()->GetScreenPosition() +
                           wxPoint(bar->GetSize().x * 22 / 100, bar->GetSize().y / 2);
        EXPECT_EQ(static_cast<std::uint32_t>(shot.GetRed(at.x, at.y) << 16 | shot.GetGreen(at.x, at.y) << 8 |
                                              shot.GetBlue(at.x, at.y)),
                  look.statusBar)
            << c.command;
        EXPECT_TRUE(guitest::SaveScreenshot(Frame(), c.screenshot));
    }
}

// The Folders pane is resized and closed, never torn off or moved: its caption dragged into the
// middle of the window leaves it docked at the left, as does a layout of an earlier run that kept
// it floating.
TEST_F(ShellTest, TheFoldersPaneStaysDockedAtTheLeftWhenItsCaptionIsDragged) {
    ASSERT_EQ(Start(), StartResult::Running);
    ASSERT_TRUE(Frame()->ExecuteCommand(ID_DESIGN_SELECT));
    guitest::Pump(100);
    wxWindow* pane = Frame()->GetPaneWindow(ID_PANE_FOLDERS);
    ASSERT_TRUE(Frame()->IsPaneVisible(ID_PANE_FOLDERS));
    const wxRect before = pane->GetScreenRect();
    wxAuiManager& manager = Frame()->GetPaneManager();
    const int caption = manager.GetArtProvider()->GetMetric(wxAUI_DOCKART_CAPTION_SIZE);
    wxWindow* site = pane->GetParent();
    const wxPoint grip = site->ScreenToClient(pane->GetScreenPosition()) + wxPoint(pane->GetSize().x / 3, -caption / 2);
    guitest::Drag(site, grip, grip + wxPoint(450, 250));
    guitest::Pump(200);
    EXPECT_TRUE(guitest::SaveScreenshot(Frame(), "shell-folders-pane-dragged"));
    EXPECT_TRUE(manager.GetPane(pane).IsDocked());
    EXPECT_EQ(manager.GetPane(pane).dock_direction, wxAUI_DOCK_LEFT);
    EXPECT_EQ(wxGetTopLevelParent(pane), Frame());
    EXPECT_EQ(pane->GetScreenRect(), before);

    // A layout stored with the pane floating.
    manager.GetPane(pane).Float().FloatingPosition(400, 300);
    manager.Update();
    ASSERT_TRUE(Frame()->ExecuteCommand(ID_SELECT_EXIT));
    Stop();
    ASSERT_EQ(Start(), StartResult::Running);
    ASSERT_TRUE(Frame()->ExecuteCommand(ID_DESIGN_SELECT));
    guitest::Pump(100);
    pane = Frame()->GetPaneWindow(ID_PANE_FOLDERS);
    EXPECT_TRUE(Frame()->GetPaneManager().GetPane(pane).IsDocked());
    EXPECT_EQ(wxGetTopLevelParent(pane), Frame());
}
