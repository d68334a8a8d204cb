// The application's screens, its commands' context and the settings commands' endings.
#include <gtest/gtest.h>

#include "Brodaline/app/CommandContextBuilder.h"
#include "Brodaline/app/LanguageSelection.h"
#include "Brodaline/setup/PrintSetup.h"
#include "Brodaline/setup/ShellSettings.h"
#include "platform/MemorySettingsStore.h"
#include "tests/app/LayoutFiles.h"
#include "tests/app/ShellFakes.h"
#include "tests/support/RecordingMessages.h"

TEST(SwitchView, RecordsTheScreenAndLeavesAnActiveViewAlone) {
    ShellWorld world;
    EXPECT_EQ(world.app.m_nScreenMode, ScreenModeEdit);
    world.app.m_nScreenMode = 7;  // a switch to the active view changes nothing
    // ShellWorld starts on the edit view, so this asks for the view already active. A real switch
    // would overwrite the planted 7 with ScreenModeEdit.
    EXPECT_EQ(world.app.SwitchView(VIEW_EDIT), &world.editView);
    EXPECT_EQ(world.app.m_nScreenMode, 7);

    EXPECT_EQ(world.app.SwitchView(VIEW_SELECT), &world.selectView);
    EXPECT_EQ(world.app.m_nScreenMode, ScreenModeSelect);
    EXPECT_EQ(world.app.GetActiveView(), &world.selectView);
    // An empty slot and an index past the three views both return null, and the screen mode stays
    // that of the last successful switch.
    world.app.m_pViews[VIEW_PLACEHOLDER] = nullptr;
    EXPECT_EQ(world.app.SwitchView(VIEW_PLACEHOLDER), nullptr);
    EXPECT_EQ(world.app.SwitchView(3), nullptr);
    EXPECT_EQ(world.app.m_nScreenMode, ScreenModeSelect);
}

TEST(SwitchView, ActivateEditViewBringsBackTheNormalRibbonAndRebuildsTheList) {
    ShellWorld world;
    world.app.SwitchView(VIEW_SELECT);
    world.frame.m_bSelectScreen = 1;
    world.frame.ShowContextCategories(1);
    // Taken just before the call, because building the world and switching views may already have
    // updated the edit view.
    const int updates = world.editView.updates;
    EXPECT_EQ(world.app.ActivateEditView(), &world.editView);
    EXPECT_EQ(world.app.m_nScreenMode, ScreenModeEdit);
    EXPECT_EQ(world.frame.contextKey, 0);
    EXPECT_EQ(world.frame.m_bSelectScreen, 0);
    EXPECT_EQ(world.editView.updates, updates + 1);
    EXPECT_EQ(world.editView.lastListRefresh, kListRefreshRebuild);
}

// The file does not exist, so the return to the edit screen does not depend on the file being
// read.
TEST(SwitchView, OpeningAFileOnTheSelectScreenReturnsToTheEditScreen) {
    RecordingMessages messages;
    ShellWorld world;
    world.app.SwitchView(VIEW_SELECT);
    world.doc->OnOpenDocument("/no/such/file.ovm");
    EXPECT_EQ(world.app.m_nScreenMode, ScreenModeEdit);
}

TEST(CommandContext, ComesFromTheApplicationItsDocumentAndTheFrame) {
    ShellWorld world;
    const auto image = layoutfiles::LayoutImage(EMB_FILE_OVMPLUS, layoutfiles::Boxes(3));
    ASSERT_TRUE(world.doc->AddDesignsFromBuffer(image.data(), image.size(), EMB_FILE_OVMPLUS));
    world.doc->m_layout.m_nodes[0]->m_selected = true;
    // These values differ from a fresh frame and application, so a field the builder failed to
    // copy would show up below.
    world.frame.m_bTransferLibraryLoaded = true;
    world.frame.m_nGridMode = 2;
    world.app.m_nAppLook = 219;
    const CommandContext c = MakeCommandContext(world.app);
    EXPECT_EQ(c.screenMode, ScreenModeEdit);
    EXPECT_TRUE(c.hasDocument);
    EXPECT_EQ(c.designCount, 3);
    EXPECT_EQ(c.selectedCount, 2);
    EXPECT_TRUE(c.transferLibraryLoaded);
    EXPECT_EQ(c.gridMode, 2);
    EXPECT_EQ(c.appLook, 219);
    EXPECT_FALSE(c.canUndo);

    // The application still holds its document here, yet the context reports none: the main frame
    // is needed as well.
    world.app.m_pMainFrame = nullptr;
    EXPECT_FALSE(MakeCommandContext(world.app).hasDocument);
    // Put back because ShellWorld destroys the document before it clears this pointer.
    world.app.m_pMainFrame = &world.frame;
}

TEST(LanguageSelection, ChecksJapaneseOnlyFor1041AndStoresAChange) {
    for (int language : {1033, 1041, 2052, 0}) {
        // Only an exact 1041 checks Japanese; 2052 and 0 do not, although StoreLanguageChoice
        // below saves 2052 as 1041.
        EXPECT_EQ(CLanguageSelectModel(language).IsJapaneseChecked(), language == 1041) << language;
    }
    CLanguageSelectModel model(1033);
    model.ChooseJapanese();
    EXPECT_EQ(model.m_nLanguage, 1041);
    model.ChooseEnglish();
    EXPECT_EQ(model.m_nLanguage, 1033);

    RecordingMessages messages;
    platform::MemorySettingsStore store;
    EXPECT_EQ(ReadStoredLanguage(store), 1033);
    // When the old and new choices are equal the function returns false and shows no message, so
    // true tells the caller that something changed.
    EXPECT_FALSE(StoreLanguageChoice(store, 1033, 1033));
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_TRUE(StoreLanguageChoice(store, 1033, 2052));  // anything but English is Japanese
    EXPECT_EQ(ReadStoredLanguage(store), 1041);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, u"Changes will be applied next time program starts.");
    EXPECT_EQ(messages.shown[0].caption, u"Confirm");

    // With nothing stored the machine type reads as 11. As with the language, storing returns true
    // only for a choice that differs from the current one.
    EXPECT_EQ(ReadStoredMachineType(store), 11);
    EXPECT_TRUE(StoreMachineTypeChoice(store, 11, 5));
    EXPECT_EQ(ReadStoredMachineType(store), 5);
    EXPECT_FALSE(StoreMachineTypeChoice(store, 5, 5));
}

// A4 needs both the language 1041 and a true second argument; failing either one gives Letter.
TEST(PrintSetup, A4OnlyOnTheJapaneseInterface) {
    EXPECT_EQ(DefaultPaperFor(1041, true), PaperKind::A4);
    EXPECT_EQ(DefaultPaperFor(1041, false), PaperKind::Letter);
    EXPECT_EQ(DefaultPaperFor(1033, true), PaperKind::Letter);
}
