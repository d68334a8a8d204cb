/*
 * Paints the document's hoop, centred and scaled to the window, with grid, centre lines and
 * designs. The view registers with the document, whose updates choose the hoop-area colour and
 * request a repaint; OnPaint then draws the whole picture afresh into a raster canvas and copies
 * it to the window. Showing or hiding the view also drives the frame's Design List pane, status
 * bar and size and rotate edits.
 */
#include "Brodaline/app/wx/PlaceholderScreens.h"

#include <algorithm>

#include <wx/dcbuffer.h>
#include <wx/image.h>
#include <wx/settings.h>

#include "Brodaline/app/BrodalineAppBase.h"
#include "Brodaline/app/BrodalineDoc.h"
#include "Brodaline/app/CommandIds.h"
#include "Brodaline/app/HoopTable.h"
#include "Brodaline/app/wx/ColoringDialog.h"
#include "Brodaline/app/wx/MainFrame.h"
#include "embroidery/DrawCtrl.h"
#include "embroidery/EmbData.h"
#include "embroidery/EmbGroup.h"
#include "embroidery/RasterCanvas.h"

namespace {

constexpr int kMargin = 20;                      // pixels around the hoop
constexpr std::uint32_t kGreyHoopArea = 0xB4B4B4;
constexpr std::uint32_t kWhiteHoopArea = 0xFFFFFF;
// Colours are stored as 0xBBGGRR, with red in the lowest byte, as ToBitmap unpacks them: this one
// is red C0, green D0, blue E0.
constexpr std::uint32_t kGridColor = 0xE0D0C0;
constexpr std::uint32_t kCenterLineColor = 0x00A000;

void DrawGrid(CRasterCanvas& canvas, const hoop_rect_info& hoop, int zoom, int interval, int mode) {
    // Mode 2 means no grid. An interval of zero or less must stop here too, since it would divide
    // by zero or keep the loops below from advancing.
    if (mode == 2 || interval <= 0) {
        return;
    }
    canvas.SelectPen({kGridColor, 1, mode == 1 ? CANVAS_PEN_DOT : CANVAS_PEN_SOLID});
    // Scales hoop units by a zoom in percent; the product is formed in 64 bits so that it cannot
    // overflow an int.
    auto px = [zoom](int units) { return static_cast<int>(static_cast<long long>(units) * zoom / 100); };
    // Starts at the first multiple of the interval inside the left edge, so that a line passes
    // through the origin: with left 450 and interval 100 the lines begin at -400, not -450.
    for (int x = -(hoop.left / interval) * interval; x <= hoop.right; x += interval) {
        canvas.MoveTo(px(x), px(-hoop.bottom));
        canvas.LineTo(px(x), px(hoop.top));
    }
    for (int y = -(hoop.bottom / interval) * interval; y <= hoop.top; y += interval) {
        canvas.MoveTo(px(-hoop.left), px(y));
        canvas.LineTo(px(hoop.right), px(y));
    }
}

void DrawDesigns(CRasterCanvas& canvas, const CEmbCtrl& layout, int zoom) {
    // Draws with a copy of the layout's renderer, so changes to the renderer's own members while
    // painting do not reach the document.
    CDrawCtrl renderer = layout.m_drawCtrl;
    for (const CEmbNode* node : layout.m_nodes) {
        if (const CEmbData* data = const_cast<CEmbNode*>(node)->AsData()) {
            renderer.DrawData(data, &canvas, zoom, 0, 0);
        } else if (const CEmbGroup* group = const_cast<CEmbNode*>(node)->AsGroup()) {
            renderer.DrawGroup(group, &canvas, zoom);
        }
    }
}

wxBitmap ToBitmap(const CRasterCanvas& canvas) {
    // The image memory is left uncleared because the loop overwrites it; this relies on Pixels()
    // holding exactly width times height values.
    wxImage image(canvas.Width(), canvas.Height(), false);
    unsigned char* rgb = image.GetData();
    for (std::uint32_t c : canvas.Pixels()) {
        *rgb++ = static_cast<unsigned char>(c);
        *rgb++ = static_cast<unsigned char>(c >> 8);
        *rgb++ = static_cast<unsigned char>(c >> 16);
    }
    return wxBitmap(image);
}

} // namespace

CPlaceholderEditView::CPlaceholderEditView(wxWindow* parent, CBrodalineDoc& doc, CMainFrame& frame)
    : wxWindow(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE | wxFULL_REPAINT_ON_RESIZE),
      m_doc(doc), m_frame(frame) {
    // wxAutoBufferedPaintDC requires this background style; it also stops the system from erasing
    // the window before OnPaint, which would flicker.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    m_doc.AddView(this);
    Bind(wxEVT_PAINT, &CPlaceholderEditView::OnPaint, this);
    Bind(wxEVT_SHOW, &CPlaceholderEditView::OnShow, this);
}

CPlaceholderEditView::~CPlaceholderEditView() {
    // Without this the document would keep a pointer to a destroyed view and call it at the next
    // update.
    m_doc.RemoveView(this);
}

void CPlaceholderEditView::OnInitialUpdate(CBrodalineDoc& doc) {
    // The update comes first so that the hoop-area colour is settled before the undo history is
    // started afresh.
    OnUpdate(doc, nullptr, 0);
    doc.ResetUndoHistory();
}

void CPlaceholderEditView::OnUpdate(CBrodalineDoc& doc, IDocumentView*, int) {
    doc.m_bHoopChanged = false;
    if (!doc.HasUserBackground()) {
        // Designs that are all light get the grey area, against which they stand out; others get
        // white. A background set by the user keeps its colour.
        const std::uint32_t color = doc.m_layout.HasAllLightDesign() ? kGreyHoopArea : kWhiteHoopArea;
        if (color != m_hoopAreaColor) {
            m_hoopAreaColor = color;
            m_rebuild = true;
        }
    }
    doc.m_nListRefresh = kListRefreshNone;  // no Design List to serve yet
    RedrawBackground();
}

void CPlaceholderEditView::RedrawBackground() {
    // No background is cached, as OnPaint draws everything each time, so a repaint is enough to
    // meet a pending rebuild.
    m_rebuild = false;
    Refresh(false);
}

int CPlaceholderEditView::FitZoom() const {
    const hoop_rect_info& hoop = hoop_rect_table[m_doc.GetHoopCode()];
    const wxSize size = GetClientSize();
    // Zoom in percent that fits the hoop inside the margins. A 640 by 440 window and a 1000 by
    // 1000 hoop give 600*100/1000 = 60 and 400*100/1000 = 40, so 40 is used. The lower limits of 1
    // prevent a division by zero and a zero or negative zoom in tiny windows.
    const int zx = std::max(1, (size.x - 2 * kMargin)) * 100 / std::max(1, hoop.width);
    const int zy = std::max(1, (size.y - 2 * kMargin)) * 100 / std::max(1, hoop.height);
    return std::max(1, std::min(zx, zy));
}

void CPlaceholderEditView::OnPaint(wxPaintEvent&) {
    ++m_paints;
    // The paint DC is created before the size check below, because a paint handler has to create
    // one even when it draws nothing.
    wxAutoBufferedPaintDC dc(this);
    dc.SetBackground(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_APPWORKSPACE)));
    dc.Clear();
    const wxSize size = GetClientSize();
    const hoop_rect_info& hoop = hoop_rect_table[m_doc.GetHoopCode()];
    const int zoom = FitZoom();
    const int w = std::max(1, hoop.width * zoom / 100);
    const int h = std::max(1, hoop.height * zoom / 100);
    if (size.x <= 0 || size.y <= 0) {
        return;
    }
    const wxPoint at((size.x - w) / 2, (size.y - h) / 2);
    CRasterCanvas canvas(w, h, m_hoopAreaColor);
    canvas.SetYUp(true);
    // Puts the hoop's origin at its scaled left and top distances from the canvas corner, so the
    // drawing below can use coordinates around 0,0.
    canvas.SetOrigin(hoop.left * zoom / 100, hoop.top * zoom / 100);
    const CBrodalineAppBase* app = CBrodalineAppBase::Current();
    DrawGrid(canvas, hoop, zoom, app ? app->m_nGridInterval : 100, m_frame.m_nGridMode);
    if (m_frame.m_bShowCenterLine) {
        canvas.SelectPen({kCenterLineColor, 1, CANVAS_PEN_DOT});
        canvas.MoveTo(-hoop.left * zoom / 100, 0);
        canvas.LineTo(hoop.right * zoom / 100, 0);
        canvas.MoveTo(0, -hoop.bottom * zoom / 100);
        canvas.LineTo(0, hoop.top * zoom / 100);
    }
    // Drawn last on the canvas, so stitches cover the grid and the centre lines.
    DrawDesigns(canvas, m_doc.m_layout, zoom);
    dc.DrawBitmap(ToBitmap(canvas), at);
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.SetPen(wxPen(wxColour(60, 60, 60), 3));
    dc.DrawRoundedRectangle(wxRect(at, wxSize(w, h)).Inflate(3), 6);
}

// Shown and hidden together with the Design List pane (without changing the user's choice), and
// the status bar follows the screen.
void CPlaceholderEditView::OnShow(wxShowEvent& event) {
    // Lets the toolkit's own handling of the event go on.
    event.Skip();
    const bool shown = event.IsShown();
    if (m_frame.m_bDesignListVisible && !m_frame.IsIconized()) {
        m_frame.ShowDesignListPane(shown, false);
    }
    if (shown) {
        // The status bar is rebuilt before its contents are updated, since the updates would
        // otherwise go to the previous bar.
        m_frame.BuildStatusBar();
        m_frame.RecalcRibbonLayout();
        m_frame.UpdateHoopPane();
        m_frame.UpdateStatusBar();
        m_frame.UpdateSizeRotateEdits();
    } else {
        m_frame.ClearSizeRotateEdits();
        m_frame.m_bSewingOrderMode = 0;
    }
}
