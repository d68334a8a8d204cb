/*
 * Checks the renderer before casting, because the native context's type depends on it and is
 * otherwise unknown.
 */
#include "Brodaline/views/wx/CairoContext.h"

#include <wx/dc.h>
#include <wx/graphics.h>

cairo_t* CairoOf(wxDC& dc) {
    wxGraphicsContext* gc = dc.GetGraphicsContext();
    const bool cairo = gc && gc->GetRenderer() == wxGraphicsRenderer::GetCairoRenderer();
    return cairo ? static_cast<cairo_t*>(gc->GetNativeContext()) : nullptr;
}
