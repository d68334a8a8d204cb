#pragma once

#include <memory>

#include <wx/gdicmn.h>

class wxDC;

// A window's picture kept from paint to paint where the window's own drawing surface lives (on
// the display server for an X window), so handing a part of it to a paint copies nothing
// through this process and pictures drawn into it once stay there. Made again only when the
// client's size changes.
class CWindowPicture {
public:
    CWindowPicture();
    ~CWindowPicture();
    CWindowPicture(const CWindowPicture&) = delete;
    CWindowPicture& operator=(const CWindowPicture&) = delete;

    // Ready for a paint through the window's dc with a client of the given size; false when the
    // dc is not cairo's or no picture could be made.
    bool Fit(wxDC& dc, const wxSize& size);
    // True when Fit made the picture anew (its pixels unknown).
    bool IsNew() const { return m_new; }
    // Drawing into the picture, in client coordinates; bitmaps are drawn as the window's own
    // context draws them.
    wxDC& Dc() { return *m_dc; }
    // Copies a rectangle of the picture to the same place of the paint's dc.
    void CopyTo(wxDC& dc, const wxRect& rect) const;

    // How often the picture was made, for the tests of its reuse.
    int m_builds = 0;

private:
    struct Surface;
    std::unique_ptr<Surface> m_surface;
    std::unique_ptr<wxDC> m_dc;
    bool m_new = false;
};
