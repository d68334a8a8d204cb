#include <gtest/gtest.h>

#include <fstream>

#include "platform/Clock.h"
#include "platform/Paths.h"
#include "tests/support/TempFolder.h"

using namespace platform;

TEST(Paths, ProgramAndSampleFolders) {
    EXPECT_EQ(ProgramPath().filename(), "platform_tests");
    EXPECT_TRUE(ProgramFolder().is_absolute());
    EXPECT_EQ(SampleFolderFor("/home/ann"), "/home/ann/Motiforge/Brodaline");
    EXPECT_TRUE(SampleFolderFor("").empty());
    EXPECT_EQ(PathToUtf16(PathFromUtf16(u"\x65E5\x672C.ovm")), u"\x65E5\x672C.ovm");
}

// A name whose bytes are not UTF-8 reads with U+FFFD, like its look-alike in UTF-8; its entry
// text keeps it apart and turns back into its own bytes.
TEST(Paths, EntryTextsKeepTheBytesOfANameThatIsNotUtf8) {
    const std::filesystem::path latin1("/tmp/r\xE9/d\xE9sign.ovm");
    const std::filesystem::path lookAlike("/tmp/r\xEF\xBF\xBD/d\xEF\xBF\xBDsign.ovm");
    EXPECT_EQ(PathToUtf16(latin1), PathToUtf16(lookAlike));
    EXPECT_NE(PathToEntryText(latin1), PathToEntryText(lookAlike));
    EXPECT_EQ(PathFromUtf16(PathToEntryText(latin1)), latin1);
    EXPECT_EQ(PathFromUtf16(PathToEntryText(lookAlike)), lookAlike);
    EXPECT_EQ(PathToEntryText(std::filesystem::path("a\\b.ovm")), u"a\xDC5C" u"b.ovm");
    EXPECT_EQ(PathFromUtf16(u"a\xDC5C" u"b.ovm"), std::filesystem::path("a\\b.ovm"));
}

TEST(Paths, FindsAFileNameWithoutRegardToCase) {
    TempFolder temp;
    for (const char* name : {"UserDef.clr", "userdef.CLR", "Minchou.KNJ"}) {
        std::ofstream(temp.Path() / name) << name;
    }
    EXPECT_EQ(FindFileNoCase(temp.Path(), u"userdef.CLR"), temp.Path() / "userdef.CLR");  // exact first
    EXPECT_EQ(FindFileNoCase(temp.Path(), u"USERDEF.clr"), temp.Path() / "UserDef.clr");  // then name order
    EXPECT_EQ(FindFileNoCase(temp.Path(), u"minchou.knj"), temp.Path() / "Minchou.KNJ");
    EXPECT_FALSE(FindFileNoCase(temp.Path(), u"gaiji.idx").has_value());
    EXPECT_FALSE(FindFileNoCase(temp.Path() / "none", u"x").has_value());
}

TEST(Clock, AnInjectedClockReplacesTheSystemClock) {
    FixedClock fixed({2024, 2, 29, 23, 59, 58});
    SetCurrentClock(&fixed);
    EXPECT_EQ(CurrentClock().Now(), (DateTime{2024, 2, 29, 23, 59, 58}));
    SetCurrentClock(nullptr);
    EXPECT_GE(CurrentClock().Now().year, 2024);
}
