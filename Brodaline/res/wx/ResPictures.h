#pragma once

#include <string_view>

#include <wx/bitmap.h>
#include <wx/bmpbndl.h>
#include <wx/gdicmn.h>

// The program's pictures. Standard actions come from wxArtProvider (named "wxART_..."), so they
// follow the desktop theme; the others are our own, drawn as SVG (res/pictures/NAME.svg) or made
// at build time from the core (the gallery strips, by resource number).
wxBitmapBundle LoadNamedPicture(std::string_view name, const wxSize& size);

// A picture by resource number: our SVG pictures named by their number (421, 422, 423) and the
// generated gallery strips (390). An invalid bitmap when there is none.
wxBitmap LoadResBitmap(int id, const wxSize& svgSize = wxSize(32, 32));

// The picture drawn over the system's button-face colour with white as the transparent colour,
// for a bitmap button; an invalid bitmap when the picture is missing.
wxBitmap LoadBitmapOnButtonFace(int id, const wxSize& svgSize = wxSize(32, 32));

// The program's icon.
wxBitmapBundle ProgramIcon();
