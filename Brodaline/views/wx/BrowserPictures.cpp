/*
 * Makes the browser's bitmaps at run time from SVG fragments and dc drawing. Symbol renders a
 * fragment at the size asked for; the frame pictures lay it on a copy of one empty tile, while the
 * tree images use it bare. ComposeThumbnail also starts from an empty tile, so the square at (10,
 * height - 118) ties EmptyTile, TileWith and ComposeThumbnail together: moving it means changing
 * all three.
 */
#include "Brodaline/views/wx/BrowserPictures.h"

#include <string>

#include <wx/bmpbndl.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/image.h>

#include "Brodaline/views/ThumbnailPicture.h"
#include "platform/wx/WxText.h"

namespace browserpictures {

namespace {

// Symbols drawn in a 64 by 64 box.
const char* const kFolder =
    R"(<path d="M4 14h20l6 6h30v36H4z" fill="#e2ad3b" stroke="#9a6f16" stroke-width="2"/>)"
    R"(<path d="M4 26h56v30H4z" fill="#f6cd5f" stroke="#9a6f16" stroke-width="2"/>)";
const char* const kMachine =
    R"(<path d="M6 50h52v8H6z" fill="#7a8290"/>)"
    R"(<path d="M10 50V18a8 8 0 0 1 8-8h30a8 8 0 0 1 8 8v12H44v-6H22v26z" fill="#e6e9ee" stroke="#5a606a" stroke-width="2"/>)"
    R"(<path d="M50 30v12" stroke="#5a606a" stroke-width="3"/><circle cx="30" cy="17" r="3" fill="#d04848"/>)";
const char* const kUsb =
    R"(<path d="M22 6h20v14H22z" fill="#b0b6be" stroke="#5a606a" stroke-width="2"/>)"
    R"(<path d="M27 10h4v4h-4zM33 10h4v4h-4z" fill="#5a606a"/>)"
    R"(<rect x="16" y="20" width="32" height="38" rx="5" fill="#3c9a58" stroke="#226238" stroke-width="2"/>)";
const char* const kFixed =
    R"(<rect x="5" y="18" width="54" height="28" rx="4" fill="#c8ccd2" stroke="#5a606a" stroke-width="2"/>)"
    R"(<path d="M11 33h28v4H11z" fill="#5a606a"/><circle cx="50" cy="35" r="3" fill="#3cb043"/>)";
const char* const kCdrom =
    R"(<circle cx="32" cy="32" r="27" fill="#dfe6ee" stroke="#6a7482" stroke-width="2"/>)"
    R"(<circle cx="32" cy="32" r="18" fill="#b9cdf0"/>)"
    R"(<circle cx="32" cy="32" r="7" fill="#fff" stroke="#6a7482" stroke-width="2"/>)";
// The same shapes as kUsb, told apart only by the blue body.
const char* const kRemovable =
    R"(<path d="M22 6h20v14H22z" fill="#b0b6be" stroke="#5a606a" stroke-width="2"/>)"
    R"(<path d="M27 10h4v4h-4zM33 10h4v4h-4z" fill="#5a606a"/>)"
    R"(<rect x="16" y="20" width="32" height="38" rx="5" fill="#2f6fbf" stroke="#1d4a82" stroke-width="2"/>)";
const char* const kDesktop =
    R"(<rect x="5" y="9" width="54" height="36" rx="3" fill="#3b7dd8" stroke="#1d4a82" stroke-width="2"/>)"
    R"(<path d="M26 45h12v7H26z" fill="#7a8290"/><path d="M17 52h30v5H17z" fill="#5a606a"/>)";
// The same shapes as kDesktop with a greyer screen; only the tree uses it.
const char* const kPc =
    R"(<rect x="5" y="9" width="54" height="36" rx="3" fill="#9fb4cc" stroke="#4a5868" stroke-width="2"/>)"
    R"(<path d="M26 45h12v7H26z" fill="#7a8290"/><path d="M17 52h30v5H17z" fill="#5a606a"/>)";
const char* const kDocuments =
    R"(<path d="M13 5h27l12 12v42H13z" fill="#fff" stroke="#5a606a" stroke-width="2"/>)"
    R"(<path d="M40 5v12h12" fill="#e6e9ee" stroke="#5a606a" stroke-width="2"/>)"
    R"(<path d="M20 28h25M20 37h25M20 46h18" stroke="#8a929e" stroke-width="3"/>)";
const char* const kQuestion =
    R"(<circle cx="32" cy="32" r="27" fill="#eef1f5" stroke="#9aa3ae" stroke-width="2"/>)"
    R"(<path d="M22 25a10 10 0 1 1 14 9c-3 2-4 4-4 8" fill="none" stroke="#6a7482" stroke-width="6" stroke-linecap="round"/>)"
    R"(<circle cx="32" cy="51" r="4" fill="#6a7482"/>)";

// Shared by the tiles and the badges, so a badge's corners blend into the tile under it.
const wxColour kListBackground(0xFC, 0xFC, 0xFC);
// Must equal tagThumbnailPicture::kSide, because ComposeThumbnail draws the picture unscaled over
// this square.
constexpr int kSquare = 108;  // the picture square of a tile, at (10, height - 118)

// The view box scales the fragment: at size 72 one unit is 1.125 pixels, at size 16 a quarter
// pixel. The body goes in unchanged, so it must be well-formed SVG elements.
wxBitmap Symbol(const char* body, int size) {
    const std::string svg = std::string(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 64 64">)") + body + "</svg>";
    return wxBitmapBundle::FromSVG(svg.c_str(), wxSize(size, size)).GetBitmap(wxSize(size, size));
}

// The empty tile: the list's background with a white square framed by a soft shadow.
wxBitmap EmptyTile(int width, int height) {
    wxBitmap tile(width, height, 24);
    wxMemoryDC dc(tile);
    dc.SetBackground(wxBrush(kListBackground));
    dc.Clear();
    const wxRect square(10, height - 118, kSquare, kSquare);
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(wxColour(0xE4, 0xE4, 0xE4)));
    // The shadow goes first, shifted down and right; the framed square then covers all but a strip
    // two pixels wide along its right and bottom edges.
    dc.DrawRectangle(square.x + 2, square.y + 2, square.width + 1, square.height + 1);
    dc.SetPen(wxPen(wxColour(0xC8, 0xC8, 0xC8)));
    dc.SetBrush(*wxWHITE_BRUSH);
    dc.DrawRectangle(wxRect(square).Inflate(1));
    return tile;
}

wxBitmap TileWith(const wxBitmap& tile, const char* symbol) {
    // GetSubBitmap gives the result its own pixels, so the caller's tile stays empty for the next
    // symbol.
    wxBitmap out = tile.GetSubBitmap(wxRect(0, 0, tile.GetWidth(), tile.GetHeight()));
    wxMemoryDC dc(out);
    const int size = 72;
    // Centres the symbol in the square: (108 - 72) / 2 = 18, so on a tile 128 high it lands at
    // (28, 28). The mask flag keeps the tile visible around the symbol.
    dc.DrawBitmap(Symbol(symbol, size), 10 + (kSquare - size) / 2, tile.GetHeight() - 118 + (kSquare - size) / 2,
                  true);
    return out;
}

// Expects exactly kSide * kSide pixels: the image is allocated at that size without being cleared,
// and the loop runs over however many pixels there are.
wxImage PictureImage(const tagThumbnailPicture& picture) {
    const int side = tagThumbnailPicture::kSide;
    wxImage image(side, side, false);
    unsigned char* rgb = image.GetData();
    for (std::size_t i = 0; i < picture.pixels.size(); ++i) {
        const std::uint32_t c = picture.pixels[i];
        // Red is the lowest byte: 0x00112233 becomes the bytes 0x33, 0x22, 0x11, the order wxImage
        // stores.
        rgb[3 * i] = static_cast<unsigned char>(c);
        rgb[3 * i + 1] = static_cast<unsigned char>(c >> 8);
        rgb[3 * i + 2] = static_cast<unsigned char>(c >> 16);
    }
    return image;
}

} // namespace

std::vector<wxBitmap> MakeFramePictures(int width, int height) {
    const wxBitmap tile = EmptyTile(width, height);
    std::vector<wxBitmap> pictures{tile};
    // The order fixes the indices: the empty tile is 0, the folder 1 and the question mark 9.
    for (const char* symbol : {kFolder, kMachine, kUsb, kFixed, kCdrom, kRemovable, kDesktop, kDocuments, kQuestion}) {
        pictures.push_back(TileWith(tile, symbol));
    }
    return pictures;
}

std::vector<wxBitmap> MakeTreeImages() {
    // The position is the image index, so the repeated folders at 3, 4, 5, 11 and 12 must stay for
    // the later entries to keep their numbers.
    const char* const symbols[] = {kFolder, kPc,      kDocuments, kFolder,  kFolder,   kFolder,   kFixed, kCdrom,
                                   kRemovable, kMachine, kUsb,    kFolder,  kFolder,   kMachine,  kDesktop};
    std::vector<wxBitmap> images;
    for (const char* symbol : symbols) {
        images.push_back(Symbol(symbol, 16));
    }
    return images;
}

wxBitmap MakeBadge(int badgeId) {
    struct Badge {
        int id;
        const char* text;
        wxColour fill;
    } const badges[] = {
        {315, "OVZ", wxColour(0x8A, 0x4F, 0xB8)}, {316, "OVZ", wxColour(0xC0, 0x50, 0x3C)},
        {317, "DST", wxColour(0x4E, 0x7D, 0x3A)}, {318, "OVM", wxColour(0x2F, 0x6F, 0xBF)},
        {319, "OVM+", wxColour(0x1F, 0x8A, 0x9A)}, {320, "OVZ", wxColour(0xD0, 0x7A, 0x1C)},
    };
    for (const Badge& badge : badges) {
        if (badge.id != badgeId) {
            continue;
        }
        wxBitmap bitmap(56, 26, 24);
        wxMemoryDC dc(bitmap);
        // The bitmap has no alpha, so the area outside the rounded corners needs the list's
        // colour.
        dc.SetBackground(wxBrush(kListBackground));
        dc.Clear();
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.SetBrush(wxBrush(badge.fill));
        dc.DrawRoundedRectangle(0, 0, 56, 26, 5);
        dc.SetFont(wxFontInfo(wxSize(0, 13)).Bold());
        dc.SetTextForeground(*wxWHITE);
        // Measured after SetFont, as the extent depends on the font selected in the dc.
        const wxSize extent = dc.GetTextExtent(badge.text);
        dc.DrawText(badge.text, (56 - extent.x) / 2, (26 - extent.y) / 2);
        return bitmap;
    }
    // An unknown id, such as the 0 of ThumbnailBadgeId, ends here; ComposeThumbnail tests IsOk and
    // draws no badge.
    return wxBitmap();
}

wxFont ArialOfEmPixels(int em) {
    const int ppi = wxScreenDC().GetPPI().y;
    // Points are 1/72 inch, so 13 pixels at 96 ppi make 9.75 points; the double keeps the
    // fraction. A resolution that is not positive counts as 96, which also avoids a division by
    // zero.
    return wxFont(wxFontInfo(em * 72.0 / (ppi > 0 ? ppi : 96)).FaceName("Arial"));
}

wxBitmap ComposeThumbnail(const wxBitmap& emptyTile, const tagThumbnailPicture& picture) {
    const int h = emptyTile.GetHeight();
    // A separate copy, so one empty tile can serve many thumbnails.
    wxBitmap out = emptyTile.GetSubBitmap(wxRect(0, 0, emptyTile.GetWidth(), h));
    wxMemoryDC dc(out);
    dc.DrawBitmap(wxBitmap(PictureImage(picture)), 10, h - 118);
    // These lines darken the left and top edges of the border EmptyTile drew. The top line comes
    // second, so the shared corner at (9, h - 119) takes its colour.
    dc.SetPen(wxPen(wxColour(0x99, 0x99, 0x99)));
    dc.DrawLine(9, h - 119, 9, h - 10);
    dc.SetPen(wxPen(wxColour(0x7F, 0x7F, 0x7F)));
    dc.DrawLine(9, h - 119, 118, h - 119);
    if (picture.attribute) {
        dc.SetFont(ArialOfEmPixels(kAttributeEmPixels));
        dc.SetTextForeground(*wxBLACK);
        dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
        // On a tile 128 high the lines start at y 10, 25 and 40, and the badge follows at 55. Text
        // and badge start at x 123, right of the shadow, so they need the wide tile.
        int y = h - 118;
        for (const std::u16string& line : ThumbnailAttributeLines(picture)) {
            dc.DrawText(platform::ToWx(line), 123, y);
            y += kAttributeCellHeight;
        }
        const wxBitmap badge = MakeBadge(ThumbnailBadgeId(picture.fileType, picture.designAttribute));
        if (badge.IsOk()) {
            dc.DrawBitmap(badge, 123, h - 118 + 3 * kAttributeCellHeight);
        }
    }
    return out;
}

} // namespace browserpictures
