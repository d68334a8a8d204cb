// Every dialog of the gallery and the template, with its preview, as a picture to look at.
#include "DialogTestSupport.h"

#include "Brodaline/shapeconv/OrdShapeGallery.h"

TEST_F(DialogTest, EveryGalleryDialogShowsItsShape) {
    const std::u16string path = ZigzagFile();
    for (int type = 0; type < ORD_GALLERY_ITEMS; ++type) {
        COrdShapeDialog* dialog = Open(type, path);
        ASSERT_NE(dialog, nullptr) << type;
        EXPECT_TRUE(dialog->Controller().CanConvert()) << type;
        char name[64];
        std::snprintf(name, sizeof name, "shape-%02d", type);
        EXPECT_TRUE(guitest::SaveScreenshot(dialog, name));
        TearDown();
    }
}
