#include "Brodaline/app/wx/RibbonGalleryPictures.h"

#include <algorithm>

#include <wx/dcmemory.h>
#include <wx/font.h>

#include "Brodaline/lettering/LetterFontTypes.h"
#include "Brodaline/lettering/PadPictureIds.h"
#include "Brodaline/lettering/wx/PadPictures.h"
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
constexpr int kFontItem = FONT_GALLERY_PICTURE;

const wxColour kTile(255, 255, 255);
const wxColour kFrame(70, 70, 70);
const wxColour kField(232, 240, 250);
const wxColour kMark(46, 139, 87);

wxFont NameFont() {
    return wxFont(wxFontInfo(wxSize(0, 14)).Bold());
}

wxFont SizeFont() {
    return wxFont(wxFontInfo(wxSize(0, 12)));
}

// A hoop seen from above: its frame and the sewing field, scaled to the picture, with the
// centre marked.
void DrawHoop(wxDC& dc, const hoop_rect_info& hoop, const wxRect& area) {
    const double scale = std::min((area.width - 8) / double(std::max(1, hoop.width)),
                                  (area.height - 8) / double(std::max(1, hoop.height)));
    const int w = std::max(8, int(hoop.width * scale));
    const int h = std::max(8, int(hoop.height * scale));
    const wxRect field(area.x + (area.width - w) / 2, area.y + (area.height - h) / 2, w, h);
    dc.SetPen(wxPen(kFrame, 3));
    dc.SetBrush(wxBrush(kField));
    dc.DrawRoundedRectangle(wxRect(field).Inflate(2), 5);
    const int cx = field.x + int(hoop.left * scale);
    const int cy = field.y + int(hoop.top * scale);
    dc.SetPen(wxPen(kMark, 1, wxPENSTYLE_DOT));
    dc.DrawLine(field.x + 1, cy, field.GetRight(), cy);
    dc.DrawLine(cx, field.y + 1, cx, field.GetBottom());
    dc.SetPen(wxPen(kFrame, 1));
    dc.SetBrush(wxBrush(kFrame));
    dc.DrawRectangle(field.GetRight() + 1, cy - 4, 4, 8);  // the clamp
}

struct HoopTexts {
    wxString name;
    wxString size;
};

wxSize TextSize(wxDC& dc, const wxFont& font, const wxString& text) {
    dc.SetFont(font);
    return dc.GetTextExtent(text);
}

wxBitmap DrawHoopItem(const machine_hoop_info& info, const HoopTexts& texts, const wxSize& itemSize) {
    wxBitmap bitmap(itemSize);
    wxMemoryDC dc(bitmap);
    dc.SetBackground(wxBrush(kTile));
    dc.Clear();
    const hoop_rect_info& hoop = hoop_rect_table[IsValidHoopCode(info.nHoopCode) ? info.nHoopCode : 0];
    DrawHoop(dc, hoop, wxRect(0, (itemSize.y - kHoopPictureHeight) / 2, kHoopPictureWidth, kHoopPictureHeight));
    const wxSize nameSize = TextSize(dc, NameFont(), texts.name);
    const wxSize sizeSize = TextSize(dc, SizeFont(), texts.size);
    const int x = kHoopPictureWidth + kTextGap;
    int y = (itemSize.y - (nameSize.y + sizeSize.y)) / 2;
    dc.SetTextForeground(*wxBLACK);
    dc.SetFont(NameFont());
    dc.DrawText(texts.name, x, y);
    dc.SetFont(SizeFont());
    dc.SetTextForeground(wxColour(60, 60, 60));
    dc.DrawText(texts.size, x, y + nameSize.y);
    dc.SelectObject(wxNullBitmap);
    return bitmap;
}

// A font item: its sample, sewn in the item's stitch font when the program was built (the
// strip of its group), with the font's name in the band below.
wxBitmap DrawFontItem(int item, const wxImage& strip, const wxFont& nameFont) {
    const int index = item >= FONT_GALLERY_ALPHABET_ITEMS ? item - FONT_GALLERY_ALPHABET_ITEMS : item;
    wxBitmap bitmap(kFontItem, kFontItem);
    wxMemoryDC dc(bitmap);
    dc.SetBackground(wxBrush(kTile));
    dc.Clear();
    if (strip.IsOk() && strip.GetWidth() >= (index + 1) * kFontItem && strip.GetHeight() >= kFontItem) {
        dc.DrawBitmap(wxBitmap(strip.GetSubImage(wxRect(index * kFontItem, 0, kFontItem, kFontItem))), 0, 0);
    }
    dc.SetFont(nameFont);
    dc.SetTextForeground(wxColour(60, 60, 60));
    const wxString name = platform::ToWx(LoadResString(FontGalleryTextId(item)));
    const wxSize nameSize = dc.GetTextExtent(name);
    dc.SetClippingRegion(0, kFontItem - FONT_GALLERY_NAME_BAND, kFontItem, FONT_GALLERY_NAME_BAND);
    dc.DrawText(name, std::max(1, (kFontItem - nameSize.x) / 2),
                kFontItem - FONT_GALLERY_NAME_BAND + (FONT_GALLERY_NAME_BAND - nameSize.y) / 2);
    dc.SelectObject(wxNullBitmap);
    return bitmap;
}

} // namespace

std::vector<wxBitmap> HoopGalleryBitmaps(const std::vector<machine_hoop_info>& hoops) {
    std::vector<HoopTexts> texts;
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
        if (strip.IsOk() && strip.GetWidth() >= (i + 1) * kShapeItem) {
            items.push_back(strip.GetSubBitmap(wxRect(i * kShapeItem, 0, kShapeItem, kShapeItem)));
        } else {
            items.push_back(wxBitmap(kShapeItem, kShapeItem));
        }
    }
    return items;
}

std::vector<wxBitmap> FontGalleryBitmaps(int count) {
    // The name font is made once (a font asked for by its pixel height is found by measuring
    // candidate sizes, which costs far more than drawing with it), each group's strip read once.
    const wxFont nameFont(wxFontInfo(wxSize(0, 10)));
    const wxImage alphabet = PadPictureImage(IDB_FONT_GALLERY_ALPHABET);
    const wxImage cyrillic = PadPictureImage(IDB_FONT_GALLERY_CYRILLIC);
    std::vector<wxBitmap> items;
    for (int i = 0; i < std::clamp(count, 0, kFontGalleryItems); ++i) {
        items.push_back(DrawFontItem(i, i >= FONT_GALLERY_ALPHABET_ITEMS ? cyrillic : alphabet, nameFont));
    }
    return items;
}

std::uint32_t ShapeGalleryTextId(int item) {
    return item >= 0 && item < kShapeGalleryItems ? static_cast<std::uint32_t>(OrdShapeNameStringId(item)) : 0;
}

std::uint32_t FontGalleryTextId(int item) {
    return item >= 0 && item < kFontGalleryItems ? FontTypeNameId(GalleryItemToFontType(item)) : 0;
}
