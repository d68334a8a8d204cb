/*
 * Turns the wxWidgets scroll events of a bar into calls of one handler with a code and a position.
 */
#include "Brodaline/shapeconv/wx/OrdScrollBinding.h"

#include <wx/scrolbar.h>

namespace {

OrdScrollCode ScrollCodeOf(wxEventType type) {
    if (type == wxEVT_SCROLL_LINEUP) return OrdScrollCode::LineUp;
    if (type == wxEVT_SCROLL_LINEDOWN) return OrdScrollCode::LineDown;
    if (type == wxEVT_SCROLL_PAGEUP) return OrdScrollCode::PageUp;
    if (type == wxEVT_SCROLL_PAGEDOWN) return OrdScrollCode::PageDown;
    if (type == wxEVT_SCROLL_TOP) return OrdScrollCode::Top;
    if (type == wxEVT_SCROLL_BOTTOM) return OrdScrollCode::Bottom;
    // Dragging and releasing the thumb both end here.
    return OrdScrollCode::Thumb;
}

}  // namespace

void BindOrdScrollBar(wxScrollBar* bar, std::function<void(OrdScrollCode, int)> handler) {
    // A null bar is ignored, so callers may pass the result of a failed lookup.
    if (bar == nullptr) {
        return;
    }
    for (const auto& type : {wxEVT_SCROLL_LINEUP, wxEVT_SCROLL_LINEDOWN, wxEVT_SCROLL_PAGEUP, wxEVT_SCROLL_PAGEDOWN,
                             wxEVT_SCROLL_THUMBTRACK, wxEVT_SCROLL_THUMBRELEASE, wxEVT_SCROLL_TOP,
                             wxEVT_SCROLL_BOTTOM}) {
        // Each binding holds its own copy of the handler, so whatever the handler refers to must
        // live as long as the bar can send events.
        bar->Bind(type, [handler](wxScrollEvent& e) { handler(ScrollCodeOf(e.GetEventType()), e.GetPosition()); });
    }
}
