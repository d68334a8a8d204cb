// The frame's status-bar panes chosen by a right click, and the looks carried into the docking
// panes and the status bar, on the real program.
#include <wx/aui/aui.h>
#include <wx/gdicmn.h>
#include <wx/image.h>
#include <wx/statusbr.h>

#include "Brodaline/app/ApplicationLook.h"
#include "Brodaline/app/CommandIds.h"
#include "Brodaline/app/StatusBarPanes.h"
#include "platform/wx/WxText.h"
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

} // namespace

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
