// The harness itself: real clicks, drags and keys reach a real window, and a screenshot shows it.
#include <filesystem>

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/panel.h>
#include <wx/textctrl.h>

#include "tests/support/wx/GuiTest.h"

// Drives live wxWidgets windows through the guitest helpers and checks the outcome in event
// handlers, in the controls' values and in pixels read back from saved PNG files. The window tests
// show a frame, act on it, load its screenshot from ScreenshotDir, then destroy the frame and pump
// events. The dialog test shows nothing and needs only the XRC handlers and resources set up
// before it loads.
TEST(GuiHarness, ClickDragTypeAndScreenshotReachARealWindow) {
    auto* frame = new wxFrame(nullptr, wxID_ANY, "harness", wxPoint(50, 50), wxSize(400, 300));
    auto* panel = new wxPanel(frame, wxID_ANY, wxPoint(0, 0), wxSize(400, 200));
    panel->SetBackgroundColour(*wxRED);
    auto* button = new wxButton(frame, wxID_ANY, "Press", wxPoint(10, 210), wxSize(100, 30));
    auto* text = new wxTextCtrl(frame, wxID_ANY, "", wxPoint(150, 210), wxSize(200, 30));
    int clicks = 0;
    button->Bind(wxEVT_BUTTON, [&](wxCommandEvent&) { ++clicks; });
    wxPoint down, up;
    panel->Bind(wxEVT_LEFT_DOWN, [&](wxMouseEvent& e) { down = e.GetPosition(); });
    panel->Bind(wxEVT_LEFT_UP, [&](wxMouseEvent& e) { up = e.GetPosition(); });
    guitest::ShowAndWait(frame);

    guitest::Click(button, wxPoint(50, 15));
    EXPECT_TRUE(guitest::WaitFor([&] { return clicks == 1; }));

    guitest::Drag(panel, wxPoint(20, 20), wxPoint(120, 80));
    // The release ends the drag, so once it has arrived the press position is already stored and
    // is compared without a wait.
    EXPECT_TRUE(guitest::WaitFor([&] { return up == wxPoint(120, 80); }));
    EXPECT_EQ(down, wxPoint(20, 20));

    // The click gives the text field the focus, which the typed keys need to land there.
    guitest::Click(text, wxPoint(20, 15));
    guitest::Type("ab");
    EXPECT_TRUE(guitest::WaitFor([&] { return text->GetValue() == "ab"; }));

    ASSERT_TRUE(guitest::SaveScreenshot(frame, "harness"));
    wxImage shot((std::filesystem::path(guitest::ScreenshotDir()) / "harness.png").string(), wxBITMAP_TYPE_PNG);
    ASSERT_TRUE(shot.IsOk());
    EXPECT_EQ(shot.GetRed(100, 100), 255);  // the red panel
    EXPECT_EQ(shot.GetGreen(100, 100), 0);
    frame->Destroy();
    guitest::Pump(20);
}

#include <wx/dialog.h>
#include <wx/stattext.h>
#include <wx/xrc/xmlres.h>

void InitHarnessXrc();

TEST(GuiHarness, DialogTemplatesAreEmbeddedInTheBinary) {
    // The handlers come first because XRC can build only object classes that have one registered.
    wxXmlResource::Get()->InitAllHandlers();
    InitHarnessXrc();
    wxDialog dialog;
    ASSERT_TRUE(wxXmlResource::Get()->LoadDialog(&dialog, nullptr, "IDD_HARNESS"));
    auto* label = XRCCTRL(dialog, "IDC_LABEL", wxStaticText);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetLabel(), "Embedded template");
}

// Every screenshot of a run shows the screen as it is then, not what an earlier one read.
TEST(GuiHarness, EachScreenshotShowsTheScreenAsItIsNow) {
    // An unreadable file gives an invalid colour, which equals none of those compared, so the
    // check fails without touching pixels.
    const auto pixelOf = [] {
        wxImage shot((std::filesystem::path(guitest::ScreenshotDir()) / "harness_colour.png").string(), wxBITMAP_TYPE_PNG);
        return shot.IsOk() ? wxColour(shot.GetRed(100, 100), shot.GetGreen(100, 100), shot.GetBlue(100, 100))
                           : wxColour();
    };
    const wxColour colours[] = {*wxRED, *wxGREEN, *wxBLUE};
    for (const wxColour& colour : colours) {
        auto* frame = new wxFrame(nullptr, wxID_ANY, "shots", wxPoint(50, 50), wxSize(300, 200));
        auto* panel = new wxPanel(frame);
        panel->SetBackgroundColour(colour);
        guitest::ShowAndWait(frame);
        // Each round reuses the file name with another colour: in the second, a stale picture
        // would give red where green (0, 255, 0) is due.
        ASSERT_TRUE(guitest::SaveScreenshot(frame, "harness_colour"));
        EXPECT_EQ(pixelOf(), colour);
        // Destroy only schedules the deletion of a frame; pumping lets it happen before the next
        // one opens at the same place.
        frame->Destroy();
        guitest::Pump(20);
    }
}
