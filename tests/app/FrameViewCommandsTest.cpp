// The main frame's view, file, hoop, design-select and shop commands.
#include <gtest/gtest.h>

#include "Brodaline/app/CommandIds.h"
#include "Brodaline/setup/ShellSettings.h"
#include "Brodaline/app/WebShop.h"
#include "tests/app/FrameCommandFakes.h"

namespace {

// A store that keeps nothing: every write fails.
class FullStore : public platform::MemorySettingsStore {
protected:
    bool Commit() override { return false; }
};

// An empty result means the value was never written, which the callers can tell apart from a
// stored 0.
std::optional<std::uint32_t> Stored(CommandWorld& w, const char16_t* name) {
    return w.settings.ReadDword(kSettingsKey, name);
}

} // namespace

// One step in gives 110 from the starting zoom, and the two steps out that follow bring it to 90.
// The first step also clears the fit mode, which a new world starts with.
TEST(FrameViewCommands, ZoomStepsByTenAndEndsTheFitMode) {
    CommandWorld w;
    ASSERT_EQ(w.frame.m_bFitToWindow, 1);
    ASSERT_TRUE(w.Run(ID_ZOOM_IN));
    EXPECT_EQ(w.edit.zoom, 110);
    EXPECT_EQ(w.frame.m_bFitToWindow, 0);
    ASSERT_TRUE(w.Run(ID_ZOOM_OUT));
    ASSERT_TRUE(w.Run(ID_ZOOM_OUT));
    EXPECT_EQ(w.edit.zoom, 90);
    // The limits refuse the command instead of clamping it: at 200 a step in returns false, and so
    // does a step out at 10. The opposite step still works at a limit, so 10 goes to 20.
    w.edit.zoom = 200;
    EXPECT_FALSE(w.Run(ID_ZOOM_IN));
    w.edit.zoom = 10;
    EXPECT_FALSE(w.Run(ID_ZOOM_OUT));
    EXPECT_TRUE(w.Run(ID_ZOOM_IN));
    EXPECT_EQ(w.edit.zoom, 20);
}

TEST(FrameViewCommands, FitTogglesItsModeAndFitsTheDocumentsHoopBothWays) {
    CommandWorld w;
    ASSERT_TRUE(w.Run(ID_ZOOM_FIT));
    EXPECT_EQ(w.frame.m_bFitToWindow, 0);
    ASSERT_TRUE(w.Run(ID_ZOOM_FIT));
    EXPECT_EQ(w.frame.m_bFitToWindow, 1);
    // One entry for each run: the hoop is fitted when the mode is switched off as well as when it
    // comes back on.
    EXPECT_EQ(w.edit.fittedHoops, (std::vector<int>{w.doc->GetHoopCode(), w.doc->GetHoopCode()}));
}

// The centre line and grid commands compare with what the view shows, not with the stored value:
// a stored value that already equals the new state (written by another run, or kept from a
// write that failed) never leaves the view behind the command's mark.
TEST(FrameViewCommands, CenterLineAndGridFollowTheViewNotTheStoredValue) {
    CommandWorld w;
    // Both values are set in advance to the state the commands are about to produce, while the
    // view still shows the centre line and grid mode 0. A command that compared with the store
    // would find nothing to do and leave the view as it was.
    w.settings.WriteDword(kSettingsKey, u"ShowCenterLine", 0);
    w.settings.WriteDword(kSettingsKey, u"GridMode", 1);
    ASSERT_TRUE(w.Run(ID_VIEW_CENTERLINE));
    EXPECT_FALSE(w.frame.m_bShowCenterLine);
    EXPECT_FALSE(w.edit.centerLine);
    EXPECT_TRUE(w.edit.background.m_rebuildPending);
    ASSERT_TRUE(w.Run(ID_GRID_DOT));
    EXPECT_EQ(w.frame.m_nGridMode, 1);
    EXPECT_EQ(w.edit.gridMode, 1);

    // The second toggle and the change to mode 2 differ from the stored values, so here the store
    // has to follow the view: 0 becomes 1 and 1 becomes 2.
    ASSERT_TRUE(w.Run(ID_VIEW_CENTERLINE));
    EXPECT_TRUE(w.edit.centerLine);
    EXPECT_EQ(Stored(w, u"ShowCenterLine"), 1u);
    ASSERT_TRUE(w.Run(ID_GRID_HIDE));
    EXPECT_EQ(w.edit.gridMode, 2);
    EXPECT_EQ(Stored(w, u"GridMode"), 2u);
}

TEST(FrameViewCommands, AViewSettingThatCannotBeStoredStillChangesTheView) {
    CommandWorld w;
    FullStore full;
    // The store is swapped after the world is built, so the world starts from its usual settings
    // and only the commands below meet the failing writes.
    platform::SetCurrentSettings(&full);
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(w.Run(ID_VIEW_CENTERLINE));
        // The line is shown at first, so round 0 hides it and round 1 shows it again. The second
        // toggle works only if it starts from the view's state, since the first one could not be
        // stored.
        EXPECT_EQ(w.edit.centerLine, round == 1);
    }
    ASSERT_TRUE(w.Run(ID_GRID_LINE));
    ASSERT_TRUE(w.Run(ID_GRID_DOT));
    EXPECT_EQ(w.edit.gridMode, 1);
    // `full` is declared after `w` and is destroyed first, so the current store has to point back
    // at the world's own settings before the test ends.
    platform::SetCurrentSettings(&w.settings);
}

TEST(FrameViewCommands, AViewThatShowsTheStateAlreadyIsLeftAlone) {
    CommandWorld w;
    // The count is taken before the command, so updates made while the world was set up do not
    // matter.
    const int updates = w.edit.updates;
    ASSERT_TRUE(w.Run(ID_GRID_LINE));  // solid already
    EXPECT_FALSE(w.edit.background.m_rebuildPending);
    // No value at all is expected, not a stored 0: choosing the mode already shown must not write
    // the setting either.
    EXPECT_FALSE(Stored(w, u"GridMode").has_value());
    EXPECT_EQ(w.edit.updates, updates);
    EXPECT_EQ(w.frame.m_nGridMode, 0);
}

TEST(FrameViewCommands, GridSizeComesIntoRangeAndIsStoredInTenthsOfAMillimetre) {
    struct Case {
        const char16_t* typed;
        const char16_t* shown;
        int interval;
    };
    // The typed number is brought into 1 to 30 and stored times ten: 45 is shown as 30 and stored
    // as 300, and 0 is shown as 1 and stored as 10. Text that is no number ends up as 1 too.
    const Case cases[] = {{u"0", u"1", 10}, {u"45", u"30", 300}, {u"5", u"5", 50}, {u"x", u"1", 10}};
    for (const Case& c : cases) {
        // Each case gets a new world, so an interval left by the case before cannot pass for this
        // one's result.
        CommandWorld w;
        w.windows.edits[ID_GRID_SIZE] = c.typed;
        ASSERT_TRUE(w.Run(ID_GRID_SIZE));
        EXPECT_EQ(w.windows.edits[ID_GRID_SIZE], c.shown);
        EXPECT_EQ(w.edit.gridInterval, c.interval);
        EXPECT_EQ(Stored(w, u"GridInterval"), static_cast<std::uint32_t>(c.interval));
        // The edit box, the view, the store and the application each hold the size, and all four
        // have to agree after one command.
        EXPECT_EQ(w.app.m_nGridInterval, c.interval);
    }
    // Off the view screens the edit box does nothing.
    CommandWorld w;
    w.app.SwitchView(VIEW_SELECT);
    w.windows.edits[ID_GRID_SIZE] = u"45";
    EXPECT_FALSE(w.Run(ID_GRID_SIZE));
    // The text stays 45 and is not corrected to 30: a refused command does not apply the range
    // either.
    EXPECT_EQ(w.windows.edits[ID_GRID_SIZE], u"45");
}

TEST(FrameViewCommands, BackgroundColourIsTheUsersUntilDefault) {
    CommandWorld w;
    w.edit.background.m_hoopAreaColor = 0xFFFFFF;
    // No answer stands for a colour dialog that was cancelled. The command still counts as run,
    // but the document must not be marked as having a colour of the user's.
    w.windows.colorAnswer = std::nullopt;
    ASSERT_TRUE(w.Run(ID_BACKGROUND_COLOR));
    // The dialog opens on the colour the hoop area has now.
    EXPECT_EQ(w.windows.colorStarts, std::vector<std::uint32_t>{0xFFFFFF});
    EXPECT_FALSE(w.doc->HasUserBackground());
    w.windows.colorAnswer = 0x842F0B;
    ASSERT_TRUE(w.Run(ID_BACKGROUND_COLOR));
    EXPECT_EQ(w.edit.background.m_hoopAreaColor, 0x842F0Bu);
    EXPECT_TRUE(w.edit.background.m_rebuildPending);
    EXPECT_TRUE(w.doc->HasUserBackground());
    ASSERT_TRUE(w.Run(ID_BACKGROUND_DEFAULT));
    EXPECT_FALSE(w.doc->HasUserBackground());
}

// The gallery's item indexes the machine's hoops; an item the list does not hold changes nothing.
TEST(FrameViewCommands, TheHoopGalleryChangesTheHoopOnlyForAnItemOfTheList) {
    CommandWorld w;
    const int hoop = w.doc->GetHoopCode();
    const int records = w.Records();
    // The items lie just below the list, just past its end and far beyond it, so both bounds of
    // the index check are tried.
    for (int item : {-1, static_cast<int>(w.app.m_hoopList.size()), 99}) {
        w.windows.hoopSelection = item;
        const int refreshes = w.frame.galleryRefreshes;
        ASSERT_TRUE(w.Run(ID_HOOP_SIZE));
        EXPECT_EQ(w.doc->GetHoopCode(), hoop) << item;
        EXPECT_EQ(w.Records(), records) << item;
        // The gallery is refreshed once even when the item is refused.
        EXPECT_EQ(w.frame.galleryRefreshes, refreshes + 1) << item;
    }
    w.windows.hoopSelection = 0;
    ASSERT_TRUE(w.Run(ID_HOOP_SIZE));
    EXPECT_EQ(w.doc->GetHoopCode(), w.app.m_hoopList[0].nHoopCode);
    EXPECT_EQ(w.LastOperation(), UNDO_HOOP);  // recorded for an empty layout too
    // The hoop change adds an undo record, yet this empty layout does not count as modified.
    EXPECT_FALSE(w.doc->IsModified());
}

TEST(FrameViewCommands, FileNewAsksAndStartsAnEmptyHistory) {
    CommandWorld w;
    w.AddBoxes(2);
    // The modified flag is what makes the command ask. Cancel keeps both boxes, while No goes on
    // without saving.
    w.doc->SetModifiedFlag(true);
    w.messages.answer = platform::MessageResult::Cancel;
    ASSERT_TRUE(w.Run(ID_FILE_NEW));
    EXPECT_EQ(w.Count(), 2);
    w.messages.answer = platform::MessageResult::No;
    ASSERT_TRUE(w.Run(ID_FILE_NEW));
    EXPECT_EQ(w.Count(), 0);
    // The new history is not without records: it holds the one initial record that later steps
    // build on.
    EXPECT_EQ(w.Records(), 1);
    EXPECT_EQ(w.LastOperation(), UNDO_INITIAL);
    EXPECT_FALSE(w.doc->IsModified());
}

TEST(FrameViewCommands, TheShopOpensOnlyAWebAddress) {
    CommandWorld w;
    ASSERT_TRUE(w.Run(ID_WEB_SHOP));
    EXPECT_EQ(w.windows.opened, std::vector<std::u16string>{std::u16string(kDefaultShopAddress)});
    w.settings.WriteString(kSettingsKey, kShopAddressValue, u"/usr/bin/xterm");
    ASSERT_TRUE(w.Run(ID_WEB_SHOP));
    w.settings.WriteString(kSettingsKey, kShopAddressValue, u"https://shop.example.org/spring");
    ASSERT_TRUE(w.Run(ID_WEB_SHOP));
    // Three runs but two addresses opened: the default one while nothing is stored, and the https
    // one. The run with a file path returns true and opens nothing.
    EXPECT_EQ(w.windows.opened.size(), 2u);
    EXPECT_EQ(w.windows.opened.back(), u"https://shop.example.org/spring");
}

TEST(FrameViewCommands, TheSelectScreenCommandsActOnlyThere) {
    CommandWorld w;
    // On the edit screen they do nothing.
    for (int id : {ID_FOLDER_UP, ID_SHOW_HOOPS, ID_HOOP_NEXT, ID_SHOW_LARGE, ID_SHOW_INFORMATION, ID_SELECT_EXIT}) {
        // The result of each run is ignored here, as the unchanged state checked below is what
        // counts.
        w.Run(id);
    }
    EXPECT_EQ(w.select.ups, 0);
    EXPECT_TRUE(w.select.grouped);
    EXPECT_TRUE(w.select.large);
    EXPECT_EQ(w.app.m_nScreenMode, ScreenModeEdit);

    ASSERT_TRUE(w.Run(ID_DESIGN_SELECT));
    EXPECT_EQ(w.app.m_nScreenMode, ScreenModeSelect);
    EXPECT_EQ(w.select.reentries, 1);
    EXPECT_EQ(w.frame.m_bSelectScreen, 1);
    EXPECT_EQ(w.frame.contextKey, 1);

    ASSERT_TRUE(w.Run(ID_FOLDER_UP));
    EXPECT_EQ(w.select.ups, 1);
    ASSERT_TRUE(w.Run(ID_HOOP_NEXT));
    ASSERT_TRUE(w.Run(ID_HOOP_PREVIOUS));
    // Next and previous reach the screen as page steps of +1 and -1, in the order they were run.
    EXPECT_EQ(w.select.pageSteps, (std::vector<int>{+1, -1}));
    ASSERT_TRUE(w.Run(ID_SHOW_HOOPS));
    EXPECT_FALSE(w.select.grouped);
    EXPECT_FALSE(w.Run(ID_HOOP_NEXT));  // pages need the grouping
    ASSERT_TRUE(w.Run(ID_SHOW_LARGE));
    EXPECT_FALSE(w.select.large);
    EXPECT_EQ(w.frame.m_bLargeThumbnails, 0);
    ASSERT_TRUE(w.Run(ID_SHOW_INFORMATION));
    EXPECT_TRUE(w.select.attributes);
    EXPECT_EQ(w.frame.m_bShowAttributes, 1);

    // Not in print preview.
    w.frame.printPreview = true;
    w.Run(ID_FOLDER_UP);
    EXPECT_EQ(w.select.ups, 1);
    w.frame.printPreview = false;

    ASSERT_TRUE(w.Run(ID_SELECT_EXIT));
    EXPECT_EQ(w.app.m_nScreenMode, ScreenModeEdit);
}
