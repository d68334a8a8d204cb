/*
 * Finds pictures by name or resource number, asking the language module before the embedded
 * tables. Toolbar art is the exception, coming straight from wxArtProvider. Failed lookups give an
 * invalid bitmap or bundle, which callers can test with IsOk.
 */
#include "Brodaline/res/wx/ResPictures.h"

#include <string>

#include <wx/artprov.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include "Brodaline/res/LanguageModule.h"
#include "Brodaline/res/wx/EmbeddedFiles.h"
#include "platform/wx/ModuleResources.h"
#include "platform/wx/PngImage.h"

// The arrays are declared without a size, so each needs its count to form a span.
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
    const wxImage image = platform::DecodePng(std::span(data, size));
    return image.IsOk() ? wxBitmap(image) : wxBitmap();
}

// The language module's picture of that name (SVG or PNG) at `size`; none without one, or when
// it is damaged or too large.
wxBitmapBundle ModulePicture(std::string_view name, const wxSize& size) {
    const tagModulePicture* picture = FindLanguageModulePicture(name);
    return picture ? platform::DecodeModulePicture(std::span(picture->data, picture->size), size) : wxBitmapBundle();
}

} // namespace

wxBitmapBundle LoadNamedPicture(std::string_view name, const wxSize& size) {
    // Names with this prefix skip the module, so it cannot replace standard art.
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
    // Resource numbers are looked up as decimal text: 390 becomes "390".
    const wxBitmapBundle own = ModulePicture(std::to_string(id), svgSize);
    // Taken at the bundle's own default size, which need not equal svgSize.
    return own.IsOk() ? own.GetBitmap(own.GetDefaultSize()) : wxBitmap();
}

wxBitmap LoadResBitmap(int id, const wxSize& svgSize) {
    if (wxBitmap own = ModuleResBitmap(id, svgSize); own.IsOk()) {
        return own;
    }
    const std::string name = std::to_string(id);
    // A generated PNG goes before an SVG of the same number and keeps its own pixel size; svgSize
    // does not scale it.
    if (const EmbeddedFile* png = FindEmbeddedFile(std::span(kGeneratedPictures, kGeneratedPicturesCount), name)) {
        return PngBitmap(png->data, png->size);
    }
    if (const EmbeddedFile* svg = FindSvg(name)) {
        return wxBitmapBundle::FromSVG(svg->data, svg->size, svgSize).GetBitmap(svgSize);
    }
    return wxBitmap();
}

wxBitmapBundle ProgramIcon() {
    // Goes through the named lookup, so a module picture called "program" replaces the built-in
    // icon.
    return LoadNamedPicture("program", wxSize(32, 32));
}
