// The layout document: opening each format, the limits, the load errors and their messages,
// the hoop change, the one edit call, saving and the modified flag.
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <sys/resource.h>

#include "Brodaline/app/BrodalineDoc.h"
#include "Brodaline/setup/HoopTable.h"
#include "Brodaline/res/BrodalineTexts.h"
#include "platform/FileIO.h"
#include "tests/app/LayoutFiles.h"
#include "tests/app/ShellFakes.h"
#include "tests/embroidery/DesignBuilder.h"
#include "tests/support/HostileFiles.h"
#include "tests/support/RecordingMessages.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;
using namespace layoutfiles;

namespace {

// ShellWorld holds the application, main frame, edit view and document, and the tests change and
// inspect these directly. It is declared last and so destroyed first, while the message recorder
// and the temporary folder still exist. Keep that order when adding members.
class Document : public ::testing::Test {
protected:
    CBrodalineDoc& Doc() { return *m_world.doc; }
    int Count() { return static_cast<int>(Doc().m_layout.m_nodes.size()); }
    fs::path File(const char* name) { return m_temp.Path() / name; }
    // Gives empty text when no message was shown, so a missing message fails the comparison
    // instead of reading from an empty list.
    std::u16string LastText() { return m_messages.shown.empty() ? u"" : m_messages.shown.back().text; }
    std::u16string LastCaption() { return m_messages.shown.empty() ? u"" : m_messages.shown.back().caption; }
    // Imports from memory with no path involved. A refusal is seen in the result and in
    // m_nLoadError.
    bool AddImage(const std::vector<std::uint8_t>& image, int type) {
        return Doc().AddDesignsFromBuffer(image.data(), image.size(), type);
    }

    TempFolder m_temp;
    RecordingMessages m_messages;
    ShellWorld m_world;
};

fs::path DstFile(const char* name) {
    return fs::path(BRODALINE_TESTDATA_DIR) / "dst" / name;
}

} // namespace

TEST_F(Document, OpensEachLayoutFormatWithItsHoop) {
    struct Case {
        const char* name;
        int type;
        int designs;       // designs the file holds
        int expectedCount; // designs placed (an ovm file is one design)
    };
    const Case cases[] = {
        {"three.ovm", EMB_FILE_OVM, 3, 1},
        {"three.ovm+", EMB_FILE_OVMPLUS, 3, 3},
        {"three.ovz", EMB_FILE_OVZ, 3, 3},
    };
    // One document opens the files one after the other. Each open replaces the layout, so the
    // counts are 1, 3 and 3 and do not add up.
    for (const Case& c : cases) {
        const fs::path path = WriteLayout(File(c.name), c.type, Boxes(c.designs));
        ASSERT_TRUE(Doc().OnOpenDocument(path)) << c.name;
        EXPECT_EQ(Count(), c.expectedCount) << c.name;
        EXPECT_EQ(Doc().m_nLoadError, LOAD_OK);
        // A small layout that names no hoop gets the machine's smallest ranked hoop.
        EXPECT_EQ(Doc().GetHoopCode(), 48) << c.name;
        EXPECT_EQ(Doc().m_nListRefresh, kListRefreshRebuild);
    }
    EXPECT_TRUE(m_messages.shown.empty());

    ASSERT_TRUE(Doc().OnOpenDocument(DstFile("star.dst")));
    EXPECT_EQ(Count(), 1);
    EXPECT_EQ(Doc().m_layout.m_nodes[0]->GetLayerCount(), 2);
    // Four files have been opened by now, so at least one gallery refresh is expected for each.
    EXPECT_GE(m_world.frame.galleryRefreshes, 4);
}

// A design file made elsewhere may hold a stitch word whose command code has no meaning here:
// the word is passed over and the file opens with its stitches.
TEST_F(Document, AFileWithACommandCodeWithoutAMeaningOpens) {
    Nodes nodes;
    nodes.push_back(testutil::MakeDesign(testutil::Words().St(10, 0).St(37, -41).St(0, 10).St(-5, 5).End()));
    std::vector<std::uint8_t> image = LayoutImage(EMB_FILE_OVM, nodes);
    // The marked stitch (37, -41) becomes the command word of code 0x07.
    const std::uint8_t marked[] = {37, static_cast<std::uint8_t>(-41)};
    const auto at = std::search(image.begin(), image.end(), std::begin(marked), std::end(marked));
    ASSERT_NE(at, image.end());
    // The second search proves that the marked pair occurs only once, so the patch below cannot
    // hit other data in the image.
    ASSERT_EQ(std::search(at + 1, image.end(), std::begin(marked), std::end(marked)), image.end());
    at[0] = STITCH_ESCAPE;
    // The escape value in the first byte makes the pair a command word with its code in the second
    // byte. The image keeps its length, so nothing after the pair moves.
    at[1] = 0x07;
    const fs::path path = File("elsewhere.ovm");
    platform::WriteFileAtomic(path, image);

    ASSERT_TRUE(Doc().OnOpenDocument(path));
    EXPECT_EQ(Doc().m_nLoadError, LOAD_OK);
    EXPECT_TRUE(m_messages.shown.empty());
    ASSERT_EQ(Count(), 1);
    CEmbData* design = Doc().m_layout.m_nodes[0]->AsData();
    ASSERT_NE(design, nullptr);
    EXPECT_GT(design->m_stitchState, 0);
    const auto words = design->Words();
    EXPECT_NE(std::find(words.begin(), words.end(), MakeCommandWord(0x07)), words.end());
    // The code moved nothing: from the start the stitches left reach 10 across and 15 up.
    EXPECT_EQ(design->m_extents.left + design->m_extents.right, 10);
    // The stitches end at (10, 0), (10, 10) and (5, 15). If the patched pair still counted as a
    // stitch, the layout would reach 10 + 37 = 47 across.
    EXPECT_EQ(design->m_extents.up + design->m_extents.down, 15);
}

TEST_F(Document, FileOpenTakesThePathAndRestartsTheHistory) {
    // One answer is queued. The first OnFileOpen uses it up, and the second finds none, which acts
    // as the user cancelling the dialog.
    ScriptedFileDialogs dialogs;
    const fs::path path = WriteLayout(File("Rose.ovm+"), EMB_FILE_OVMPLUS, Boxes(2));
    dialogs.openAnswers.push_back(path);
    Doc().OnFileOpen();
    EXPECT_EQ(Doc().GetPathName(), path);
    EXPECT_EQ(Doc().GetTitle(), u"Rose.ovm+");
    ASSERT_EQ(m_world.frame.recent.size(), 1u);
    EXPECT_EQ(m_world.frame.recent[0], path);
    // A history that has just started counts 1, not 0. Later tests rely on this: one edit after a
    // reset makes the count 2.
    EXPECT_EQ(Doc().m_undo.GetCount(), 1);
    EXPECT_FALSE(Doc().IsModified());
    ASSERT_EQ(dialogs.openFilters.size(), 1u);
    EXPECT_EQ(dialogs.openFilters[0], LoadResString(IDS_FILTER_OPEN_LAYOUT));

    // Cancelled: nothing changes.
    Doc().OnFileOpen();
    EXPECT_EQ(Doc().GetPathName(), path);
    EXPECT_EQ(Count(), 2);
}

TEST_F(Document, LoadErrorsShowTheirMessagesAndLeaveAnEmptyUntitledLayout) {
    fs::path txt = File("notes.txt");
    platform::WriteFileAtomic(txt, std::vector<std::uint8_t>(100, 1));
    fs::path shortOvm = File("short.ovm");
    platform::WriteFileAtomic(shortOvm, std::vector<std::uint8_t>(40, 0));  // shorter than the hoop fields
    std::vector<std::uint8_t> junk(400, 0xAB);
    fs::path junkOvz = File("junk.ovz");
    platform::WriteFileAtomic(junkOvz, junk);
    fs::path empty = File("empty.ovm+");
    platform::WriteFileAtomic(empty, {});
    // A good layout grown past the largest design file is not read at all.
    fs::path huge = WriteLayout(File("huge.ovm+"), EMB_FILE_OVMPLUS, Boxes(2));
    // The file is one byte over the limit and its beginning is a good layout, so only its size can
    // be the reason for the failure.
    hostile::GrowSparse(huge, EMB_FILE_MAX_BYTES + 1);
    fs::path fifo = File("fifo.ovz");
    ASSERT_TRUE(hostile::MakeFifo(fifo));

    struct Case {
        fs::path path;
        int error;
    };
    const Case cases[] = {
        {txt, LOAD_WRONG_TYPE},
        {shortOvm, LOAD_READ_FAILED},
        {junkOvz, LOAD_READ_FAILED},
        {empty, LOAD_NO_DATA},
        {File("missing.ovm"), LOAD_READ_FAILED},
        {huge, LOAD_READ_FAILED},
        {fifo, LOAD_READ_FAILED},
    };
    // The document is reused for all cases. Clearing the messages makes the count of one below
    // apply to this case alone.
    for (const Case& c : cases) {
        m_messages.shown.clear();
        EXPECT_FALSE(Doc().OnOpenDocument(c.path)) << c.path;
        // The user sees the same general text for every case, and only this code tells the causes
        // apart: wrong type, no data or a failed read.
        EXPECT_EQ(Doc().m_nLoadError, c.error) << c.path;
        ASSERT_EQ(m_messages.shown.size(), 1u) << c.path;
        EXPECT_EQ(LastText(), u"Failed to open the file.");
        EXPECT_EQ(LastCaption(), u"Warning");
        EXPECT_EQ(m_messages.shown.back().icon, platform::MessageIcon::Warning);
        EXPECT_EQ(Count(), 0);
        EXPECT_EQ(Doc().GetTitle(), u"Untitled");
    }
}

TEST_F(Document, RefusedDesignsShowTheLimitMessagesOfTheirCodes) {
    struct Case {
        int error;
        const char16_t* text;
    };
    const Case cases[] = {
        {LOAD_STIPPLING, u"Stipplex stippling design cannot be edited."},
        {LOAD_CUTWORK, u"Cutwork design cannot be edited."},
        {LOAD_OUTSIDE_HOOP, u"The embroidery design is larger than the hoop size."},
        {LOAD_TOO_MANY, u"Number of the imported pattern exceeds the limit (50 patterns)."},
        {LOAD_STITCHES, u"Stitch counts exceed the limit (200000 stitches)."},
        {LOAD_LAYERS, u"Number of layers (sections) exceeds the limit (200 layers)."},
        {LOAD_LETTERING_TOO_LARGE, u"The data cannot be imported.\nThe size of design exceeds the editing area size."},
        {LOAD_NO_MEMORY, u"Failed to open the file."},
    };
    for (const Case& c : cases) {
        m_messages.shown.clear();
        // The codes are passed in directly, so no design has to be built for each one. The second
        // argument is the stitch limit, and its number appears in the message for LOAD_STITCHES.
        ShowDesignLoadError(c.error, 200000);
        ASSERT_EQ(m_messages.shown.size(), 1u) << c.error;
        EXPECT_EQ(LastText(), c.text);
        // Of these codes, only running out of memory counts as a failure to open and gets the
        // Warning caption. The others are refusals under Confirm.
        EXPECT_EQ(LastCaption(), c.error == LOAD_NO_MEMORY ? u"Warning" : u"Confirm");
    }
    m_messages.shown.clear();
    // A successful load shows nothing, so the code can be passed on without testing it first.
    ShowDesignLoadError(LOAD_OK, 200000);
    EXPECT_TRUE(m_messages.shown.empty());
}

TEST_F(Document, DesignAttributesAndTheHoopLimitsRefuseADesign) {
    auto stippling = Boxes(1);
    // The attribute is set before the image is built, so the refusal depends on the attribute
    // surviving in the image.
    stippling[0]->m_attribute = DESIGN_ATTR_STIPPLING;
    // An ovz image carries its design as the file's own design, given as the third argument, and
    // the list of parts stays empty.
    EXPECT_FALSE(AddImage(LayoutImage(EMB_FILE_OVZ, {}, stippling[0].get()), EMB_FILE_OVZ));
    EXPECT_EQ(Doc().m_nLoadError, LOAD_STIPPLING);

    auto cutwork = Boxes(1);
    cutwork[0]->m_attribute = DESIGN_ATTR_CUTWORK;
    EXPECT_FALSE(AddImage(LayoutImage(EMB_FILE_OVZ, {}, cutwork[0].get()), EMB_FILE_OVZ));
    EXPECT_EQ(Doc().m_nLoadError, LOAD_CUTWORK);

    // The default hoop of machine type 11 is 280 x 280 mm.
    auto large = layouttest::MakeBoxDesign(2900, 1000);
    // Box sizes are in tenths of a millimetre: 2900 is 290 mm, which is 10 mm wider than the hoop.
    EXPECT_FALSE(AddImage(LayoutImage(EMB_FILE_OVZ, {}, large.get()), EMB_FILE_OVZ));
    EXPECT_EQ(Doc().m_nLoadError, LOAD_OUTSIDE_HOOP);
    EXPECT_EQ(Count(), 0);
}

TEST_F(Document, FiftyDesignsAtMost) {
    const auto fiftyOne = LayoutImage(EMB_FILE_OVMPLUS, Boxes(51, 20, 20));
    // A file with one design too many is refused whole. The first 50 are not kept, so the count
    // stays 0.
    EXPECT_FALSE(AddImage(fiftyOne, EMB_FILE_OVMPLUS));
    EXPECT_EQ(Doc().m_nLoadError, LOAD_TOO_MANY);
    EXPECT_EQ(Count(), 0);

    ASSERT_TRUE(AddImage(LayoutImage(EMB_FILE_OVMPLUS, Boxes(40, 20, 20)), EMB_FILE_OVMPLUS));
    // The limit applies to the layout and the file together: 40 + 11 = 51 is refused and leaves
    // 40, while 40 + 10 = 50 is accepted. At 50, even a single further design is refused.
    EXPECT_FALSE(AddImage(LayoutImage(EMB_FILE_OVMPLUS, Boxes(11, 20, 20)), EMB_FILE_OVMPLUS));
    EXPECT_EQ(Doc().m_nLoadError, LOAD_TOO_MANY);
    EXPECT_EQ(Count(), 40);
    ASSERT_TRUE(AddImage(LayoutImage(EMB_FILE_OVMPLUS, Boxes(10, 20, 20)), EMB_FILE_OVMPLUS));
    EXPECT_EQ(Count(), 50);
    EXPECT_FALSE(AddImage(LayoutImage(EMB_FILE_OVZ, {}, Boxes(1)[0].get()), EMB_FILE_OVZ));
    EXPECT_EQ(Doc().m_nLoadError, LOAD_TOO_MANY);
}

TEST_F(Document, TheStitchLimitFollowsTheMachineType) {
    // Boxes takes the number of designs, their width and height, then the stitches and the layers
    // of each.
    const auto big = LayoutImage(EMB_FILE_OVZ, {}, Boxes(1, 200, 200, 120000)[0].get());
    EXPECT_TRUE(AddImage(big, EMB_FILE_OVZ));  // machine type 11: 200000 stitches

    // A second world with machine type 1 has a limit of 100000, so the same 120000 stitches that
    // were just accepted are now refused.
    ShellWorld typeOne(1);
    EXPECT_FALSE(typeOne.doc->AddDesignsFromBuffer(big.data(), big.size(), EMB_FILE_OVZ));
    EXPECT_EQ(typeOne.doc->m_nLoadError, LOAD_STITCHES);
    m_messages.shown.clear();
    ShowDesignLoadError(LOAD_STITCHES, typeOne.app.StitchLimit());
    EXPECT_EQ(LastText(), u"Stitch counts exceed the limit (100000 stitches).");
}

TEST_F(Document, ColourLayersAreLimitedTo200) {
    ASSERT_TRUE(AddImage(LayoutImage(EMB_FILE_OVZ, {}, Boxes(1, 100, 100, 0, 150)[0].get()), EMB_FILE_OVZ));
    // Layers add up over the whole layout: 150 + 51 = 201 is refused, and 150 + 50 = 200 is still
    // allowed.
    EXPECT_FALSE(AddImage(LayoutImage(EMB_FILE_OVZ, {}, Boxes(1, 100, 100, 0, 51)[0].get()), EMB_FILE_OVZ));
    EXPECT_EQ(Doc().m_nLoadError, LOAD_LAYERS);
    EXPECT_EQ(Count(), 1);
    EXPECT_TRUE(AddImage(LayoutImage(EMB_FILE_OVZ, {}, Boxes(1, 100, 100, 0, 50)[0].get()), EMB_FILE_OVZ));
}

// A file whose own design is small but whose parts break the per-design limit: the import
// stops at that part and leaves the layout as it was before the file (no part is placed).
TEST_F(Document, AFailedMultiPartImportPlacesNothing) {
    ShellWorld typeOne(1);
    CBrodalineDoc& doc = *typeOne.doc;
    const auto before = LayoutImage(EMB_FILE_OVMPLUS, Boxes(2));
    ASSERT_TRUE(doc.AddDesignsFromBuffer(before.data(), before.size(), EMB_FILE_OVMPLUS));

    // The part that breaks the limit is third of four. The two good parts before it would stay
    // behind if the import placed each part as it was read.
    Nodes parts = Boxes(2);
    parts.push_back(std::move(Boxes(1, 200, 200, 100100)[0]));  // over 100000 on machine type 1
    parts.push_back(std::move(Boxes(1)[0]));
    auto small = layouttest::MakeBoxDesign(100, 100);
    const auto image = LayoutImage(EMB_FILE_OVMPLUS, parts, small.get());
    EXPECT_FALSE(doc.AddDesignsFromBuffer(image.data(), image.size(), EMB_FILE_OVMPLUS));
    EXPECT_EQ(doc.m_nLoadError, LOAD_STITCHES);
    EXPECT_EQ(doc.m_layout.m_nodes.size(), 2u);

    Nodes layered = Boxes(1);
    // The same rule for the other limit: 201 layers in the second part alone are over the 200
    // allowed.
    layered.push_back(std::move(Boxes(1, 100, 100, 0, 201)[0]));
    const auto layeredImage = LayoutImage(EMB_FILE_OVMPLUS, layered, small.get());
    EXPECT_FALSE(doc.AddDesignsFromBuffer(layeredImage.data(), layeredImage.size(), EMB_FILE_OVMPLUS));
    EXPECT_EQ(doc.m_nLoadError, LOAD_LAYERS);
    EXPECT_EQ(doc.m_layout.m_nodes.size(), 2u);
}

TEST_F(Document, AddedPartsAreAppendedWithTheLastOneSelected) {
    ASSERT_TRUE(AddImage(LayoutImage(EMB_FILE_OVMPLUS, Boxes(2)), EMB_FILE_OVMPLUS));
    ASSERT_TRUE(AddImage(LayoutImage(EMB_FILE_OVMPLUS, Boxes(3)), EMB_FILE_OVMPLUS));
    ASSERT_EQ(Count(), 5);
    for (int i = 0; i < 5; ++i) {
        // The second import takes the selection away from the designs of the first, so only index
        // 4 is selected.
        EXPECT_EQ(Doc().m_layout.m_nodes[i]->m_selected, i == 4) << i;
    }
    // A design can be selected while m_current is null, so the two must not be taken for the same
    // thing.
    EXPECT_EQ(Doc().m_layout.m_current, nullptr);
}

TEST_F(Document, AnOvzPictureIsKeptOnceAndWrittenBack) {
    auto design = Boxes(1);
    CEmbFile writer(EMB_FILE_OVZ);
    const std::vector<std::uint8_t> picture(64, 7);
    writer.SetImage(picture.data(), picture.size(), 4, 4);
    std::vector<std::uint8_t> image;
    ASSERT_TRUE(writer.WriteMemory(design[0].get(), {}, image));
    ASSERT_TRUE(AddImage(image, EMB_FILE_OVZ));
    EXPECT_EQ(Doc().m_picture, picture);
    EXPECT_EQ(Doc().m_nPictureWidth, 4);
    // The image is imported again with the same picture. m_picture must still hold 64 bytes and
    // not a second copy added to the first.
    ASSERT_TRUE(AddImage(image, EMB_FILE_OVZ));
    EXPECT_EQ(Doc().m_picture, picture);

    const fs::path saved = File("with-picture.ovz");
    m_world.app.m_nScreenMode = ScreenModeEdit;
    ASSERT_TRUE(Doc().DoSave(saved));
    // A separate reader opens the saved file, so the picture is checked as it stands on disk and
    // not in the document's memory.
    CEmbFile reader(EMB_FILE_OVZ);
    CEmbData back;
    ASSERT_TRUE(reader.ReadFile(saved, &back));
    EXPECT_EQ(reader.m_picture, picture);
}

TEST_F(Document, AnOpenedDstGetsAHoopThatHoldsItsExtents) {
    ASSERT_TRUE(Doc().OnOpenDocument(DstFile("star.dst")));
    CEmbNode* node = Doc().m_layout.m_nodes.at(0);
    const EmbRect box = CEmbCtrl::NodeBox(*node);
    const hoop_rect_info& hoop = hoop_rect_table[Doc().GetHoopCode()];
    // The box has signed coordinates, while the hoop entry holds distances from the origin. Left
    // and bottom are therefore negated: a box.left of -300 needs a hoop.left of at least 300.
    EXPECT_LE(-box.left, hoop.left);
    EXPECT_LE(box.right, hoop.right);
    EXPECT_LE(box.top, hoop.top);
    EXPECT_LE(-box.bottom, hoop.bottom);
}

TEST_F(Document, ChangeHoopKeepsTheLayoutInsideAndTheLimitsFollowOnEveryScreen) {
    ASSERT_TRUE(AddImage(LayoutImage(EMB_FILE_OVZ, {}, layouttest::MakeBoxDesign(1200, 1200).get()), EMB_FILE_OVZ));
    m_messages.shown.clear();
    EXPECT_FALSE(Doc().ChangeHoop(47));  // the current hoop: nothing, no message
    EXPECT_TRUE(m_messages.shown.empty());

    const int paneUpdates = m_world.frame.hoopPaneUpdates;
    EXPECT_FALSE(Doc().ChangeHoop(48));  // 100 x 100 mm cannot hold 120 mm
    EXPECT_EQ(LastText(), u"The embroidery design is larger than the selected hoop size.");
    EXPECT_EQ(LastCaption(), u"Confirm");
    EXPECT_EQ(Doc().GetHoopCode(), 47);
    // The refused change leaves the hoop at 47 but still updates the pane once. The attempt to
    // choose the current hoop gives no message at all.
    EXPECT_EQ(m_world.frame.hoopPaneUpdates, paneUpdates + 1);
    EXPECT_FALSE(Doc().ChangeHoop(50));
    EXPECT_FALSE(Doc().ChangeHoop(-1));

    for (int screen : {ScreenModeNone, ScreenModeEdit, ScreenModeSelect}) {
        m_world.app.m_nScreenMode = screen;
        // Each round needs a hoop other than the current one, because choosing the same one
        // returns false. The codes go from 47 to 46, then to 49 and back to 47.
        const int code = screen == ScreenModeEdit ? 49 : (screen == ScreenModeNone ? 46 : 47);
        // Cleared in each round so that the check below sees this change and not the one before.
        Doc().m_bHoopChanged = false;
        ASSERT_TRUE(Doc().ChangeHoop(code)) << screen;
        const hoop_rect_info& hoop = hoop_rect_table[code];
        EXPECT_EQ(Doc().m_layout.m_hoopLimits, (EmbExtents{hoop.left, hoop.top, hoop.right, hoop.bottom}));
        EXPECT_EQ(Doc().m_layout.m_hoopArea, Doc().m_layout.m_hoopLimits);
        EXPECT_TRUE(Doc().m_bHoopChanged);
    }

    m_world.app.m_pMainFrame = nullptr;  // no main window: nothing
    // Code 40 is not the current hoop, so the refusal is not the one for choosing the same hoop
    // again.
    EXPECT_FALSE(Doc().ChangeHoop(40));
    // The pointer is put back so that the application has its frame again when the world is taken
    // down.
    m_world.app.m_pMainFrame = &m_world.frame;
}

TEST_F(Document, TheEditCallRunsRecordsAndNotifiesOnlyWhatSucceeded) {
    ASSERT_TRUE(AddImage(LayoutImage(EMB_FILE_OVMPLUS, Boxes(2)), EMB_FILE_OVMPLUS));
    // Starts the history again at a count of 1 with the two designs in place. The list refresh is
    // cleared next, so nothing left by the import can pass for an effect of Edit.
    Doc().ResetUndoHistory();
    Doc().m_nListRefresh = kListRefreshNone;
    const int updates = m_world.editView.updates;
    const int statusUpdates = m_world.frame.statusBarUpdates;

    // The operation reports failure, so Edit must skip everything that follows a change: the view
    // update, the undo record, the modified flag, the list refresh and the status bar.
    EXPECT_FALSE(Doc().Edit({UNDO_MOVE, kListRefreshRebuild}, [](CEmbCtrl&) { return false; }));
    EXPECT_EQ(m_world.editView.updates, updates);
    EXPECT_EQ(Doc().m_undo.GetCount(), 1);
    EXPECT_FALSE(Doc().IsModified());
    EXPECT_EQ(Doc().m_nListRefresh, kListRefreshNone);
    EXPECT_EQ(m_world.frame.statusBarUpdates, statusUpdates);

    EXPECT_TRUE(Doc().Edit({UNDO_MOVE, kListRefreshStates}, [](CEmbCtrl& l) { return l.MoveSelected(10, 0); }));
    EXPECT_EQ(m_world.editView.updates, updates + 1);
    // The view is told how much of the list to refresh, taken from the edit's own description.
    EXPECT_EQ(m_world.editView.lastListRefresh, kListRefreshStates);
    EXPECT_EQ(Doc().m_undo.GetCount(), 2);
    EXPECT_EQ(Doc().m_undo.m_records.back()->m_operation, UNDO_MOVE);
    EXPECT_TRUE(Doc().IsModified());
    EXPECT_EQ(m_world.frame.statusBarUpdates, statusUpdates + 1);

    // A repeated resize folds into its record.
    LayoutEdit resize{UNDO_RESIZE, kListRefreshStates, true};
    EXPECT_TRUE(Doc().Edit(resize, [](CEmbCtrl& l) { return l.ScaleSelected(110); }));
    EXPECT_TRUE(Doc().Edit(resize, [](CEmbCtrl& l) { return l.ScaleSelected(115); }));
    // The count is the starting record, the move and one resize. A separate record for the second
    // resize would make it 4.
    EXPECT_EQ(Doc().m_undo.GetCount(), 3);
}

TEST_F(Document, ModifiedFollowsTheSavedRecordThroughUndoAndRedo) {
    m_world.app.m_nScreenMode = ScreenModeEdit;
    ASSERT_TRUE(AddImage(LayoutImage(EMB_FILE_OVMPLUS, Boxes(2)), EMB_FILE_OVMPLUS));
    Doc().ResetUndoHistory();
    ASSERT_TRUE(Doc().Edit({UNDO_MOVE}, [](CEmbCtrl& l) { return l.MoveSelected(10, 0); }));
    // Saving marks the current record as the saved one, and the modified state is then judged by
    // whether the history stands at that record.
    ASSERT_TRUE(Doc().DoSave(File("saved.ovm+")));
    EXPECT_FALSE(Doc().IsModified());
    ASSERT_TRUE(Doc().m_undo.Undo());
    EXPECT_TRUE(Doc().IsModified());
    // Redo returns to the saved record and the document counts as unmodified again. A flag that
    // every change simply switched on would still be set here.
    ASSERT_TRUE(Doc().m_undo.Redo());
    EXPECT_FALSE(Doc().IsModified());
}

TEST_F(Document, SaveAsProposesAndWritesTheChosenType) {
    struct Name {
        const char16_t* title;
        const char16_t* proposed;
    };
    const Name names[] = {
        {u"Untitled", u"Untitled"}, {u"Rose.dst", u"Rose.ovm+"}, {u"Rose.ovm", u"Rose.ovm+"},
        {u"Rose.ovz", u"Rose.ovz"}, {u"Rose.ovm+", u"Rose.ovm+"}, {u"a.b.txt", u"a.b.ovm+"},
    };
    for (const Name& n : names) {
        // An ovz or ovm+ name is proposed unchanged and other extensions become ovm+. Only the
        // last extension is replaced, so "a.b.txt" gives "a.b.ovm+", and a name without one gets
        // none.
        EXPECT_EQ(ProposeSaveAsName(n.title), n.proposed);
    }
    // The number is the type chosen in the dialog: 0 for .ovm+ and 1 for .ovm. The extension is
    // added or replaced to match, and a correct one is not doubled.
    EXPECT_EQ(SaveAsTargetPath("/d/Rose", 0), fs::path("/d/Rose.ovm+"));
    EXPECT_EQ(SaveAsTargetPath("/d/Rose.dst", 1), fs::path("/d/Rose.ovm"));
    EXPECT_EQ(SaveAsTargetPath("/d/Rose.ovm+", 0), fs::path("/d/Rose.ovm+"));

    ScriptedFileDialogs dialogs;
    m_world.app.m_nScreenMode = ScreenModeEdit;
    ASSERT_TRUE(Doc().OnOpenDocument(DstFile("star.dst")));
    Doc().SetPathName(DstFile("star.dst"));
    // The chosen type wins over the typed extension: "star.dst" with type 1 is written as
    // star.ovm.
    dialogs.saveAnswers.push_back(IFileDialogs::SaveChoice{File("star.dst"), 1});
    Doc().OnFileSave();  // a DST document saves as
    ASSERT_EQ(dialogs.saveNames.size(), 1u);
    EXPECT_EQ(dialogs.saveNames[0], u"star.ovm+");
    EXPECT_TRUE(fs::exists(File("star.ovm")));
    EXPECT_EQ(Doc().GetPathName(), File("star.ovm"));

    // Saving again over an existing file asks first; No keeps the file as it was.
    const auto before = platform::ReadWholeFile(File("star.ovm"));
    dialogs.saveAnswers.push_back(IFileDialogs::SaveChoice{File("star"), 1});
    // "star" with type 1 leads to star.ovm again, which now exists. The question must therefore
    // look at the final name and not at the one typed.
    m_messages.answer = platform::MessageResult::No;
    Doc().OnFileSaveAs();
    EXPECT_EQ(LastText(), u"star.ovm already exists.\nDo you want to replace it?");
    EXPECT_EQ(LastCaption(), u"Confirm Save As");
    EXPECT_EQ(platform::ReadWholeFile(File("star.ovm")), before);
}

TEST_F(Document, SaveOfADeletedFileActsAsSaveAs) {
    ScriptedFileDialogs dialogs;
    m_world.app.m_nScreenMode = ScreenModeEdit;
    const fs::path path = WriteLayout(File("Gone.ovm+"), EMB_FILE_OVMPLUS, Boxes(1));
    ASSERT_TRUE(Doc().OnOpenDocument(path));
    Doc().SetPathName(path);
    // The document still has its path but the file is gone, so a plain save has to ask for a name.
    fs::remove(path);
    dialogs.saveAnswers.push_back(IFileDialogs::SaveChoice{File("Kept"), 0});
    Doc().OnFileSave();
    EXPECT_EQ(dialogs.saveNames.size(), 1u);
    EXPECT_TRUE(fs::exists(File("Kept.ovm+")));
}

TEST_F(Document, ReadingAndWritingALayoutShowTheWaitCursorAndFocusTheEditView) {
    using Events = std::vector<std::string>;
    // The frame logs its calls in order, so comparing the lists also checks that the wait has
    // ended before the focus moves.
    const Events onEditScreen{"wait", "end wait", "focus edit view"};
    m_world.app.m_nScreenMode = ScreenModeEdit;
    const fs::path path = WriteLayout(File("Two.ovm+"), EMB_FILE_OVMPLUS, Boxes(2));
    ASSERT_TRUE(Doc().OnOpenDocument(path));
    EXPECT_EQ(m_world.frame.events, onEditScreen) << "open";

    // The log grows with each call, so it is emptied to leave only the events of the save.
    m_world.frame.events.clear();
    ASSERT_TRUE(Doc().DoSave(File("Copy.ovm+")));
    EXPECT_EQ(m_world.frame.events, onEditScreen) << "save";

    // A failed read ends the wait before its message; on no other screen the focus moves.
    m_world.frame.events.clear();
    m_world.app.m_nScreenMode = ScreenModeNone;
    EXPECT_FALSE(Doc().OnOpenDocument(File("missing.ovm")));
    // Outside the edit screen the focus call is absent, and the failed read still ends the wait it
    // began.
    EXPECT_EQ(m_world.frame.events, (Events{"wait", "end wait"}));
    EXPECT_FALSE(m_messages.shown.empty());
}

// A save that fails (the stitch limit, or the disk refusing the bytes) says so, leaves the old
// file as it was and keeps the document modified.
TEST_F(Document, AFailedSaveKeepsTheOldFileAndTheModifiedFlag) {
    m_world.app.m_nScreenMode = ScreenModeEdit;
    const fs::path path = File("Old.ovm+");
    // 150000 stitches fit the 200000 of machine type 11 but not the 100000 of type 1, so a change
    // of type alone can make a later save fail.
    ASSERT_TRUE(AddImage(LayoutImage(EMB_FILE_OVZ, {}, Boxes(1, 200, 200, 150000)[0].get()), EMB_FILE_OVZ));
    ASSERT_TRUE(Doc().DoSave(path));
    const auto old = platform::ReadWholeFile(path);
    // The move makes the document differ from the saved file. Without it, an unwanted write would
    // leave the same bytes and go unnoticed.
    ASSERT_TRUE(Doc().Edit({UNDO_MOVE}, [](CEmbCtrl& l) { return l.MoveSelected(10, 0); }));

    // The machine's limit went down to 100000 stitches.
    m_world.app.SetMachineType(1);
    m_messages.shown.clear();
    EXPECT_FALSE(Doc().DoSave(path));
    // The first message gives the cause and the second says that the save failed.
    ASSERT_EQ(m_messages.shown.size(), 2u);
    EXPECT_EQ(m_messages.shown[0].text, u"Stitch counts exceed the limit (100000 stitches).");
    EXPECT_EQ(LastText(), u"Failed to save the file.");
    EXPECT_EQ(platform::ReadWholeFile(path), old);
    EXPECT_TRUE(Doc().IsModified());
    // The higher limit returns, so the next failure can come only from the file system.
    m_world.app.SetMachineType(11);

    // The file system refuses anything over a few bytes.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit tiny = saved;
    // Only the soft limit is lowered. The hard limit stays, so the process may raise the soft one
    // again without special rights.
    tiny.rlim_cur = 64;
    // Writing past this limit raises SIGXFSZ, which ends the process by default. With the signal
    // ignored, the write fails with an error that the save can report.
    setrlimit(RLIMIT_FSIZE, &tiny);
    m_messages.shown.clear();
    // The result is stored so that the limit can be lifted before any check runs. It applies to
    // the whole process and would also restrict other files written meanwhile.
    const bool written = Doc().DoSave(path);
    setrlimit(RLIMIT_FSIZE, &saved);
    EXPECT_FALSE(written);
    EXPECT_EQ(LastText(), u"Failed to save the file.");
    EXPECT_EQ(platform::ReadWholeFile(path), old);
    EXPECT_TRUE(Doc().IsModified());
    // The history must agree with the document: if the failed save had marked its record as saved,
    // a later undo and redo would report the wrong state.
    EXPECT_TRUE(Doc().m_undo.IsModified());

    ASSERT_TRUE(Doc().DoSave(path));
    EXPECT_FALSE(Doc().IsModified());
    // The same save now succeeds and changes the bytes, so the equal contents above really were
    // the old file.
    EXPECT_NE(platform::ReadWholeFile(path), old);
}

TEST_F(Document, SaveModifiedAsksWithTheFileName) {
    ScriptedFileDialogs dialogs;
    m_world.app.m_nScreenMode = ScreenModeEdit;
    ASSERT_TRUE(AddImage(LayoutImage(EMB_FILE_OVMPLUS, Boxes(1)), EMB_FILE_OVMPLUS));
    // Designs added from a buffer do not mark the document as modified, so there is nothing to ask
    // about yet.
    EXPECT_TRUE(Doc().SaveModified());  // not modified: no question
    EXPECT_TRUE(m_messages.shown.empty());

    ASSERT_TRUE(Doc().Edit({UNDO_MOVE}, [](CEmbCtrl& l) { return l.MoveSelected(5, 5); }));
    m_messages.answer = platform::MessageResult::Cancel;
    // False tells the caller to stop what it was about to do, and true lets it go on.
    EXPECT_FALSE(Doc().SaveModified());
    EXPECT_EQ(LastText(), u"Save changes to Untitled");
    EXPECT_EQ(m_messages.shown.back().buttons, platform::MessageButtons::YesNoCancel);
    m_messages.answer = platform::MessageResult::No;
    // No lets the caller go on but does not clear the modified state, so the next call asks again.
    EXPECT_TRUE(Doc().SaveModified());

    // Yes saves; a cancelled Save As keeps the question's answer "not done".
    m_messages.answer = platform::MessageResult::Yes;
    // The document has no path, so Yes leads to Save As. No answer is queued for that dialog,
    // which acts as a cancel.
    EXPECT_FALSE(Doc().SaveModified());
    dialogs.saveAnswers.push_back(IFileDialogs::SaveChoice{File("Answer"), 0});
    EXPECT_TRUE(Doc().SaveModified());
    EXPECT_TRUE(fs::exists(File("Answer.ovm+")));
}

TEST_F(Document, InsertedImagesAndLetteringAreOneUndoableEdit) {
    auto shape = Boxes(1);
    const auto image = LayoutImage(EMB_FILE_OVZ, {}, shape[0].get());
    const int records = Doc().m_undo.GetCount();
    // Unlike a plain import from a buffer, this call records an undo step and marks the document
    // as modified.
    ASSERT_TRUE(Doc().InsertDesignImage(image.data(), image.size(), EMB_FILE_OVZ));
    EXPECT_EQ(Doc().m_undo.GetCount(), records + 1);
    EXPECT_EQ(Doc().m_undo.m_records.back()->m_operation, UNDO_ADD);
    EXPECT_TRUE(Doc().IsModified());
    EXPECT_EQ(Doc().m_nListRefresh, kListRefreshRebuild);

    ASSERT_TRUE(Doc().InsertLettering(layouttest::MakeBoxDesign(50, 50)));
    EXPECT_EQ(Count(), 2);
    EXPECT_TRUE(Doc().m_layout.m_nodes.back()->m_selected);
    // The selection moves to the inserted lettering, as it does to the last design of an import.
    EXPECT_FALSE(Doc().m_layout.m_nodes.front()->m_selected);

    // Refusals leave everything as it was and say why.
    auto large = layouttest::MakeBoxDesign(2900, 100);
    const auto outside = LayoutImage(EMB_FILE_OVZ, {}, large.get());
    EXPECT_FALSE(Doc().InsertDesignImage(outside.data(), outside.size(), EMB_FILE_OVZ));
    EXPECT_EQ(LastText(), u"The embroidery design is larger than the hoop size.");
    // 199 layers are within the limit alone, but not together with the layers of the two designs
    // already placed.
    EXPECT_FALSE(Doc().InsertLettering(std::move(Boxes(1, 100, 100, 0, 199)[0])));
    EXPECT_EQ(LastText(), u"Number of layers (sections) exceeds the limit (200 layers).");
    EXPECT_EQ(Count(), 2);
    // Only the two successful inserts added records; the two refusals added none.
    EXPECT_EQ(Doc().m_undo.GetCount(), records + 2);
}

TEST_F(Document, NewEmptiesTheLayoutAndLeavesTheSewingOrderMode) {
    ASSERT_TRUE(AddImage(LayoutImage(EMB_FILE_OVMPLUS, Boxes(3)), EMB_FILE_OVMPLUS));
    // The mode is switched on by hand so that the 0 expected below can only come from
    // OnNewDocument.
    m_world.frame.m_bSewingOrderMode = 1;
    ASSERT_TRUE(Doc().OnNewDocument());
    EXPECT_EQ(Count(), 0);
    EXPECT_EQ(m_world.frame.m_bSewingOrderMode, 0);
    EXPECT_EQ(Doc().GetTitle(), u"Untitled");
    EXPECT_TRUE(Doc().GetPathName().empty());
}
