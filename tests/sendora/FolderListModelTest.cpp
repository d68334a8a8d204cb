// The rows of a folder list: sorting, check marks kept in the picture index, what a fill
// lists, and deleting the checked files.
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "DLL/Sendora/FolderListModel.h"
#include "DLL/Sendora/TransferTypes.h"
#include "platform/Paths.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

// Gives the row texts in their current order, so one comparison checks both the order and which
// rows are left.
std::vector<std::u16string> Texts(const CFolderListModel& model) {
    std::vector<std::u16string> texts;
    for (const auto& item : model.items) {
        texts.push_back(item.text);
    }
    return texts;
}

} // namespace

TEST(FolderListModel, SortsPlacesAndFoldersAheadOfFilesAndFilesByName) {
    CFolderListModel model;
    // The second value is the picture index, which also decides the group. Rows with 1, 2, 4, 10
    // and 11 come out in that order, while those from 16 up are ordered by name without regard to
    // case: "apple" with 17 comes before "cherry" with 16.
    model.items = {{u"cherry.ovm", 16}, {u"Documents", 2}, {u"Banana.ovm", 18}, {u"apple.ovm", 17},
                   {u"Spring", 4},      {u"Computer", 1},  {u"plus.ovm+", 11}, {u"E:", 10}};
    model.Sort();
    EXPECT_EQ(Texts(model), (std::vector<std::u16string>{u"Computer", u"Documents", u"Spring", u"E:", u"plus.ovm+",
                                                         u"apple.ovm", u"Banana.ovm", u"cherry.ovm"}));
    // Upper-cased, not lower-cased: "_" (0x5F) sorts after "B" (0x42).
    EXPECT_TRUE(ListItemBefore({u"AB", 16}, {u"a_", 16}));
}

TEST(FolderListModel, CheckMarksLiveInThePictureIndex) {
    CFolderListModel model;
    model.items = {{u"Spring", 4, ItemKind::Folder}, {u"a.ovm", 16}, {u"b.ovm", 19}};
    // Set by hand to match the rows: b.ovm has the odd index 19 and so starts out checked. The
    // model adjusts this count as marks change, so it has to be right from the start.
    model.checkedCount = 1;
    // A folder's index carries no mark. Toggling it as a file would turn picture 4 into 5, a
    // different picture.
    EXPECT_FALSE(model.ToggleCheck(0));  // a folder
    EXPECT_EQ(model.items[0].image, 4);
    EXPECT_TRUE(model.ToggleCheck(1));
    // File pictures come in pairs, the even index unchecked and the next odd one checked: 16
    // becomes 17 and the count goes from 1 to 2.
    EXPECT_EQ(model.items[1].image, 17);
    EXPECT_EQ(model.checkedCount, 2);
    EXPECT_TRUE(model.ToggleCheck(1));
    EXPECT_EQ(model.items[1].image, 16);
    EXPECT_EQ(model.checkedCount, 1);
    model.CheckAll();
    // Two and not three: the folder is left out, and b.ovm, already checked, is not counted twice.
    EXPECT_EQ(model.checkedCount, 2);
    model.UncheckAll();
    EXPECT_EQ(model.checkedCount, 0);
    EXPECT_EQ(model.items[2].image, 18);
    // Three outcomes: -1 for a row outside the list, 0 for a folder, 1 for a file. With three
    // rows, 3 is the first index past the end.
    EXPECT_EQ(model.IsSelectedFile(-1), -1);
    EXPECT_EQ(model.IsSelectedFile(0), 0);
    EXPECT_EQ(model.IsSelectedFile(2), 1);
    EXPECT_EQ(model.IsSelectedFile(3), -1);
}

TEST(FolderListModel, DeletingCheckedFilesTakesOutOnlyThoseDeleted) {
    CFolderListModel model;
    model.items = {{u"a.ovm", 17}, {u"b.ovm", 16}, {u"c.ovm", 19}, {u"d.ovm", 21}};
    model.checkedCount = 3;
    std::vector<std::u16string> asked;
    // The callback does the deleting and returns whether it worked. Here c.ovm fails, so its row
    // stays checked and the count drops from 3 to 1.
    model.DeleteChecked([&](const std::u16string& name) {
        asked.push_back(name);
        return name != u"c.ovm";
    });
    // Unchecked b.ovm is not asked about, d.ovm is still asked after c.ovm failed, and taking out
    // a.ovm makes no later row be skipped.
    EXPECT_EQ(asked, (std::vector<std::u16string>{u"a.ovm", u"c.ovm", u"d.ovm"}));
    EXPECT_EQ(Texts(model), (std::vector<std::u16string>{u"b.ovm", u"c.ovm"}));
    EXPECT_EQ(model.checkedCount, 1);
}

TEST(FolderListModel, FillsListTheEntriesTheirModeAndKindAsk) {
    // The flag in each entry marks a folder. When only files are listed, a folder named "x.ovm"
    // counts as a file by its extension, while plain "x" is skipped. Extensions match without
    // regard to case, and each kind of list accepts its own.
    const struct {
        FolderEntry entry;
        int mode;
        int kind;
        FillAction action;
    } cases[] = {
        {{u"x.ovm", true}, LISTING_ALL, FOLDER_LIST_DESIGNS, FillAction::Folder},
        {{u"x.ovm", true}, LISTING_FILES, FOLDER_LIST_DESIGNS, FillAction::File},
        {{u"x", true}, LISTING_FILES, FOLDER_LIST_DESIGNS, FillAction::Skip},
        {{u"a.OVZ", false}, LISTING_ALL, FOLDER_LIST_DESIGNS, FillAction::File},
        {{u"a.ovz", false}, LISTING_FOLDERS, FOLDER_LIST_DESIGNS, FillAction::Skip},
        {{u"a.ovz", false}, LISTING_ALL, FOLDER_LIST_STX, FillAction::Skip},
        {{u"a.stx", false}, LISTING_ALL, FOLDER_LIST_STX, FillAction::File},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FillActionOf(c.entry, c.mode, c.kind), c.action);
    }
}

TEST(FolderListModel, ReadsAFoldersVisibleEntries) {
    TempFolder temp;
    fs::create_directories(temp.Path() / "Spring");
    fs::create_directories(temp.Path() / ".hidden");
    std::ofstream(temp.Path() / "a.ovm") << "x";
    std::ofstream(temp.Path() / ".b.ovm") << "x";
    auto entries = ReadFolderEntries(platform::PathToUtf16(temp.Path()));
    ASSERT_TRUE(entries);
    // Directory order is unspecified, so the entries are sorted before they are indexed. The
    // comparison is by code unit, which puts "S" (0x53) before "a" (0x61).
    std::sort(entries->begin(), entries->end(), [](auto& a, auto& b) { return a.name < b.name; });
    ASSERT_EQ(entries->size(), 2u);
    EXPECT_EQ((*entries)[0].name, u"Spring");
    EXPECT_TRUE((*entries)[0].isFolder);
    EXPECT_EQ((*entries)[1].name, u"a.ovm");
    // A folder that cannot be read gives no value, which callers can tell apart from an empty
    // list.
    EXPECT_FALSE(ReadFolderEntries(platform::PathToUtf16(temp.Path() / "missing")));
}
