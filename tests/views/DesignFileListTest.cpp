/*
 * Tests the design browser's list model on real files: what is listed and in which order, the hoop
 * group of a design, the filter by hoop page, the way up and down through folders, and the opening
 * of a design. The tests act on the model as a user would and compare its rows and folder state,
 * or what the recording view and tree were told. Hoops are expected by code, which GroupOf turns
 * into the group number the rows carry.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>

#include "Brodaline/views/FolderTreeLink.h"
#include "platform/FileIO.h"
#include "tests/support/HostileFiles.h"
#include "tests/views/BrowserFixture.h"

namespace fs = std::filesystem;

namespace {

// Stands in for the folder tree and keeps what the list tells it, in call order. The list holds a
// plain pointer to it, so it has to outlive the list or the list must be destroyed first.
class RecordingTree : public IFolderTreeLink {
public:
    bool SyncToPath(int kind, const std::u16string& path, int depth) override {
        syncs.push_back({kind, path, depth});
        return true;
    }
    void ForgetFileList() override { forgotten = true; }

    struct Sync {
        int kind;
        std::u16string path;
        int depth;
        // Lets a test compare kind, path and depth in one EXPECT_EQ.
        bool operator==(const Sync&) const = default;
    };
    std::vector<Sync> syncs;
    bool forgotten = false;
};

// Hoop groups of machine type 11: hoop codes 40, 47, 46, 48, 49 are groups 3 to 7.
int GroupOf(int hoopCode) {
    // The order is the machine's, not the numeric one, and it decides the group: 46 is at index 2,
    // so it belongs to group 3 + 2 = 5. A code that is not here gives -1, which equals no hoop
    // group.
    const int codes[] = {40, 47, 46, 48, 49};
    for (int i = 0; i < 5; ++i) {
        if (codes[i] == hoopCode) {
            return EMB_GROUP_FIRST_HOOP + i;
        }
    }
    return -1;
}

} // namespace

using DesignFileList = BrowserFixture;

TEST_F(DesignFileList, ListsSubFoldersFirstAndOnlyTheFourDesignTypesAndNoHiddenEntries) {
    const fs::path f = Folder("Mixed");
    for (const char* name : {"b.ovm", "a.ovm+", "c.ovz", ".hidden.ovm"}) {
        Design(f / name);
    }
    // The copy holds a valid design, so only its extension can keep it out of the list. b.ovm has
    // to be written before this line, because the result of the read is dereferenced unchecked.
    samples::WriteBytes(f / "e.ovk", *platform::ReadWholeFile(f / "b.ovm"));  // a companion file
    samples::WriteDst(f / "d.DST", samples::Circle, 200);
    std::ofstream(f / "notes.txt") << "x";
    fs::create_directories(f / "Zeta");
    fs::create_directories(f / "alpha");
    fs::create_directories(f / ".trash");

    OpenDesktopFolder("Mixed", 1);

    // Folders come before files, and case does not count in the order: alpha stands before Zeta
    // although a capital Z has the lower character code. The extension matches in capitals too, as
    // d.DST shows.
    EXPECT_EQ(Texts(), (std::vector<std::u16string>{u"alpha", u"Zeta", u"a.ovm+", u"b.ovm", u"c.ovz", u"d.DST"}));
    EXPECT_EQ(RowNamed(u"alpha")->group, EMB_GROUP_FOLDER);
    EXPECT_EQ(RowNamed(u"alpha")->image, EMB_IMAGE_FOLDER);
    // The fixture passed no worker to the model, so the picture of a design stays at the
    // placeholder.
    EXPECT_EQ(RowNamed(u"b.ovm")->image, EMB_IMAGE_NOT_READY);
    EXPECT_EQ(list->FileItems().size(), 4u);
}

TEST_F(DesignFileList, SpecialFilesAreNotListedNorOpened) {
    const fs::path f = Folder("Special");
    Design(f / "real.ovm");
    // The name ends in a design extension, so only the check of the file type can leave the pipe
    // out.
    ASSERT_EQ(::mkfifo((f / "pipe.ovm").c_str(), 0600), 0);  // opening it would wait for a writer
    OpenDesktopFolder("Special", 1);
    EXPECT_EQ(Texts(), (std::vector<std::u16string>{u"real.ovm"}));
}

TEST_F(DesignFileList, EachDesignIsGroupedUnderTheHoopTheMachineChoosesForIt) {
    const fs::path f = Folder("Hoops");
    Design(f / "own-code.ovm", 40, 1200);      // the machine offers 40: kept whatever its size
    Design(f / "small.ovm+", 41, 500);         // 41 is not offered: the smallest hoop that holds it
    Design(f / "middle.ovz", 41, 1200);        // needs the 137 mm hoop
    Design(f / "too-large.ovm", 41, 2000);     // larger than all: the largest ranked hoop
    samples::WriteDst(f / "stitched.dst", samples::Circle, 400);  // DST: no hoop code, by size
    OpenDesktopFolder("Hoops", 1);

    // own-code.ovm and middle.ovz have the same radius, 1200, but land in different groups: code
    // 40 is offered by the machine and wins over the size, while 41 is not offered and leaves the
    // choice to the size.
    struct Case {
        std::u16string name;
        int hoop;
    } cases[] = {{u"own-code.ovm", 40}, {u"small.ovm+", 48}, {u"middle.ovz", 49}, {u"too-large.ovm", 46},
                 {u"stitched.dst", 48}};
    for (const Case& c : cases) {
        const tagListRow* row = RowNamed(c.name);
        // Stops the test before the next line would read through a null pointer.
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->group, GroupOf(c.hoop)) << std::string(c.name.begin(), c.name.end());
    }
    EXPECT_TRUE(list->IsGroupView());
    // Without grouping the same five rows remain; only the group view is switched off.
    list->SetGroupByHoop(false);
    EXPECT_FALSE(list->IsGroupView());
    EXPECT_EQ(list->Rows().size(), 5u);
}

TEST_F(DesignFileList, AFileShorterThanItsHeaderIsGroupedByTheBytesItHas) {
    const fs::path f = Folder("Short");
    // The code's place depends on the type. In an ovm file it starts at byte 32, so 33 bytes hold
    // just its first byte; in an ovz file it starts at byte 40, so 44 bytes end right after it.
    // The 20 bytes of the last case stop before the code, and their 0xAB filler must not be taken
    // for one.
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        int hoop;
    } cases[] = {
        // The hoop code's first byte is there (47): the rest of the header counts as zero.
        {"code-only.ovm", [] { std::vector<std::uint8_t> b(33, 0); b[32] = 47; return b; }(), 47},
        // An ovz file whose hoop code (46) ends the file.
        {"code-only.ovz", [] { std::vector<std::uint8_t> b(44, 0); b[40] = 46; return b; }(), 46},
        // No hoop code at all: code 0 and no extent, the smallest hoop.
        {"tiny.ovm+", std::vector<std::uint8_t>(20, 0xAB), 48},
    };
    for (const Case& c : cases) {
        samples::WriteBytes(f / c.name, c.bytes);
    }
    OpenDesktopFolder("Short", 1);
    for (const Case& c : cases) {
        const tagListRow* row = RowNamed(platform::PathToUtf16(c.name));
        ASSERT_NE(row, nullptr) << c.name;
        EXPECT_EQ(row->group, GroupOf(c.hoop)) << c.name;
    }
}

TEST_F(DesignFileList, APageFilterWithoutEntriesInTheNewFolderFallsBackToAllPages) {
    Design(Folder("A") / "big.ovm", 47);
    Design(Folder("A") / "small.ovm", 48);
    Design(Folder("B") / "small.ovm", 48);
    OpenDesktopFolder("A", 1);
    // A page is a bit mask over the machine's hoops in the order 40, 47, 46, 48, 49, so bit 1
    // stands for 47.
    list->SetHoopPage(1u << 1);  // hoop 47 only
    EXPECT_EQ(Texts(), (std::vector<std::u16string>{u"big.ovm"}));

    // Folder B has only a design for hoop 48, bit 3. Kept as it was, the filter for bit 1 would
    // show an empty list, so the model goes back to all pages.
    OpenDesktopFolder("B", 1);
    EXPECT_EQ(list->GetHoopPage(), kAllHoopPages);
    EXPECT_EQ(Texts(), (std::vector<std::u16string>{u"small.ovm"}));
}

TEST_F(DesignFileList, NextAndPreviousStepThroughThePagesWithEntriesOnly) {
    Design(Folder("P") / "a.ovm", 40);  // page 1
    Design(Folder("P") / "b.ovm", 46);  // page 4
    OpenDesktopFolder("P", 1);
    // Hoop 40 is bit 0, mask 1, and hoop 46 is bit 2, mask 4; masks 2, 8 and 16 have no design and
    // are skipped. All pages is one stop of the round, so three steps forward end where they began
    // and the backward steps start from there.
    std::vector<unsigned> forward, backward;
    for (int i = 0; i < 3; ++i) {
        list->StepHoopPage(true);
        forward.push_back(list->GetHoopPage());
    }
    for (int i = 0; i < 3; ++i) {
        list->StepHoopPage(false);
        backward.push_back(list->GetHoopPage());
    }
    EXPECT_EQ(forward, (std::vector<unsigned>{1, 4, kAllHoopPages}));
    EXPECT_EQ(backward, (std::vector<unsigned>{4, 1, kAllHoopPages}));
}

TEST_F(DesignFileList, TheRootListShowsDesktopDocumentsAndTheListedDrivesInLetterOrder) {
    // The drives are given out of order to show the sorting: C, E and H remain, in that order,
    // after the two fixed folders. C is listed although it is marked not ready, while F and G are
    // left out for that reason.
    places.drives = {
        {u'E', DRIVE_TYPE_REMOVABLE, true, u"STICK", temp.Path()},
        {u'A', DRIVE_TYPE_REMOVABLE, true, u"FLOPPY", temp.Path()},      // never A: or B:
        {u'C', DRIVE_TYPE_FIXED, false, u"/", "/"},                       // fixed: always
        {u'F', DRIVE_TYPE_CDROM, false, u"EMPTY TRAY", temp.Path()},      // not ready
        {u'G', DRIVE_TYPE_REMOVABLE, false, u"UNREADABLE", temp.Path()},  // not ready
        {u'H', DRIVE_TYPE_CDROM, true, u"DISC", temp.Path()},
        {u'I', DRIVE_TYPE_OTHER, true, u"NETWORK", temp.Path()},
    };
    list->SetFolder(FILE_KIND_PC, u"", 0);
    EXPECT_EQ(Texts(), (std::vector<std::u16string>{u"Desktop", u"Documents", u"/", u"STICK", u"DISC"}));
    // Row 3 is drive E, after Desktop, Documents and C; its entry names the drive by kind and
    // letter.
    EXPECT_EQ(list->Rows()[3].entry, (tagFolderEntry{FILE_KIND_REMOVABLE, u'E'}));
    EXPECT_EQ(list->Rows()[3].image, EMB_IMAGE_REMOVABLE);
    EXPECT_EQ(list->GetFolderTitle(), u"");
}

TEST_F(DesignFileList, ARootEntryOpensItsFolderAndTheTreeFollowsEveryFolderChange) {
    const fs::path stick = temp.Path() / "STICK";
    fs::create_directories(stick / "Designs");
    places.drives = {{u'E', DRIVE_TYPE_REMOVABLE, true, u"STICK", stick}};
    RecordingTree tree;
    list->SetTreeLink(&tree);
    list->SetFolder(FILE_KIND_PC, u"", 0);

    list->ActivateItem(RowIndex(u"STICK"));
    EXPECT_EQ(list->GetKind(), FILE_KIND_REMOVABLE);
    EXPECT_EQ(list->GetPath(), U(stick));
    // At the top of the drive the part after the brackets is empty, but the space before it stays.
    EXPECT_EQ(list->GetFolderTitle(), u"( STICK ) ");
    list->ActivateItem(RowIndex(u"Designs"));
    EXPECT_EQ(list->GetPath(), U(stick / "Designs"));
    EXPECT_EQ(list->GetFolderTitle(), u"( STICK ) Designs");
    EXPECT_EQ(tree.syncs.back(), (RecordingTree::Sync{FILE_KIND_REMOVABLE, U(stick / "Designs"), 1}));
    // One call for the PC list, one for the drive and one for Designs: opening a folder tells the
    // tree exactly once.
    EXPECT_EQ(tree.syncs.size(), 3u);

    // The tree is a local of this test and the list a member of the fixture, so the list has to go
    // first; its destructor still calls ForgetFileList on the tree.
    list.reset();
    EXPECT_TRUE(tree.forgotten);
}

TEST_F(DesignFileList, BackspaceGoesUpOneLevelAndFromATopFolderToThePcList) {
    Folder("A/B");
    OpenDesktopFolder("A/B", 2);
    EXPECT_EQ(list->GetFolderTitle(), u"( Desktop ) A/B");

    list->OnChar(u'\b');
    EXPECT_EQ(list->GetDepth(), 1);
    EXPECT_EQ(list->GetPath(), U(places.desktop / "A"));
    // The first of these two reaches the Desktop itself at depth 0, the second leaves it for the
    // PC list. Both have depth 0, so only the kind tells them apart.
    list->OnChar(u'\b');
    list->OnChar(u'\b');
    EXPECT_EQ(list->GetKind(), FILE_KIND_PC);
    EXPECT_EQ(list->GetDepth(), 0);
    EXPECT_FALSE(list->FolderUp());  // nothing above the PC list
    EXPECT_EQ(list->GetKind(), FILE_KIND_PC);
}

TEST_F(DesignFileList, UpFromAFolderBelowTheFileSystemRootKeepsTheRoot) {
    // The folder does not exist, yet it becomes the current one with no rows, and going up from it
    // still works.
    list->SetFolder(FILE_KIND_FIXED, u"/brodaline-no-such-folder", 1);
    EXPECT_TRUE(list->Rows().empty());
    ASSERT_TRUE(list->FolderUp());
    // Cutting the path at its last slash would leave an empty string; the root has to stay a
    // slash.
    EXPECT_EQ(list->GetPath(), u"/");
    EXPECT_EQ(list->GetDepth(), 0);
}

TEST_F(DesignFileList, EnterOpensTheFocusedRowOnlyWhenItIsSelected) {
    Folder("Keys/One");
    Folder("Keys/Two");
    OpenDesktopFolder("Keys", 1);
    const int one = RowIndex(u"One"), two = RowIndex(u"Two");
    list->SelectOnly(one);
    // One is selected and Two has the focus, so neither Enter nor the space bar may open anything:
    // the depth stays 1, that of Keys.
    list->SetFocusRow(two);  // focus on an unselected row
    list->OnReturn();
    list->OnChar(u' ');
    EXPECT_EQ(list->GetDepth(), 1);

    list->ToggleSelected(two);  // both selected, Two focused
    list->OnReturn();
    // With two rows selected the focused one is opened, not the first selected.
    EXPECT_EQ(list->GetPath(), U(places.desktop / "Keys" / "Two"));
}

TEST_F(DesignFileList, OpeningADesignPostsARecordThatOwnsItsBytesAndAnEmptyFileNothing) {
    const fs::path f = Folder("Open");
    Design(f / "first.ovm", 40, 300);
    Design(f / "second.ovm", 40, 600);
    samples::WriteBytes(f / "empty.ovm", {});
    OpenDesktopFolder("Open", 1);

    list->ActivateItem(RowIndex(u"empty.ovm"));
    EXPECT_TRUE(view.chosen.empty());
    list->ActivateItem(RowIndex(u"first.ovm"));
    // The two designs differ in radius, so their bytes differ. If the records shared one buffer,
    // the first would now hold the bytes of the second.
    list->ActivateItem(RowIndex(u"second.ovm"));  // before the first record was handled
    ASSERT_EQ(view.chosen.size(), 2u);
    EXPECT_EQ(view.chosen[0].name, u"first.ovm");
    EXPECT_EQ(view.chosen[0].bytes, *platform::ReadWholeFile(f / "first.ovm"));
    EXPECT_EQ(view.chosen[1].bytes, *platform::ReadWholeFile(f / "second.ovm"));
}

TEST_F(DesignFileList, ADesignGrownPastTheLargestDesignFileIsNotOpened) {
    const fs::path f = Folder("Large");
    Design(f / "huge.ovm", 40, 300);
    // The file still begins with a valid design and is a single byte over the limit, so its size
    // is the only reason to refuse it.
    hostile::GrowSparse(f / "huge.ovm", EMB_FILE_MAX_BYTES + 1);
    OpenDesktopFolder("Large", 1);
    list->ActivateItem(RowIndex(u"huge.ovm"));
    EXPECT_TRUE(view.chosen.empty());
}
