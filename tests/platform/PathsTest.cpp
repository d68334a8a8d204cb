#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>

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

// The plain form drops ".", ".." and doubled separators, and still names the same file when a
// ".." follows a link to a folder elsewhere.
TEST(Paths, APathsPlainFormNamesTheSameFile) {
    TempFolder temp;
    const auto root = temp.Path();
    std::filesystem::create_directories(root / "a" / "b");
    std::filesystem::create_directories(root / "elsewhere" / "deep");
    std::ofstream(root / "a" / "rose.ovm").put('x');
    std::ofstream(root / "elsewhere" / "rose.ovm").put('y');
    std::filesystem::create_directory_symlink(root / "elsewhere" / "deep", root / "a" / "link");
    struct Case {
        std::filesystem::path path;
        std::filesystem::path plain;
    } cases[] = {
        {root / "a" / "b" / ".." / "rose.ovm", root / "a" / "rose.ovm"},
        {root / "a" / "." / "rose.ovm", root / "a" / "rose.ovm"},
        {root.string() + "//a///rose.ovm", root / "a" / "rose.ovm"},
        {root / "a" / "link" / ".." / "rose.ovm", root / "elsewhere" / "rose.ovm"},
        {root / "a" / "b" / ".." / "new.ovm", root / "a" / "new.ovm"},
        {root / "a" / "link" / ".." / "new.ovm", root / "elsewhere" / "new.ovm"},
        {root / "a" / "b" / "", root / "a" / "b"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(platform::NormalFilePath(c.path), c.plain) << c.path;
    }
    const auto here = std::filesystem::current_path();
    std::filesystem::current_path(root / "a" / "b");
    EXPECT_EQ(platform::NormalFilePath("../rose.ovm"), root / "a" / "rose.ovm");
    std::filesystem::current_path(here);
}

// The user's folders file as the desktop writes it: "$HOME/..." or an absolute path between
// quotes, the last such line of a name counting; anything else is no entry.
TEST(Paths, TheUserFoldersFileNamesFoldersInHomeOrAbsolute) {
    const std::filesystem::path home = "/home/ann";
    struct Case {
        const char* text;
        std::optional<std::filesystem::path> desktop;
    } cases[] = {
        {"XDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n", home / "Schreibtisch"},
        {"# comment\n  XDG_DESKTOP_DIR = \"/data/Desk/\"\r\n", "/data/Desk"},
        {"XDG_DESKTOP_DIR=\"$HOME\"", home},
        {"XDG_DESKTOP_DIR=\"$HOME/\"", home},
        {"XDG_DESKTOP_DIR=\"$HOME/My \\\"Desk\\\"\"", home / "My \"Desk\""},
        {"XDG_DESKTOP_DIR=\"$HOME/a\"\nXDG_DESKTOP_DIR=\"$HOME/b\"\n", home / "b"},
        {"XDG_DESKTOP_DIR=\"$HOME/B\xFCro\"", home / "B\xFCro"},
        {"XDG_DOCUMENTS_DIR=\"$HOME/Docs\"\n", std::nullopt},
        {"# XDG_DESKTOP_DIR=\"$HOME/Old\"\n", std::nullopt},
        {"XDG_DESKTOP_DIRS=\"$HOME/x\"", std::nullopt},
        {"XDG_DESKTOP_DIR=\"Desk\"", std::nullopt},
        {"XDG_DESKTOP_DIR=$HOME/Desk", std::nullopt},
        {"XDG_DESKTOP_DIR=\"$HOMEDesk\"", std::nullopt},
        {"XDG_DESKTOP_DIR=\"$HOME/Desk", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UserDirsEntry(c.text, "XDG_DESKTOP_DIR", home), c.desktop) << c.text;
    }
}

// Read from the user's configuration folder at each call: without the file (or without the
// entry) the Desktop is the home folder's "Desktop" and Documents the home folder itself.
TEST(Paths, TheUserFoldersFollowTheFileOrTheDesktopsDefaults) {
    TempFolder temp;
    const auto home = temp.Path() / "home";
    const auto config = temp.Path() / "config";
    std::filesystem::create_directories(config);
    const char* oldHome = std::getenv("HOME");
    const char* oldConfig = std::getenv("XDG_CONFIG_HOME");
    const std::string keptHome = oldHome ? oldHome : "";
    const std::string keptConfig = oldConfig ? oldConfig : "";
    ::setenv("HOME", home.c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    EXPECT_EQ(UserDesktopFolder(), home / "Desktop");
    EXPECT_EQ(UserDocumentsFolder(), home);
    std::ofstream(config / "user-dirs.dirs") << "XDG_DESKTOP_DIR=\"$HOME/Bureau\"\nXDG_DOCUMENTS_DIR=\"/srv/docs\"\n";
    EXPECT_EQ(UserDesktopFolder(), home / "Bureau");
    EXPECT_EQ(UserDocumentsFolder(), "/srv/docs");
    // Without $XDG_CONFIG_HOME the file is the home folder's ".config/user-dirs.dirs".
    ::unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(UserDesktopFolder(), home / "Desktop");
    std::filesystem::create_directories(home / ".config");
    std::filesystem::rename(config / "user-dirs.dirs", home / ".config" / "user-dirs.dirs");
    EXPECT_EQ(UserDesktopFolder(), home / "Bureau");
    ::setenv("HOME", keptHome.c_str(), 1);
    if (oldConfig) {
        ::setenv("XDG_CONFIG_HOME", keptConfig.c_str(), 1);
    }
}
