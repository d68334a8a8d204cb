// The layout printing through wx: the print preview window over a real frame, and real print
// jobs through GTK's "Print to File" printer into PDF files, read back with poppler's tools.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <wx/cmndata.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/panel.h>
#include <wx/sizer.h>

#include "Brodaline/views/EmbPrint.h"
#include "Brodaline/views/PrintableLayout.h"
#include "Brodaline/views/wx/EmbPrintout.h"
#include "Brodaline/views/wx/LayoutPrinting.h"
#include "embroidery/EmbCtrl.h"
#include "embroidery/RecordList.h"
#include "Brodaline/app/BrodalineDoc.h"
#include "Brodaline/app/DocumentPrintSource.h"
#include "tests/embroidery/LayoutBuilder.h"
#include "tests/app/ShellFakes.h"
#include "tests/support/TempFolder.h"
#include "tests/support/wx/GuiTest.h"
#include "tests/views/CommandOutput.h"
#include "tests/views/SampleDesigns.h"
#include "tests/views/wx/PdfExport.h"
#include "tests/views/wx/PrintDialogDriver.h"

namespace fs = std::filesystem;

namespace {

// The shell's layout document in its largest hoop (280 x 460 mm), printable.
struct PrintableDocument {
    ShellWorld world;
    CBrodalineDoc& doc = *world.doc;
    std::shared_ptr<IPrintableLayout> source = std::make_shared<CDocumentPrintSource>(doc);

    PrintableDocument() {
        EXPECT_TRUE(doc.ChangeHoop(kLargestHoop));
        doc.SetTitle(u"Roses.ovz");
    }
    void Add(std::unique_ptr<CEmbData> design, int x, int y) {
        design->SetPosition(x, y);
        design->RecalcExtents();
        doc.m_layout.Append(design.release());
        doc.m_undo.Push(UNDO_ADD);
    }
    void AddBox(int w, int h, int x, int y, int color) {
        Add(layouttest::MakeBoxDesign(w, h, 0, 0, color, 2000), x, y);
    }

    static constexpr int kLargestHoop = 46;
};

// A4 portrait at the printer resolution of a 600 dpi printer.
wxPrintData A4() {
    wxPrintData data;
    data.SetPaperId(wxPAPER_A4);
    data.SetOrientation(wxPORTRAIT);
    data.SetQuality(wxPRINT_QUALITY_MEDIUM);
    return data;
}

// The layout's print job as the Print command makes it, printed into a PDF file.
bool PrintToPdf(const std::shared_ptr<IPrintableLayout>& layout, const fs::path& pdf, const wxPrintData& data = A4()) {
    const auto printout = MakeLayoutPrintout(layout, data);
    return pdfexport::PrintToPdf(*printout, data, pdf);
}

// The pages of a PDF file as pictures, rendered by pdftoppm at 40 dpi.
std::vector<wxImage> PdfPages(const fs::path& pdf) {
    const fs::path prefix = pdf.parent_path() / pdf.stem();
    CommandOutput("pdftoppm -r 40 -png '" + pdf.string() + "' '" + prefix.string() + "'");
    std::vector<wxImage> pages;
    for (int page = 1;; ++page) {
        bool found = false;
        for (const char* format : {"%s-%d.png", "%s-%02d.png"}) {
            char name[1024];
            std::snprintf(name, sizeof name, format, prefix.string().c_str(), page);
            if (fs::exists(name)) {
                pages.emplace_back(wxString(name), wxBITMAP_TYPE_PNG);
                found = true;
                break;
            }
        }
        if (!found) {
            return pages;
        }
    }
}

int DarkPixels(const wxImage& image) {
    int dark = 0;
    const unsigned char* p = image.GetData();
    for (int i = 0; i < image.GetWidth() * image.GetHeight(); ++i, p += 3) {
        dark += (p[0] + p[1] + p[2] < 3 * 200) ? 1 : 0;
    }
    return dark;
}

// Pixels in a colour rather than a grey: the stitches of a colour template.
int ColouredPixels(const wxImage& image) {
    int coloured = 0;
    const unsigned char* p = image.GetData();
    for (int i = 0; i < image.GetWidth() * image.GetHeight(); ++i, p += 3) {
        coloured += std::max({p[0], p[1], p[2]}) - std::min({p[0], p[1], p[2]}) > 40 ? 1 : 0;
    }
    return coloured;
}

// Where a PDF printed from the test's layouts lands, kept for a look in the screenshots.
fs::path PdfFile(const std::string& name) {
    const fs::path folder = guitest::ScreenshotDir();
    const fs::path file = folder / (name + ".pdf");
    fs::remove(file);
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().filename().string().rfind(name + "-", 0) == 0) {
            fs::remove(entry.path());
        }
    }
    return file;
}

class LayoutPrinting : public ::testing::Test {
protected:
    void SetUp() override {
        saved = GetEmbPrint();
        wxInitAllImageHandlers();
        frame = new wxFrame(nullptr, wxID_ANY, "Brodaline", wxPoint(0, 0), wxSize(1000, 900));
        // The frame's screens under a bar, as the program's window holds them.
        auto* column = new wxBoxSizer(wxVERTICAL);
        column->Add(new wxPanel(frame, wxID_ANY, wxDefaultPosition, wxSize(-1, 80)), 0, wxEXPAND);
        screens = new wxPanel(frame);
        column->Add(screens, 1, wxEXPAND);
        frame->SetSizer(column);
        guitest::ShowAndWait(frame);
    }
    void TearDown() override {
        GetEmbPrint() = saved;
        frame->Destroy();
        guitest::Pump(20);
    }

    CEmbPrint saved;
    wxFrame* frame = nullptr;
    wxPanel* screens = nullptr;
};

} // namespace

TEST_F(LayoutPrinting, PdfHasOnePagePerTile) {
    struct Case {
        const char* name;
        int width;  // 0.1 mm, on A4 portrait (tile 199 x 268 mm)
        int height;
        int pages;
    };
    const Case cases[] = {{"print-150mm", 1500, 1000, 1}, {"print-250mm", 2500, 1000, 2},
                          {"print-280x290mm", 2800, 2900, 4}};
    for (const Case& c : cases) {
        PrintableDocument doc;
        doc.AddBox(c.width - 200, c.height - 200, 0, 0, 5);
        doc.Add(samples::ShapeDesign(samples::Flower, 900, 3, 20), 0, 0);
        doc.AddBox(200, 200, -c.width / 2 + 100, c.height / 2 - 100, 30);
        doc.AddBox(200, 200, c.width / 2 - 100, -c.height / 2 + 100, 40);
        GetEmbPrint().ApplySetup(PRINT_TEMPLATE_COLOR, u"");
        const fs::path pdf = PdfFile(c.name);
        ASSERT_TRUE(PrintToPdf(doc.source, pdf)) << c.name;
        ASSERT_TRUE(fs::exists(pdf)) << c.name;
        const std::vector<wxImage> pages = PdfPages(pdf);
        EXPECT_EQ(static_cast<int>(pages.size()), c.pages) << c.name;
        for (const wxImage& page : pages) {
            EXPECT_GT(DarkPixels(page), 100) << c.name;
        }
    }
}

TEST_F(LayoutPrinting, PrintDialogPrintsToAPdfFile) {
    // The Print command's own road: GTK's print dialog with the "Print to File" printer and a
    // PDF file chosen in its settings, answered with its Print button.
    PrintableDocument doc;
    doc.AddBox(2300, 1000, 0, 0, 5);
    doc.Add(samples::ShapeDesign(samples::Flower, 400, 3, 20), -500, 0);
    GetEmbPrint().ApplySetup(PRINT_TEMPLATE_COLOR, u"");
    const fs::path pdf = PdfFile("print-dialog");
    wxPrintData data = A4();
    data.SetPrinterName("Print to File");
    data.ConvertToNative();
    using SetSetting = void (*)(GtkPrintSettings*, const char*, const char*);
    const auto set = reinterpret_cast<SetSetting>(dlsym(RTLD_DEFAULT, "gtk_print_settings_set"));
    ASSERT_NE(set, nullptr);
    GtkPrintSettings* settings = static_cast<wxGtkPrintNativeData*>(data.GetNativeData())->GetPrintConfig();
    set(settings, "output-uri", ("file://" + fs::absolute(pdf).string()).c_str());
    set(settings, "output-file-format", "pdf");
    printdialog::Driver driver;
    std::optional<CGtkPrintJob::Outcome> outcome;
    ASSERT_NE(PrintLayout(frame, std::make_shared<CDocumentPrintSource>(doc.doc), data, true, u"",
                          [&](CGtkPrintJob::Outcome ended, const wxPrintData&) { outcome = ended; }),
              nullptr);
    ASSERT_TRUE(guitest::WaitFor([&] { return outcome.has_value(); }));
    EXPECT_EQ(outcome, CGtkPrintJob::Outcome::Printed);
    EXPECT_EQ(driver.answered, 1);
    ASSERT_TRUE(guitest::WaitFor([&] { return fs::exists(pdf) && fs::file_size(pdf) > 0; }));
    guitest::Pump(200);
    EXPECT_EQ(PdfPages(pdf).size(), 2u);
}

TEST_F(LayoutPrinting, EmptyLayoutPrintsOneBlankPage) {
    PrintableDocument doc;
    const fs::path pdf = PdfFile("print-empty");
    ASSERT_TRUE(PrintToPdf(doc.source, pdf));
    const std::vector<wxImage> pages = PdfPages(pdf);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(DarkPixels(pages[0]), 0);
}

TEST_F(LayoutPrinting, PrintingMovesDesignsIntoTheHoopOnce) {
    PrintableDocument doc;
    doc.AddBox(400, 400, 1350, 0, 5);  // 140 mm hoop half-width: sticks out by 15 mm
    doc.doc.SetModifiedFlag(false);
    const int records = doc.doc.m_undo.GetCount();
    const fs::path pdf = PdfFile("print-fit");
    ASSERT_TRUE(PrintToPdf(doc.source, pdf));
    EXPECT_EQ(doc.doc.m_undo.GetCount(), records + 1);
    EXPECT_TRUE(doc.doc.IsModified());
    EmbRect box;
    doc.doc.m_layout.GetBoundingRect(&box, false);
    EXPECT_LE(box.right, 1400);
    // Printing again finds nothing to move.
    ASSERT_TRUE(PrintToPdf(doc.source, pdf));
    EXPECT_EQ(doc.doc.m_undo.GetCount(), records + 1);
}

TEST_F(LayoutPrinting, OutlineTemplatePrintsTheContour) {
    PrintableDocument doc;
    doc.Add(samples::ShapeDesign(samples::Star, 800, 2, 10), 0, 0);
    GetEmbPrint().ApplySetup(PRINT_TEMPLATE_OUTLINE, u"Cushion, front");
    const fs::path pdf = PdfFile("print-outline");
    ASSERT_TRUE(PrintToPdf(doc.source, pdf));
    const std::vector<wxImage> pages = PdfPages(pdf);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_GT(DarkPixels(pages[0]), 100);
}

TEST_F(LayoutPrinting, PreviewOpensWithThePagesOfTheJob) {
    PrintableDocument doc;
    doc.AddBox(2300, 1500, 0, 0, 5);
    doc.Add(samples::ShapeDesign(samples::Flower, 700, 3, 20), -300, 100);
    doc.Add(samples::ShapeDesign(samples::Star, 500, 2, 40), 700, -200);
    GetEmbPrint().ApplySetup(PRINT_TEMPLATE_COLOR, u"");
    wxPrintData data;
    data.SetPaperId(wxPAPER_A4);
    bool closed = false;
    CLayoutPreviewPane* preview = PrintPreviewLayout(screens, std::make_shared<CDocumentPrintSource>(doc.doc), data,
                                                     {}, [&] { closed = true; });
    ASSERT_NE(preview, nullptr);
    ASSERT_TRUE(guitest::WaitFor([&] { return preview->IsShownOnScreen(); }));
    guitest::Pump(500);
    EXPECT_EQ(preview->GetRect(), screens->GetRect());  // in the place of the window it stands in for
    EXPECT_FALSE(screens->IsShown());
    EXPECT_EQ(preview->Preview()->GetMaxPage(), 2);
    EXPECT_TRUE(guitest::SaveScreenshot(preview, "print-preview-colour"));
    EXPECT_GT(ColouredPixels(guitest::GrabWindow(preview->Preview()->GetCanvas())), 500);
    // The second page is drawn as well (the preview ends its printing after each page).
    preview->Preview()->SetCurrentPage(2);
    guitest::Pump(300);
    EXPECT_GT(ColouredPixels(guitest::GrabWindow(preview->Preview()->GetCanvas())), 100);
    EXPECT_TRUE(guitest::SaveScreenshot(preview, "print-preview-colour-page2"));
    EXPECT_TRUE(frame->IsEnabled());  // the window around the preview goes on working
    // Escape closes it; the window it stood in for is back.
    preview->Preview()->GetCanvas()->SetFocus();
    guitest::Key(WXK_ESCAPE);
    ASSERT_TRUE(guitest::WaitFor([&] { return closed; }));
    EXPECT_TRUE(screens->IsShown());

    GetEmbPrint().ApplySetup(PRINT_TEMPLATE_OUTLINE, u"Cushion, front");
    preview = PrintPreviewLayout(screens, std::make_shared<CDocumentPrintSource>(doc.doc), data);
    ASSERT_NE(preview, nullptr);
    guitest::Pump(500);
    EXPECT_TRUE(guitest::SaveScreenshot(preview, "print-preview-outline"));
    preview->Close();
    guitest::Pump(50);
}

TEST_F(LayoutPrinting, CaptionFontHasAnEmOfThreePointSixMillimetres) {
    // At one pixel per 0.1 mm the capital H of the print font stands about 26 pixels high
    // (0.72 of an em of 36).
    wxBitmap bitmap(200, 80, 24);
    wxMemoryDC dc(bitmap);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    dc.SetFont(PrintTextFont(dc.GetPPI().y));
    dc.SetTextForeground(*wxBLACK);
    dc.DrawText("H", 10, 10);
    dc.SelectObject(wxNullBitmap);
    const wxImage image = bitmap.ConvertToImage();
    int top = -1, bottom = -1;
    for (int y = 0; y < image.GetHeight(); ++y) {
        for (int x = 0; x < image.GetWidth(); ++x) {
            if (image.GetRed(x, y) < 128) {
                top = top < 0 ? y : top;
                bottom = y;
                break;
            }
        }
    }
    EXPECT_NEAR(bottom - top + 1, 26, 2);
    EXPECT_EQ(PrintTextFont(96).GetFaceName(), "Liberation Sans");
}
