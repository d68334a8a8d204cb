// The program's pictures: our SVG pictures and the generated gallery strip.
#include <gtest/gtest.h>

#include "Brodaline/app/CommandTable.h"
#include "Brodaline/res/wx/ResPictures.h"

TEST(ResPictures, EveryCommandPictureExists) {
    for (const CommandInfo& command : CommandTable()) {
        if (command.picture) {
            EXPECT_TRUE(LoadNamedPicture(command.picture, wxSize(32, 32)).IsOk()) << command.picture;
        }
    }
    // An unknown name must give an invalid bitmap, not a substitute, or the loop above could not
    // notice a missing picture.
    EXPECT_FALSE(LoadNamedPicture("no-such-picture", wxSize(32, 32)).IsOk());
    EXPECT_TRUE(ProgramIcon().IsOk());
}

TEST(ResPictures, TheShapeStripHoldsTwentyItems) {
    const wxBitmap strip = LoadResBitmap(390);
    ASSERT_TRUE(strip.IsOk());
    // Twenty cells of 32 by 32 pixels side by side make a strip 640 wide and one cell high.
    EXPECT_EQ(strip.GetWidth(), 20 * 32);
    EXPECT_EQ(strip.GetHeight(), 32);
    EXPECT_FALSE(LoadResBitmap(12345).IsOk());
}
