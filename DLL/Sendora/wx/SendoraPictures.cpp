/*
 * Makes the pictures of the lists and dialogs from SVG texts, raster canvases and wx's stock art.
 * StripPicture and FramedTypePicture give opaque 24-bit bitmaps on white, while
 * DialogPictureBundle hands out bundles, whose SVG drawings keep their transparent ground and can
 * be rendered again at other sizes. Both ways read kDrawings by the PICTURE_ numbers, so the order
 * of that table has to follow those numbers.
 */
#include "DLL/Sendora/wx/SendoraPictures.h"

#include <array>
#include <string>

#include <wx/artprov.h>
#include <wx/bmpbndl.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include "DLL/Sendora/NameRules.h"
#include "DLL/Sendora/Thumbnails.h"

namespace {

// A sheet of paper with a folded corner, the frame of the file-type pictures.
#define SHEET "<path d='M10 3h20l10 10v32H10z' fill='#fff' stroke='#555' stroke-width='2'/>" \
              "<path d='M30 3v10h10' fill='#ddd' stroke='#555' stroke-width='2'/>"
// The body has to be string literals: neighbouring literals join into one, which is how SHEET and
// a drawing's own shapes become a single text. Later shapes are painted over earlier ones, so
// SHEET comes first. Attributes use single quotes because double quotes would end the literal.
#define SVG(body) "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 48 48'>" body "</svg>"

// One drawing per picture index, in a 48 x 48 box.
const std::array<const char*, PICTURE_STRIP_COUNT> kDrawings = {
    // 0 Desktop: a sheet with a pencil
    SVG(SHEET "<path d='M15 22h18M15 28h18M15 34h12' stroke='#888' stroke-width='2'/>"
              "<path d='M20 44l4-10 18-18 6 6-18 18z' fill='#f2c230' stroke='#6b4f00' stroke-width='2'/>"),
    // 1 Computer: a screen on a stand
    SVG("<rect x='4' y='6' width='40' height='28' rx='2' fill='#3a6fb0' stroke='#333' stroke-width='2'/>"
        "<rect x='8' y='10' width='32' height='20' fill='#9cc8f0'/>"
        "<path d='M20 34h8v6h8v4H12v-4h8z' fill='#777'/>"),
    // 2 Open folder
    SVG("<path d='M3 12h14l4 4h20v6H3z' fill='#d9a520' stroke='#7a5a00' stroke-width='2'/>"
        "<path d='M3 40l6-18h38l-6 18z' fill='#f6cf55' stroke='#7a5a00' stroke-width='2'/>"),
    // 3 Sewing machine: an arm over a bed, a needle
    SVG("<path d='M6 40h38v4H6z' fill='#666'/>"
        "<path d='M8 40V16a6 6 0 0 1 6-6h26a4 4 0 0 1 4 4v12H34v-6H18v20z' fill='#e8e8e8' stroke='#444' "
        "stroke-width='2'/><path d='M38 26v10' stroke='#222' stroke-width='2'/>"
        "<circle cx='24' cy='28' r='4' fill='#c0392b'/>"),
    // 4 Folder
    SVG("<path d='M3 10h15l4 5h23v27H3z' fill='#f6cf55' stroke='#7a5a00' stroke-width='2'/>"
        "<path d='M3 18h42' stroke='#7a5a00' stroke-width='2'/>"),
    // 5 USB flash drive
    SVG("<rect x='8' y='18' width='26' height='14' rx='3' fill='#2e7d32' stroke='#1b4d1e' stroke-width='2'/>"
        "<rect x='34' y='20' width='10' height='10' fill='#ccc' stroke='#555' stroke-width='2'/>"
        "<path d='M37 23h4M37 27h4' stroke='#555' stroke-width='2'/>"),
    // 6 Not connected: a red cross
    SVG("<path d='M10 10l28 28M38 10L10 38' stroke='#d32f2f' stroke-width='7' stroke-linecap='round'/>"),
    // 7 Floppy drive
    SVG("<path d='M6 6h32l4 4v32H6z' fill='#34495e' stroke='#1c2833' stroke-width='2'/>"
        "<rect x='13' y='6' width='20' height='12' fill='#bdc3c7'/><rect x='12' y='26' width='24' height='16' "
        "fill='#fff'/>"),
    // 8 Fixed disk
    SVG("<rect x='4' y='16' width='40' height='18' rx='3' fill='#9e9e9e' stroke='#424242' stroke-width='2'/>"
        "<circle cx='36' cy='25' r='3' fill='#4caf50'/><path d='M9 25h18' stroke='#616161' stroke-width='2'/>"),
    // 9 CD drive
    SVG("<circle cx='24' cy='24' r='19' fill='#e0e0e0' stroke='#757575' stroke-width='2'/>"
        "<circle cx='24' cy='24' r='12' fill='#b3e5fc'/><circle cx='24' cy='24' r='4' fill='#fff' "
        "stroke='#757575' stroke-width='2'/>"),
    // 10 Removable drive
    SVG("<rect x='4' y='16' width='40' height='18' rx='3' fill='#cfd8dc' stroke='#455a64' stroke-width='2'/>"
        "<path d='M18 25h12M26 21l4 4-4 4' stroke='#1565c0' stroke-width='3' fill='none'/>"),
    // 11 ovm+ design: a flower and a plus
    SVG(SHEET "<circle cx='22' cy='30' r='6' fill='#e91e63'/><circle cx='22' cy='30' r='2' fill='#ffeb3b'/>"
              "<path d='M34 22v12M28 28h12' stroke='#1565c0' stroke-width='3'/>"),
    // 12 ovm design: a flower
    SVG(SHEET "<circle cx='25' cy='29' r='8' fill='#e91e63'/><circle cx='25' cy='29' r='3' fill='#ffeb3b'/>"
              "<path d='M25 37v6' stroke='#2e7d32' stroke-width='3'/>"),
    // 13 ovz design: a flower and a Z
    SVG(SHEET "<circle cx='20' cy='31' r='6' fill='#9c27b0'/>"
              "<path d='M29 22h10l-10 12h10' stroke='#333' stroke-width='3' fill='none'/>"),
    // 14 STX pattern: a zigzag stitch
    SVG(SHEET "<path d='M15 40l5-20 5 20 5-20 5 20' stroke='#c62828' stroke-width='3' fill='none'/>"),
    // 15 ord+ pattern: a zigzag and a plus
    SVG(SHEET "<path d='M14 40l4-16 4 16 4-16 4 16' stroke='#c62828' stroke-width='3' fill='none'/>"
              "<path d='M36 18v10M31 23h10' stroke='#1565c0' stroke-width='3'/>"),
};

// The 48-pixel strip shows an empty white frame where the small one shows "Not connected".
const char* kEmptyFrame = SVG("<rect x='2' y='2' width='44' height='44' fill='#fff' stroke='#999' stroke-width='2'/>");

// The dialogs' own pictures, in a 48 x 48 box.
const char* kWriteArrow = SVG("<path d='M6 14h14V6l22 18-22 18v-8H6z' fill='#2e7d32' stroke='#1b4d1e' "
                              "stroke-width='2' stroke-linejoin='round'/>"
                              "<path d='M30 14l14 10-14 10' fill='none' stroke='#1b4d1e' stroke-width='3'/>");
// The write arrow mirrored, each x becoming 48 - x: its tip at 42 moves to 6. A change to one
// shape needs the same change in the other to keep them a pair.
const char* kReceiveArrow = SVG("<path d='M42 14H28V6L6 24l22 18v-8h14z' fill='#1565c0' stroke='#0d3c73' "
                                "stroke-width='2' stroke-linejoin='round'/>"
                                "<path d='M18 14L4 24l14 10' fill='none' stroke='#0d3c73' stroke-width='3'/>");
// The drive's shapes come after the machine's, so the drive lies over the end of the bed.
const char* kBothModes = SVG("<path d='M4 30h22v4H4z' fill='#666'/>"
                             "<path d='M6 30V14a4 4 0 0 1 4-4h14a3 3 0 0 1 3 3v7h-6v-4h-9v14z' fill='#e8e8e8' "
                             "stroke='#444' stroke-width='2'/>"
                             "<rect x='24' y='32' width='16' height='9' rx='2' fill='#2e7d32' stroke='#1b4d1e' "
                             "stroke-width='2'/><rect x='40' y='34' width='6' height='5' fill='#ccc' stroke='#555'/>");

#undef SVG
#undef SHEET

// Flattens a drawing onto a white square of 24 bits without alpha, so its transparent parts come
// out white wherever it is used.
wxBitmap OnWhite(const wxBitmap& drawn, int side) {
    wxBitmap plain(side, side, 24);
    wxMemoryDC dc(plain);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    dc.DrawBitmap(drawn, 0, 0, true);
    // A bitmap should not be used elsewhere while a DC holds it, so it is released before it is
    // returned.
    dc.SelectObject(wxNullBitmap);
    return plain;
}

} // namespace

// An index outside the strip, such as -1, gives the folder picture instead of reading past the
// table.
wxBitmap StripPicture(int index, int side) {
    if (index < 0 || index >= PICTURE_STRIP_COUNT) {
        index = PICTURE_FOLDER;
    }
    // At side 16 the "Not connected" row shows its red cross; at 48 it shows the empty frame.
    const char* drawing = index == PICTURE_NOT_CONNECTED && side > 16 ? kEmptyFrame : kDrawings[index];
    return OnWhite(wxBitmapBundle::FromSVG(drawing, wxSize(side, side)).GetBitmap(wxSize(side, side)), side);
}

// Copies the canvas pixel by pixel, dropping the top byte of each value. Red is in the lowest
// byte: 0x00C08040 becomes red 0x40, green 0x80, blue 0xC0.
wxBitmap ToBitmap(const CRasterCanvas& picture) {
    wxImage image(picture.Width(), picture.Height());
    unsigned char* rgb = image.GetData();
    // The image's buffer has three bytes a pixel, row by row from the top without padding, so
    // Pixels() must hold Width() x Height() values in that order; more would write past its end.
    for (const std::uint32_t c : picture.Pixels()) {
        *rgb++ = static_cast<unsigned char>(c & 0xFF);
        *rgb++ = static_cast<unsigned char>((c >> 8) & 0xFF);
        *rgb++ = static_cast<unsigned char>((c >> 16) & 0xFF);
    }
    return wxBitmap(image, 24);
}

wxBitmap CheckBoxBitmap(bool ticked) {
    return ToBitmap(CheckBoxPicture(ticked));
}

// A type picture at thumbnail size with a black frame. A negative checkBox leaves the box out, 1
// draws it ticked and other values draw it unticked.
wxBitmap FramedTypePicture(int typePicture, int checkBox) {
    wxBitmap picture(kThumbnailSide, kThumbnailSide, 24);
    {
        // The block ends the DC's life, and with it its hold on the bitmap, before the bitmap is
        // returned.
        wxMemoryDC dc(picture);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        dc.DrawBitmap(StripPicture(typePicture, kThumbnailSide), 0, 0, false);
        dc.SetPen(*wxBLACK_PEN);
        const int last = kThumbnailSide - 1;
        // DrawLine leaves out its end point, so the four lines run in a ring, each starting on the
        // corner the one before left out. The frame follows the picture, which would otherwise
        // cover it.
        dc.DrawLine(0, 0, 0, last);
        dc.DrawLine(0, last, last, last);
        dc.DrawLine(last, last, last, 0);
        dc.DrawLine(last, 0, 0, 0);
        if (checkBox >= 0) {
            wxBitmap box = CheckBoxBitmap(checkBox == 1);
            // White pixels of the box become transparent, so the type picture shows through them;
            // the bitmap owns the mask and frees it.
            box.SetMask(new wxMask(box, *wxWHITE));
            dc.DrawBitmap(box, kThumbnailSide - kCheckBoxSide, kThumbnailSide - kCheckBoxSide, true);
        }
    }
    return picture;
}

namespace {

// The look comes from wx's art provider, so it can differ with the platform and its theme.
wxBitmapBundle Art(const wxArtID& id, int side) {
    return wxArtProvider::GetBitmapBundle(id, wxART_BUTTON, wxSize(side, side));
}

// The side is only the default size; the bundle keeps the drawing and renders it again for a
// screen with another scale.
wxBitmapBundle Drawn(const char* svg, int side) {
    return wxBitmapBundle::FromSVG(svg, wxSize(side, side));
}

} // namespace

// The switch has no default, so a compiler can warn when a new DialogPicture has no case; a value
// outside the enumeration falls through to an empty bundle.
wxBitmapBundle DialogPictureBundle(DialogPicture picture, int side) {
    switch (picture) {
    case DialogPicture::NewFolder: return Art(wxART_NEW_DIR, side);
    case DialogPicture::Open: return Art(wxART_FILE_OPEN, side);
    case DialogPicture::Up: return Art(wxART_GO_DIR_UP, side);
    case DialogPicture::IconView: return Art(wxART_LIST_VIEW, side);
    case DialogPicture::ReportView: return Art(wxART_REPORT_VIEW, side);
    case DialogPicture::Delete: return Art(wxART_DELETE, side);
    case DialogPicture::Write: return Drawn(kWriteArrow, side);
    case DialogPicture::Receive: return Drawn(kReceiveArrow, side);
    case DialogPicture::Pc: return Drawn(kDrawings[PICTURE_COMPUTER], side);
    case DialogPicture::ModeDrives: return Drawn(kDrawings[PICTURE_REMOVABLE], side);
    case DialogPicture::ModeMachine: return Drawn(kDrawings[PICTURE_MACHINE], side);
    case DialogPicture::ModeBoth: return Drawn(kBothModes, side);
    // The check box has one fixed bitmap, so side has no effect on it.
    case DialogPicture::TickedBox: return wxBitmapBundle(CheckBoxBitmap(true));
    }
    return {};
}

// Modes 0 and 1 have their own pictures, and any other number gets the one for both. The side is
// left to the default of DialogPictureBundle.
wxBitmapBundle ModePictureBundle(int mode) {
    switch (mode) {
    case 0: return DialogPictureBundle(DialogPicture::ModeDrives);
    case 1: return DialogPictureBundle(DialogPicture::ModeMachine);
    default: return DialogPictureBundle(DialogPicture::ModeBoth);
    }
}
