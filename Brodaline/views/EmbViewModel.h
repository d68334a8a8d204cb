#pragma once

#include <vector>

#include "Brodaline/views/EmbViewPainter.h"
#include "Brodaline/views/LoMetricMapping.h"
#include "Brodaline/views/ViewBackgroundState.h"
#include "Brodaline/views/ViewGeometry.h"
#include "embroidery/Canvas.h"
#include "embroidery/ColorData.h"
#include "embroidery/EmbCtrl.h"
#include "embroidery/EmbRect.h"

class CRasterCanvas;
class IViewWindow;

// Grid modes of the hoop view.
enum ViewGridMode { GRID_MODE_SOLID = 0, GRID_MODE_DOTTED = 1, GRID_MODE_HIDDEN = 2 };

// The zoom that the user's commands set stays within these percents.
constexpr int VIEW_ZOOM_MIN = 10;
constexpr int VIEW_ZOOM_MAX = 200;
constexpr int VIEW_ZOOM_STEP = 10;


// The grid and the centre lines on the background buffer, in logical units. Horizontal lines
// run from the hoop's left to its right edge, vertical ones from its top to its bottom edge.
struct tagGridLines {
    std::vector<int> horizontal;  // y of each line
    std::vector<int> vertical;    // x of each line
    bool centerLines = false;
    int centerX = 0;
    int centerY = 0;
};


// The hoop view without its window: the scroll area around the hoop, the zoom that keeps the
// middle of the client in place, the mapping of client pixels to design units (0.1 mm, y up,
// origin at the hoop centre), and the background of outside colour, hoop area, grid, centre
// lines and hoop outline, drawn into an off-screen buffer of the client size.
class CEmbViewModel {
public:
    explicit CEmbViewModel(const CLoMetricMapping& mapping = CLoMetricMapping());
    virtual ~CEmbViewModel();
    CEmbViewModel(const CEmbViewModel&) = delete;
    CEmbViewModel& operator=(const CEmbViewModel&) = delete;

    void SetWindow(IViewWindow* window) { m_window = window; }

    // These setters only store; the caller asks for RedrawBackground afterwards.
    void SetCenterLine(bool shown) { m_centerLines = shown; }
    virtual void SetGridMode(int mode) { m_gridMode = mode; }
    void SetGridInterval(int step) { m_gridX = m_gridY = step; }

    // A zoom within VIEW_ZOOM_MIN..VIEW_ZOOM_MAX that keeps the point in the middle of the
    // client in place; false (nothing done) when the clamped zoom is the current one.
    bool SetZoom(int percent);
    // The scroll area from the hoop, the zoom and the margins; the hoop centre from it.
    void UpdateScrollSizes();
    // The window's client size: an empty one is ignored; a new size moves the hoop centre.
    // Every call rebuilds the background. True when the size changed.
    bool UpdateBufferSize(const ViewSize& client);
    // The window scrolled to a position: the background follows. True when it moved.
    bool OnScrollTo(const ViewPoint& position);
    // Where a turn of the mouse wheel without Ctrl scrolls to: lines of a hundredth of the
    // scroll area (at least a pixel) per notch, up for a positive rotation. A turn up or down
    // scrolls sideways (left for a positive rotation) when only the width of the scroll area
    // is larger than the client.
    ViewPoint WheelScrollTarget(int rotation, int delta, int linesPerAction, bool horizontal) const;

    // A client point in design units, truncated toward zero.
    ViewPoint DeviceToDesign(const ViewPoint& client) const;
    // A design point (0.1 mm, rounded beforehand) at the current zoom as a client point.
    ViewPoint DesignToClient(int x, int y) const;
    // The hoop centre in buffer pixels: where the scroll position puts it in the client.
    ViewPoint BufferOrigin() const;

    // The hoop rectangle on the background buffer, in logical units (0.1 mm, y up).
    EmbRect HoopRect() const;
    // No lines when both steps are 0; no grid lines for a step that is not positive or that
    // is larger than the hoop.
    tagGridLines GridLines() const;
    void DrawBackground(CRasterCanvas& raster) const;
    tagBackgroundState BackgroundState() const;

    // Rebuilds the background buffer.
    virtual void RedrawBackground();
    // The frame to show: the background with what the view draws over it.
    virtual const CRasterCanvas& Paint();

    CLoMetricMapping m_mapping;
    IViewWindow* m_window = nullptr;
    CEmbViewPainter m_painter;

    ViewSize m_client;
    ViewSize m_scrollSize;
    bool m_scrollSizesSet = false;
    ViewPoint m_scroll;
    ViewPoint m_hoopCenter;
    int m_marginLeft = 10;
    int m_marginTop = 10;
    int m_marginRight = 10;
    int m_marginBottom = 10;
    EmbExtents m_hoop{550, 550, 550, 550};
    int m_gridX = 100;
    int m_gridY = 100;
    int m_zoom = 100;
    COLORREF m_outsideColor = 0xFFFFEB;
    COLORREF m_hoopAreaColor = 0xFFFFEB;
    tagCanvasPen m_hoopPen{0x00C800, 1, CANVAS_PEN_SOLID};
    tagCanvasPen m_gridPen{0xDCDCDC, 1, CANVAS_PEN_SOLID};
    tagCanvasPen m_centerPen{0x000000, 1, CANVAS_PEN_DOT};
    bool m_centerLines = false;
    int m_gridMode = GRID_MODE_SOLID;

protected:
    void PlaceHoopCenter();
    void ClampScroll();
    void Invalidate();
};
