/*
 * Maps view cursors to wxCursor objects that are built together on the first call of CursorFor and
 * handed out by reference from then on.
 */
#include "Brodaline/views/wx/ViewCursors.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

namespace {

// Three quarters of a circle with an arrow head at its end, black with a white rim.
wxCursor MakeRotateCursor() {
    constexpr int size = 32;
    wxBitmap bitmap(size, size, 24);
    {
        // The inner block ends the DC's hold on the bitmap before its pixels are read.
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxGREEN_BRUSH);  // the transparent colour
        dc.Clear();
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        // The wide white arc goes first, so the narrow black one leaves a rim of about 1.5 pixels
        // on each side.
        for (const auto& [colour, width] : {std::pair{*wxWHITE, 5}, std::pair{*wxBLACK, 2}}) {
            dc.SetPen(wxPen(colour, width));
            dc.DrawEllipticArc(6, 6, 20, 20, 90, 360);
        }
        // The arc's circle has its centre at (16, 16) and radius 10, so the arc starts at (16, 6),
        // the middle of the head's base.
        const wxPoint head[] = {{16, 1}, {23, 6}, {16, 11}};
        dc.SetPen(wxPen(*wxWHITE, 1));
        dc.SetBrush(*wxBLACK_BRUSH);
        dc.DrawPolygon(3, head);
    }
    wxImage image = bitmap.ConvertToImage();
    image.SetMaskColour(0, 255, 0);
    image.SetOption(wxIMAGE_OPTION_CUR_HOTSPOT_X, size / 2);
    image.SetOption(wxIMAGE_OPTION_CUR_HOTSPOT_Y, size / 2);
    return wxCursor(image);
}

} // namespace

const wxCursor& CursorFor(ViewCursor cursor) {
    static const wxCursor arrow(wxCURSOR_ARROW);
    static const wxCursor nwse(wxCURSOR_SIZENWSE);
    static const wxCursor nesw(wxCURSOR_SIZENESW);
    static const wxCursor noEntry(wxCURSOR_NO_ENTRY);
    static const wxCursor rotate = MakeRotateCursor();
    switch (cursor) {
    case ViewCursor::SizeNWSE:
        return nwse;
    case ViewCursor::SizeNESW:
        return nesw;
    case ViewCursor::NoEntry:
        return noEntry;
    case ViewCursor::Rotate:
        return rotate;
    default:
        return arrow;
    }
}
