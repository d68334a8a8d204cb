/*
 * Makes the pictures of the ribbon's galleries and gives the string ids of their items' names.
 * Hoop pictures take two passes because they share one size: the first measures the texts, the
 * second draws each hoop at the size found. Shape pictures are cut from one ready strip, and font
 * pictures are drawn from a table of looks. Picture and name are tied by position alone, so
 * reordering a table or the strip puts an item under another's name.
 */
#include "Brodaline/app/wx/RibbonGalleryPictures.h"

#include <algorithm>
#include <array>
#include <map>
#include <tuple>

#include <wx/dcmemory.h>
#include <wx/font.h>

#include "Brodaline/setup/HoopTable.h"
#include "Brodaline/res/BrodalineTexts.h"
#include "Brodaline/res/wx/ResPictures.h"
#include "Brodaline/shapeconv/OrdShapeGallery.h"
#include "platform/wx/WxText.h"

namespace {

constexpr int kHoopPictureWidth = 60;
constexpr int kHoopPictureHeight = 48;
constexpr int kTextMargin = 2;   // horizontal and vertical text margins
constexpr int kTextGap = 11;     // between the picture and the text column
constexpr int kShapeItem = 32;
constexpr int kFontItem = 64;

const wxColour kTile(255, 255, 255);
const wxColour kFrame(70, 70, 70);
const wxColour kField(232, 240, 250);
const wxColour kMark(46, 139, 87);
const wxColour kInk(47, 111, 181);

// Made on call and not kept as a constant, since wxFont needs the toolkit running and static
// initialisation comes before that. Width 0 leaves the letter width to follow from the height.
wxFont NameFont() {
    return wxFont(wxFontInfo(wxSize(0, 14)).Bold());
}

wxFont SizeFont() {
    return wxFont(wxFontInfo(wxSize(0, 12)));
}

// A hoop seen from above: its frame and the sewing field, scaled to the picture, with the
// centre marked.
void DrawHoop(wxDC& dc, const hoop_rect_info& hoop, const wxRect& area) {
    // The smaller of the two ratios keeps the hoop's proportions, and max(1, ...) avoids a
    // division by zero. In a 60 by 48 area a hoop of 100 by 100 gets min(52 / 100, 40 / 100) =
    // 0.4, so its field is 40 by 40 and starts 10 pixels from the left and 4 from the top.
    const double scale = std::min((area.width - 8) / double(std::max(1, hoop.width)),
                                  (area.height - 8) / double(std::max(1, hoop.height)));
    const int w = std::max(8, int(hoop.width * scale));
    const int h = std::max(8, int(hoop.height * scale));
    const wxRect field(area.x + (area.width - w) / 2, area.y + (area.height - h) / 2, w, h);
    dc.SetPen(wxPen(kFrame, 3));
    dc.SetBrush(wxBrush(kField));
    dc.DrawRoundedRectangle(wxRect(field).Inflate(2), 5);
    // The centre comes from the hoop's own left and top extents, not from half the field, so an
    // off-centre hoop gets its cross off-centre too.
    const int cx = field.x + int(hoop.left * scale);
    const int cy = field.y + int(hoop.top * scale);
    dc.SetPen(wxPen(kMark, 1, wxPENSTYLE_DOT));
    dc.DrawLine(field.x + 1, cy, field.GetRight(), cy);
    dc.DrawLine(cx, field.y + 1, cx, field.GetBottom());
    dc.SetPen(wxPen(kFrame, 1));
    dc.SetBrush(wxBrush(kFrame));
    // Taking 8 off the width above leaves 4 pixels on each side, just what this needs: a field 52
    // wide ends at pixel 55 and the clamp fills 56 to 59.
    dc.DrawRectangle(field.GetRight() + 1, cy - 4, 4, 8);  // the clamp
}

struct HoopTexts {
    wxString name;
    wxString size;
};

// Leaves the measured font selected in the DC, so a caller that draws afterwards has to select its
// own.
wxSize TextSize(wxDC& dc, const wxFont& font, const wxString& text) {
    dc.SetFont(font);
    return dc.GetTextExtent(text);
}

wxBitmap DrawHoopItem(const machine_hoop_info& info, const HoopTexts& texts, const wxSize& itemSize) {
    wxBitmap bitmap(itemSize);
    wxMemoryDC dc(bitmap);
    dc.SetBackground(wxBrush(kTile));
    dc.Clear();
    // An invalid hoop code draws entry 0 instead of reading outside the table.
    const hoop_rect_info& hoop = hoop_rect_table[IsValidHoopCode(info.nHoopCode) ? info.nHoopCode : 0];
    DrawHoop(dc, hoop, wxRect(0, (itemSize.y - kHoopPictureHeight) / 2, kHoopPictureWidth, kHoopPictureHeight));
    const wxSize nameSize = TextSize(dc, NameFont(), texts.name);
    const wxSize sizeSize = TextSize(dc, SizeFont(), texts.size);
    const int x = kHoopPictureWidth + kTextGap;
    int y = (itemSize.y - (nameSize.y + sizeSize.y)) / 2;
    dc.SetTextForeground(*wxBLACK);
    // The measuring above ended with the size font selected, so the name font has to be set again.
    dc.SetFont(NameFont());
    dc.DrawText(texts.name, x, y);
    dc.SetFont(SizeFont());
    dc.SetTextForeground(wxColour(60, 60, 60));
    dc.DrawText(texts.size, x, y + nameSize.y);
    // A bitmap still selected into a memory DC must not be used elsewhere, so it is released
    // before it is returned.
    dc.SelectObject(wxNullBitmap);
    return bitmap;
}

// How a font item shows its lettering font: a typeface family and weight, and whether the
// letters are drawn hollow.
struct FontLook {
    wxFontFamily family;
    wxFontWeight weight;
    wxFontStyle style;
    bool hollow;
    bool cyrillic;
};

// Row i belongs to entry i of kFontNames, and a smaller count shows the first rows, so the
// Alphabet group has to stay in front. A new font needs an entry in both arrays and a larger
// kFontGalleryItems; with too few initialisers the rest would silently be zero.
const std::array<FontLook, kFontGalleryItems> kFontLooks = {{
    {wxFONTFAMILY_SWISS, wxFONTWEIGHT_BOLD, wxFONTSTYLE_NORMAL, false, false},     // Gothic
    {wxFONTFAMILY_SCRIPT, wxFONTWEIGHT_NORMAL, wxFONTSTYLE_ITALIC, false, false},  // Script
    {wxFONTFAMILY_ROMAN, wxFONTWEIGHT_NORMAL, wxFONTSTYLE_NORMAL, false, false},   // Cheltenham
    {wxFONTFAMILY_SWISS, wxFONTWEIGHT_LIGHT, wxFONTSTYLE_NORMAL, false, false},    // Bauhaus
    {wxFONTFAMILY_ROMAN, wxFONTWEIGHT_NORMAL, wxFONTSTYLE_ITALIC, false, false},   // Galant
    {wxFONTFAMILY_TELETYPE, wxFONTWEIGHT_NORMAL, wxFONTSTYLE_NORMAL, false, false},// Typist
    {wxFONTFAMILY_SCRIPT, wxFONTWEIGHT_BOLD, wxFONTSTYLE_ITALIC, false, false},    // Brush
    {wxFONTFAMILY_SWISS, wxFONTWEIGHT_NORMAL, wxFONTSTYLE_NORMAL, false, false},   // First Grade
    {wxFONTFAMILY_SWISS, wxFONTWEIGHT_HEAVY, wxFONTSTYLE_NORMAL, true, false},     // Hollowblock
    {wxFONTFAMILY_DECORATIVE, wxFONTWEIGHT_BOLD, wxFONTSTYLE_NORMAL, false, false},// Jupiter
    {wxFONTFAMILY_SWISS, wxFONTWEIGHT_NORMAL, wxFONTSTYLE_NORMAL, false, false},   // Micro Gothic
    {wxFONTFAMILY_SWISS, wxFONTWEIGHT_BOLD, wxFONTSTYLE_NORMAL, false, true},      // Cyrillic Gothic
    {wxFONTFAMILY_SCRIPT, wxFONTWEIGHT_NORMAL, wxFONTSTYLE_ITALIC, false, true},   // Cyrillic Script
    {wxFONTFAMILY_SWISS, wxFONTWEIGHT_HEAVY, wxFONTSTYLE_NORMAL, false, true},     // Cyrillic Block
}};

// Listed in gallery order, which is not the numeric order of the ids: item 3 has 10254 and item 5
// has 10253, so an id cannot be computed from the item.
const std::array<std::uint32_t, kFontGalleryItems> kFontNames = {
    10250, 10251, 10252, 10254, 10256, 10253, 10257, 10258, 10255, 10259, 10268, 10264, 10265, 10266,
};

wxBitmap DrawFontItem(int item, const wxFont& sampleFont, const wxFont& nameFont) {
    const FontLook& look = kFontLooks[static_cast<std::size_t>(item)];
    wxBitmap bitmap(kFontItem, kFontItem);
    wxMemoryDC dc(bitmap);
    dc.SetBackground(wxBrush(kTile));
    dc.Clear();
    const wxString sample = look.cyrillic ? wxString::FromUTF8("\xD0\x90\xD0\xB1\xD0\xB2") : wxString("Abc");
    dc.SetFont(sampleFont);
    const wxSize extent = dc.GetTextExtent(sample);
    const int x = (kFontItem - extent.x) / 2;
    // Centres the sample in the 30 rows from 8 down, leaving the rows below for the name: a sample
    // 26 high starts at 8 + 2 = 10.
    const int y = 8 + (30 - extent.y) / 2;
    if (look.hollow) {
        dc.SetTextForeground(kInk);
        // Copies shifted by one pixel in each direction thicken the letters in ink; the
        // tile-coloured copy drawn last covers their inside and leaves an outline.
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy) {
                dc.DrawText(sample, x + dx, y + dy);
            }
        }
        dc.SetTextForeground(kTile);
    } else {
        dc.SetTextForeground(kInk);
    }
    dc.DrawText(sample, x, y);
    dc.SetFont(nameFont);
    dc.SetTextForeground(wxColour(60, 60, 60));
    const wxString name = platform::ToWx(LoadResString(kFontNames[static_cast<std::size_t>(item)]));
    const wxSize nameSize = dc.GetTextExtent(name);
    dc.SetClippingRegion(0, 0, kFontItem, kFontItem);
    // A name too wide for the tile keeps its beginning and is clipped at the right: at 70 pixels,
    // (64 - 70) / 2 = -3 becomes 1, while a name of 40 is centred at 12.
    dc.DrawText(name, std::max(1, (kFontItem - nameSize.x) / 2), kFontItem - nameSize.y - 3);
    dc.SelectObject(wxNullBitmap);
    return bitmap;
}

} // namespace

std::vector<wxBitmap> HoopGalleryBitmaps(const std::vector<machine_hoop_info>& hoops) {
    std::vector<HoopTexts> texts;
    // A DC needs a bitmap to measure text on; nothing is drawn here, so one pixel will do.
    wxBitmap scratch(1, 1);
    wxMemoryDC measure(scratch);
    int widest = 0;
    int tallest = 0;
    for (const machine_hoop_info& hoop : hoops) {
        HoopTexts t{platform::ToWx(LoadResString(static_cast<std::uint32_t>(hoop.nNameId))),
                    platform::ToWx(LoadResString(static_cast<std::uint32_t>(hoop.nSizeId)))};
        const wxSize name = TextSize(measure, NameFont(), t.name);
        const wxSize size = TextSize(measure, SizeFont(), t.size);
        widest = std::max({widest, name.x, size.x});
        tallest = std::max(tallest, name.y + size.y);
        texts.push_back(t);
    }
    measure.SelectObject(wxNullBitmap);
    // The text starts right after the gap, so both margins end up at its right. With a widest text
    // of 90 and a tallest pair of 30, the size is 60 + 11 + 90 + 4 = 165 by max(48, 34) = 48.
    const wxSize itemSize(kHoopPictureWidth + kTextGap + widest + 2 * kTextMargin,
                          std::max(kHoopPictureHeight, tallest + 2 * kTextMargin));
    std::vector<wxBitmap> bitmaps;
    for (std::size_t i = 0; i < hoops.size(); ++i) {
        bitmaps.push_back(DrawHoopItem(hoops[i], texts[i], itemSize));
    }
    return bitmaps;
}

std::vector<wxBitmap> ShapeGalleryBitmaps() {
    std::vector<wxBitmap> items;
    const wxBitmap strip = LoadResBitmap(390);
    for (int i = 0; i < kShapeGalleryItems; ++i) {
        // A strip that is absent or too narrow still yields an entry per item, so positions keep
        // matching ShapeGalleryTextId. A strip 100 wide supplies items 0 to 2; item 3 would need
        // 128.
        if (strip.IsOk() && strip.GetWidth() >= (i + 1) * kShapeItem) {
            items.push_back(strip.GetSubBitmap(wxRect(i * kShapeItem, 0, kShapeItem, kShapeItem)));
        } else {
            items.push_back(wxBitmap(kShapeItem, kShapeItem));
        }
    }
    return items;
}

std::vector<wxBitmap> FontGalleryBitmaps(int count) {
    // Each font is made once: a font asked for by its pixel height is found by measuring
    // candidate sizes, which costs far more than drawing with it.
    const wxFont nameFont(wxFontInfo(wxSize(0, 10)));
    std::map<std::tuple<int, int, int, int>, wxFont> sampleFonts;
    std::vector<wxBitmap> items;
    for (int i = 0; i < std::clamp(count, 0, kFontGalleryItems); ++i) {
        const FontLook& look = kFontLooks[static_cast<std::size_t>(i)];
        const int pixels = i == 10 ? 18 : 26;  // Micro Gothic is the small one
        // The key leaves out hollow and cyrillic, which change the drawing but not the font, so
        // Script and Cyrillic Script share one. It needs the height, which alone separates First
        // Grade from Micro Gothic. The full gallery makes 11 fonts for 14 items.
        auto [font, made] = sampleFonts.try_emplace({look.family, look.weight, look.style, pixels});
        if (made) {
            font->second = wxFont(wxFontInfo(wxSize(0, pixels)).Family(look.family).Weight(look.weight).Style(look.style));
        }
        items.push_back(DrawFontItem(i, font->second, nameFont));
    }
    return items;
}

// Gives 0 for an item outside the gallery, -1 included, as FontGalleryTextId does.
std::uint32_t ShapeGalleryTextId(int item) {
    return item >= 0 && item < kShapeGalleryItems ? static_cast<std::uint32_t>(OrdShapeNameStringId(item)) : 0;
}

std::uint32_t FontGalleryTextId(int item) {
    return item >= 0 && item < kFontGalleryItems ? kFontNames[static_cast<std::size_t>(item)] : 0;
}
