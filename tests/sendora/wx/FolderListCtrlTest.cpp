// The folder list on a real window: a fill lists folders and the designs or patterns it can
// picture, the picture lists do not grow with every fill, check marks, renames that keep the
// extension and move the companion, and deleting checked files.
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/imaglist.h>

#include "DLL/Sendora/NameRules.h"
#include "DLL/Sendora/TransferTypes.h"
#include "DLL/Sendora/wx/FolderListCtrl.h"
#include "platform/Paths.h"
#include "platform/wx/WxText.h"
#include "tests/embroidery/DesignBuilder.h"
#include "tests/embroidery/FileTestUtil.h"
#include "tests/sendora/StxImages.h"
#include "tests/support/RecordingMessages.h"
#include "tests/support/TempFolder.h"
#include "tests/sendora/wx/ModalScript.h"
#include "tests/support/wx/GuiTest.h"

namespace fs = std::filesystem;

namespace {

// The tests fill a folder list from real files, or hand it rows directly, and compare what it
// shows with what is on disk. WriteDesign and WriteBytes make the files, and ListWindow puts the
// control in a frame on screen, because pictures and label widths are checked on a live window. A
// test that uses a temporary folder or recorded messages declares them before the window, so the
// window is destroyed first and never outlives what it lists. Rows are looked up by their text
// again before each step, since a fill, rename or delete can move them.
void WriteBytes(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

// A star of two colours around the design's origin, as the program writes its designs.
void WriteDesign(const fs::path& path, int type) {
    testutil::Words w;
    w.Mv(0, 0).St(0, 0);
    for (int arm = 0; arm < 8; ++arm) {
        const int dx[] = {100, 70, 0, -70, -100, -70, 0, 70};
        const int dy[] = {0, 70, 100, 70, 0, -70, -100, -70};
        if (arm == 4) {
            // The colour changes once, before the fifth arm, so four arms fall in each of the two
            // layers that MakeDesign is asked for below.
            w.Col(0, 0);
        }
        // Each arm goes out and comes straight back, for example by (100, 0) and then (-100, 0),
        // so the next one starts from the centre again. The diagonals use 70 because a move of
        // (70, 70) is about 99 long, which keeps the arms nearly equal.
        w.St(dx[arm], dy[arm]).St(-dx[arm], -dy[arm]);
    }
    w.End();
    auto design = testutil::MakeDesign(w, 2);
    design->m_layers[1].m_colorIndex = 6;  // green after black
    WriteBytes(path, filetest::WriteImage(type, design.get()));
}

// A list in a frame on screen.
struct ListWindow {
    // The kind is set before the frame is shown, so a test starts with a list that is ready for
    // its first fill.
    explicit ListWindow(int kind) {
        frame = new wxFrame(nullptr, wxID_ANY, "folder list", wxPoint(40, 40), wxSize(420, 300));
        list = new CFolderListCtrl(frame);
        list->SetupLists(kind, nullptr);
        guitest::ShowAndWait(frame);
    }
    // Destroy only marks a top-level window for deletion, and the event loop deletes it later.
    // Pumping here lets that happen before the next test opens its own window.
    ~ListWindow() {
        frame->Destroy();
        guitest::Pump(20);
    }
    // These texts come from the control's own rows and not from the toolkit's items; the test of
    // odd names reads the toolkit's side with GetItemText.
    std::vector<std::u16string> Texts() const {
        std::vector<std::u16string> texts;
        for (const auto& row : list->Rows()) {
            texts.push_back(row.text);
        }
        return texts;
    }
    // The search starts before the first row, and the result is -1 when no row has the text.
    long Find(const char16_t* text) const { return list->FindItem(-1, platform::ToWx(text)); }
    // The text must be that of a listed row. Only the selected state is set, which is what
    // ToggleCheck later works on.
    void Select(const char16_t* text) const {
        list->SetItemState(Find(text), wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    }

    wxFrame* frame;
    // The frame is the parent of the list and deletes it, so the destructor leaves the list alone.
    CFolderListCtrl* list;
};

using Texts = std::vector<std::u16string>;

} // namespace

TEST(FolderList, FillsListFoldersAndPicturedDesignsAndDoNotGrowThePictures) {
    TempFolder temp;
    fs::create_directories(temp.Path() / "Spring");
    fs::create_directories(temp.Path() / "x.ovm");  // a folder, whatever its name
    WriteDesign(temp.Path() / "rose.ovm", EMB_FILE_OVM);
    WriteDesign(temp.Path() / "Iris.ovz", EMB_FILE_OVZ);
    // The extension is right but the content cannot be read as a design, so this file must stay
    // out of the list, just as the text file does.
    std::ofstream(temp.Path() / "broken.ovm") << "not a design";
    std::ofstream(temp.Path() / "notes.txt") << "text";
    ListWindow w(FOLDER_LIST_DESIGNS);
    const std::u16string folder = platform::PathToUtf16(temp.Path());

    // Two folders and two designs make 4; a listing that went by extension alone would give 5.
    EXPECT_EQ(w.list->FillFromFolder(folder, 1, 0, LISTING_ALL, true), 4);
    // Folders come before files, and case does not decide the order within each group.
    EXPECT_EQ(w.Texts(), (Texts{u"Spring", u"x.ovm", u"Iris.ovz", u"rose.ovm"}));
    EXPECT_EQ(w.list->ItemImage(w.Find(u"x.ovm")), PICTURE_FOLDER);
    // Each file has a pair of pictures, the even index for unchecked and the next odd one for
    // checked. The first 16 indexes are the fixed pictures, such as the one for a folder.
    EXPECT_EQ(w.list->ItemImage(w.Find(u"Iris.ovz")) % 2, 0);  // unchecked
    EXPECT_GE(w.list->ItemImage(w.Find(u"Iris.ovz")), 16);
    EXPECT_EQ(w.list->Location().depth, 1);
    const int pictures = w.list->LargeImages()->GetImageCount();
    // Two designs with two pictures each follow the 16 fixed ones, which makes 20. The small and
    // large lists must stay the same length because one index serves both.
    EXPECT_EQ(pictures, 16 + 2 * 2);
    EXPECT_EQ(w.list->SmallImages()->GetImageCount(), pictures);
    Snap(w.frame, "sendora_folder_list_designs");

    // If a fill kept the pairs of the fill before, three rounds would take the count from 20 to
    // 24, 28 and 32.
    for (int i = 0; i < 3; ++i) {
        w.list->FillFromFolder(folder, 0, 0, LISTING_ALL, true);
    }
    EXPECT_EQ(w.list->LargeImages()->GetImageCount(), pictures);
    EXPECT_EQ(w.list->SmallImages()->GetImageCount(), pictures);

    EXPECT_EQ(w.list->FillFromFolder(folder, 0, 0, LISTING_FILES, true), 2);
    EXPECT_EQ(w.Texts(), (Texts{u"Iris.ovz", u"rose.ovm"}));
    // A folder that cannot be read gives -1 and must leave the list as it was. The rows stay, and
    // the depth stays at 1 instead of moving by the 5 passed here.
    EXPECT_EQ(w.list->FillFromFolder(folder + u"/missing", 5, 0, LISTING_ALL, true), -1);
    EXPECT_EQ(w.Texts(), (Texts{u"Iris.ovz", u"rose.ovm"}));
    EXPECT_EQ(w.list->Location().depth, 1);
}

TEST(FolderList, NamesWithOddBytesOrABackslashAreListedWithTheirOwnPictures) {
    TempFolder temp;
    // The backslash is part of a single file name here, not a separator. The bytes E9 and E8 are
    // not valid UTF-8 in these places, so the names have no exact text form.
    for (const char* name : {"a\\b.stx", "r\xE9.stx", "r\xE8.stx"}) {
        WriteBytes(temp.Path() / name, stximage::Zigzag());
    }
    ListWindow w(FOLDER_LIST_STX);
    EXPECT_EQ(w.list->FillFromFolder(platform::PathToUtf16(temp.Path()), 1, 0, LISTING_ALL, true), 3);
    std::vector<wxString> shown;
    for (long i = 0; i < w.list->GetItemCount(); ++i) {
        shown.push_back(w.list->GetItemText(i));
        // A picture index of 16 or more means the file itself was opened. A path rebuilt from the
        // shown text would contain the replacement character and match no file.
        EXPECT_GE(w.list->ItemImage(i), 16) << "its own picture";
    }
    // Two different files are shown with the same text, so the text of a row is not enough to tell
    // which file it stands for.
    EXPECT_EQ(shown, (std::vector<wxString>{"a\\b.stx", wxString::FromUTF8("r\uFFFD.stx"),
                                            wxString::FromUTF8("r\uFFFD.stx")}));
    Snap(w.frame, "sendora_folder_list_odd_names");
}

TEST(FolderList, PatternsGetTheirPicturesAndChecksToggle) {
    TempFolder temp;
    WriteBytes(temp.Path() / "zigzag.stx", stximage::Zigzag());
    WriteBytes(temp.Path() / "wave.STX", stximage::Zigzag());
    std::ofstream(temp.Path() / "short.stx") << "short";
    ListWindow w(FOLDER_LIST_STX);
    // The extension matches in either case, so wave.STX counts, while short.stx is left out
    // because it holds no pattern. That makes 2.
    EXPECT_EQ(w.list->FillFromFolder(platform::PathToUtf16(temp.Path()), 1, 0, LISTING_ALL, true), 2);
    // ToggleCheck works on the selected row, and the selection has to last until the second toggle
    // below, which is not preceded by another Select.
    w.Select(u"zigzag.stx");
    EXPECT_EQ(w.list->IsSelectedFile(), 1);
    const int before = w.list->ItemImage(w.Find(u"zigzag.stx"));
    w.list->ToggleCheck();
    // Checking moves to the other picture of the pair, one index up, and adds no picture.
    EXPECT_EQ(w.list->ItemImage(w.Find(u"zigzag.stx")), before + 1);
    EXPECT_EQ(w.list->CheckedCount(), 1);
    Snap(w.frame, "sendora_folder_list_patterns");
    w.list->ToggleCheck();
    EXPECT_EQ(w.list->ItemImage(w.Find(u"zigzag.stx")), before);
    EXPECT_EQ(w.list->CheckedCount(), 0);
    w.list->CheckAll();
    EXPECT_EQ(w.list->CheckedCount(), 2);
    w.list->UncheckAll();
    EXPECT_EQ(w.list->CheckedCount(), 0);
}

TEST(FolderList, RenamesKeepTheExtensionMoveTheCompanionAndNeverReplace) {
    TempFolder temp;
    WriteDesign(temp.Path() / "Rose.ovm", EMB_FILE_OVM);
    WriteDesign(temp.Path() / "Lily.ovm", EMB_FILE_OVM);
    std::ofstream(temp.Path() / "Rose.ovt") << "companion";
    fs::create_directories(temp.Path() / "Spring");
    RecordingMessages messages;
    ListWindow w(FOLDER_LIST_DESIGNS);
    w.list->FillFromFolder(platform::PathToUtf16(temp.Path()), 1, 0, LISTING_ALL, false);

    // The typed name has blanks around it and no extension. The blanks are dropped, .ovm is put
    // back, and the .ovt file of the same base name moves along.
    EXPECT_TRUE(w.list->RenameItem(w.Find(u"Rose.ovm"), "  Tulip "));
    EXPECT_TRUE(fs::exists(temp.Path() / "Tulip.ovm"));
    EXPECT_TRUE(fs::exists(temp.Path() / "Tulip.ovt"));
    EXPECT_FALSE(fs::exists(temp.Path() / "Rose.ovm"));
    EXPECT_GE(w.Find(u"Tulip.ovm"), 0);

    // Onto a name that is taken: refused with the system's text, nothing replaced.
    EXPECT_FALSE(w.list->RenameItem(w.Find(u"Tulip.ovm"), "Lily"));
    // This has to be an ASSERT, because reading shown[0] from an empty list would be undefined.
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].caption, u"Error");
    EXPECT_TRUE(fs::exists(temp.Path() / "Tulip.ovm"));
    EXPECT_GT(fs::file_size(temp.Path() / "Lily.ovm"), 0u);

    // Cleared so that the next count and shown[0] belong to the next refusal alone.
    messages.shown.clear();
    EXPECT_FALSE(w.list->RenameItem(w.Find(u"Lily.ovm"), "a\tb"));
    ASSERT_EQ(messages.shown.size(), 1u);
    // A name refused by the check comes under "Confirm", while a rename that the system refuses
    // comes under "Error" as above.
    EXPECT_EQ(messages.shown[0].caption, u"Confirm");
    EXPECT_FALSE(w.list->RenameItem(w.Find(u"Lily.ovm"), "Lily.ovm"));  // unchanged: nothing happens

    // A folder has no extension to keep, and the dots at the end are dropped, so "Summer.."
    // becomes "Summer".
    EXPECT_TRUE(w.list->RenameItem(w.Find(u"Spring"), "Summer.."));
    EXPECT_TRUE(fs::is_directory(temp.Path() / "Summer"));
    guitest::Pump(50);
}

TEST(FolderList, DeletesTheCheckedFilesAfterTheUserSaysYes) {
    TempFolder temp;
    WriteDesign(temp.Path() / "a.ovm", EMB_FILE_OVM);
    WriteDesign(temp.Path() / "b.ovm", EMB_FILE_OVM);
    RecordingMessages messages;
    ListWindow w(FOLDER_LIST_DESIGNS);
    w.list->FillFromFolder(platform::PathToUtf16(temp.Path()), 1, 0, LISTING_ALL, true);
    EXPECT_FALSE(w.list->DeleteChecked());  // nothing checked: nothing asked
    EXPECT_TRUE(messages.shown.empty());
    w.Select(u"a.ovm");
    w.list->ToggleCheck();
    messages.answer = platform::MessageResult::No;
    // Answering No must also leave the check mark in place, since the second DeleteChecked below
    // relies on it without checking the file again.
    EXPECT_FALSE(w.list->DeleteChecked());
    EXPECT_TRUE(fs::exists(temp.Path() / "a.ovm"));
    messages.answer = platform::MessageResult::Yes;
    EXPECT_TRUE(w.list->DeleteChecked());
    // The question was asked twice, once for each answer, so the latest message is the one to
    // read.
    EXPECT_EQ(messages.shown.back().text, u"Are you sure you want to delete the selected file(s)/folder(s)?");
    EXPECT_FALSE(fs::exists(temp.Path() / "a.ovm"));
    // The row disappears without a new fill by the test, and the unchecked file stays.
    EXPECT_EQ(w.Texts(), (Texts{u"b.ovm"}));
    EXPECT_EQ(w.list->CheckedCount(), 0);
}

TEST(FolderList, NewFolderTakesTheFirstFreeName) {
    TempFolder temp;
    fs::create_directories(temp.Path() / "New Folder");
    ListWindow w(FOLDER_LIST_DESIGNS);
    w.list->FillFromFolder(platform::PathToUtf16(temp.Path()), 1, 0, LISTING_ALL, true);
    // "New Folder" is taken, so numbering goes on with (2); there is no (1).
    w.list->NewFolder();
    EXPECT_TRUE(fs::is_directory(temp.Path() / "New Folder (2)"));
    EXPECT_GE(w.Find(u"New Folder (2)"), 0);
    guitest::Pump(50);
}

TEST(FolderList, ARowThatTakesALongerNameShowsAllOfIt) {
    ListWindow w(FOLDER_LIST_DESIGNS);
    // The short names go in first so that the rows are laid out narrow. The longer names then take
    // over the same two rows, and widths kept from the first round would cut them off.
    const std::vector<FolderListItem> folder = {
        {u"a", PICTURE_FOLDER, ItemKind::Folder}, {u"b", PICTURE_FOLDER, ItemKind::Folder}};
    const std::vector<FolderListItem> places = {
        {u"USB flash drive 1", PICTURE_USB_DRIVE, ItemKind::Place}, {u"NAME (D:)", PICTURE_REMOVABLE, ItemKind::Drive}};
    for (const bool report : {false, true}) {
        SCOPED_TRACE(report ? "report view" : "icon view");
        w.list->SetReportView(report);
        w.list->ShowRows(folder);
        // Lets the layout for the short names really happen before they are replaced.
        guitest::Pump(50);
        w.list->ShowRows(places);
        guitest::Pump(50);
        for (long row = 0; row < 2; ++row) {
            wxRect label;
            ASSERT_TRUE(w.list->GetItemRect(row, label, wxLIST_RECT_LABEL));
            // The label must be at least as wide as its text measured in the list's own font.
            EXPECT_GE(label.width, w.list->GetTextExtent(w.list->GetItemText(row)).x) << w.list->GetItemText(row);
        }
        Snap(w.frame, report ? "sendora_folder_list_longer_names_report" : "sendora_folder_list_longer_names");
    }
}

// Files are listed by their names upper-cased and compared code unit by code unit, letters
// beyond ASCII upper-cased too: À (from à) before ß, which has no capital, and Ё before А
// (as capitals they stand in that order; as small letters the other way round).
TEST(FolderList, NamesBeyondAsciiSortUpperCased) {
    TempFolder temp;
    for (const char* name : {"Аист.stx", "ßeta.stx", "Ёлка.stx", "àpple.stx"}) {
        WriteBytes(temp.Path() / name, stximage::Zigzag());
    }
    ListWindow w(FOLDER_LIST_STX);
    w.list->FillFromFolder(platform::PathToUtf16(temp.Path()), 1, 0, LISTING_ALL, true);
    // In code units the capitals are À 00C0, Ё 0401 and А 0410, with ß at 00DF. Compared as small
    // letters, à 00E0 would come after ß, and ё 0451 after а 0430.
    EXPECT_EQ(w.Texts(), (Texts{u"àpple.stx", u"ßeta.stx", u"Ёлка.stx", u"Аист.stx"}));
}
