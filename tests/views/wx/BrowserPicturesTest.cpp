// The design browser's composed thumbnail in the Information view: its text lines are set in
// Arial whose cell is 15 pixels high (an em of 13 pixels), one line a cell.
#include <gtest/gtest.h>

#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/image.h>

#include "Brodaline/views/ThumbnailPicture.h"
#include "Brodaline/views/wx/BrowserPictures.h"
#include "embroidery/EmbFile.h"
#include "platform/wx/WxText.h"

namespace {

// The box of the pixels that are not white in a rectangle of the image.
wxRect InkBox(const wxImage& image, const wxRect& area) {
    wxRect box;
    for (int y = area.GetTop(); y <= area.GetBottom(); ++y) {
        for (int x = area.GetLeft(); x <= area.GetRight(); ++x) {
            if (image.GetRed(x, y) < 250 || image.GetGreen(x, y) < 250 || image.GetBlue(x, y) < 250) {
                box = box.IsEmpty() ? wxRect(x, y, 1, 1) : box.Union(wxRect(x, y, 1, 1));
            }
        }
    }
    return box;
}

wxBitmap WhiteBitmap(int width, int height) {
    wxBitmap bitmap(width, height, 24);
    wxMemoryDC dc(bitmap);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    return bitmap;
}

} // namespace

TEST(BrowserPictures, TheInformationLinesAreArialOfAFifteenPixelCell) {
    tagThumbnailPicture picture;
    picture.read = true;
    picture.pixels.assign(tagThumbnailPicture::kSide * tagThumbnailPicture::kSide, 0xFFFFFF);
    picture.attribute = true;
    picture.fileType = EMB_FILE_OVM;
    picture.widthMm = 84;
    picture.heightMm = 126;
    picture.stitchCount = 10345;
    picture.colorCount = 3;
    const int height = 128;
    const wxImage composed = browserpictures::ComposeThumbnail(WhiteBitmap(256, height), picture).ConvertToImage();

    // Each line as Arial of a 13-pixel em writes it, on its own.
    const wxFont arial13(wxFontInfo(13 * 72.0 / wxScreenDC().GetPPI().y).FaceName("Arial"));
    const auto lines = ThumbnailAttributeLines(picture);
    for (int i = 0; i < 3; ++i) {
        wxBitmap alone = WhiteBitmap(140, 20);
        {
            wxMemoryDC dc(alone);
            dc.SetFont(arial13);
            dc.SetTextForeground(*wxBLACK);
            EXPECT_EQ(dc.GetTextExtent(platform::ToWx(lines[i])).y, 15) << i;  // the cell
            dc.DrawText(platform::ToWx(lines[i]), 0, 0);
        }
        const wxRect expected = InkBox(alone.ConvertToImage(), wxRect(0, 0, 140, 20));
        const wxRect drawn = InkBox(composed, wxRect(123, height - 118 + 15 * i, 256 - 123, 15));
        ASSERT_FALSE(expected.IsEmpty()) << i;
        EXPECT_EQ(drawn.GetSize(), expected.GetSize()) << i;
        EXPECT_EQ(drawn.GetPosition(), expected.GetPosition() + wxPoint(123, height - 118 + 15 * i)) << i;
    }
}
