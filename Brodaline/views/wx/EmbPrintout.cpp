#include "Brodaline/views/wx/EmbPrintout.h"

#include <algorithm>
#include <cmath>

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

int ToTenthsMm(int pixels, int ppi) {
    return ppi > 0 ? static_cast<int>(std::lround(pixels * 254.0 / ppi)) : 0;
}

wxColour ToColour(COLORREF c) {
    return wxColour(static_cast<unsigned char>(c & 0xFF), static_cast<unsigned char>((c >> 8) & 0xFF),
                    static_cast<unsigned char>((c >> 16) & 0xFF));
}

// A line of text in the print font, black on white, one pixel per 0.1 mm.
wxBitmap TextBitmap(const wxString& text) {
    wxMemoryDC measure;
    measure.SetFont(PrintTextFont(measure.GetPPI().y));
    const wxSize size = measure.GetTextExtent(text);
    wxBitmap bitmap(std::max(size.x, 1), std::max(size.y, 1), 24);
    wxMemoryDC dc(bitmap);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    dc.SetFont(PrintTextFont(dc.GetPPI().y));
    dc.SetTextForeground(*wxBLACK);
    dc.DrawText(text, 0, 0);
    dc.SelectObject(wxNullBitmap);
    return bitmap;
}

} // namespace

wxFont PrintTextFont(int ppi) {
    // An em of kPrintFontHeight pixels: points = pixels x 72 / pixels per inch.
    wxFont font(wxFontInfo(10).Family(wxFONTFAMILY_SWISS).FaceName(kPrintFontFace));
    font.SetFractionalPointSize(kPrintFontHeight * 72.0 / std::max(ppi, 1));
    font.SetNumericWeight(kPrintFontWeight);
    return font;
}

CEmbPrintout::CEmbPrintout(IPrintableLayout& layout, const CEmbPrint& state, int pagesBefore)
    : wxPrintout(platform::ToWx(layout.GetPrintTitle())), m_layout(layout), m_job(state),
      m_pages(std::max(pagesBefore, 1)) {
    m_job.EndPrintDesign();
}

tagPrintPaper CEmbPrintout::PaperOf(const wxPrintData& data) {
    wxSize size;  // 0.1 mm
    if (const wxPrintPaperType* paper = wxThePrintPaperDatabase->FindPaperType(data.GetPaperId())) {
        size = paper->GetSize();
    } else {
        size = data.GetPaperSize() * 10;
    }
    if (data.GetOrientation() == wxLANDSCAPE) {
        size = wxSize(size.y, size.x);
    }
    return {size.x, size.y, 0, 0};
}

tagPrintPaper CEmbPrintout::PaperOfPrinter() const {
    int ppiX = 0, ppiY = 0;
    GetPPIPrinter(&ppiX, &ppiY);
    const wxRect paper = GetPaperRectPixels();
    return {ToTenthsMm(paper.width, ppiX), ToTenthsMm(paper.height, ppiY), ToTenthsMm(-paper.x, ppiX),
            ToTenthsMm(-paper.y, ppiY)};
}

void CEmbPrintout::OnPreparePrinting() {
    m_layout.FitAllIntoHoop();
    m_title = m_layout.GetPrintTitle();
    m_pageRect = m_job.GetPrintPageRect(PaperOfPrinter());
    m_pages = m_job.BeginPrintDesign(FlattenForPrint(m_layout.GetPrintLayout()), m_pageRect, IsPreview());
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

void CEmbPrintout::OnEndPrinting() {
    m_job.EndPrintDesign();
}

bool CEmbPrintout::OnPrintPage(int page) {
    wxDC* dc = GetDC();
    if (!dc || !dc->IsOk()) {
        return false;
    }
    wxBusyCursor busy;
    DrawPage(*dc, m_job.PlanPage(page, m_pageRect, m_title));
    return true;
}

// The page is drawn in logical units of 0.1 mm (the y of the plan negated: the device's y
// points down): the printer's pixels per 0.1 mm, times the share of them that the device
// context really has (less in the print preview).
void CEmbPrintout::DrawPage(wxDC& dc, const tagPrintPage& page) const {
    int ppiX = 0, ppiY = 0, pageW = 0, pageH = 0, dcW = 0, dcH = 0;
    GetPPIPrinter(&ppiX, &ppiY);
    GetPageSizePixels(&pageW, &pageH);
    dc.GetSize(&dcW, &dcH);
    if (ppiX <= 0 || ppiY <= 0 || pageW <= 0 || pageH <= 0) {
        return;
    }
    dc.SetMapMode(wxMM_TEXT);
    dc.SetLogicalOrigin(0, 0);
    dc.SetDeviceOrigin(0, 0);
    dc.SetUserScale(ppiX / 254.0 * dcW / pageW, ppiY / 254.0 * dcH / pageH);

    for (const tagPrintStrip& strip : page.strips) {
        dc.DrawBitmap(RasterToBitmap(m_job.RenderStrip(strip)), strip.paperX, -strip.paperY);
    }
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    for (const tagPrintLine& line : page.lines) {
        dc.SetPen(wxPen(ToColour(line.pen.m_color), line.pen.m_width));
        dc.DrawLine(line.from.m_x, -line.from.m_y, line.to.m_x, -line.to.m_y);
    }
    for (const tagPrintCircle& circle : page.circles) {
        dc.SetPen(wxPen(ToColour(circle.pen.m_color), circle.pen.m_width));
        dc.DrawCircle(circle.centre.m_x, -circle.centre.m_y, circle.radius);
    }
    for (const tagPrintText& text : page.texts) {
        const wxBitmap bitmap = TextBitmap(platform::ToWx(text.text));
        const int x = text.centred ? text.at.m_x - bitmap.GetWidth() / 2 : text.at.m_x;
        dc.DrawBitmap(bitmap, x, -text.at.m_y);
    }
    dc.SetPen(wxNullPen);
    dc.SetBrush(wxNullBrush);
}
