#include "Brodaline/res/wx/ResPictures.h"

#include <algorithm>
#include <string>

#include <wx/artprov.h>
#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/mstream.h>

#include "Brodaline/res/LanguageModule.h"
#include "Brodaline/res/wx/EmbeddedFiles.h"

extern const EmbeddedFile kSvgPictures[];
extern const std::size_t kSvgPicturesCount;
extern const EmbeddedFile kGeneratedPictures[];
extern const std::size_t kGeneratedPicturesCount;

namespace {

constexpr std::string_view kArtPrefix = "wxART_";

const EmbeddedFile* FindSvg(std::string_view name) {
    return FindEmbeddedFile(std::span(kSvgPictures, kSvgPicturesCount), name);
}

wxBitmap PngBitmap(const unsigned char* data, std::size_t size) {
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) {
        wxImage::AddHandler(new wxPNGHandler);
    }
    wxMemoryInputStream stream(data, size);
    wxImage image(stream, wxBITMAP_TYPE_PNG);
    return image.IsOk() ? wxBitmap(image) : wxBitmap();
}

bool IsPng(const unsigned char* data, std::size_t size) {
    static const unsigned char kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    return size >= sizeof kSignature && std::equal(std::begin(kSignature), std::end(kSignature), data);
}

// The language module's picture of that name (SVG or PNG) at `size`; none without one.
wxBitmapBundle ModulePicture(std::string_view name, const wxSize& size) {
    const tagModulePicture* picture = FindLanguageModulePicture(name);
    if (!picture) {
        return wxBitmapBundle();
    }
    return IsPng(picture->data, picture->size) ? wxBitmapBundle(PngBitmap(picture->data, picture->size))
                                                : wxBitmapBundle::FromSVG(picture->data, picture->size, size);
}

} // namespace

wxBitmapBundle LoadNamedPicture(std::string_view name, const wxSize& size) {
    if (name.starts_with(kArtPrefix)) {
        return wxArtProvider::GetBitmapBundle(wxString(std::string(name)), wxART_TOOLBAR, size);
    }
    if (wxBitmapBundle own = ModulePicture(name, size); own.IsOk()) {
        return own;
    }
    if (const EmbeddedFile* svg = FindSvg(name)) {
        return wxBitmapBundle::FromSVG(svg->data, svg->size, size);
    }
    return wxBitmapBundle();
}

wxBitmap ModuleResBitmap(int id, const wxSize& svgSize) {
    const wxBitmapBundle own = ModulePicture(std::to_string(id), svgSize);
    return own.IsOk() ? own.GetBitmap(own.GetDefaultSize()) : wxBitmap();
}

wxBitmap LoadResBitmap(int id, const wxSize& svgSize) {
    if (wxBitmap own = ModuleResBitmap(id, svgSize); own.IsOk()) {
        return own;
    }
    const std::string name = std::to_string(id);
    if (const EmbeddedFile* png = FindEmbeddedFile(std::span(kGeneratedPictures, kGeneratedPicturesCount), name)) {
        return PngBitmap(png->data, png->size);
    }
    if (const EmbeddedFile* svg = FindSvg(name)) {
        return wxBitmapBundle::FromSVG(svg->data, svg->size, svgSize).GetBitmap(svgSize);
    }
    return wxBitmap();
}

wxBitmapBundle ProgramIcon() {
    return LoadNamedPicture("program", wxSize(32, 32));
}
