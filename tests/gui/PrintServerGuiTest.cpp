// Printing on the real program against print servers that answer at once, slowly or never: the
// test's own CUPS server, the same behind a socket that holds its answers back, and a socket that
// accepts and never answers. Print Setup, Print, Quick Print and the start wait for none of them;
// Quick Print prints at once to the print system's default printer; Print Setup works while
// Print Preview is shown.
#include <chrono>
#include <vector>

#include <wx/choice.h>
#include <wx/cmndata.h>
#include <wx/image.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>

#include "Brodaline/app/CommandIds.h"
#include "Brodaline/app/wx/GtkPrinterList.h"
#include "Brodaline/app/wx/PrintSetupDialog.h"
#include "Brodaline/views/EmbPrint.h"
#include "Brodaline/views/wx/LayoutPrinting.h"
#include "platform/wx/WxText.h"
#include "tests/gui/DialogDriver.h"
#include "tests/gui/RibbonClick.h"
#include "tests/gui/ShellFixture.h"
#include "tests/support/TestPrintServer.h"
#include "tests/views/CommandOutput.h"
#include "tests/views/wx/PrintDialogDriver.h"

using namespace std::chrono_literals;

namespace {

std::vector<wxString> Shown(wxChoice* choice) {
    std::vector<wxString> shown;
    for (unsigned i = 0; i < choice->GetCount(); ++i) {
        shown.push_back(choice->GetString(i));
    }
    return shown;
}

// The dark pixels of the first page of a PDF document, rendered by pdftoppm at 20 dpi.
int DarkPixelsOfFirstPage(const std::filesystem::path& pdf) {
    const std::filesystem::path png = std::filesystem::path(guitest::ScreenshotDir()) / "quick-print-job";
    CommandOutput("pdftoppm -r 20 -png -singlefile '" + pdf.string() + "' '" + png.string() + "'");
    wxImage page;
    if (!page.LoadFile(png.string() + ".png", wxBITMAP_TYPE_PNG)) {
        return -1;
    }
    int dark = 0;
    const unsigned char* p = page.GetData();
    for (int i = 0; i < page.GetWidth() * page.GetHeight(); ++i, p += 3) {
        dark += p[0] + p[1] + p[2] < 3 * 128 ? 1 : 0;
    }
    return dark;
}

class PrintServerTest : public ShellTest {
protected:
    // Exit from the ribbon while the print system still waits for the server (the layout is
    // not saved); the program ends, and the server going away afterwards reaches nothing of it.
    void ExitWhileTheServerWaits(HeldPrintServer& server) {
        m_messages.answer = platform::MessageResult::No;
        ClickRibbonCommand(Frame(), ID_APP_EXIT);
        ASSERT_TRUE(guitest::WaitFor([&] { return Frame() == nullptr; }));
        server.GoAway();
        guitest::Pump(500);
    }
};

} // namespace

// A print server that accepts and never answers holds nothing up: the program starts, Print
// Setup opens at once with the printers named so far (GTK's print-to-file printer), as often as
// it is asked for, while the listing waits on; Exit then ends the program cleanly, and the server
// going away afterwards reaches nothing of it.
TEST_F(PrintServerTest, ASilentPrintServerHoldsUpNeitherPrintSetupNorExit) {
    HeldPrintServer server;
    ASSERT_TRUE(server.Running());
    StartWithDesigns(1);
    for (int round = 0; round < 2; ++round) {
        WhenADialogOpens setup([&](wxDialog& dialog) {
            ASSERT_NE(dynamic_cast<CPrintSetupDialog*>(&dialog), nullptr);
            wxChoice* printer = Control<wxChoice>(dialog, "IDC_PRINTER_NAME");
            EXPECT_NE(printer->FindString("Print to File"), wxNOT_FOUND);
            EXPECT_EQ(printer->FindString(TestPrintServer::kQueue), wxNOT_FOUND);
            EXPECT_TRUE(m_app->Printers().IsListing());
            if (round == 0) {
                EXPECT_TRUE(guitest::SaveScreenshot(&dialog, "print-setup-silent-server"));
            }
            ClickCentre(dialog.FindWindow(wxID_CANCEL));
        });
        ClickRibbonCommand(Frame(), ID_FILE_PRINT_SETUP);
        ASSERT_TRUE(guitest::WaitFor([&] { return setup.Done(); })) << round;
    }
    EXPECT_GE(server.Connections(), 1) << "the print system asked the server";
    ExitWhileTheServerWaits(server);
}

// A slow print server holds nothing up either: Print Setup opens before the server has answered,
// and the server's printer comes into the open dialog as it is named (chosen, being the system's
// default printer, as nothing was chosen yet), its place and paper sources as the server tells
// them.
TEST_F(PrintServerTest, ASlowPrintServersPrinterComesIntoAnOpenPrintSetup) {
    TestPrintServer answering;
    ASSERT_TRUE(answering.Running());
    HeldPrintServer server(answering, 1s);
    server.Hold(true);
    StartWithDesigns(1);
    WhenADialogOpens setup([&](wxDialog& dialog) {
        wxChoice* printer = Control<wxChoice>(dialog, "IDC_PRINTER_NAME");
        wxChoice* source = Control<wxChoice>(dialog, "IDC_PAPER_SOURCE");
        EXPECT_EQ(printer->FindString(TestPrintServer::kQueue), wxNOT_FOUND);
        EXPECT_EQ(printer->GetStringSelection(), "Print to File");
        server.Hold(false);
        ASSERT_TRUE(guitest::WaitFor([&] { return printer->GetStringSelection() == TestPrintServer::kQueue; }, 60s));
        ASSERT_TRUE(guitest::WaitFor([&] { return source->GetCount() == 4; }, 60s));
        EXPECT_EQ(Control<wxStaticText>(dialog, "IDC_PRINTER_WHERE")->GetLabel(), "Sewing room");
        EXPECT_EQ(Shown(source), (std::vector<wxString>{"Automatically select", "Upper Tray", "Lower Tray",
                                                        wxString::FromUTF8("Manual Feed \u00B7 single sheets")}));
        EXPECT_EQ(source->GetStringSelection(), "Automatically select");
        EXPECT_TRUE(guitest::SaveScreenshot(&dialog, "print-setup-slow-server"));
        ClickCentre(dialog.FindWindow(wxID_CANCEL));
    });
    ClickRibbonCommand(Frame(), ID_FILE_PRINT_SETUP);
    ASSERT_TRUE(guitest::WaitFor([&] { return setup.Done(); }, 90s));
    Stop();  // before the servers go
}

// Quick Print prints at once to the print system's default printer (the test server's queue, named
// while the program started) with the current settings: no dialog, and the job's document holds
// the layout.
TEST_F(PrintServerTest, QuickPrintPrintsAtOnceToTheDefaultPrinter) {
    TestPrintServer server;
    ASSERT_TRUE(server.Running());
    StartWithDesigns(3);
    ASSERT_TRUE(guitest::WaitFor([&] { return m_app->Printers().DefaultPrinter() != nullptr; }, 30s));
    EXPECT_EQ(platform::ToWx(m_app->Printers().DefaultPrinter()->name), TestPrintServer::kQueue);
    EXPECT_TRUE(m_app->PrintData().GetPrinterName().empty());
    printdialog::Driver dialogs(printdialog::Answer::Cancel);
    ClickRibbonCommand(Frame(), ID_FILE_PRINT_DIRECT);
    ASSERT_TRUE(guitest::WaitFor([&] { return server.SpooledDocuments().size() == 1; }, 30s));
    EXPECT_EQ(dialogs.answered, 0);
    EXPECT_EQ(server.JobAttribute("job-state").size(), 1u);
    guitest::Pump(300);  // the document written whole
    EXPECT_GT(DarkPixelsOfFirstPage(server.SpooledDocuments().front()), 50);
    Stop();
}

// With a silent print server no printer is known: Quick Print, and Print, open the print dialog
// at once (GTK's own, which names the printers as they come), and nothing is printed.
TEST_F(PrintServerTest, WithoutAKnownPrinterQuickPrintAndPrintOpenThePrintDialogAtOnce) {
    HeldPrintServer server;
    ASSERT_TRUE(server.Running());
    StartWithDesigns(1);
    printdialog::Driver dialogs(printdialog::Answer::Cancel);
    ClickRibbonCommand(Frame(), ID_FILE_PRINT_DIRECT);
    ASSERT_TRUE(guitest::WaitFor([&] { return dialogs.answered == 1; }));
    ClickRibbonCommand(Frame(), ID_FILE_PRINT);
    ASSERT_TRUE(guitest::WaitFor([&] { return dialogs.answered == 2; }));
    guitest::Pump(200);
    ExitWhileTheServerWaits(server);
}

// Quick Print to a printer whose server holds its answers back leaves the program at work: a
// second Quick Print starts its own job, and Exit while both wait ends the program cleanly, also
// when the server then goes away.
TEST_F(PrintServerTest, QuickPrintWaitsForASlowServerWithoutHoldingUpTheProgram) {
    TestPrintServer answering;
    ASSERT_TRUE(answering.Running());
    HeldPrintServer server(answering, 1s);
    StartWithDesigns(1);
    ASSERT_TRUE(guitest::WaitFor([&] { return m_app->Printers().DefaultPrinter() != nullptr; }, 60s));
    server.Hold(true);
    printdialog::Driver dialogs(printdialog::Answer::Cancel);
    ClickRibbonCommand(Frame(), ID_FILE_PRINT_DIRECT);
    ClickRibbonCommand(Frame(), ID_FILE_PRINT_DIRECT);
    guitest::Pump(300);
    EXPECT_EQ(dialogs.answered, 0);
    EXPECT_TRUE(answering.SpooledDocuments().empty());
    ExitWhileTheServerWaits(server);
}

// Print Setup from the ribbon works while Print Preview is shown: on OK the preview is closed
// and opened again with the new settings.
TEST_F(PrintServerTest, PrintSetupWorksWhilePrintPreviewIsShownAndRebuildsThePreview) {
    const CEmbPrint saved = GetEmbPrint();
    StartWithDesigns(1);
    GetEmbPrint().ApplySetup(PRINT_TEMPLATE_OUTLINE, u"");
    ClickRibbonCommand(Frame(), ID_FILE_PRINT_PREVIEW);
    ASSERT_TRUE(guitest::WaitFor([&] { return ShownPreview() != nullptr; }));
    const CLayoutPreviewPane* before = ShownPreview();
    EXPECT_EQ(before->Preview()->GetPrintDialogData().GetPrintData().GetOrientation(), wxPORTRAIT);
    EXPECT_TRUE(Frame()->GetCommandState(ID_FILE_PRINT_SETUP).enabled);
    WhenADialogOpens setup([&](wxDialog& dialog) {
        ClickRadio(Control<wxRadioButton>(dialog, "IDC_COLOR_TEMPLATE"));
        ClickRadio(Control<wxRadioButton>(dialog, "IDC_LANDSCAPE"));
        ClickCentre(dialog.FindWindow(wxID_OK));
    });
    ClickRibbonCommand(Frame(), ID_FILE_PRINT_SETUP);
    ASSERT_TRUE(guitest::WaitFor([&] { return setup.Done(); }));
    ASSERT_TRUE(guitest::WaitFor([&] { return ShownPreview() != nullptr && ShownPreview() != before; }));
    guitest::Pump(300);
    EXPECT_TRUE(Frame()->m_bPrintPreview);
    EXPECT_EQ(GetEmbPrint().SetupValues().m_nTemplateMode, PRINT_TEMPLATE_COLOR);
    EXPECT_EQ(ShownPreview()->Preview()->GetPrintDialogData().GetPrintData().GetOrientation(), wxLANDSCAPE);
    EXPECT_TRUE(guitest::SaveScreenshot(Frame(), "print-preview-after-print-setup"));
    ClickRibbonCommand(Frame(), ID_FILE_PRINT_PREVIEW);
    EXPECT_TRUE(guitest::WaitFor([&] { return ShownPreview() == nullptr && !Frame()->m_bPrintPreview; }));
    GetEmbPrint() = saved;
}
