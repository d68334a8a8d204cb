#pragma once

#include <string_view>

#include <wx/bitmap.h>
#include <wx/bmpbndl.h>
#include <wx/gdicmn.h>

// The program's pictures. Standard actions come from wxArtProvider (named "wxART_..."), so they
// follow the desktop theme; the others are our own, drawn as SVG (res/pictures/NAME.svg) or made
// at build time from the core (the gallery strips, by resource number). A picture that the
// language module in force carries under the same name is used in place of our own.
wxBitmapBundle LoadNamedPicture(std::string_view name, const wxSize& size);

// A picture by resource number: the generated gallery strips (390) and any SVG picture named by
// its number. An invalid bitmap when there is none.
wxBitmap LoadResBitmap(int id, const wxSize& svgSize = wxSize(32, 32));

// The language module's own picture of that resource number (an SVG one drawn at `svgSize`); an
// invalid bitmap when the module in force has none. Pictures kept by other rooms look here first.
wxBitmap ModuleResBitmap(int id, const wxSize& svgSize);

// The program's icon.
wxBitmapBundle ProgramIcon();
