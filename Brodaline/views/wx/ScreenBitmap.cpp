#include "Brodaline/views/wx/ScreenBitmap.h"

#include <cstddef>
#include <cstring>

#include <cairo.h>
#include <wx/dc.h>

#include "Brodaline/views/wx/CairoContext.h"
#include "Brodaline/views/wx/RasterBitmap.h"
#include "embroidery/RasterCanvas.h"

namespace {

// 0x00BBGGRR to 0x00RRGGBB: red and blue change places.
inline std::uint32_t ScreenPixel(std::uint32_t p) {
    return ((p & 0xFFu) << 16) | (p & 0xFF00u) | ((p >> 16) & 0xFFu);
}

// A row of pixels, four at a time in a vector register where the compiler has them.
void ConvertRow(const std::uint32_t* from, std::uint32_t* to, int width) {
    using Quad = std::uint32_t __attribute__((vector_size(16)));
    int x = 0;
    for (; x + 4 <= width; x += 4) {
        Quad p;
        std::memcpy(&p, from + x, sizeof p);
        const Quad q = ((p & 0xFFu) << 16) | (p & 0xFF00u) | ((p >> 16) & 0xFFu);
        std::memcpy(to + x, &q, sizeof q);
    }
    for (; x < width; ++x) {
        to[x] = ScreenPixel(from[x]);
    }
}

} // namespace

struct CScreenBitmap::Surface {
    cairo_surface_t* image = nullptr;
    int width = 0;
    int height = 0;
    // The frame last written: its pixels' address and its version.
    const void* written = nullptr;
    std::uint64_t version = 0;

    ~Surface() {
        if (image) {
            cairo_surface_destroy(image);
        }
    }
};

CScreenBitmap::CScreenBitmap() : m_surface(std::make_unique<Surface>()) {}

CScreenBitmap::~CScreenBitmap() = default;

bool CScreenBitmap::Fit(void* cairoContext, int width, int height) {
    Surface& s = *m_surface;
    if (s.image && s.width == width && s.height == height) {
        return true;
    }
    if (s.image) {
        cairo_surface_destroy(s.image);
    }
    // An image as the window's surface uploads it best: for an X window, in shared memory, so
    // that the upload is the server's one copy.
    cairo_surface_t* target = cairo_get_target(static_cast<cairo_t*>(cairoContext));
    s.image = cairo_surface_create_similar_image(target, CAIRO_FORMAT_RGB24, width, height);
    if (cairo_surface_status(s.image) != CAIRO_STATUS_SUCCESS ||
        cairo_surface_get_type(s.image) != CAIRO_SURFACE_TYPE_IMAGE) {
        cairo_surface_destroy(s.image);
        s.image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    }
    s.width = width;
    s.height = height;
    s.written = nullptr;
    ++m_builds;
    if (cairo_surface_status(s.image) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s.image);
        s.image = nullptr;
        return false;
    }
    return true;
}

// The frame's pixels in the surface's native 0x00RRGGBB, row by row.
void CScreenBitmap::Write(const CRasterCanvas& frame, std::uint64_t version) {
    Surface& s = *m_surface;
    const std::uint32_t* from = frame.Pixels().data();
    if (s.written == from && s.version == version) {
        return;  // the picture holds these pixels already
    }
    cairo_surface_t* image = s.image;
    cairo_surface_flush(image);  // waits until the server has read the last upload
    unsigned char* data = cairo_image_surface_get_data(image);
    const int stride = cairo_image_surface_get_stride(image);
    const int width = frame.Width();
    for (int y = 0; y < frame.Height(); ++y) {
        ConvertRow(from + static_cast<std::ptrdiff_t>(y) * width,
                   reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride), width);
    }
    cairo_surface_mark_dirty(image);
    s.written = from;
    s.version = version;
    ++m_writes;
}

void CScreenBitmap::Draw(wxDC& dc, const CRasterCanvas& frame, std::uint64_t version) {
    if (frame.Width() <= 0 || frame.Height() <= 0) {
        return;
    }
    cairo_t* cr = CairoOf(dc);
    if (!cr || !Fit(cr, frame.Width(), frame.Height())) {
        // A context that is not cairo's: through a bitmap made for this paint.
        const wxBitmap bitmap = RasterToBitmap(frame);
        if (bitmap.IsOk()) {
            dc.DrawBitmap(bitmap, 0, 0);
        }
        return;
    }
    Write(frame, version);
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cr, m_surface->image, 0, 0);
    cairo_rectangle(cr, 0, 0, frame.Width(), frame.Height());
    cairo_fill(cr);
    cairo_restore(cr);
}
