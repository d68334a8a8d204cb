// The program's start under the X server: the complete main window, a command-line file, the
// interface language, the two libraries, and the close rule.
#include <wx/aui/aui.h>
#include <wx/cmndata.h>
#include <wx/ribbon/gallery.h>
#include <wx/ribbon/page.h>
#include <wx/statusbr.h>

#include "Brodaline/app/ApplicationLook.h"
#include "Brodaline/app/CommandIds.h"
#include "Brodaline/setup/ShellSettings.h"
#include "Brodaline/app/wx/CustomRibbonBar.h"
#include "Brodaline/lettering/wx/EmbLetter.h"
#include "Brodaline/lettering/wx/MonogramPane.h"
#include "Brodaline/res/BrodalineTexts.h"
#include "embroidery/EmbData.h"
#include "platform/Paths.h"
#include "platform/wx/WxText.h"
#include "tests/app/LayoutFiles.h"
#include "tests/gui/ShellFixture.h"

namespace fs = std::filesystem;

namespace {

// Goes from the page's identifier to its window, then to its index in the bar. Pass only pages
// that the bar has: the cast would turn a negative page number into a huge index.
bool PageShown(CCustomRibbonBar* ribbon, RibbonPage page) {
    return ribbon->IsPageShown(static_cast<size_t>(ribbon->GetPageNumber(ribbon->GetRibbonPage(page))));
}

std::u16string StatusText(CMainFrame* frame, int field) {
    return platform::FromWx(frame->GetStatusPanes()->GetStatusText(field));
}

// The text is compared whole, line breaks included. Tests that start from the empty bin folder
// expect it, so an exact list of messages must either contain it or be taken after
// m_messages.shown is cleared.
const std::u16string kDllWarning =
    u"Error in loading DLL.\nData manager function is limited.\nReinstall the application to solve this problem.";

} // namespace

TEST_F(ShellTest, StartsToACompleteMainWindow) {
    ASSERT_EQ(Start(), StartResult::Running);
    CCustomRibbonBar* ribbon = Frame()->GetRibbonBar();
    for (RibbonPage page : {RibbonPage::File, RibbonPage::Home, RibbonPage::Edit, RibbonPage::View}) {
        EXPECT_TRUE(PageShown(ribbon, page)) << static_cast<int>(page);
    }
    EXPECT_FALSE(PageShown(ribbon, RibbonPage::Select));
    EXPECT_EQ(ribbon->GetRibbonPage(RibbonPage::Home)->GetLabel(), "Home");
    EXPECT_EQ(m_app->m_nScreenMode, ScreenModeEdit);
    EXPECT_EQ(Frame()->GetTitle(), "Untitled - Brodaline");

    ASSERT_EQ(Frame()->GetStatusPanes()->GetFieldsCount(), 5);
    EXPECT_EQ(StatusText(Frame(), 0), u"Hoop H21 : 280x280mm");
    EXPECT_EQ(StatusText(Frame(), 1), u"W : 0 x H : 0 mm");
    EXPECT_EQ(StatusText(Frame(), 2), u"0 st");
    EXPECT_EQ(StatusText(Frame(), 3), u"0 Color");
    EXPECT_EQ(StatusText(Frame(), 4), u"Machine : Model K");
    EXPECT_EQ(ribbon->GetHoopSelection(), 1);  // hoop 47, the default of machine type 11
    // The number of hoops depends on the machine type: five here, seven in the test that stores
    // MachineType 5. Item indexes used elsewhere in these tests belong to this gallery of five.
    EXPECT_EQ(ribbon->GetHoopGallery()->GetCount(), 5u);
    EXPECT_EQ(ribbon->GetEditBox(ID_GRID_SIZE)->GetValue(), "10");
    // Showing the edit screen hides the Monogram pane, and the Style page with it; the pane
    // comes back when asked for.
    EXPECT_FALSE(Frame()->IsPaneVisible(ID_PANE_MONOGRAM));
    EXPECT_FALSE(PageShown(ribbon, RibbonPage::Style));
    EXPECT_FALSE(Frame()->IsPaneVisible(ID_PANE_FOLDERS));
    // A new document already holds one undo record. Tests that look for an added record therefore
    // compare with an earlier count or look at the last record.
    EXPECT_EQ(Doc().m_undo.GetCount(), 1);
    EXPECT_TRUE(guitest::SaveScreenshot(Frame(), "shell-start"));
    Frame()->ShowMonogramPane();
    EXPECT_TRUE(Frame()->IsPaneVisible(ID_PANE_MONOGRAM));
    EXPECT_TRUE(PageShown(ribbon, RibbonPage::Style));
}

// The bin folder is empty, so no library can be loaded. The start still has to succeed, with a
// warning in place of a failure.
TEST_F(ShellTest, AMissingTransferLibraryWarnsAndDisablesWriteADesign) {
    ASSERT_EQ(Start(), StartResult::Running);
    ASSERT_FALSE(m_messages.shown.empty());
    EXPECT_EQ(m_messages.shown.back().text, kDllWarning);
    EXPECT_EQ(m_messages.shown.back().caption, u"Warning");
    EXPECT_EQ(m_messages.shown.back().icon, platform::MessageIcon::Warning);
    EXPECT_FALSE(Frame()->m_bTransferLibraryLoaded);

    // A design in the layout and a handler for the command are supplied first, so that the library
    // is what decides the state. The next test makes the same preparations with its libraries
    // bound and finds the command enabled.
    const auto image = layoutfiles::LayoutImage(EMB_FILE_OVMPLUS, layoutfiles::Boxes(2));
    ASSERT_TRUE(Doc().InsertDesignImage(image.data(), image.size(), EMB_FILE_OVMPLUS));
    Frame()->SetCommandHandler(ID_WRITE_DESIGN, [] {});
    EXPECT_FALSE(Frame()->GetCommandState(ID_WRITE_DESIGN).enabled);
    guitest::Pump(50);
    EXPECT_TRUE(guitest::SaveScreenshot(Frame()->GetRibbonBar(), "shell-no-transfer-library"));
}

TEST_F(ShellTest, BoundLibrariesEnableWriteADesignAndTheirDialogs) {
    StartupOptions options = Options();
    options.programFolder = TestLibraries("full");
    ASSERT_EQ(Start(options), StartResult::Running);
    // With both libraries bound nothing at all may be reported, which is stricter than looking for
    // the absence of the library warning.
    EXPECT_TRUE(m_messages.shown.empty());
    EXPECT_TRUE(Frame()->m_bTransferLibraryLoaded);
    EXPECT_NE(m_app->m_libraries.Preview().peekwellDialog, nullptr);
    const auto image = layoutfiles::LayoutImage(EMB_FILE_OVMPLUS, layoutfiles::Boxes(1));
    ASSERT_TRUE(Doc().InsertDesignImage(image.data(), image.size(), EMB_FILE_OVMPLUS));
    Frame()->SetCommandHandler(ID_WRITE_DESIGN, [] {});
    EXPECT_TRUE(Frame()->GetCommandState(ID_WRITE_DESIGN).enabled);
}

// The transfer and preview libraries built with the program bind with every export asked for.
TEST_F(ShellTest, TheBuiltLibrariesAreBound) {
    StartupOptions options = Options();
    options.programFolder = BRODALINE_HELP_DIR;  // the program's own folder in the build
    ASSERT_EQ(Start(options), StartResult::Running);
    EXPECT_TRUE(Frame()->m_bTransferLibraryLoaded);
    EXPECT_NE(m_app->m_libraries.Transfer().writeSendDialog, nullptr);
    EXPECT_NE(m_app->m_libraries.Preview().peekwellDialog, nullptr);
    // Only the library warning is ruled out here; another message during the start would not fail
    // the test.
    for (const std::u16string& text : Texts()) {
        EXPECT_NE(text, kDllWarning);
    }
}

TEST_F(ShellTest, ALibraryWithoutItsExportsCountsAsMissing) {
    StartupOptions options = Options();
    options.programFolder = TestLibraries("partial");
    ASSERT_EQ(Start(options), StartResult::Running);
    // The list must match exactly: neither library is usable, yet the user gets one warning and
    // not one for each.
    EXPECT_EQ(Texts(), std::vector<std::u16string>{kDllWarning});
    EXPECT_FALSE(Frame()->m_bTransferLibraryLoaded);
    EXPECT_FALSE(m_app->m_libraries.Preview().IsBound());
}

// Language and interface are separate things. The stored 1041 stays in m_nLanguage and selects the
// help file ending in J, while the texts and the paper size follow the interface, which stays
// English because the bin folder has no language module.
TEST_F(ShellTest, Language1041WithoutItsModuleStaysEnglishWithLetterPaper) {
    // Both values have to be stored before Start, because the start is what turns them into the
    // language and the hoop gallery.
    m_settings.WriteDword(kProductKey, u"Language", 1041);
    m_settings.WriteDword(kProductKey, u"MachineType", 5);
    ASSERT_EQ(Start(), StartResult::Running);
    EXPECT_EQ(m_app->m_nLanguage, 1041);
    EXPECT_FALSE(m_app->IsJapaneseInterface());
    EXPECT_EQ(Frame()->GetRibbonBar()->GetRibbonPage(RibbonPage::Home)->GetLabel(), "Home");
    EXPECT_EQ(m_app->PrintData().GetPaperId(), wxPAPER_LETTER);
    EXPECT_EQ(m_app->PrintData().GetOrientation(), wxPORTRAIT);
    EXPECT_EQ(m_messages.shown.back().caption, u"Warning");
    EXPECT_EQ(Frame()->GetRibbonBar()->GetHoopGallery()->GetCount(), 7u);
    EXPECT_EQ(m_app->HelpFile().filename(), "BrodalineHelpJ.htb");
}

TEST_F(ShellTest, Language1041WithItsModuleIsJapaneseWithA4Paper) {
    m_settings.WriteDword(kProductKey, u"Language", 1041);
    StartupOptions options = Options();
    options.programFolder = TestLibraries("japanese");
    ASSERT_EQ(Start(options), StartResult::Running);
    EXPECT_TRUE(m_app->IsJapaneseInterface());
    EXPECT_EQ(platform::FromWx(Frame()->GetRibbonBar()->GetRibbonPage(RibbonPage::Home)->GetLabel()), u"ホーム");
    EXPECT_EQ(m_app->PrintData().GetPaperId(), wxPAPER_A4);
    EXPECT_EQ(m_messages.shown.back().caption, u"警告");
    // The Font gallery has the Alphabet group alone; a Cyrillic item is not there to choose.
    CCustomRibbonBar* ribbon = Frame()->GetRibbonBar();
    EXPECT_EQ(ribbon->GetFontSelection(), 0);
    // Choosing an item that the gallery lacks clears the selection, from 0 to -1, and does not
    // keep the old one. Item 10 can still be chosen afterwards.
    ribbon->SelectFontItem(12);
    EXPECT_EQ(ribbon->GetFontSelection(), -1);
    ribbon->SelectFontItem(10);
    EXPECT_EQ(ribbon->GetFontSelection(), 10);
    // Stopped by hand so that the texts can be checked after the application's exit; the fixture's
    // destructor then has nothing left to do.
    Stop();
    // At the end the program's own texts are in force again.
    EXPECT_EQ(LoadResString(IDS_WARNING), u"Warning");
}

// A file named on the command line is opened with its own hoop, even one larger than the
// machine's default hoop.
TEST_F(ShellTest, ACommandLineFileIsOpenedWithItsHoop) {
    // Sizes are in tenths of a millimetre: 3800 is 380 mm, too tall for the default hoop of
    // 280x280 mm but within the 280x460 mm of hoop 46. Opening it shows that the file's hoop is
    // taken over and the design is not measured against the default one.
    auto tall = layouttest::MakeBoxDesign(1000, 3800);
    const fs::path file = m_temp.Path() / "Tall.ovz";
    CEmbFile writer(EMB_FILE_OVZ);
    writer.m_hoopCode = 46;
    std::vector<std::uint8_t> image;
    ASSERT_TRUE(writer.WriteMemory(tall.get(), {}, image));
    // The file must be on disk before Start, since the start itself opens it.
    ASSERT_TRUE(platform::WriteFileAtomic(file, image));
    StartupOptions options = Options();
    options.arguments = {platform::PathToUtf16(file)};
    ASSERT_EQ(Start(options), StartResult::Running);
    EXPECT_EQ(Doc().m_layout.m_nodes.size(), 1u);
    EXPECT_EQ(Doc().GetHoopCode(), 46);
    EXPECT_EQ(Doc().GetPathName(), file);
    EXPECT_EQ(Frame()->GetTitle(), "Tall.ovz - Brodaline");
    EXPECT_EQ(StatusText(Frame(), 0), u"Hoop H20 : 280x460mm");
    // Opening a file sets the layout and the hoop without counting as a change, so closing
    // straight away has nothing to save.
    EXPECT_FALSE(Doc().IsModified());
    EXPECT_EQ(Texts(), std::vector<std::u16string>{kDllWarning});
}

// A file that cannot be opened does not stop the start: the result is still Running, with an empty
// layout, the default hoop and no file name in the title.
TEST_F(ShellTest, ACommandLineFileThatFailsShowsItsErrorAndTheProgramStartsEmpty) {
    const fs::path file = m_temp.Path() / "notes.txt";
    ASSERT_TRUE(platform::WriteFileAtomic(file, std::vector<std::uint8_t>(10, 'x')));
    StartupOptions options = Options();
    options.arguments = {platform::PathToUtf16(file)};
    ASSERT_EQ(Start(options), StartResult::Running);
    ASSERT_GE(m_messages.shown.size(), 1u);
    // The first message is checked, not the last, because the warning about the missing libraries
    // can follow it in the same start.
    EXPECT_EQ(m_messages.shown.front().text, u"Failed to open the file.");
    EXPECT_TRUE(Doc().m_layout.m_nodes.empty());
    EXPECT_EQ(Doc().GetHoopCode(), 47);
    EXPECT_EQ(Frame()->GetTitle(), "Untitled - Brodaline");
}

TEST_F(ShellTest, ClosingTheFoldersPaneByItsButtonTakesTheFocusFromItsTreeToTheView) {
    ASSERT_EQ(Start(), StartResult::Running);
    ASSERT_TRUE(Frame()->ExecuteCommand(ID_DESIGN_SELECT));
    guitest::Pump(100);
    wxWindow* pane = Frame()->GetPaneWindow(ID_PANE_FOLDERS);
    ASSERT_TRUE(pane && Frame()->IsPaneVisible(ID_PANE_FOLDERS));
    wxWindow* tree = wxWindow::FindWindowById(1140, pane);
    ASSERT_NE(tree, nullptr);
    // The tree must really hold the focus before the pane is closed. Otherwise the checks at the
    // end could pass without any focus having been moved.
    guitest::Click(tree, wxPoint(20, 10));
    ASSERT_TRUE(guitest::WaitFor([&] { return wxWindow::FindFocus() == tree; }));

    // The close button stands at the right end of the pane's caption, above its window.
    wxAuiDockArt* art = wxAuiManager::GetManager(pane)->GetArtProvider();
    // The caption and its button are drawn by the pane manager on the frame and are not windows of
    // their own, so the click goes to the frame in its client coordinates. With a caption of 17
    // and a button of 14, for example, the point lies 8 to the left of the pane's right edge and 9
    // above its top.
    const int caption = art->GetMetric(wxAUI_DOCKART_CAPTION_SIZE);
    const int button = art->GetMetric(wxAUI_DOCKART_PANE_BUTTON_SIZE);
    const wxRect rect(Frame()->ScreenToClient(pane->GetScreenPosition()), pane->GetSize());
    guitest::Click(Frame(), wxPoint(rect.GetRight() - button / 2 - 1, rect.GetTop() - caption / 2 - 1));
    ASSERT_TRUE(guitest::WaitFor([&] { return !Frame()->IsPaneVisible(ID_PANE_FOLDERS); }));
    guitest::Pump(50);
    wxWindow* focus = wxWindow::FindFocus();
    ASSERT_NE(focus, nullptr);
    // It is not enough that the focus left the tree: it must be outside the whole closed pane, and
    // on the select view or one of its children, so that the keyboard keeps working there.
    EXPECT_FALSE(pane->IsDescendant(focus));
    wxWindow* view = m_app->ViewEntry(VIEW_SELECT).window;
    EXPECT_TRUE(focus == view || view->IsDescendant(focus));

    Frame()->Close();  // back to the edit screen
    guitest::Pump(50);
    EXPECT_EQ(m_app->m_nScreenMode, ScreenModeEdit);
}

TEST_F(ShellTest, ClosingOnTheSelectScreenOnlyReturnsAndThenAsksToSave) {
    ASSERT_EQ(Start(), StartResult::Running);
    ASSERT_TRUE(Frame()->ExecuteCommand(ID_DESIGN_SELECT));
    EXPECT_EQ(m_app->m_nScreenMode, ScreenModeSelect);
    CCustomRibbonBar* ribbon = Frame()->GetRibbonBar();
    EXPECT_TRUE(PageShown(ribbon, RibbonPage::Select));
    EXPECT_FALSE(PageShown(ribbon, RibbonPage::Home));
    EXPECT_TRUE(Frame()->IsPaneVisible(ID_PANE_FOLDERS));
    EXPECT_TRUE(guitest::SaveScreenshot(Frame(), "shell-select-screen"));

    // Close without force can be vetoed. On the select screen the frame refuses it and goes back
    // to the edit screen, so the window must still exist afterwards.
    Frame()->Close();
    guitest::Pump(50);
    ASSERT_NE(Frame(), nullptr);
    EXPECT_EQ(m_app->m_nScreenMode, ScreenModeEdit);
    EXPECT_TRUE(PageShown(ribbon, RibbonPage::Home));
    EXPECT_FALSE(PageShown(ribbon, RibbonPage::Select));
    EXPECT_FALSE(Frame()->IsPaneVisible(ID_PANE_FOLDERS));

    // The layout needs content, or there would be no change to ask about. The messages of the
    // start are cleared next, so that the save question is the only text in the list.
    const auto image = layoutfiles::LayoutImage(EMB_FILE_OVMPLUS, layoutfiles::Boxes(1));
    ASSERT_TRUE(Doc().InsertDesignImage(image.data(), image.size(), EMB_FILE_OVMPLUS));
    m_messages.shown.clear();
    // Cancel keeps the window open. The answer No further down lets the same Close go through
    // without saving, after which the application has no main frame.
    m_messages.answer = platform::MessageResult::Cancel;
    Frame()->Close();
    guitest::Pump(50);
    ASSERT_NE(Frame(), nullptr);
    EXPECT_EQ(Texts(), std::vector<std::u16string>{u"Save changes to Untitled"});
    m_messages.answer = platform::MessageResult::No;
    Frame()->Close();
    guitest::Pump(100);
    EXPECT_EQ(Frame(), nullptr);
    // The pane layout and the Design List's state were kept for the next start.
    EXPECT_TRUE(m_settings.ReadString(kWorkspaceKey, u"PaneLayout").has_value());
    // The default of 7 is neither shown nor hidden, so a value that was never written cannot be
    // taken for the expected 1.
    EXPECT_EQ(m_settings.ReadDword(kDesignListPaneKey, kPaneVisibleValue, 7), 1u);
}

TEST_F(ShellTest, AClickOnTheHoopGalleryChangesTheHoop) {
    ASSERT_EQ(Start(), StartResult::Running);
    wxRibbonGallery* gallery = Frame()->GetRibbonBar()->GetHoopGallery();
    const int records = Doc().m_undo.GetCount();
    // The click at x = 30 falls on the first item, index 0, which is hoop 40. The change arrives
    // through the event loop, hence the wait before the other checks.
    guitest::Click(gallery, wxPoint(30, gallery->GetClientSize().y / 2));
    ASSERT_TRUE(guitest::WaitFor([&] { return Doc().GetHoopCode() == 40; }));
    EXPECT_EQ(StatusText(Frame(), 0), u"Hoop H19 : 140x200mm");
    EXPECT_EQ(Doc().m_undo.GetCount(), records + 1);
    // A hoop change can be undone even when it does not mark the document as modified.
    EXPECT_EQ(Doc().m_undo.m_records.back()->m_operation, UNDO_HOOP);
    EXPECT_FALSE(Doc().IsModified());  // the layout is empty
    EXPECT_EQ(Frame()->GetRibbonBar()->GetHoopSelection(), 0);
}

// A gallery choice that the document refuses shows the document's hoop again.
TEST_F(ShellTest, ARefusedHoopKeepsTheGalleryOnTheDocumentsHoop) {
    ASSERT_EQ(Start(), StartResult::Running);
    // The box is 1500 by 1500, or 150 mm a side: it fits the default hoop of 280 mm but not the
    // hoop of 100 mm chosen below.
    const auto image = layoutfiles::LayoutImage(EMB_FILE_OVZ, {}, layouttest::MakeBoxDesign(1500, 1500).get());
    ASSERT_TRUE(Doc().InsertDesignImage(image.data(), image.size(), EMB_FILE_OVZ));
    Frame()->GetRibbonBar()->SelectHoopItem(3);  // 100 x 100 mm
    // The command returns true although the hoop is refused. The result tells that the command was
    // carried out, not that it changed anything, so the hoop code, the message and the gallery are
    // checked separately.
    EXPECT_TRUE(Frame()->ExecuteCommand(ID_HOOP_SIZE));
    EXPECT_EQ(Doc().GetHoopCode(), 47);
    EXPECT_EQ(m_messages.shown.back().text, u"The embroidery design is larger than the selected hoop size.");
    EXPECT_EQ(Frame()->GetRibbonBar()->GetHoopSelection(), 1);

    // No chosen item changes nothing.
    Frame()->GetRibbonBar()->SelectHoopItem(-1);
    EXPECT_TRUE(Frame()->ExecuteCommand(ID_HOOP_SIZE));
    EXPECT_EQ(Doc().GetHoopCode(), 47);
    EXPECT_EQ(Frame()->GetRibbonBar()->GetHoopSelection(), 1);
}

// Shape dialogs and the lettering hand their designs to the frame; each is one undoable edit,
// or a refusal with its message.
TEST_F(ShellTest, TheFrameTakesConvertedDesignsAndLettering) {
    ASSERT_EQ(Start(), StartResult::Running);
    m_messages.shown.clear();
    // The frame is used through the interfaces that the shape dialogs and the lettering see, not
    // through its own type.
    IConvertedDesignSink& shapes = *Frame();
    const auto image = layoutfiles::LayoutImage(EMB_FILE_OVZ, {}, layouttest::MakeBoxDesign(300, 200).get());
    ASSERT_TRUE(shapes.OnOrdConverted(image.data(), image.size()));
    EXPECT_EQ(Doc().m_layout.m_nodes.size(), 1u);
    EXPECT_EQ(Doc().m_undo.m_records.back()->m_operation, UNDO_ADD);
    EXPECT_TRUE(Doc().IsModified());
    EXPECT_EQ(StatusText(Frame(), 3), u"1 Color");

    // One side too long is enough for a refusal: 3000 is 300 mm against a hoop of 280 mm, while
    // the other side is only 20 mm. The count of two nodes after the letters are added also shows
    // that this design left nothing behind.
    const auto large = layoutfiles::LayoutImage(EMB_FILE_OVZ, {}, layouttest::MakeBoxDesign(3000, 200).get());
    EXPECT_FALSE(shapes.OnOrdConverted(large.data(), large.size()));
    EXPECT_EQ(Texts(), std::vector<std::u16string>{u"The embroidery design is larger than the hoop size."});

    ILetteringFrame& letters = *Frame();
    // Starts at a value that is no hoop code, so an output that was never filled in would show.
    int hoop = -1;
    ASSERT_TRUE(letters.GetActiveHoopCode(hoop));
    EXPECT_EQ(hoop, 47);
    ASSERT_TRUE(letters.InsertLetters(layouttest::MakeText(3), LETTERS_FROM_LETTER_WINDOW));
    EXPECT_EQ(Doc().m_layout.m_nodes.size(), 2u);
    // New letters are left selected, and the resize box shows 100 for them, ready for the next
    // edit.
    EXPECT_TRUE(Doc().m_layout.m_nodes.back()->m_selected);
    EXPECT_EQ(Frame()->GetRibbonBar()->GetEditBox(ID_EDIT_RESIZE)->GetValue(), "100");
}

// The Monogram pane's letter window sends its text to the frame, which adds it as one edit and
// then clears the letter window.
TEST_F(ShellTest, TypedLettersReachTheLayoutThroughTheFrame) {
    ASSERT_EQ(Start(), StartResult::Running);
    Frame()->ShowMonogramPane();
    CEmbLetter* letter = Frame()->GetMonogramPane()->GetLetterWindow();
    // The click gives the letter window the focus; the typed keys and the Return that sends the
    // text depend on it.
    guitest::Click(letter, wxPoint(20, letter->GetClientSize().y / 2));
    guitest::Type("Abc");
    ASSERT_TRUE(guitest::WaitFor([&] { return letter->Model().LetterCount() == 3; }));
    EXPECT_TRUE(guitest::SaveScreenshot(Frame(), "shell-letters-typed"));
    guitest::Key(WXK_RETURN);
    ASSERT_TRUE(guitest::WaitFor([&] { return Doc().m_layout.m_nodes.size() == 1; }));
    // The window is cleared after the layout has taken the text, so this is a second wait and not
    // an immediate check.
    EXPECT_TRUE(guitest::WaitFor([&] { return letter->Model().LetterCount() == 0; }));
    EXPECT_EQ(Doc().m_undo.m_records.back()->m_operation, UNDO_ADD);
    EXPECT_NE(StatusText(Frame(), 2), u"0 st");
    EXPECT_EQ(Texts(), std::vector<std::u16string>{kDllWarning});
}

TEST_F(ShellTest, OpenedFilesAreKeptAsRecentFiles) {
    const fs::path file = layoutfiles::WriteLayout(m_temp.Path() / "Rose.ovm+", EMB_FILE_OVMPLUS, layoutfiles::Boxes(2));
    ASSERT_EQ(Start(), StartResult::Running);
    ASSERT_TRUE(m_app->OpenDocumentFile(file));
    EXPECT_EQ(Frame()->GetTitle(), "Rose.ovm+ - Brodaline");
    // The list is read after the application has ended, as the next start would find it.
    Stop();
    EXPECT_EQ(m_settings.ReadString(u"software\\Orvane\\Brodaline\\Recent File List", u"File1"),
              std::optional<std::u16string>(platform::PathToUtf16(file)));
}

TEST_F(ShellTest, HelpOpensTheProgramsBook) {
    StartupOptions options = Options();
    options.programFolder = BRODALINE_HELP_DIR;
    ASSERT_EQ(Start(options), StartResult::Running);
    m_messages.shown.clear();
    // Help opens in a top-level window of its own, so a count above this one shows that it has
    // appeared.
    const auto windows = wxTopLevelWindows.GetCount();
    ASSERT_TRUE(Frame()->ExecuteCommand(ID_HELP_FINDER));
    EXPECT_TRUE(m_messages.shown.empty());
    EXPECT_TRUE(guitest::WaitFor([&] { return wxTopLevelWindows.GetCount() > windows; }));
    guitest::Pump(300);
    for (wxWindow* window : wxTopLevelWindows) {
        if (window != Frame()) {
            EXPECT_TRUE(window->GetLabel().StartsWith("Help")) << window->GetLabel();
            EXPECT_TRUE(guitest::SaveScreenshot(window, "shell-help"));
            // A closed top-level window is deleted later, from the event loop, so the list being
            // walked here stays intact. The pump after the loop lets the deletion happen before
            // the test ends.
            window->Close(true);
        }
    }
    guitest::Pump(50);
}

TEST_F(ShellTest, TheDesignListFollowsTheUsersChoiceAndTheEditScreen) {
    ASSERT_EQ(Start(), StartResult::Running);
    EXPECT_TRUE(Frame()->IsPaneVisible(ID_PANE_DESIGN_LIST));
    EXPECT_TRUE(Frame()->GetCommandState(ID_VIEW_DESIGN_LIST).checked);
    ASSERT_TRUE(Frame()->ExecuteCommand(ID_VIEW_DESIGN_LIST));
    EXPECT_FALSE(Frame()->IsPaneVisible(ID_PANE_DESIGN_LIST));
    // This field holds the user's choice, not whether the pane can be seen at the moment. The
    // command changes both, while a change of screen affects only the pane.
    EXPECT_EQ(Frame()->m_bDesignListVisible, 0);
    ASSERT_TRUE(Frame()->ExecuteCommand(ID_VIEW_DESIGN_LIST));
    EXPECT_EQ(Frame()->m_bDesignListVisible, 1);

    // The select screen hides it without changing the choice; the edit screen brings it back.
    ASSERT_TRUE(Frame()->ExecuteCommand(ID_DESIGN_SELECT));
    EXPECT_FALSE(Frame()->IsPaneVisible(ID_PANE_DESIGN_LIST));
    EXPECT_EQ(Frame()->m_bDesignListVisible, 1);
    ASSERT_TRUE(Frame()->ExecuteCommand(ID_SELECT_EXIT));
    EXPECT_TRUE(Frame()->IsPaneVisible(ID_PANE_DESIGN_LIST));
}

TEST_F(ShellTest, ADesignListHiddenAtTheLastExitStartsHidden) {
    // This is the value that closing the window writes, so the test stands for a second start
    // after the user had hidden the pane.
    m_settings.WriteDword(kDesignListPaneKey, kPaneVisibleValue, 0);
    ASSERT_EQ(Start(), StartResult::Running);
    EXPECT_FALSE(Frame()->IsPaneVisible(ID_PANE_DESIGN_LIST));
    EXPECT_FALSE(Frame()->GetCommandState(ID_VIEW_DESIGN_LIST).checked);
}

TEST_F(ShellTest, AStoredLook218StartsAs216AndLooksAreStored) {
    m_settings.WriteDword(kWorkspaceKey, kApplicationLookValue, 218);
    ASSERT_EQ(Start(), StartResult::Running);
    EXPECT_EQ(m_app->m_nAppLook, 216);
    EXPECT_TRUE(Frame()->GetCommandState(ID_VIEW_APPLOOK_OFF_2007_BLACK).checked);
    // The replacement of 218 by 216 applies to the running program alone; the stored value stays
    // as it was until the user picks a look, which then overwrites it with 217.
    EXPECT_EQ(m_settings.ReadDword(kWorkspaceKey, kApplicationLookValue, 0), 218u);
    ASSERT_TRUE(Frame()->ExecuteCommand(ID_VIEW_APPLOOK_OFF_2007_SILVER));
    EXPECT_EQ(m_settings.ReadDword(kWorkspaceKey, kApplicationLookValue, 0), 217u);
    EXPECT_TRUE(Frame()->GetCommandState(ID_VIEW_APPLOOK_OFF_2007_SILVER).checked);
}

TEST_F(ShellTest, TheWindowKeepsItsMinimumSize) {
    ASSERT_EQ(Start(), StartResult::Running);
    // Asks for far less than the minimum in both directions, so the frame has to hold its own
    // limits of 320 by 280.
    Frame()->SetSize(100, 100);
    guitest::Pump(100);
    EXPECT_GE(Frame()->GetSize().x, 320);
    EXPECT_GE(Frame()->GetSize().y, 280);
}

TEST_F(ShellTest, HelpWithoutItsBookSaysWhereItLooked) {
    ASSERT_EQ(Start(), StartResult::Running);
    m_messages.shown.clear();
    // The command counts as carried out even without the book. The message names the full path in
    // the program's folder, here the empty bin folder, and the English book, as no language is
    // stored.
    ASSERT_TRUE(Frame()->ExecuteCommand(ID_HELP_FINDER));
    EXPECT_EQ(Texts(), std::vector<std::u16string>{u"Missing the help file  ->  " +
                                                    platform::PathToUtf16(m_temp.Path() / "bin" / "BrodalineHelp.htb")});
}

TEST_F(ShellTest, FileNewEmptiesTheLayoutAfterTheSaveQuestion) {
    ASSERT_EQ(Start(), StartResult::Running);
    const auto image = layoutfiles::LayoutImage(EMB_FILE_OVMPLUS, layoutfiles::Boxes(2));
    ASSERT_TRUE(Doc().InsertDesignImage(image.data(), image.size(), EMB_FILE_OVMPLUS));
    m_messages.shown.clear();
    m_messages.answer = platform::MessageResult::Cancel;
    // The first attempt goes through the command and is cancelled, so both boxes must survive. The
    // second uses the keyboard and the answer No, which covers the other way to the same command.
    ASSERT_TRUE(Frame()->ExecuteCommand(ID_FILE_NEW));
    EXPECT_EQ(Doc().m_layout.m_nodes.size(), 2u);
    m_messages.answer = platform::MessageResult::No;
    guitest::Key('N', wxMOD_CONTROL);  // the accelerator
    ASSERT_TRUE(guitest::WaitFor([&] { return Doc().m_layout.m_nodes.empty(); }));
    // The count is back to the single record of a new document, so the emptied layout cannot be
    // brought back by undo.
    EXPECT_EQ(Doc().m_undo.GetCount(), 1);
    EXPECT_FALSE(Doc().IsModified());
}
