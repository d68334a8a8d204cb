#include "Brodaline/res/wx/ResPictures.h"

#include <string>

#include <wx/artprov.h>
#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/mstream.h>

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

wxBitmap PngBitmap(const EmbeddedFile& file) {
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) {
        wxImage::AddHandler(new wxPNGHandler);
    }
    wxMemoryInputStream stream(file.data, file.size);
    wxImage image(stream, wxBITMAP_TYPE_PNG);
    return image.IsOk() ? wxBitmap(image) : wxBitmap();
}

} // namespace

wxBitmapBundle LoadNamedPicture(std::string_view name, const wxSize& size) {
    if (name.starts_with(kArtPrefix)) {
        return wxArtProvider::GetBitmapBundle(wxString(std::string(name)), wxART_TOOLBAR, size);
    }
    if (const EmbeddedFile* svg = FindSvg(name)) {
        return wxBitmapBundle::FromSVG(svg->data, svg->size, size);
    }
    return wxBitmapBundle();
}

wxBitmap LoadResBitmap(int id, const wxSize& svgSize) {
    const std::string name = std::to_string(id);
    if (const EmbeddedFile* png = FindEmbeddedFile(std::span(kGeneratedPictures, kGeneratedPicturesCount), name)) {
        return PngBitmap(*png);
    }
    if (const EmbeddedFile* svg = FindSvg(name)) {
        return wxBitmapBundle::FromSVG(svg->data, svg->size, svgSize).GetBitmap(svgSize);
    }
    return wxBitmap();
}

wxBitmapBundle ProgramIcon() {
    return LoadNamedPicture("program", wxSize(32, 32));
}
