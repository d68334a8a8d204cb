#include "Brodaline/views/wx/ScreenBitmap.h"

#include <cstdint>

#include <cairo.h>
#include <wx/dc.h>

#include "Brodaline/views/wx/CairoContext.h"
#include "Brodaline/views/wx/RasterBitmap.h"
#include "embroidery/RasterCanvas.h"

struct CScreenBitmap::Surface {
    cairo_surface_t* image = nullptr;
    int width = 0;
    int height = 0;

    ~Surface() {
        if (image) {
            cairo_surface_destroy(image);
        }
    }
};

CScreenBitmap::CScreenBitmap() : m_surface(std::make_unique<Surface>()) {}

CScreenBitmap::~CScreenBitmap() = default;

bool CScreenBitmap::Fit(int width, int height) {
    Surface& s = *m_surface;
    if (s.image && s.width == width && s.height == height) {
        return true;
    }
    if (s.image) {
        cairo_surface_destroy(s.image);
    }
    s.image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    s.width = width;
    s.height = height;
    ++m_builds;
    if (cairo_surface_status(s.image) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s.image);
        s.image = nullptr;
        return false;
    }
    return true;
}

// The frame's 0x00BBGGRR pixels as the surface's native 0x00RRGGBB, row by row.
void CScreenBitmap::Write(const CRasterCanvas& frame) {
    cairo_surface_t* image = m_surface->image;
    cairo_surface_flush(image);
    unsigned char* data = cairo_image_surface_get_data(image);
    const int stride = cairo_image_surface_get_stride(image);
    const std::uint32_t* from = frame.Pixels().data();
    const int width = frame.Width();
    for (int y = 0; y < frame.Height(); ++y) {
        auto* to = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < width; ++x) {
            const std::uint32_t p = from[x];
            to[x] = ((p & 0xFFu) << 16) | (p & 0xFF00u) | ((p >> 16) & 0xFFu);
        }
        from += width;
    }
    cairo_surface_mark_dirty(image);
}

void CScreenBitmap::Draw(wxDC& dc, const CRasterCanvas& frame) {
    if (frame.Width() <= 0 || frame.Height() <= 0) {
        return;
    }
    cairo_t* cr = CairoOf(dc);
    if (!cr || !Fit(frame.Width(), frame.Height())) {
        // A context that is not cairo's: through a bitmap made for this paint.
        const wxBitmap bitmap = RasterToBitmap(frame);
        if (bitmap.IsOk()) {
            dc.DrawBitmap(bitmap, 0, 0);
        }
        return;
    }
    Write(frame);
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cr, m_surface->image, 0, 0);
    cairo_rectangle(cr, 0, 0, frame.Width(), frame.Height());
    cairo_fill(cr);
    cairo_restore(cr);
}
