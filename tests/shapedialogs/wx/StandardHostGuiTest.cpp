// The program's services as the dialogs reach them through the standard host.
#include <gtest/gtest.h>

#include "Brodaline/setup/HoopTable.h"
#include "Brodaline/shapeconv/wx/OrdStandardHost.h"
#include "platform/MemorySettingsStore.h"
#include "shapedialogs/FakeDialogHost.h"

TEST(StandardHost, HoopFolderSettingsAndTheOpenFileRoutine) {
    platform::MemorySettingsStore settings;
    platform::SetCurrentSettings(&settings);
    FakeConvertedSink sink;
    int code = -1;
    int opened = 0;
    // The host asks this lambda for the hoop code. It captures code by reference, so each
    // assignment below changes what the next ActiveHoop returns.
    COrdStandardHost host(sink, [&] { return code; },
                          [&](std::u16string& path, int mode, std::u16string_view, std::u16string_view, wxWindow*) {
                              ++opened;
                              path = u"/chosen/a.stx";
                              return mode;
                          });
    EXPECT_FALSE(host.ActiveHoop());  // no document
    code = 4;
    ASSERT_TRUE(host.ActiveHoop());
    EXPECT_EQ(host.ActiveHoop()->width, hoop_rect_table[4].width);
    EXPECT_EQ(host.ActiveHoop()->height, hoop_rect_table[4].height);
    // A code of 50 has to give an empty result, just as -1 does.
    code = 50;
    EXPECT_FALSE(host.ActiveHoop());

    EXPECT_EQ(host.ReadFolderSetting(ORD_STX_FOLDER_SETTING), u"");
    host.WriteFolderSetting(ORD_STX_FOLDER_SETTING, u"/patterns/");
    // This name and the one in the next check differ in letter case, yet both must find the value
    // written through the constant.
    EXPECT_EQ(host.ReadFolderSetting(u"stx designfolder"), u"/patterns/");
    EXPECT_EQ(settings.ReadString(u"software\\orvane\\Brodaline\\Settings", u"STX DesignFolder"), u"/patterns/");

    std::u16string path = u"/start/";
    // The mode the lambda returns comes back as the result, while the chosen path replaces /start/
    // in the caller's own string.
    EXPECT_EQ(host.ShowOpenFileDialog(path, ORD_OPEN_PATTERN_BUILTIN, u"", u"", nullptr), ORD_OPEN_PATTERN_BUILTIN);
    EXPECT_EQ(path, u"/chosen/a.stx");
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(host.IsJapaneseInterface());
    host.ConvertedSink().OnOrdConverted(reinterpret_cast<const std::uint8_t*>("x"), 1);
    EXPECT_EQ(sink.images.size(), 1u);
    // The store is a local of this test, so the global pointer to it is cleared before it goes out
    // of scope.
    platform::SetCurrentSettings(nullptr);
}
