/*
 * Keeps the state of a scrollable, zoomable hoop view and turns it into a picture and into
 * coordinate conversions. Zoom, hoop extents and margins give the scroll area, from which the hoop
 * centre follows; the centre less the scroll position is the origin that conversions, hoop
 * rectangle and grid share. So after a change of zoom or hoop, the sizes must be recomputed before
 * anything is drawn. The painter owns the background buffer and calls back into this class to draw
 * it and to snapshot what it depends on. The window is optional, and without one the same
 * calculations run.
 */
#include "Brodaline/views/EmbViewModel.h"

#include <algorithm>
#include <cmath>

#include "Brodaline/views/MetricCanvas.h"
#include "Brodaline/views/ViewWindow.h"
#include "embroidery/RasterCanvas.h"

namespace {

// The product is formed in 64 bits so that a large value times the zoom cannot overflow before the
// division. The result truncates toward zero on both sides: 255 at 50 percent gives 127, and -255
// gives -127.
int Scaled(int value, int zoom) {
    return static_cast<int>(static_cast<long long>(value) * zoom / 100);
}

// Positions from `from` in steps of `step` while `inside` holds, at most `limit` of them.
template <typename Inside>
void AddLines(std::vector<int>& lines, double from, double step, int limit, Inside inside) {
    for (int k = 1; k <= limit; ++k) {
        // Each position is computed from the start, not from the line before, so rounding errors
        // of a fractional step don't add up.
        const double at = from + k * step;
        if (!inside(at)) {
            return;
        }
        lines.push_back(static_cast<int>(std::trunc(at)));
    }
}

} // namespace

CEmbViewModel::CEmbViewModel(const CLoMetricMapping& mapping) : m_mapping(mapping) {}

CEmbViewModel::~CEmbViewModel() = default;

bool CEmbViewModel::SetZoom(int percent) {
    const int zoom = std::clamp(percent, VIEW_ZOOM_MIN, VIEW_ZOOM_MAX);
    if (zoom == m_zoom) {
        return false;
    }
    // Without a positive current zoom the ratio below becomes 1, which also avoids a division by
    // zero.
    const int old = m_zoom > 0 ? m_zoom : zoom;
    const long long hw = m_client.cx / 2, hh = m_client.cy / 2;
    // Must run before UpdateScrollSizes, which clamps the old scroll position to the new area.
    // With a client 400 wide, scrolled to 100, going from 100 to 200 percent gives (200 + 100) *
    // 200 / 100 - 200 = 400, so the content point 300 in the middle becomes 600 and stays there.
    const int nx = static_cast<int>((hw + m_scroll.x) * zoom / old - hw);
    const int ny = static_cast<int>((hh + m_scroll.y) * zoom / old - hh);
    if (m_window) {
        m_window->SetRedraw(false);
    }
    m_zoom = zoom;
    UpdateScrollSizes();
    const bool hbar = m_scrollSize.cx > m_client.cx;
    const bool vbar = m_scrollSize.cy > m_client.cy;
    // An axis that fits the client scrolls to 0. When both fit, the clamp in UpdateScrollSizes has
    // already set both to 0.
    if (hbar) {
        m_scroll = {nx, vbar ? ny : 0};
    } else if (vbar) {
        m_scroll = {0, ny};
    }
    ClampScroll();
    if (m_window) {
        m_window->ScrollTo(m_scroll);
    }
    RedrawBackground();
    if (m_window) {
        m_window->SetRedraw(true);
    }
    Invalidate();
    return true;
}

void CEmbViewModel::UpdateScrollSizes() {
    const int width = Scaled(m_hoop.left + m_hoop.right, m_zoom);
    const int height = Scaled(m_hoop.up + m_hoop.down, m_zoom);
    // Margins are pixels and are added after the zoom, so they keep their width at every zoom.
    m_scrollSize = {m_mapping.ToPixels(width) + m_marginLeft + m_marginRight,
                    m_mapping.ToPixels(height) + m_marginTop + m_marginBottom};
    m_scrollSizesSet = true;
    PlaceHoopCenter();
    ClampScroll();
    if (m_window) {
        m_window->SetScrollSizes(m_scrollSize);
    }
}

void CEmbViewModel::PlaceHoopCenter() {
    // Taking the larger size centres an area smaller than the client. Unequal margins then shift
    // the centre by half their difference: 30 left and 10 right move it 10 pixels to the right.
    m_hoopCenter = {std::max(m_client.cx, m_scrollSize.cx) / 2, std::max(m_client.cy, m_scrollSize.cy) / 2};
    if (m_marginLeft != m_marginRight) {
        m_hoopCenter.x += (m_marginLeft - m_marginRight) / 2;
    }
    if (m_marginTop != m_marginBottom) {
        m_hoopCenter.y += (m_marginTop - m_marginBottom) / 2;
    }
}

void CEmbViewModel::ClampScroll() {
    // The inner max keeps the upper bound from falling below 0 when the client is larger than the
    // area; std::clamp needs ordered bounds.
    m_scroll.x = std::clamp(m_scroll.x, 0, std::max(0, m_scrollSize.cx - m_client.cx));
    m_scroll.y = std::clamp(m_scroll.y, 0, std::max(0, m_scrollSize.cy - m_client.cy));
}

bool CEmbViewModel::UpdateBufferSize(const ViewSize& client) {
    if (client.cx <= 0 || client.cy <= 0) {
        return false;
    }
    const bool changed = client != m_client;
    if (changed) {
        m_client = client;
        if (m_scrollSizesSet) {
            PlaceHoopCenter();
            ClampScroll();
        }
    }
    RedrawBackground();
    return changed;
}

bool CEmbViewModel::OnScrollTo(const ViewPoint& position) {
    if (position == m_scroll) {
        return false;
    }
    m_scroll = position;
    RedrawBackground();
    Invalidate();
    return true;
}

ViewPoint CEmbViewModel::WheelScrollTarget(int rotation, int delta, int linesPerAction, bool horizontal) const {
    if (delta == 0) {
        return m_scroll;
    }
    const int roomX = m_scrollSize.cx - m_client.cx;
    const int roomY = m_scrollSize.cy - m_client.cy;
    if (!horizontal && roomY <= 0 && roomX > 0) {
        horizontal = true;  // only the width overflows: the wheel scrolls that
    }
    // Multiplying before dividing lets part of a notch count: a rotation of 40 with a delta of 120
    // and 3 lines gives 1 line, not 0.
    const long long lines = static_cast<long long>(rotation) * linesPerAction / delta;
    const int extent = horizontal ? m_scrollSize.cx : m_scrollSize.cy;
    const long long by = lines * std::max(1, extent / 100);
    ViewPoint target = m_scroll;
    int& along = horizontal ? target.x : target.y;
    const int room = horizontal ? roomX : roomY;
    along = static_cast<int>(std::clamp<long long>(along - by, 0, std::max(0, room)));
    return target;
}

ViewPoint CEmbViewModel::BufferOrigin() const {
    return {m_hoopCenter.x - m_scroll.x, m_hoopCenter.y - m_scroll.y};
}

// Undoes DesignToClient in reverse order: origin, pixels to units, then zoom. Both directions
// truncate, so a round trip need not return the exact starting point.
ViewPoint CEmbViewModel::DeviceToDesign(const ViewPoint& client) const {
    const ViewPoint origin = BufferOrigin();
    const long long x = m_mapping.ToUnits(client.x - origin.x);
    const long long y = -static_cast<long long>(m_mapping.ToUnits(client.y - origin.y));
    const int zoom = m_zoom > 0 ? m_zoom : 100;
    return {static_cast<int>(x * 100 / zoom), static_cast<int>(y * 100 / zoom)};
}

ViewPoint CEmbViewModel::DesignToClient(int x, int y) const {
    const ViewPoint origin = BufferOrigin();
    return {origin.x + m_mapping.ToPixels(Scaled(x, m_zoom)), origin.y - m_mapping.ToPixels(Scaled(y, m_zoom))};
}

// Logical zero is the buffer's top left corner and y grows upward, so places inside the buffer
// have negative y and top is greater than bottom.
EmbRect CEmbViewModel::HoopRect() const {
    const ViewPoint origin = BufferOrigin();
    const int cx = m_mapping.ToUnits(origin.x);
    const int cy = -m_mapping.ToUnits(origin.y);
    return {cx - Scaled(m_hoop.left, m_zoom), cy + Scaled(m_hoop.up, m_zoom), cx + Scaled(m_hoop.right, m_zoom),
            cy - Scaled(m_hoop.down, m_zoom)};
}

tagGridLines CEmbViewModel::GridLines() const {
    tagGridLines grid;
    if (m_gridX == 0 && m_gridY == 0) {
        return grid;
    }
    const ViewPoint origin = BufferOrigin();
    const int cx = m_mapping.ToUnits(origin.x);
    const int cy = -m_mapping.ToUnits(origin.y);
    const EmbRect hoop = HoopRect();
    const long long span = static_cast<long long>(m_hoop.left) + m_hoop.right;
    const long long count = m_gridX > 0 ? span / m_gridX : 0;
    if (m_gridMode != GRID_MODE_HIDDEN && count > 0 && hoop.right > hoop.left) {
        // The hoop is divided into a whole number of steps, so the spacing can exceed the
        // interval: a span of 1150 with interval 100 gives 11 steps of about 104.5 units at 100
        // percent. This step spaces the lines in both directions.
        const double step = static_cast<double>(hoop.right - hoop.left) / static_cast<double>(count);
        const int across = static_cast<int>(std::min<double>((hoop.right - hoop.left) / step + 1, 1e6));
        const int down = static_cast<int>(std::min<double>((hoop.top - hoop.bottom) / step + 1, 1e6));
        if (cy < hoop.top || cy > hoop.bottom) {
            grid.horizontal.push_back(cy);
        }
        AddLines(grid.horizontal, cy, step, down, [&](double y) { return y < hoop.top; });
        AddLines(grid.horizontal, cy, -step, down, [&](double y) { return y > hoop.bottom; });
        if (cx > hoop.left) {
            grid.vertical.push_back(cx);
        }
        AddLines(grid.vertical, cx, -step, across, [&](double x) { return x > hoop.left; });
        AddLines(grid.vertical, cx, step, across, [&](double x) { return x < hoop.right; });
    }
    // Centre lines don't depend on the grid mode, so they remain when the grid is hidden.
    if (m_centerLines) {
        grid.centerLines = true;
        grid.centerX = cx;
        grid.centerY = cy;
    }
    return grid;
}

void CEmbViewModel::DrawBackground(CRasterCanvas& raster) const {
    raster.Fill(m_outsideColor);
    if (!m_scrollSizesSet) {
        return;
    }
    const EmbRect hoop = HoopRect();
    if (m_hoopAreaColor != m_outsideColor) {
        raster.FillRect(m_mapping.ToPixels(hoop.left), m_mapping.ToPixels(-hoop.top), m_mapping.ToPixels(hoop.right),
                        m_mapping.ToPixels(-hoop.bottom), m_hoopAreaColor);
    }
    // The origin stays at the corner because HoopRect and GridLines already include the scroll
    // offset; setting BufferOrigin here would apply it twice.
    raster.SetOrigin(0, 0);
    raster.SetYUp(true);
    CMetricCanvas canvas(raster, m_mapping.PixelsPerMm());
    const tagGridLines grid = GridLines();
    const tagCanvasPen previous = canvas.SelectPen(m_gridPen);
    for (int y : grid.horizontal) {
        canvas.MoveTo(hoop.left, y);
        canvas.LineTo(hoop.right, y);
    }
    for (int x : grid.vertical) {
        canvas.MoveTo(x, hoop.top);
        canvas.LineTo(x, hoop.bottom);
    }
    if (grid.centerLines) {
        canvas.SelectPen(m_centerPen);
        canvas.MoveTo(grid.centerX, hoop.top);
        canvas.LineTo(grid.centerX, hoop.bottom);
        canvas.MoveTo(hoop.left, grid.centerY);
        canvas.LineTo(hoop.right, grid.centerY);
    }
    // The outline's last side ends two units past its first corner.
    canvas.SelectPen(m_hoopPen);
    canvas.MoveTo(hoop.left, hoop.top);
    canvas.LineTo(hoop.right, hoop.top);
    canvas.LineTo(hoop.right, hoop.bottom);
    canvas.LineTo(hoop.left, hoop.bottom);
    canvas.LineTo(hoop.left, hoop.top + 2);
    canvas.SelectPen(previous);
}

// Has to carry every value DrawBackground uses. The painter compares this snapshot before a paint,
// so a value left out could change without the buffer being redrawn.
tagBackgroundState CEmbViewModel::BackgroundState() const {
    tagBackgroundState s;
    s.client = m_client;
    s.scrollSize = m_scrollSize;
    s.scrollSizesSet = m_scrollSizesSet;
    s.scroll = m_scroll;
    s.hoopCenter = m_hoopCenter;
    s.hoop = m_hoop;
    s.zoom = m_zoom;
    s.gridX = m_gridX;
    s.gridY = m_gridY;
    s.gridMode = m_gridMode;
    s.centerLines = m_centerLines;
    s.outsideColor = m_outsideColor;
    s.hoopAreaColor = m_hoopAreaColor;
    s.hoopPen = m_hoopPen;
    s.gridPen = m_gridPen;
    s.centerPen = m_centerPen;
    s.pixelsPerMm = m_mapping.PixelsPerMm();
    return s;
}

void CEmbViewModel::RedrawBackground() {
    m_painter.RebuildBackground(*this);
}

const CRasterCanvas& CEmbViewModel::Paint() {
    return m_painter.Paint(*this, nullptr, ViewRect{});
}

void CEmbViewModel::Invalidate() {
    if (m_window) {
        m_window->Invalidate();
    }
}
