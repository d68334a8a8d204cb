/*
 * Computes, draws and hit-tests a selection rectangle with round corner handles. The geometry
 * starts from NormalRect, which orders the edges, and is then widened according to the style bits.
 * Drawing and hit testing both take their handle squares from GetHandleRect, and HitTest rejects
 * points outside GetTrueRect before it looks at them. A derived class can choose other handles
 * through GetHandleMask; side handles are drawn and tested only if it sets their bits.
 */
#include "embroidery/EditTracker.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "embroidery/Canvas.h"
#include "embroidery/EmbMath.h"

namespace {

bool Contains(const tagTrackerRect& r, int x, int y) {
    return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

void Inflate(tagTrackerRect& r, int by) {
    r.left -= by;
    r.top -= by;
    r.right += by;
    r.bottom += by;
}

// Where each handle sits on the (inflated) frame: which edges anchor it, whether it is centred
// along a side, and how many handle sizes it is pulled back inside the anchor edges.
struct HandlePlace {
    bool anchorRight;
    bool anchorBottom;
    int centreX;
    int centreY;
    int pullX;
    int pullY;
};

// Indexed by hit code, so the rows must stay in the order of the TRACKER_HIT constants 0 to 7. On
// a frame from 0 to 100 with size 4, a right anchor with pull -1 starts at 96 and a centred handle
// at 48.
constexpr HandlePlace kHandlePlaces[8] = {
    {false, false, 0, 0, 0, 0},   // top left
    {true, false, 0, 0, -1, 0},   // top right
    {true, true, 0, 0, -1, -1},   // bottom right
    {false, true, 0, 0, 0, -1},   // bottom left
    {false, false, 1, 0, 0, 0},   // top
    {true, false, 0, 1, -1, 0},   // right
    {false, true, 1, 0, 0, -1},   // bottom
    {false, false, 0, 1, 0, 0},   // left
};

constexpr COLORREF kHandleOutline = 0x000000;
constexpr COLORREF kHandleFill = 0xFFFFFF;

// The outline of a rectangle, right and bottom edges left out.
void OutlineRect(CCanvas& canvas, const tagTrackerRect& r) {
    canvas.MoveTo(r.left, r.top);
    canvas.LineTo(r.right - 1, r.top);
    canvas.LineTo(r.right - 1, r.bottom - 1);
    canvas.LineTo(r.left, r.bottom - 1);
    canvas.LineTo(r.left, r.top);
}

// Every pixel of a rectangle (right and bottom edges left out) in the current pen.
void FillRect(CCanvas& canvas, const tagTrackerRect& r) {
    for (int y = r.top; y < r.bottom; ++y) {
        canvas.MoveTo(r.left, y);
        canvas.LineTo(r.right, y);
    }
}

// An ellipse inscribed in a rectangle: filled row by row, then outlined.
void DrawEllipse(CCanvas& canvas, const tagTrackerRect& r) {
    // The right and bottom edges are exclusive, hence the - 1: a rectangle from 10 to 18 has its
    // centre at 13.5 and a radius of 3.5, which spans pixels 10 to 17. One that is a single pixel
    // wide or high gets radius 0 and is not drawn.
    const double cx = (r.left + r.right - 1) / 2.0;
    const double cy = (r.top + r.bottom - 1) / 2.0;
    const double rx = (r.right - r.left - 1) / 2.0;
    const double ry = (r.bottom - r.top - 1) / 2.0;
    if (rx <= 0 || ry <= 0) {
        return;
    }
    canvas.SelectPen({kHandleFill, 1, CANVAS_PEN_SOLID});
    for (int y = r.top; y < r.bottom; ++y) {
        const double t = (y - cy) / ry;
        // Rounding could push t * t slightly above 1 on the first or last row; the clamp keeps the
        // square root from returning NaN.
        const double half = rx * std::sqrt(std::max(0.0, 1.0 - t * t));
        canvas.MoveTo(static_cast<int>(std::lround(cx - half)), y);
        canvas.LineTo(static_cast<int>(std::lround(cx + half)) + 1, y);
    }
    canvas.SelectPen({kHandleOutline, 1, CANVAS_PEN_SOLID});
    constexpr int kSegments = 24;
    // The last step, i equal to kSegments, returns to the starting point and closes the outline.
    for (int i = 0; i <= kSegments; ++i) {
        const double a = 2 * EMB_PI * i / kSegments;
        const int x = static_cast<int>(std::lround(cx + rx * std::cos(a)));
        const int y = static_cast<int>(std::lround(cy + ry * std::sin(a)));
        if (i == 0) {
            canvas.MoveTo(x, y);
        } else {
            canvas.LineTo(x, y);
        }
    }
}

}  // namespace

CEditTracker::CEditTracker(const tagTrackerRect& rect, unsigned style, int handleSize)
    : m_rect(rect), m_style(style), m_handleSize(handleSize) {}

CEditTracker::~CEditTracker() = default;

unsigned CEditTracker::GetHandleMask() const {
    return 15;
}

tagTrackerRect CEditTracker::NormalRect() const {
    tagTrackerRect r = m_rect;
    // m_rect may hold its edges in reverse; Contains would then match no point, so the other
    // methods work on this ordered copy.
    if (r.left > r.right) {
        std::swap(r.left, r.right);
    }
    if (r.top > r.bottom) {
        std::swap(r.top, r.bottom);
    }
    return r;
}

tagTrackerRect CEditTracker::GetTrueRect() const {
    tagTrackerRect r = NormalRect();
    int by = 0;
    // Line and outside handles together add m_handleSize, the same distance by which GetHandleRect
    // moves the handles out. With a smaller sum HitTest would reject points that lie on a handle.
    if (m_style & (TRACKER_RESIZE_OUTSIDE | TRACKER_HATCHED_BORDER)) {
        by += m_handleSize - 1;
    }
    if (m_style & (TRACKER_SOLID_LINE | TRACKER_DOTTED_LINE)) {
        by += 1;
    }
    Inflate(r, by);
    return r;
}

tagTrackerRect CEditTracker::GetHandleRect(int handle) const {
    tagTrackerRect frame = NormalRect();
    if (m_style & (TRACKER_SOLID_LINE | TRACKER_DOTTED_LINE)) {
        Inflate(frame, 1);
    }
    if (m_style & TRACKER_RESIZE_OUTSIDE) {
        Inflate(frame, m_handleSize - 1);
    }
    // The handle must be 0 to 7, as it indexes the table directly.
    const HandlePlace& place = kHandlePlaces[handle];
    const int size = m_handleSize;
    tagTrackerRect r;
    r.left = (place.anchorRight ? frame.right : frame.left) + size * place.pullX +
             place.centreX * (frame.Width() - size) / 2;
    r.top = (place.anchorBottom ? frame.bottom : frame.top) + size * place.pullY +
            place.centreY * (frame.Height() - size) / 2;
    r.right = r.left + size;
    r.bottom = r.top + size;
    return r;
}

void CEditTracker::Draw(CCanvas& canvas) const {
    const tagTrackerRect frame = NormalRect();
    // The line has to be drawn before a handle pen is selected, because it uses the caller's pen.
    if (m_style & (TRACKER_SOLID_LINE | TRACKER_DOTTED_LINE)) {
        tagTrackerRect line = frame;
        Inflate(line, 1);
        OutlineRect(canvas, line);
    }
    if (!(m_style & (TRACKER_RESIZE_INSIDE | TRACKER_RESIZE_OUTSIDE))) {
        return;
    }
    const tagCanvasPen previous = canvas.SelectPen({kHandleOutline, 1, CANVAS_PEN_SOLID});
    const unsigned mask = GetHandleMask();
    for (int handle = 0; handle < 8; ++handle) {
        if (!(mask & (1u << handle))) {
            continue;
        }
        tagTrackerRect r = GetHandleRect(handle);
        if (handle > TRACKER_HIT_BOTTOM_LEFT) {
            canvas.SelectPen({kHandleOutline, 1, CANVAS_PEN_SOLID});
            FillRect(canvas, r);
            continue;
        }
        // A corner handle grows by its size away from the frame, so it is centred on the corner.
        const bool right = handle == TRACKER_HIT_TOP_RIGHT || handle == TRACKER_HIT_BOTTOM_RIGHT;
        // For example, with a line, outside handles of size 4 and a left edge at 10, the top left
        // square spans 6 to 10 and is widened to 6 to 14. HitTestHandles still tests the smaller
        // square.
        const bool bottom = handle == TRACKER_HIT_BOTTOM_RIGHT || handle == TRACKER_HIT_BOTTOM_LEFT;
        (right ? r.left : r.right) += right ? -m_handleSize : m_handleSize;
        (bottom ? r.top : r.bottom) += bottom ? -m_handleSize : m_handleSize;
        DrawEllipse(canvas, r);
    }
    canvas.SelectPen(previous);
}

int CEditTracker::HitTestHandles(int x, int y) const {
    const unsigned mask = GetHandleMask();
    // Where handles overlap on a small frame, the lowest code wins.
    for (int handle = 0; handle < 8; ++handle) {
        if ((mask & (1u << handle)) && Contains(GetHandleRect(handle), x, y)) {
            return handle;
        }
    }
    // Between the outside handles but off the frame itself: nothing.
    if (!(m_style & TRACKER_HATCHED_BORDER)) {
        // Take a rectangle from 10 to 50 on both axes with a line and outside handles of size 4.
        // The point (30, 7) is inside the true rectangle, which starts at 6, but above this frame,
        // which starts at 9, so nothing is hit; (30, 9) is the middle.
        tagTrackerRect frame = NormalRect();
        Inflate(frame, 1);
        if (!Contains(frame, x, y)) {
            return TRACKER_HIT_NOTHING;
        }
    }
    return TRACKER_HIT_MIDDLE;
}

int CEditTracker::HitTest(int x, int y) const {
    if (!Contains(GetTrueRect(), x, y)) {
        return TRACKER_HIT_NOTHING;
    }
    if (m_style & (TRACKER_RESIZE_INSIDE | TRACKER_RESIZE_OUTSIDE)) {
        return HitTestHandles(x, y);
    }
    return TRACKER_HIT_MIDDLE;
}
