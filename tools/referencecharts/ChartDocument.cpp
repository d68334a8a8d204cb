/*
 * Lays out designs in a grid of named cells on A4 PDF pages, measured in millimetres. AddCell
 * starts pages as they are needed and has DrawDesign fit the stitches into the cell. Finish closes
 * the last page and gives the file its real name; without it the destructor throws the partial
 * file away. Finish also destroys the cairo context, so nothing may be added after it.
 */
#include "tools/referencecharts/ChartDocument.h"

#include <algorithm>
#include <cairo-pdf.h>
#include <cairo.h>
#include <cstdio>
#include <utility>

#include "embroidery/DrawCtrl.h"
#include "embroidery/EmbData.h"
#include "tools/referencecharts/CairoCanvas.h"

namespace {

constexpr double kPoint = 72.0 / 25.4;  // PDF points per mm
constexpr double kPageWidth = 210.0;    // A4, mm
constexpr double kPageHeight = 297.0;
constexpr double kMargin = 15.0;
constexpr double kTitleHeight = 14.0;
constexpr double kNameHeight = 7.0;
// The thread the charts draw in, and its width on paper.
constexpr COLORREF kInk = 0x803010;
constexpr double kInkWidth = 0.3;  // mm
const char* const kFont = "Liberation Sans";

std::string SizeNote(const EmbExtents& e, double scale) {
    char note[96];
    const double width = (e.left + e.right) / 10.0, height = (e.up + e.down) / 10.0;
    if (scale < 0.999) {
        std::snprintf(note, sizeof note, "%.1f x %.1f mm, drawn at %d %%", width, height, static_cast<int>(scale * 100));
    } else {
        std::snprintf(note, sizeof note, "%.1f x %.1f mm", width, height);
    }
    return note;
}

} // namespace

CChartDocument::CChartDocument(std::filesystem::path pdf, std::string title, double cellWidth, double cellHeight)
    : m_path(std::move(pdf)), m_title(std::move(title)), m_cellWidth(cellWidth), m_cellHeight(cellHeight) {
    // Drawing goes to a neighbouring name, so an unfinished chart never replaces an existing one
    // at m_path.
    m_partial = m_path;
    m_partial += ".partial";
    m_surface = cairo_pdf_surface_create(m_partial.c_str(), kPageWidth * kPoint, kPageHeight * kPoint);
    m_cr = cairo_create(m_surface);
    cairo_scale(m_cr, kPoint, kPoint);  // the document draws in mm
}

CChartDocument::~CChartDocument() {
    if (!m_finished) {
        cairo_destroy(m_cr);
        cairo_surface_destroy(m_surface);
        std::error_code ec;
        std::filesystem::remove(m_partial, ec);
    }
}

void CChartDocument::Text(double x, double y, double size, const std::string& text, bool bold) {
    cairo_select_font_face(m_cr, kFont, CAIRO_FONT_SLANT_NORMAL, bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(m_cr, size / kPoint);  // size in points, the document in mm
    cairo_set_source_rgb(m_cr, 0, 0, 0);
    cairo_move_to(m_cr, x, y);
    cairo_show_text(m_cr, text.c_str());
}

void CChartDocument::BeginPage() {
    ++m_page;
    m_cell = 0;
    Text(kMargin, kMargin + 6, 14, m_title, true);
    char number[32];
    std::snprintf(number, sizeof number, "- %d -", m_page);
    Text(kPageWidth / 2 - 4, kPageHeight - kMargin + 6, 9, number);
}

void CChartDocument::EndPage() {
    cairo_show_page(m_cr);
}

void CChartDocument::AddCell(const std::string& name, const CEmbData& design) {
    const int columns = std::max(1, static_cast<int>((kPageWidth - 2 * kMargin) / m_cellWidth));
    const int rows = std::max(1, static_cast<int>((kPageHeight - 2 * kMargin - kTitleHeight) / m_cellHeight));
    // With cells of 60 x 50 mm there are 180 / 60 = 3 columns and 253 / 50 = 5 rows, so the
    // sixteenth cell opens page 2.
    if (m_page == 0 || m_cell == columns * rows) {
        if (m_page > 0) {
            EndPage();
        }
        BeginPage();
    }
    const double x = kMargin + (m_cell % columns) * m_cellWidth;
    const double y = kMargin + kTitleHeight + (m_cell / columns) * m_cellHeight;
    ++m_cell;
    cairo_set_source_rgb(m_cr, 0.8, 0.8, 0.8);
    cairo_set_line_width(m_cr, 0.2);
    cairo_rectangle(m_cr, x + 1, y + 1, m_cellWidth - 2, m_cellHeight - 2);
    cairo_stroke(m_cr);
    double scale = 1;
    // Has to run before the size note, which prints the scale it returns.
    DrawDesign(design, x + 3, y + kNameHeight + 2, m_cellWidth - 6, m_cellHeight - kNameHeight - 5, scale);
    Text(x + 3, y + 6, 10, name, true);
    Text(x + 3, y + m_cellHeight - 3, 7, SizeNote(design.GetLocalExtents(0, false, false, 100), scale));
}

// The design centred in the area, at true size or scaled down to fit.
void CChartDocument::DrawDesign(const CEmbData& design, double x, double y, double width, double height,
                                double& scale) {
    const EmbExtents e = design.GetLocalExtents(0, false, false, 100);
    const double w = (e.left + e.right) / 10.0, h = (e.up + e.down) / 10.0;  // mm
    // Never above 1, so small designs keep their true size. The 4 mm taken off the height, with
    // the shift of 2 mm upwards below, stay free at the bottom for the size note.
    scale = std::min({1.0, w > 0 ? width / w : 1.0, h > 0 ? (height - 4) / h : 1.0});
    cairo_save(m_cr);
    cairo_translate(m_cr, x + width / 2, y + height / 2 - 2);
    cairo_scale(m_cr, scale / 10, -scale / 10);  // 0.1 mm, y up
    // Brings the middle of the extents to the origin: 300 left and 100 right have their middle at
    // -100, and the shift is +100.
    cairo_translate(m_cr, (e.left - e.right) / 2.0, (e.down - e.up) / 2.0);
    {
        // The inner block ends the canvas, and so strokes its last path, before cairo_restore
        // takes the scaling away.
        CCairoCanvas canvas(m_cr);
        CDrawCtrl renderer;
        renderer.m_fadeColor = kInk;
        renderer.m_fadePercent = 100;
        // The width is scaled along with the design, so it is enlarged beforehand: at scale 0.5 it
        // is 6 units of 0.1 mm, which come out as 0.3 mm on paper.
        renderer.m_penWidth = std::max(1, static_cast<int>(kInkWidth * 10 / scale + 0.5));
        renderer.DrawData(&design, &canvas, 100, 0, 0);
    }
    cairo_restore(m_cr);
}

bool CChartDocument::Finish() {
    // A document without cells still gets one page with its title.
    if (m_page == 0) {
        BeginPage();
    }
    EndPage();
    cairo_destroy(m_cr);
    cairo_surface_finish(m_surface);
    // Finishing the surface writes out the rest of the PDF, so the status is read after that and
    // before the surface is destroyed.
    const bool written = cairo_surface_status(m_surface) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(m_surface);
    m_finished = true;
    std::error_code ec;
    if (!written) {
        std::filesystem::remove(m_partial, ec);
        return false;
    }
    std::filesystem::rename(m_partial, m_path, ec);
    return !ec;
}
