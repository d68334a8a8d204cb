#pragma once

class CCanvas;

// The selection frame of the layout: a rectangle tracker in device pixels (y down) with
// circular handles at its four corners and none on its sides.

struct tagTrackerRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool operator==(const tagTrackerRect&) const = default;
};

// Style bits of a tracker.
constexpr unsigned TRACKER_SOLID_LINE = 1;
constexpr unsigned TRACKER_DOTTED_LINE = 2;
constexpr unsigned TRACKER_HATCHED_BORDER = 4;
constexpr unsigned TRACKER_RESIZE_INSIDE = 8;
constexpr unsigned TRACKER_RESIZE_OUTSIDE = 16;

// Hit codes: the corner handles, the side handles, the inside.
constexpr int TRACKER_HIT_NOTHING = -1;
constexpr int TRACKER_HIT_TOP_LEFT = 0;
constexpr int TRACKER_HIT_TOP_RIGHT = 1;
constexpr int TRACKER_HIT_BOTTOM_RIGHT = 2;
constexpr int TRACKER_HIT_BOTTOM_LEFT = 3;
constexpr int TRACKER_HIT_TOP = 4;
constexpr int TRACKER_HIT_RIGHT = 5;
constexpr int TRACKER_HIT_BOTTOM = 6;
constexpr int TRACKER_HIT_LEFT = 7;
constexpr int TRACKER_HIT_MIDDLE = 8;

// Handle size of a frame as it is drawn; the hit test of the layout uses a larger one.
constexpr int TRACKER_DEFAULT_HANDLE_SIZE = 4;

class CEditTracker {
public:
    CEditTracker(const tagTrackerRect& rect, unsigned style, int handleSize = TRACKER_DEFAULT_HANDLE_SIZE);
    virtual ~CEditTracker();

    // Bit i set: handle i (a hit code 0..7) is shown and hit-tested. The layout's frames
    // carry the four corner handles only.
    virtual unsigned GetHandleMask() const;

    // Hit code of a device point (left and top edges inclusive, right and bottom exclusive).
    int HitTest(int x, int y) const;

    // Draws the frame with the canvas's current pen (a line style) and the handles in black on
    // white (a resize style), in device pixels. The canvas's pen is restored.
    void Draw(CCanvas& canvas) const;

    // The rectangle with the line and the outside handles included.
    tagTrackerRect GetTrueRect() const;
    // The square of one handle (a hit code 0..7), outside the frame for TRACKER_RESIZE_OUTSIDE.
    tagTrackerRect GetHandleRect(int handle) const;

    tagTrackerRect m_rect;
    unsigned m_style;
    int m_handleSize;

private:
    tagTrackerRect NormalRect() const;
    int HitTestHandles(int x, int y) const;
};
