/*
 * Draws the pages of one embroidery print job on a wxDC. Geometry stays in tenths of a millimetre
 * with y pointing up until DrawPage turns it into pixels and flips y. OnPreparePrinting measures
 * the printer's paper and fixes the title, page rectangle and page count; OnPrintPage plans and
 * draws each page from them, so it has to run after that step. Until then GetPageInfo and HasPage
 * answer with the page count given to the constructor.
 */
#include "Brodaline/views/wx/EmbPrintout.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <wx/cmndata.h>
#include <wx/dc.h>
#include <wx/dcmemory.h>
#include <wx/paper.h>
#include <wx/utils.h>

#include "Brodaline/views/PrintableLayout.h"
#include "Brodaline/views/wx/RasterBitmap.h"
#include "embroidery/EmbCtrl.h"
#include "platform/wx/WxText.h"

namespace {

// The font the page texts are set in: a sans serif that Debian ships.
const char* const kPrintFontFace = "Liberation Sans";

// An inch is 254 tenths of a millimetre: 2480 pixels at 300 ppi give 2099.7, rounded to 2100. An
// unknown resolution gives 0 instead of a division by zero.
int ToTenthsMm(int pixels, int ppi) {
    return ppi > 0 ? static_cast<int>(std::lround(pixels * 254.0 / ppi)) : 0;
}

// A COLORREF keeps red in its lowest byte, so 0x0000FF becomes pure red.
wxColour ToColour(COLORREF c) {
    return wxColour(static_cast<unsigned char>(c & 0xFF), static_cast<unsigned char>((c >> 8) & 0xFF),
                    static_cast<unsigned char>((c >> 16) & 0xFF));
}

// A line of text in the print font, black on white, at pixelsPerMm.
wxBitmap TextBitmap(const wxString& text, double pixelsPerMm) {
    // The bitmap's size must be known before it is made, so a first context without a bitmap only
    // measures the text.
    wxMemoryDC measure;
    const wxFont font = PrintTextFont(measure.GetPPI().y, pixelsPerMm);
    measure.SetFont(font);
    const wxSize size = measure.GetTextExtent(text);
    // An empty text measures 0 pixels wide, and a bitmap needs at least one pixel each way.
    wxBitmap bitmap(std::max(size.x, 1), std::max(size.y, 1), 24);
    wxMemoryDC dc(bitmap);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    dc.SetFont(font);
    dc.SetTextForeground(*wxBLACK);
    dc.DrawText(text, 0, 0);
    // The bitmap is released from the context before it is returned, so that another context can
    // draw it.
    dc.SelectObject(wxNullBitmap);
    return bitmap;
}

} // namespace

wxFont PrintTextFont(int ppi, double pixelsPerMm) {
    // An em of kPrintFontHeight tenths of a mm: points = pixels x 72 / pixels per inch.
    wxFont font(wxFontInfo(10).Family(wxFONTFAMILY_SWISS).FaceName(kPrintFontFace));
    // With an em of 36 tenths at 10 pixels per mm on a 96 ppi device, this is 36 x 72 / 96 = 27
    // points.
    font.SetFractionalPointSize(kPrintFontHeight * pixelsPerMm / 10.0 * 72.0 / std::max(ppi, 1));
    font.SetNumericWeight(kPrintFontWeight);
    return font;
}

// The base class is initialised first, so the title is read from the layout before the pointer is
// moved into m_layout. The layout must not be null.
CEmbPrintout::CEmbPrintout(std::shared_ptr<IPrintableLayout> layout, const CEmbPrint& state, int pagesBefore)
    : wxPrintout(platform::ToWx(layout->GetPrintTitle())), m_layout(std::move(layout)), m_job(state),
      m_pages(std::max(pagesBefore, 1)) {
    m_job.EndPrintDesign();
}

tagPrintPaper CEmbPrintout::PaperOf(const wxPrintData& data) {
    wxSize size;  // 0.1 mm
    if (const wxPrintPaperType* paper = wxThePrintPaperDatabase->FindPaperType(data.GetPaperId())) {
        size = paper->GetSize();
    } else {
        // The paper database gives tenths of a millimetre, but the print data gives whole
        // millimetres.
        size = data.GetPaperSize() * 10;
    }
    // Sizes are kept upright: A4 landscape turns 2100 x 2970 into 2970 x 2100.
    if (data.GetOrientation() == wxLANDSCAPE) {
        size = wxSize(size.y, size.x);
    }
    return {size.x, size.y, 0, 0};
}

tagPrintPaper CEmbPrintout::PaperOfPrinter() const {
    int ppiX = 0, ppiY = 0;
    GetPPIPrinter(&ppiX, &ppiY);
    // The paper's corner lies at or left of and above the printable area's origin, so its x and y
    // are zero or negative. Negated they are the unprintable margins: -50 pixels at 300 ppi become
    // 42 tenths.
    const wxRect paper = GetPaperRectPixels();
    return {ToTenthsMm(paper.width, ppiX), ToTenthsMm(paper.height, ppiY), ToTenthsMm(-paper.x, ppiX),
            ToTenthsMm(-paper.y, ppiY)};
}

// The order matters: the layout is moved into the hoop before it is flattened, and the page
// rectangle is needed to begin the design, which gives the final page count.
void CEmbPrintout::OnPreparePrinting() {
    m_layout->FitAllIntoHoop();
    m_title = m_layout->GetPrintTitle();
    m_pageRect = m_job.GetPrintPageRect(PaperOfPrinter());
    m_pages = m_job.BeginPrintDesign(FlattenForPrint(m_layout->GetPrintLayout()), m_pageRect, IsPreview());
}

void CEmbPrintout::GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo) {
    *minPage = 1;
    *maxPage = m_pages;
    *pageFrom = 1;
    *pageTo = m_pages;
}

bool CEmbPrintout::HasPage(int page) {
    return page >= 1 && page <= m_pages;
}

bool CEmbPrintout::OnPrintPage(int page) {
    wxDC* dc = GetDC();
    if (!dc || !dc->IsOk()) {
        // False makes wx cancel the print job.
        return false;
    }
    wxBusyCursor busy;
    DrawPage(*dc, m_job.PlanPage(page, m_pageRect, m_title));
    return true;
}

// The page is drawn in pixels of the page image's resolution: the printer's own where that is
// lower (the print preview), else one pixel per 0.1 mm scaled up to the printer's; that is,
// the printer's pixels per 0.1 mm times the share of them the device context really has.
void CEmbPrintout::DrawPage(wxDC& dc, const tagPrintPage& page) const {
    int ppiX = 0, ppiY = 0, pageW = 0, pageH = 0, dcW = 0, dcH = 0;
    GetPPIPrinter(&ppiX, &ppiY);
    GetPageSizePixels(&pageW, &pageH);
    dc.GetSize(&dcW, &dcH);
    if (ppiX <= 0 || ppiY <= 0 || pageW <= 0 || pageH <= 0 || dcW <= 0 || dcH <= 0) {
        return;
    }
    const double deviceX = ppiX / 254.0 * dcW / pageW;  // device pixels per 0.1 mm
    const double deviceY = ppiY / 254.0 * dcH / pageH;
    // On a 600 ppi printer, deviceX is 2.36 and p stays at 10. A preview a tenth as wide and high
    // as the page has 0.236, so p drops to 2.36 and the user scale becomes 1.
    const double p = std::min(kPrintPixelsPerMm, 10.0 * std::min(deviceX, deviceY));
    const auto px = [p](long long units) { return PrintPixel(units, p); };
    dc.SetMapMode(wxMM_TEXT);
    dc.SetLogicalOrigin(0, 0);
    dc.SetDeviceOrigin(0, 0);
    // Each axis has its own scale, so a printer with different resolutions across and down still
    // prints true to size.
    dc.SetUserScale(deviceX * 10.0 / p, deviceY * 10.0 / p);

    // The strips come first because the lines, circles and texts lie on top of them. Each raster
    // is freed before the next is rendered.
    for (const tagPrintStrip& strip : page.strips) {
        dc.DrawBitmap(RasterToBitmap(m_job.RenderStrip(strip, p)), px(strip.paperX), px(-strip.paperY));
    }
    const auto pen = [&](const tagCanvasPen& pen) {
        dc.SetPen(wxPen(ToColour(pen.m_color), std::max(1, px(pen.m_width))));
    };
    // DrawCircle fills with the current brush; a solid one would cover the strips inside the
    // circle.
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    for (const tagPrintLine& line : page.lines) {
        pen(line.pen);
        dc.DrawLine(px(line.from.m_x), px(-line.from.m_y), px(line.to.m_x), px(-line.to.m_y));
    }
    for (const tagPrintCircle& circle : page.circles) {
        pen(circle.pen);
        dc.DrawCircle(px(circle.centre.m_x), px(-circle.centre.m_y), std::max(1, px(circle.radius)));
    }
    for (const tagPrintText& text : page.texts) {
        const wxBitmap bitmap = TextBitmap(platform::ToWx(text.text), p);
        // A centred text moves left by half its bitmap: 101 pixels wide, it starts 50 left of its
        // point.
        const int x = px(text.at.m_x) - (text.centred ? bitmap.GetWidth() / 2 : 0);
        dc.DrawBitmap(bitmap, x, px(-text.at.m_y));
    }
    dc.SetPen(wxNullPen);
    dc.SetBrush(wxNullBrush);
}
