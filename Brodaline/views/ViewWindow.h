#pragma once

#include "Brodaline/views/ViewGeometry.h"

// The cursors a view shows.
enum class ViewCursor {
    Arrow,
    SizeNWSE,  // over the top-left and bottom-right handles
    SizeNESW,  // over the top-right and bottom-left handles
    NoEntry,   // a resize beyond its limits
    Rotate,    // a rotation with the right button
};

// What a view's model needs of its window: repainting, the scroll area, the mouse and the
// cursor. Coordinates are client pixels.
class IViewWindow {
public:
    virtual ~IViewWindow() = default;

    // Repaint without erasing: everything, or a part.
    virtual void Invalidate() = 0;
    virtual void InvalidateRect(const ViewRect& rect) = 0;
    // Switches drawing off around several changes and back on; the caller invalidates after.
    virtual void SetRedraw(bool on) = 0;

    // The size of the area to scroll over; the window tells its model its new client size
    // (CEmbViewModel::UpdateBufferSize) when the scroll bars change it.
    virtual void SetScrollSizes(const ViewSize& size) = 0;
    // Scrolls so that this point of the scroll area is at the client's top left; the window
    // tells its model the position it reached (CEmbViewModel::OnScrollTo).
    virtual void ScrollTo(const ViewPoint& position) = 0;
    virtual bool IsShown() const = 0;
    // The client size the window would have without scroll bars.
    virtual ViewSize ClientSizeWithoutBars() const = 0;

    virtual void CaptureMouse() = 0;
    virtual void ReleaseMouse() = 0;
    virtual void SetCursor(ViewCursor cursor) = 0;
    virtual ViewCursor GetCursor() const = 0;
};
