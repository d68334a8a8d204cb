/*
 * Keeps an off-screen cairo surface made to suit the window's own, and a wxDC that draws on it. A
 * paint calls Fit first, which reuses the surface or builds it anew with its context and DC; Dc
 * may be used only after Fit has returned true. CopyTo then paints a rectangle of the surface onto
 * the window.
 */
#include "Brodaline/views/wx/WindowPicture.h"

#include <cairo.h>
#include <wx/bitmap.h>
#include <wx/dc.h>
#include <wx/dcgraph.h>
#include <wx/graphics.h>

#include "Brodaline/views/wx/CairoContext.h"

namespace {

// A drawing context on the picture that draws bitmaps straight from their own surfaces, as
// the window's context does: the display keeps a copy of each, drawn again without a transfer.
class PictureDCImpl : public wxGCDCImpl {
public:
    PictureDCImpl(wxDC* owner, wxGraphicsContext* context, cairo_t* cr) : wxGCDCImpl(owner, context), m_cr(cr) {}

    void DoDrawBitmap(const wxBitmap& bitmap, wxCoord x, wxCoord y, bool useMask) override {
        cairo_save(m_cr);
        // The text colours are for one-bit bitmaps, which have no colours of their own.
        bitmap.Draw(m_cr, x, y, useMask, &m_textForegroundColour, &m_textBackgroundColour);
        cairo_restore(m_cr);
    }

private:
    // Borrowed from Surface, which destroys it, so the DC must go first.
    cairo_t* m_cr;
};

class PictureDC : public wxDC {
public:
    PictureDC(wxGraphicsContext* context, cairo_t* cr) : wxDC(new PictureDCImpl(this, context, cr)) {}
};

} // namespace

struct CWindowPicture::Surface {
    cairo_surface_t* surface = nullptr;
    cairo_t* cr = nullptr;
    cairo_device_t* device = nullptr;
    cairo_surface_type_t type = CAIRO_SURFACE_TYPE_IMAGE;
    wxSize size;

    ~Surface() {
        if (cr) {
            cairo_destroy(cr);
        }
        if (surface) {
            cairo_surface_destroy(surface);
        }
    }
    // Type and device count as well as size: a window that now draws on another kind of surface
    // gets a new picture even at the same size.
    bool Matches(cairo_surface_t* target, const wxSize& wanted) const {
        return surface && size == wanted && cairo_surface_get_type(target) == type &&
               cairo_surface_get_device(target) == device;
    }
};

CWindowPicture::CWindowPicture() = default;

CWindowPicture::~CWindowPicture() {
    m_dc.reset();  // its context holds the surface's
}

bool CWindowPicture::Fit(wxDC& dc, const wxSize& size) {
    // Cleared before any return, so that IsNew speaks of the latest Fit only.
    m_new = false;
    cairo_t* window = CairoOf(dc);
    if (!window || size.x <= 0 || size.y <= 0) {
        return false;
    }
    cairo_surface_t* target = cairo_get_target(window);
    if (m_surface && m_surface->Matches(target, size)) {
        return true;
    }
    m_dc.reset();
    m_surface = std::make_unique<Surface>();
    Surface& s = *m_surface;
    s.surface = cairo_surface_create_similar(target, CAIRO_CONTENT_COLOR, size.x, size.y);
    if (cairo_surface_status(s.surface) != CAIRO_STATUS_SUCCESS) {
        // With no surface kept, CopyTo does nothing and the next Fit tries again.
        m_surface.reset();
        return false;
    }
    s.cr = cairo_create(s.surface);
    s.device = cairo_surface_get_device(target);
    // Taken from the window's target, not from the new surface, because Matches compares them with
    // the next paint's target.
    s.type = cairo_surface_get_type(target);
    s.size = size;
    wxGraphicsContext* context = wxGraphicsRenderer::GetCairoRenderer()->CreateContextFromNativeContext(s.cr);
    if (wxGraphicsContext* windowContext = dc.GetGraphicsContext()) {
        // The window context's drawing settings are carried over so that lines and scaled bitmaps
        // come out the same in the picture.
        context->EnableOffset(windowContext->OffsetEnabled());
        context->SetAntialiasMode(windowContext->GetAntialiasMode());
        context->SetInterpolationQuality(windowContext->GetInterpolationQuality());
    }
    m_dc = std::make_unique<PictureDC>(context, s.cr);
    ++m_builds;
    m_new = true;
    return true;
}

void CWindowPicture::CopyTo(wxDC& dc, const wxRect& rect) const {
    cairo_t* window = CairoOf(dc);
    if (!window || !m_surface) {
        return;
    }
    cairo_save(window);
    cairo_set_source_surface(window, m_surface->surface, 0, 0);
    cairo_rectangle(window, rect.x, rect.y, rect.width, rect.height);
    cairo_fill(window);
    cairo_restore(window);
}
