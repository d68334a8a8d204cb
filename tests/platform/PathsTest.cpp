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
