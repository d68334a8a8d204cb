#include <gtest/gtest.h>

#include "Brodaline/app/RecentFileList.h"
#include "platform/FileSettingsStore.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

std::vector<fs::path> Files(const CRecentFileList& list) {
    std::vector<fs::path> files;
    for (std::size_t i = 0; i < list.Count(); ++i) {
        files.push_back(list.File(i));
    }
    return files;
}

} // namespace

// The last opened comes first, a file opened again moves up instead of being listed twice, and
// the list keeps its most.
TEST(RecentFileList, TheLastOpenedComesFirstOnceAndTheOldestFallsOff) {
    CRecentFileList list(3);
    for (const char* name : {"/a.ovm", "/b.ovm", "/c.ovm", "/a.ovm", "/d.ovm"}) {
        list.Add(name);
    }
    EXPECT_EQ(Files(list), (std::vector<fs::path>{"/d.ovm", "/a.ovm", "/c.ovm"}));
}

// Names that are not UTF-8 (and their look-alikes in UTF-8, and names with a backslash) come
// back from the settings file as the same bytes, in the same order, and are shown with U+FFFD.
TEST(RecentFileList, NamesKeepTheirBytesAcrossARestart) {
    TempFolder temp;
    const fs::path latin1 = temp.Path() / "r\xF6ngs.ovm+";
    const fs::path lookAlike = temp.Path() / "r\xEF\xBF\xBDngs.ovm+";
    const fs::path backslash = temp.Path() / "a\\b.ovz";
    const fs::path settings = temp.Path() / "settings";
    {
        platform::FileSettingsStore store(settings);
        CRecentFileList list(8);
        for (const fs::path& path : {backslash, lookAlike, latin1}) {
            list.Add(path);
        }
        EXPECT_EQ(list.Shown(0), list.Shown(1));
        list.Save(store);
    }
    platform::FileSettingsStore store(settings);
    CRecentFileList list(8);
    list.Load(store);
    EXPECT_EQ(Files(list), (std::vector<fs::path>{latin1, lookAlike, backslash}));
    EXPECT_TRUE(list.Shown(0).ends_with(u"/r\xFFFDngs.ovm+"));
}
