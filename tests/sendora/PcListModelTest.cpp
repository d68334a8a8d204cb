// The PC list without a window: its places, Computer's drives with their pictures, walking
// into a drive and back up, the folder chain of the places box, and renames that cannot
// touch the places.
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "DLL/Sendora/NameRules.h"
#include "DLL/Sendora/PcListModel.h"
#include "DLL/Sendora/TransferTypes.h"
#include "platform/Paths.h"
#include "tests/sendora/HeadlessHost.h"
#include "tests/sendora/ListTexts.h"
#include "tests/sendora/ScriptedMessages.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

class PcList : public ::testing::Test {
protected:
    // The folders and drives are set up before the model, which then starts on a finished tree.
    // Ordf lies two folders deep on E: and Deeper two deep in Documents, enough for chains of more
    // than one row.
    PcList() {
        drives.places.desktop = temp.Path() / "Desktop";
        drives.places.documents = temp.Path() / "Documents";
        fs::create_directories(drives.places.desktop / "Patterns");
        fs::create_directories(drives.places.documents / "Mine" / "Deeper");
        drives.Add(u'A', u"FLOPPY", temp.Path() / "a");
        drives.AddFixed(u'C', u"/", temp.Path() / "c");
        drives.places.drives.push_back({u'D', platform::DRIVE_TYPE_CDROM, false, u"DISC", temp.Path() / "d"});
        drives.Add(u'E', u"STICK", temp.Path() / "e");
        fs::create_directories(temp.Path() / "e" / "ORD" / "Ordf");
        model.Setup(FOLDER_LIST_STX);
    }
    Texts Items() const { return ItemTexts(list); }
    Texts Places() const { return PlaceTexts(model.Places()); }
    // Reads the selected row without a range check, so it may only be used while the places box
    // has a selection.
    std::u16string Selected() const { return model.Places().rows[model.Places().selected].text; }
    bool Open(std::u16string_view text) { return model.OpenItem(RowOf(list, text)); }
    std::u16string Documents() const { return platform::PathToUtf16(drives.places.documents); }

    TempFolder temp;
    TestDrives drives;
    ScriptedMessages messages;
    HeadlessHost host;
    CFolderListModel list;
    CPcListModel model{list, host};
};

} // namespace

// A: is listed here, although the machine and drive list never offers the floppy letters.
TEST_F(PcList, ShowsItsPlacesAndComputersDrivesInLetterOrder) {
    EXPECT_EQ(Items(), (Texts{u"Desktop", u"Computer", u"Documents"}));
    EXPECT_EQ(Places(), (Texts{u"PC", u"Desktop", u"Computer", u"Documents"}));
    EXPECT_EQ(Selected(), u"PC");
    ASSERT_TRUE(Open(u"Computer"));
    EXPECT_EQ(Items(), (Texts{u"FLOPPY (A:)", u"/ (C:)", u"DISC (D:)", u"STICK (E:)"}));
    std::vector<int> pictures;
    for (const auto& item : list.items) {
        pictures.push_back(item.image);
    }
    // The picture follows the kind of drive: 7 for the floppy, 8 for the fixed drive, 9 for the
    // CD-ROM and 10 for the removable stick.
    EXPECT_EQ(pictures, (std::vector<int>{7, 8, 9, 10}));
    EXPECT_EQ(model.Depth(), 1);
    EXPECT_EQ(Selected(), u"Computer");
}

TEST_F(PcList, WalksIntoADriveAndBackUp) {
    ASSERT_TRUE(Open(u"Computer"));
    ASSERT_TRUE(Open(u"STICK (E:)"));
    // Opening a drive here stays at its root and does not enter ORD, even though the model is set
    // up for patterns. The drive is depth 2 because Computer is depth 1.
    EXPECT_EQ(model.CurrentFolder(), u"E:\\");
    EXPECT_EQ(model.Depth(), 2);
    EXPECT_EQ(Places(), (Texts{u"PC", u"Desktop", u"Computer", u"STICK (E:)", u"Documents"}));
    EXPECT_EQ(Selected(), u"STICK (E:)");
    EXPECT_EQ(model.Places().rows[3].picture, PICTURE_REMOVABLE);
    ASSERT_TRUE(Open(u"ORD"));
    ASSERT_TRUE(Open(u"Ordf"));
    EXPECT_EQ(model.CurrentFolder(), u"E:\\ORD\\Ordf");
    EXPECT_EQ(Places(), (Texts{u"PC", u"Desktop", u"Computer", u"STICK (E:)", u"ORD", u"Ordf", u"Documents"}));
    // The rows are PC 0, Desktop 1, Computer 2, the stick 3 and ORD 4. Ordf was depth 4, so
    // picking ORD must bring the depth back to 3.
    ASSERT_TRUE(model.OnPlaceChanged(4));  // the chain row "ORD"
    EXPECT_EQ(model.CurrentFolder(), u"E:\\ORD");
    EXPECT_EQ(model.Depth(), 3);
    ASSERT_TRUE(model.GoUp());
    EXPECT_EQ(model.CurrentFolder(), u"E:\\");
    ASSERT_TRUE(model.GoUp());
    // Going up from a drive's root leads to Computer, the place it was opened from, and from there
    // to the places view.
    EXPECT_EQ(model.Place(), PC_PLACE_COMPUTER);
    ASSERT_TRUE(model.GoUp());
    EXPECT_EQ(model.Depth(), 0);
    EXPECT_EQ(Items(), (Texts{u"Desktop", u"Computer", u"Documents"}));
}

// Documents is depth 1, Mine 2 and Deeper 3. The chain hangs below Documents, which is the last
// place, so no other row moves.
TEST_F(PcList, DocumentsAndItsFoldersShowInThePlacesBox) {
    ASSERT_TRUE(Open(u"Documents"));
    EXPECT_EQ(model.CurrentFolder(), Documents());
    EXPECT_EQ(Selected(), u"Documents");
    ASSERT_TRUE(Open(u"Mine"));
    ASSERT_TRUE(Open(u"Deeper"));
    EXPECT_EQ(model.Depth(), 3);
    EXPECT_EQ(Places(), (Texts{u"PC", u"Desktop", u"Computer", u"Documents", u"Mine", u"Deeper"}));
    // Row 4 is now "Mine"; the same index was ORD in the drive walk, since row numbers depend on
    // the open chain.
    ASSERT_TRUE(model.OnPlaceChanged(4));
    EXPECT_EQ(model.Depth(), 2);
    EXPECT_EQ(Items(), Texts{u"Deeper"});
    ASSERT_TRUE(model.GoUp());
    EXPECT_EQ(model.CurrentFolder(), Documents());
    // Documents has a parent folder on the disk, but going up must not wander into it.
    ASSERT_TRUE(model.GoUp());
    EXPECT_EQ(model.Depth(), 0) << "up from Documents is the places view";
}

TEST_F(PcList, RenamingAPlaceOrADriveRenamesNothing) {
    // Row 0 is "Desktop" and, once Computer is open, row 3 is "STICK (E:)". Neither is a folder
    // entry that can be renamed, so the edit ends without a message.
    EXPECT_EQ(model.EndLabelEdit(0, u"Elsewhere", false), EditEnd::Unchanged);
    ASSERT_TRUE(Open(u"Computer"));
    EXPECT_EQ(model.EndLabelEdit(3, u"Elsewhere", false), EditEnd::Unchanged);
    ASSERT_TRUE(Open(u"STICK (E:)"));
    // Inside the drive row 0 is the real folder ORD. The same call with the cancel flag set
    // changes nothing and without it renames the folder, so the refusals above come from the kind
    // of row.
    EXPECT_EQ(model.EndLabelEdit(0, u"Patterns", true), EditEnd::Unchanged);
    EXPECT_TRUE(fs::exists(temp.Path() / "e" / "ORD"));
    EXPECT_EQ(model.EndLabelEdit(0, u"Patterns", false), EditEnd::Renamed);
    EXPECT_TRUE(fs::exists(temp.Path() / "e" / "Patterns"));
    EXPECT_TRUE(messages.shown.empty());
}
