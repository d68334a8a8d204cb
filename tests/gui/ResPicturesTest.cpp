// The program's pictures: our SVG pictures, the generated gallery strip and the pictures drawn
// over the button face.
#include <gtest/gtest.h>
#include <wx/settings.h>

#include "Brodaline/app/CommandTable.h"
#include "Brodaline/res/wx/ResPictures.h"

TEST(ResPictures, EveryCommandPictureExists) {
    for (const CommandInfo& command : CommandTable()) {
        if (command.picture) {
            EXPECT_TRUE(LoadNamedPicture(command.picture, wxSize(32, 32)).IsOk()) << command.picture;
        }
    }
    EXPECT_FALSE(LoadNamedPicture("no-such-picture", wxSize(32, 32)).IsOk());
    EXPECT_TRUE(ProgramIcon().IsOk());
}

TEST(ResPictures, TheShapeStripHoldsTwentyItems) {
    const wxBitmap strip = LoadResBitmap(390);
    ASSERT_TRUE(strip.IsOk());
    EXPECT_EQ(strip.GetWidth(), 20 * 32);
    EXPECT_EQ(strip.GetHeight(), 32);
    EXPECT_FALSE(LoadResBitmap(12345).IsOk());
}

// White becomes the button face; the rest of the picture stays.
TEST(ResPictures, APictureOnTheButtonFace) {
    for (int id : {421, 422, 423}) {
        const wxImage plain = LoadResBitmap(id).ConvertToImage();
        const wxImage onFace = LoadBitmapOnButtonFace(id).ConvertToImage();
        ASSERT_TRUE(plain.IsOk() && onFace.IsOk()) << id;
        const wxColour face = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
        EXPECT_EQ(onFace.GetRed(0, 0), face.Red()) << id;  // the white corner
        EXPECT_EQ(onFace.GetBlue(0, 0), face.Blue()) << id;
        int ink = 0;
        for (int y = 0; y < plain.GetHeight(); ++y) {
            for (int x = 0; x < plain.GetWidth(); ++x) {
                if (plain.GetRed(x, y) < 128 && plain.GetAlpha(x, y) == 255) {
                    ++ink;
                    EXPECT_EQ(onFace.GetRed(x, y), plain.GetRed(x, y));
                }
            }
        }
        EXPECT_GT(ink, 0) << id;
    }
    EXPECT_FALSE(LoadBitmapOnButtonFace(999).IsOk());
}
