/*
 * Decodes from memory through wxImage; looking for the handler first avoids registering a second
 * one, and wxImage owns the one added.
 */
#include "platform/wx/PngImage.h"

#include <wx/mstream.h>

namespace platform {

wxImage DecodePng(std::span<const unsigned char> bytes) {
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) {
        wxImage::AddHandler(new wxPNGHandler);
    }
    wxMemoryInputStream stream(bytes.data(), bytes.size());
    wxImage image;
    return image.LoadFile(stream, wxBITMAP_TYPE_PNG) ? image : wxImage();
}

} // namespace platform
