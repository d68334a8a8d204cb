// Print Setup on the real program: the printers of GTK's print system (its print-to-file printer
// when no other is installed) with their details, the papers the chosen printer offers, and the
// choice carried into the print settings that Print Preview (and Print, Quick Print) use.
#include <memory>

#include <wx/choice.h>
#include <wx/cmndata.h>
#include <wx/paper.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>
#include <wx/timer.h>
#include <wx/xrc/xmlres.h>

#include "Brodaline/app/CommandIds.h"
#include "Brodaline/app/wx/PrintSetupDialog.h"
#include "Brodaline/views/wx/LayoutPrinting.h"
#include "embroidery/EmbData.h"
#include "platform/wx/WxText.h"
#include "tests/app/LayoutFiles.h"
#include "tests/gui/DialogDriver.h"
#include "tests/gui/PageSetupDriver.h"
#include "tests/gui/RibbonClick.h"
#include "tests/gui/ShellFixture.h"
#include "tests/support/TestPrintServer.h"

TEST_F(ShellTest, PrintSetupChoosesAPrinterOfThePrintSystemAndItsPaperForPrinting) {
    ASSERT_EQ(Start(), StartResult::Running);
    ASSERT_EQ(m_app->PrintData().GetPaperId(), wxPAPER_LETTER);
    tagPrinterChoice chosen;
    WhenADialogOpens setup([&](wxDialog& dialog) {
        auto* print = dynamic_cast<CPrintSetupDialog*>(&dialog);
        ASSERT_NE(print, nullptr);
        wxChoice* printer = Control<wxChoice>(dialog, "IDC_PRINTER_NAME");
        ASSERT_GE(printer->GetCount(), 1u);
        EXPECT_NE(printer->FindString("Print to File"), wxNOT_FOUND);
        const tagPrinterInfo* shown = print->Model().Printer();
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(printer->GetStringSelection(), platform::ToWx(shown->name));
        EXPECT_EQ(Control<wxStaticText>(dialog, "IDC_PRINTER_STATUS")->GetLabel(), platform::ToWx(shown->status));
        EXPECT_FALSE(Control<wxStaticText>(dialog, "IDC_PRINTER_TYPE")->GetLabel().empty());
        // The papers are the printer's, the settings' Letter among them and chosen.
        wxChoice* paper = Control<wxChoice>(dialog, "IDC_PAPER_SIZE");
        EXPECT_EQ(paper->GetCount(), shown->papers.size());
        EXPECT_GT(paper->GetCount(), 6u);
        EXPECT_EQ(print->Model().Choice().paperWidth, 2159);
        EXPECT_EQ(Control<wxChoice>(dialog, "IDC_PAPER_SOURCE")->GetStringSelection(), "Automatically select");

        // The wheel over the paper list moves to the next paper, as it does for a person.
        const int before = paper->GetSelection();
        ASSERT_TRUE(guitest::Wheel(paper, wxPoint(paper->GetSize().x / 2, paper->GetSize().y / 2), -1));
        EXPECT_TRUE(guitest::WaitFor([&] { return print->Model().PaperIndex() == before + 1; }));
        ClickRadio(Control<wxRadioButton>(dialog, "IDC_LANDSCAPE"));
        EXPECT_TRUE(guitest::SaveScreenshot(&dialog, "shell-dialog-print-setup-printers"));
        chosen = print->Model().Choice();
        ClickCentre(dialog.FindWindow(wxID_OK));
    });
    ASSERT_TRUE(Frame()->ExecuteCommand(ID_FILE_PRINT_SETUP));
    ASSERT_TRUE(setup.Done());

    // The choice is the program's print settings now, which the preview prints with.
    const wxPrintData& data = m_app->PrintData();
    EXPECT_EQ(platform::FromWx(data.GetPrinterName()), chosen.printer);
    EXPECT_EQ(data.GetOrientation(), wxLANDSCAPE);
    EXPECT_EQ(PrinterChoiceOf(data).paperWidth, chosen.paperWidth);
    EXPECT_EQ(PrinterChoiceOf(data).paperHeight, chosen.paperHeight);
    EXPECT_NE(chosen.paperWidth, 2159);

    // Printing needs a design.
    const auto image = layoutfiles::LayoutImage(EMB_FILE_OVMPLUS, layoutfiles::Boxes(1, 200, 100));
    ASSERT_TRUE(Doc().InsertDesignImage(image.data(), image.size(), EMB_FILE_OVMPLUS));
    ASSERT_TRUE(Frame()->ExecuteCommand(ID_FILE_PRINT_PREVIEW));
    ASSERT_TRUE(guitest::WaitFor([&] { return Frame()->IsPrintPreview() && ShownPreview(); }));
    CLayoutPreviewPane* preview = ShownPreview();
    const wxPrintData& previewed = preview->Preview()->GetPrintDialogData().GetPrintData();
    EXPECT_EQ(previewed.GetOrientation(), wxLANDSCAPE);
    EXPECT_EQ(previewed.GetPrinterName(), data.GetPrinterName());
    EXPECT_EQ(PrinterChoiceOf(previewed).paperWidth, chosen.paperWidth);
    ASSERT_TRUE(Frame()->ExecuteCommand(ID_FILE_PRINT_PREVIEW));  // closes it
    EXPECT_TRUE(guitest::WaitFor([&] { return !Frame()->IsPrintPreview(); }));

    // Opened again, the dialog starts from that choice.
    WhenADialogOpens again([&](wxDialog& dialog) {
        auto& print = dynamic_cast<CPrintSetupDialog&>(dialog);
        EXPECT_EQ(print.Model().Choice().paperWidth, chosen.paperWidth);
        EXPECT_TRUE(Control<wxRadioButton>(dialog, "IDC_LANDSCAPE")->GetValue());
        ClickCentre(dialog.FindWindow(wxID_CANCEL));
    });
    ASSERT_TRUE(Frame()->ExecuteCommand(ID_FILE_PRINT_SETUP));
    ASSERT_TRUE(again.Done());
}

// With no printer listed by the print system the dialog still opens, with GTK's print-to-file
// printer.
TEST_F(ShellTest, PrintSetupWithoutPrintersOffersPrintingToAFile) {
    ASSERT_EQ(Start(), StartResult::Running);
    CPrintSetupValues values;
    CPrintSetupDialog dialog(Frame(), m_app->PrintData(), values, {});
    dialog.TransferDataToWindow();
    wxChoice* printer = Control<wxChoice>(dialog, "IDC_PRINTER_NAME");
    ASSERT_EQ(printer->GetCount(), 1u);
    EXPECT_EQ(printer->GetStringSelection(), "Print to File");
    EXPECT_EQ(Control<wxStaticText>(dialog, "IDC_PRINTER_STATUS")->GetLabel(), "Ready");
    EXPECT_EQ(dialog.Model().Choice().paperWidth, 2159);
    EXPECT_TRUE(dialog.TransferDataFromWindow());
    EXPECT_EQ(m_app->PrintData().GetPrinterName(), "Print to File");
    EXPECT_EQ(m_app->PrintData().GetPaperId(), wxPAPER_LETTER);
}

// Print Setup lists the paper sources of the chosen printer's queue, as the print server tells
// them (a CUPS server the test starts on its own folders, with a queue whose PPD has three input
// slots), after "Automatically select"; Quick Print sends the chosen source with the job, and
// the automatic choice sends none.
TEST_F(ShellTest, PrintSetupListsThePrintersPaperSourcesAndPrintsFromTheChosenOne) {
    TestPrintServer server;
    ASSERT_TRUE(server.Running());
    ASSERT_EQ(Start(), StartResult::Running);
    const auto image = layoutfiles::LayoutImage(EMB_FILE_OVMPLUS, layoutfiles::Boxes(1, 200, 100));
    ASSERT_TRUE(Doc().InsertDesignImage(image.data(), image.size(), EMB_FILE_OVMPLUS));

    // Turns the wheel over the source list until the model holds `row`.
    const auto wheelTo = [](CPrintSetupDialog& print, int row) {
        wxChoice* source = Control<wxChoice>(print, "IDC_PAPER_SOURCE");
        const wxPoint middle(source->GetSize().x / 2, source->GetSize().y / 2);
        for (int turns = 0; turns < 8 && print.Model().SourceIndex() != row; ++turns) {
            const int before = print.Model().SourceIndex();
            ASSERT_TRUE(guitest::Wheel(source, middle, print.Model().SourceIndex() < row ? -1 : 1));
            guitest::WaitFor([&] { return print.Model().SourceIndex() != before; });
        }
        EXPECT_EQ(print.Model().SourceIndex(), row);
    };
    WhenADialogOpens choose([&](wxDialog& dialog) {
        auto& print = dynamic_cast<CPrintSetupDialog&>(dialog);
        wxChoice* printer = Control<wxChoice>(dialog, "IDC_PRINTER_NAME");
        ASSERT_EQ(printer->GetStringSelection(), TestPrintServer::kQueue) << "the server's default queue";
        EXPECT_EQ(Control<wxStaticText>(dialog, "IDC_PRINTER_WHERE")->GetLabel(), "Sewing room");
        EXPECT_EQ(Control<wxStaticText>(dialog, "IDC_PRINTER_COMMENT")->GetLabel(), "Sewing room printer");
        wxChoice* source = Control<wxChoice>(dialog, "IDC_PAPER_SOURCE");
        std::vector<std::u16string> shown;
        for (unsigned i = 0; i < source->GetCount(); ++i) {
            shown.push_back(platform::FromWx(source->GetString(i)));
        }
        EXPECT_EQ(shown, (std::vector<std::u16string>{u"Automatically select", u"Upper Tray", u"Lower Tray",
                                                      u"Manual Feed \u00B7 single sheets"}));
        EXPECT_EQ(source->GetSelection(), 0);
        wheelTo(print, 2);
        EXPECT_EQ(source->GetStringSelection(), "Lower Tray");
        EXPECT_TRUE(guitest::SaveScreenshot(&dialog, "shell-dialog-print-setup-sources"));
        ClickCentre(dialog.FindWindow(wxID_OK));
    });
    ASSERT_TRUE(Frame()->ExecuteCommand(ID_FILE_PRINT_SETUP));
    ASSERT_TRUE(choose.Done());
    EXPECT_EQ(PrinterChoiceOf(m_app->PrintData()).source, u"Lower");

    ASSERT_TRUE(Frame()->ExecuteCommand(ID_FILE_PRINT_DIRECT));
    ASSERT_TRUE(guitest::WaitFor([&] { return server.JobAttribute("InputSlot").size() == 1; }, std::chrono::seconds(20)));
    EXPECT_EQ(server.JobAttribute("InputSlot"), std::vector<std::string>{"Lower"});

    // Opened again on that source; the automatic choice sends no source with the next job.
    WhenADialogOpens automatic([&](wxDialog& dialog) {
        auto& print = dynamic_cast<CPrintSetupDialog&>(dialog);
        EXPECT_EQ(Control<wxChoice>(dialog, "IDC_PAPER_SOURCE")->GetStringSelection(), "Lower Tray");
        wheelTo(print, 0);
        ClickCentre(dialog.FindWindow(wxID_OK));
    });
    ASSERT_TRUE(Frame()->ExecuteCommand(ID_FILE_PRINT_SETUP));
    ASSERT_TRUE(automatic.Done());
    ASSERT_TRUE(Frame()->ExecuteCommand(ID_FILE_PRINT_DIRECT));
    ASSERT_TRUE(guitest::WaitFor([&] { return server.JobAttribute("InputSlot").size() == 2; }, std::chrono::seconds(20)));
    EXPECT_EQ(server.JobAttribute("InputSlot"), (std::vector<std::string>{"Lower", ""}));
    Stop();  // before the server goes
}

// Properties opens the toolkit's page setup for the chosen printer; the paper and orientation
// chosen there and applied come back into Print Setup's Size box and Orientation radios, and
// after OK Print Preview uses them. So with no print server and with one that never answers.
TEST_F(ShellTest, PaperAndOrientationChosenUnderPropertiesComeBackAndArePrintedWith) {
    for (const bool silentServer : {false, true}) {
        SCOPED_TRACE(silentServer ? "a print server that never answers" : "no print server");
        std::unique_ptr<HeldPrintServer> server;
        if (silentServer) {
            server = std::make_unique<HeldPrintServer>();
            ASSERT_TRUE(server->Running());
        }
        StartWithDesigns(1);
        ASSERT_EQ(m_app->PrintData().GetPaperId(), wxPAPER_LETTER);
        ASSERT_EQ(m_app->PrintData().GetOrientation(), wxPORTRAIT);
        bool applied = false;
        wxTimer pageSetup;
        pageSetup.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
            void* gtkDialog = pagesetup::Shown();
            if (!gtkDialog) {
                return;
            }
            pageSetup.Stop();
            guitest::Pump(300);
            EXPECT_EQ(pagesetup::PaperName(gtkDialog), "na_letter");
            EXPECT_TRUE(pagesetup::WheelToPaper(gtkDialog, "iso_a4"));
            guitest::ClickOnScreen(pagesetup::Middle(pagesetup::Control(gtkDialog, "landscape_radio")));
            EXPECT_TRUE(guitest::WaitFor([&] { return pagesetup::Landscape(gtkDialog); }));
            guitest::Pump(200);
            guitest::SaveScreenArea(pagesetup::ScreenRect(gtkDialog), "print-setup-properties-a4-landscape");
            constexpr int kApply = -5;  // GTK_RESPONSE_OK
            guitest::ClickOnScreen(pagesetup::Middle(pagesetup::Button(gtkDialog, kApply)));
            applied = true;
        });
        WhenADialogOpens setup([&](wxDialog& dialog) {
            pageSetup.Start(50);
            ClickCentre(dialog.FindWindow(XRCID("IDC_PRINTER_PROPERTIES")));
            ASSERT_TRUE(guitest::WaitFor([&] { return applied && !pagesetup::Shown(); }, std::chrono::seconds(30)));
            guitest::Pump(100);
            EXPECT_EQ(Control<wxChoice>(dialog, "IDC_PAPER_SIZE")->GetStringSelection(), "A4");
            EXPECT_TRUE(Control<wxRadioButton>(dialog, "IDC_LANDSCAPE")->GetValue());
            EXPECT_FALSE(Control<wxRadioButton>(dialog, "IDC_PORTRAIT")->GetValue());
            EXPECT_TRUE(guitest::SaveScreenshot(&dialog, "print-setup-after-properties"));
            ClickCentre(dialog.FindWindow(wxID_OK));
        });
        ClickRibbonCommand(Frame(), ID_FILE_PRINT_SETUP);
        ASSERT_TRUE(guitest::WaitFor([&] { return setup.Done(); }, std::chrono::seconds(40)));

        EXPECT_EQ(m_app->PrintData().GetPaperId(), wxPAPER_A4);
        EXPECT_EQ(m_app->PrintData().GetOrientation(), wxLANDSCAPE);
        ClickRibbonCommand(Frame(), ID_FILE_PRINT_PREVIEW);
        ASSERT_TRUE(guitest::WaitFor([&] { return ShownPreview() != nullptr; }));
        const wxPrintData& previewed = ShownPreview()->Preview()->GetPrintDialogData().GetPrintData();
        EXPECT_EQ(previewed.GetPaperId(), wxPAPER_A4);
        EXPECT_EQ(previewed.GetOrientation(), wxLANDSCAPE);
        EXPECT_TRUE(guitest::SaveScreenshot(Frame(), "print-preview-a4-landscape"));
        ClickRibbonCommand(Frame(), ID_FILE_PRINT_PREVIEW);
        EXPECT_TRUE(guitest::WaitFor([&] { return ShownPreview() == nullptr; }));
        Stop();
    }
}
