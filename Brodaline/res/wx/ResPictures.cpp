#include "Brodaline/res/wx/ResPictures.h"

#include <string>

#include <wx/artprov.h>
#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/mstream.h>
#include <wx/settings.h>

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

wxBitmap LoadBitmapOnButtonFace(int id, const wxSize& svgSize) {
    const wxBitmap picture = LoadResBitmap(id, svgSize);
    if (!picture.IsOk()) {
        return wxBitmap();
    }
    wxImage image = picture.ConvertToImage();
    const wxColour face = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
    for (int y = 0; y < image.GetHeight(); ++y) {
        for (int x = 0; x < image.GetWidth(); ++x) {
            const bool white = image.GetRed(x, y) == 255 && image.GetGreen(x, y) == 255 && image.GetBlue(x, y) == 255;
            const bool clear = image.HasAlpha() && image.GetAlpha(x, y) == 0;
            if (white || clear) {
                image.SetRGB(x, y, face.Red(), face.Green(), face.Blue());
                if (image.HasAlpha()) {
                    image.SetAlpha(x, y, 255);
                }
            }
        }
    }
    return wxBitmap(image);
}

wxBitmapBundle ProgramIcon() {
    return LoadNamedPicture("program", wxSize(32, 32));
}
