#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include <wx/bmpbndl.h>
#include <wx/gdicmn.h>

class wxXmlDocument;
class wxXmlResource;

// The one rule for the dialog templates and pictures that a language module hands over in place
// of the built-in ones: what is damaged, beyond the bounds (platform/ModuleBounds.h) or does not
// fit the built-in one is not used, and nothing of it is shown to the user; the caller then uses
// the built-in one.
namespace platform {

// The module's template texts parsed, each holding only the objects that may stand for the
// top-level object of their name in `builtIn`: every named object of the built-in one (itself
// included) is in the module's under the same name with the same class, as the code that creates
// the dialog finds its controls. Texts beyond the bounds, not well formed, or left with no object
// are left out.
std::vector<std::unique_ptr<wxXmlDocument>> FittingModuleTemplates(std::span<const std::string_view> texts,
                                                                   const wxXmlResource& builtIn);

// A module's picture decoded: a PNG, or an SVG drawn at `svgSize`, within the bounds; an invalid
// bundle when it is beyond them or does not decode.
wxBitmapBundle DecodeModulePicture(std::span<const unsigned char> bytes, const wxSize& svgSize);

} // namespace platform
