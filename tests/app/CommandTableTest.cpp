// The command table: every command once with its label, and the enabling and mark rules.
#include <gtest/gtest.h>

#include <set>

#include "Brodaline/app/CommandIds.h"
#include "Brodaline/app/CommandTable.h"
#include "Brodaline/res/BrodalineTexts.h"

namespace {

// The edit screen with a document of three designs, one of them selected.
CommandContext EditScreen() {
    // Fields not set here keep the initial values of CommandContext. Rows rely on that: undo with
    // None must be disabled, which holds only while canUndo starts as false.
    CommandContext c;
    c.screenMode = 1;
    c.hasDocument = true;
    c.designCount = 3;
    c.selectedCount = 1;
    return c;
}

// An unknown id is reported as a failure, but the test goes on with a default state, so a missing
// table entry doesn't end in a null dereference. The handled argument says whether the command has
// a handler; it defaults to true so that most tests see the enabling rule alone.
CommandState State(int id, const CommandContext& c, bool handled = true) {
    const CommandInfo* info = FindCommand(id);
    EXPECT_NE(info, nullptr) << id;
    return info ? EvaluateCommand(*info, c, handled) : CommandState{};
}

using Change = void (*)(CommandContext&);

// Leaves the edit screen as it is. It serves as the enabling state for ordinary edit commands and
// as a disabling state for those that need one more flag. It is a real function, unlike the null
// entries that fill up a row.
void None(CommandContext&) {}
void Sewing(CommandContext& c) { c.sewingOrderMode = true; }
void Preview(CommandContext& c) { c.printPreview = true; }
// Screen mode 0 means no screen yet, 1 is the edit screen and 2 the design-select screen. Commands
// such as ID_FILE_OPEN accept 0 but refuse 2, so the two are tested apart.
void NoScreen(CommandContext& c) { c.screenMode = 0; }
void SelectScreen(CommandContext& c) { c.screenMode = 2; }
void NoSelection(CommandContext& c) { c.selectedCount = 0; }
void TwoSelected(CommandContext& c) { c.selectedCount = 2; }
// Clears both counts along with the document, so the context doesn't claim designs without a
// document to hold them.
void NoDocument(CommandContext& c) { c.hasDocument = false; c.designCount = 0; c.selectedCount = 0; }
// Takes away the screen and the document and turns on print preview, all at once. A command that
// stays enabled here depends on none of the three. The design and selection counts keep their
// values of 3 and 1.
void Anywhere(CommandContext& c) { c.screenMode = 0; c.printPreview = true; c.hasDocument = false; }
void CanUndo(CommandContext& c) { c.canUndo = true; }
// Sets canUndo as well as the sewing-order mode. CanUndo alone enables the command, so a refusal
// here must come from the mode and not from a missing undo record. The other helpers ending in
// Sewing work the same way.
void CanUndoSewing(CommandContext& c) { c.canUndo = true; c.sewingOrderMode = true; }
void CanRedo(CommandContext& c) { c.canRedo = true; }
void CanRedoSewing(CommandContext& c) { c.canRedo = true; c.sewingOrderMode = true; }
void Curvature(CommandContext& c) { c.canChangeCurvature = true; }
void CurvatureSewing(CommandContext& c) { c.canChangeCurvature = true; c.sewingOrderMode = true; }
void Spacing(CommandContext& c) { c.canChangeSpacing = true; }
void SpacingSewing(CommandContext& c) { c.canChangeSpacing = true; c.sewingOrderMode = true; }
void TwoSelectedSewing(CommandContext& c) { c.selectedCount = 2; c.sewingOrderMode = true; }
void OneDesign(CommandContext& c) { c.designCount = 1; }
// This and the next three helpers sit on both sides of the zoom limits: zooming in works at 190
// and stops at 200, zooming out works at 20 and stops at 10.
void Zoom190(CommandContext& c) { c.zoomPercent = 190; }
void Zoom200(CommandContext& c) { c.zoomPercent = 200; }
void Zoom20(CommandContext& c) { c.zoomPercent = 20; }
void Zoom10(CommandContext& c) { c.zoomPercent = 10; }
void Transfer(CommandContext& c) { c.transferLibraryLoaded = true; }
// Keeps the document but leaves no designs in it, unlike NoDocument. Saving and printing are
// refused here although a document exists.
void EmptyLayout(CommandContext& c) { c.designCount = 0; c.selectedCount = 0; }
void TransferEmpty(CommandContext& c) { c.transferLibraryLoaded = true; c.designCount = 0; c.selectedCount = 0; }
// Paging through hoops needs both the select screen and grouping. SelectScreen alone and
// EditGrouped each supply one half, so together they show that neither is enough.
void SelectGrouped(CommandContext& c) { c.screenMode = 2; c.hoopGrouping = true; }
void EditGrouped(CommandContext& c) { c.hoopGrouping = true; }
// Gallery item 10 disables the size box unless the interface is Japanese; the next helper adds
// that one flag and the box is enabled again.
void MicroGothic(CommandContext& c) { c.fontGalleryItem = 10; }
void MicroGothicJapanese(CommandContext& c) { c.fontGalleryItem = 10; c.japaneseInterface = true; }
void PaneShown(CommandContext& c) { c.monogramPaneVisible = true; }
// The pane is visible but the screen is wrong, which shows that the keyboard commands check the
// screen as well as the pane.
void PaneShownSelect(CommandContext& c) { c.monogramPaneVisible = true; c.screenMode = 2; }

// One command with a change that must leave it enabled and up to three that must disable it. Slots
// not written in a row become null, so a row may list fewer than three or none; a fourth would not
// compile.
struct Row {
    int id;
    Change on;
    Change off[3];
};

// Each change is applied to a fresh edit screen, never on top of another. For ID_ZOOM_IN, Zoom190
// must enable the command, while Zoom200, SelectScreen and Preview must each disable it alone. A
// row gives examples of disabling states, not the full list, so a state missing from it is simply
// untested. Commands under Anywhere have no disabling state.
const Row kRows[] = {
    // Edit page.
    {ID_EDIT_COPY_PASTE, None, {NoSelection, Sewing, Preview}},
    {ID_EDIT_DELETE, None, {Sewing, SelectScreen, Preview}},
    {ID_EDIT_DELETE_ALL, None, {Sewing, SelectScreen, NoDocument}},
    {ID_EDIT_UNDO_LAYOUT, CanUndo, {None, CanUndoSewing, Preview}},
    {ID_EDIT_REDO_LAYOUT, CanRedo, {None, CanRedoSewing, Preview}},
    {ID_MIRROR_VERTICAL, None, {NoSelection, Sewing, SelectScreen}},
    {ID_MIRROR_HORIZONTAL, None, {NoSelection, Sewing, SelectScreen}},
    {ID_EDIT_RESIZE, None, {TwoSelected, NoSelection, Sewing}},
    {ID_EDIT_ROTATE, None, {TwoSelected, NoSelection, Sewing}},
    {ID_EDIT_COLORS, None, {Sewing, SelectScreen, Preview}},
    {ID_EDIT_CUSTOM_COLOR, Anywhere, {}},
    {ID_ARC_UPPER, Curvature, {None, CurvatureSewing, SelectScreen}},
    {ID_ARC_LOWER, Curvature, {None, CurvatureSewing, SelectScreen}},
    {ID_SPACING_LOOSE, Spacing, {None, SpacingSewing, SelectScreen}},
    {ID_SPACING_TIGHT, Spacing, {None, SpacingSewing, SelectScreen}},
    {ID_ALIGN, Anywhere, {}},
    {ID_ALIGN_LEFT, TwoSelectedSewing, {None, SelectScreen, Preview}},
    {ID_ALIGN_CENTER_H, TwoSelected, {None, SelectScreen, Preview}},
    {ID_ALIGN_RIGHT, TwoSelected, {None, SelectScreen, Preview}},
    {ID_ALIGN_TOP, TwoSelected, {None, SelectScreen, Preview}},
    {ID_ALIGN_CENTER_V, TwoSelected, {None, SelectScreen, Preview}},
    {ID_ALIGN_BOTTOM, TwoSelected, {None, SelectScreen, Preview}},
    {ID_ARRANGE_CENTER, None, {NoSelection, Sewing, Preview}},
    {ID_ARRANGE_CORNER, None, {NoSelection, Sewing, Preview}},
    {ID_SEWING_ORDER, Sewing, {OneDesign, SelectScreen, Preview}},
    // View page.
    {ID_ZOOM_IN, Zoom190, {Zoom200, SelectScreen, Preview}},
    {ID_ZOOM_OUT, Zoom20, {Zoom10, SelectScreen, Preview}},
    {ID_ZOOM_FIT, None, {SelectScreen, NoScreen, Preview}},
    {ID_VIEW_DESIGN_LIST, None, {SelectScreen, NoScreen, Preview}},
    {ID_VIEW_STATUS_BAR, Anywhere, {}},
    {ID_VIEW_CENTERLINE, None, {SelectScreen, NoScreen, Preview}},
    {ID_BACKGROUND_COLOR, None, {SelectScreen, NoScreen, Preview}},
    {ID_BACKGROUND_DEFAULT, None, {SelectScreen, NoScreen, Preview}},
    {ID_GRID_LINE, None, {SelectScreen, NoScreen, Preview}},
    {ID_GRID_DOT, None, {SelectScreen, NoScreen, Preview}},
    {ID_GRID_HIDE, None, {SelectScreen, NoScreen, Preview}},
    {ID_GRID_SIZE, None, {SelectScreen, NoScreen, Preview}},
    // Files, charts, settings, looks, help.
    {ID_FILE_NEW, None, {SelectScreen, Preview, NoScreen}},
    {ID_FILE_OPEN, NoScreen, {SelectScreen, Preview}},
    {ID_FILE_SAVE, None, {EmptyLayout, SelectScreen, Preview}},
    {ID_FILE_SAVE_AS, None, {EmptyLayout, SelectScreen, Preview}},
    {ID_FILE_PRINT, Preview, {SelectScreen, NoScreen, EmptyLayout}},
    {ID_FILE_PRINT_DIRECT, Preview, {SelectScreen, NoScreen, EmptyLayout}},
    {ID_FILE_PRINT_PREVIEW, Preview, {SelectScreen, NoScreen, EmptyLayout}},
    {ID_FILE_MRU_FIRST, SelectScreen, {Preview}},
    {ID_FILE_PRINT_SETUP, Anywhere, {}},
    {ID_STITCH_CHART, Anywhere, {}},
    {ID_TEMPLATE_CHART, Anywhere, {}},
    {ID_MODEL_SELECT, Anywhere, {}},
    {ID_LANGUAGE_SELECT, Anywhere, {}},
    {ID_VIEW_APPLOOK_OFF_2007_BLUE, Anywhere, {}},
    {ID_VIEW_APPLOOK_OFF_2007_BLACK, Anywhere, {}},
    {ID_VIEW_APPLOOK_OFF_2007_SILVER, Anywhere, {}},
    {ID_VIEW_APPLOOK_WINDOWS_7, Anywhere, {}},
    {ID_APP_ABOUT, Anywhere, {}},
    {ID_HELP_FINDER, Anywhere, {}},
    {ID_APP_EXIT, Anywhere, {}},
    // Home page.
    {ID_HOOP_SIZE, None, {SelectScreen, Preview, NoDocument}},
    {ID_CONVERT_STX, None, {SelectScreen, Preview, NoDocument}},
    {ID_TEMPLATE_CONVERT, Anywhere, {}},
    {ID_DESIGN_SELECT, Anywhere, {}},
    {ID_MONOGRAM, None, {SelectScreen, Preview}},
    {ID_TWO_LETTERS, None, {SelectScreen, Preview}},
    {ID_THREE_LETTERS, None, {SelectScreen, Preview}},
    {ID_WRITE_DESIGN, Transfer, {None, TransferEmpty, SelectScreen}},
    // Select page.
    {ID_SHOW_HOOPS, SelectScreen, {None, Preview}},
    {ID_HOOP_NEXT, SelectGrouped, {SelectScreen, EditGrouped}},
    {ID_HOOP_PREVIOUS, SelectGrouped, {SelectScreen, EditGrouped}},
    {ID_SHOW_LARGE, SelectScreen, {None}},
    {ID_SHOW_INFORMATION, SelectScreen, {None}},
    {ID_FOLDER_UP, Anywhere, {}},
    {ID_SELECT_EXIT, Anywhere, {}},
    // Style page.
    {ID_FONT_SELECT, None, {SelectScreen, Preview}},
    {ID_FONT_SIZE, MicroGothicJapanese, {MicroGothic, SelectScreen}},
    {ID_KEYBOARD, PaneShown, {None, PaneShownSelect}},
    {ID_KEYBOARD_ALPHABET, PaneShown, {None, PaneShownSelect}},
    {ID_KEYBOARD_CYRILLIC, PaneShown, {None, PaneShownSelect}},
    {ID_KEYBOARD_JAPANESE, PaneShown, {None, PaneShownSelect}},
    {ID_LAYOUT_HORIZONTAL, None, {SelectScreen, Preview}},
    {ID_LAYOUT_VERTICAL, None, {SelectScreen, Preview}},
    {ID_SPACE_SIZE, None, {SelectScreen, Preview}},
    {ID_DESIGN_FONT_BORDER, PaneShown, {None, PaneShownSelect}},
    {ID_DESIGN_FONT_NORMAL_SEW, PaneShown, {None, PaneShownSelect}},
    // No ribbon element.
    {ID_WEB_SHOP, Anywhere, {}},
};

// Builds a new context for each call, so the changes of a row can't add up. Without that, an
// earlier Preview would hide whether a later change disables the command by itself.
bool Enabled(int id, Change change) {
    CommandContext context = EditScreen();
    change(context);
    return State(id, context).enabled;
}

} // namespace

TEST(CommandTable, EveryCommandOnceWithALabelAndAPlace) {
    std::set<int> ids;
    for (const CommandInfo& c : CommandTable()) {
        // The insert runs before entries without a control are skipped, so their ids must be
        // unique too. Only entries with a control need the label, page, panel and enabling rule
        // checked below.
        EXPECT_TRUE(ids.insert(c.id).second) << "twice: " << c.id;
        if (c.control == CommandControl::NoControl) {
            continue;
        }
        EXPECT_FALSE(LoadResString(c.textId).empty()) << "no label: " << c.id;
        EXPECT_NE(c.page, RibbonPage::None) << c.id;
        EXPECT_FALSE(LoadResString(c.panelTextId).empty()) << "no panel: " << c.id;
        EXPECT_NE(c.enable, nullptr) << c.id;
        const bool needsPicture = c.control == CommandControl::Button || c.control == CommandControl::Toggle ||
                                  c.control == CommandControl::Menu || c.control == CommandControl::Hybrid;
        // Compares in both directions: a button, toggle, menu or hybrid without a picture fails,
        // and so does any other kind of control that has one.
        EXPECT_EQ(c.picture != nullptr, needsPicture) << c.id;
        if (c.control == CommandControl::MenuItem) {
            const CommandInfo* parent = FindCommand(c.parentId);
            // Stops the test when the parent is missing, because the next line reads through the
            // pointer. A menu item must hang under a menu or hybrid; under a plain button it would
            // have no list to appear in.
            ASSERT_NE(parent, nullptr) << c.id;
            EXPECT_TRUE(parent->control == CommandControl::Menu || parent->control == CommandControl::Hybrid) << c.id;
        }
    }
    // The commands of the Parts, all present.
    for (int id : {57600, 57601, 57603, 57604, 57606, 57607, 57608, 57609, 57664, 57665, 57670, 59393, 215, 216, 217,
                   219, 32771, 32772, 32774, 32775, 32776, 32777, 32778, 32780, 32781, 32782, 32783, 32784, 32785,
                   32786, 32787, 32788, 32789, 32790, 32791, 32792, 32793, 32795, 32797, 32798, 32799, 32800, 32801,
                   32802, 32803, 32804, 32805, 32806, 32807, 32808, 32809, 32810, 32811, 32813, 32815, 32816, 32817,
                   32818, 32819, 32820, 32821, 32823, 32824, 32825, 32826, 32827, 32828, 32829, 32830, 32831, 32832,
                   32833, 32834, 32835, 32836, 32837, 32838, 32839, 32840, 32841, 32842, 32843, 32844}) {
        // The ids are written as numbers on purpose of the check: renumbering a constant leaves
        // the tests that use its name passing, but the old number is then no longer found here.
        EXPECT_NE(FindCommand(id), nullptr) << id;
    }
    // An id that isn't in the table gives null, so callers must test the result before using it.
    EXPECT_EQ(FindCommand(12345), nullptr);
}

TEST(CommandTable, EnablingRules) {
    struct Case {
        const char* what;
        int id;
        // A plain function pointer, so only lambdas that capture nothing can be used in the cases.
        void (*change)(CommandContext&);
        bool enabled;
    };
    // The cases that empty the layout clear only designCount and leave selectedCount at 1. The
    // refusal therefore shows that the design count matters by itself, whereas EmptyLayout clears
    // both counts.
    const Case cases[] = {
        {"write a design needs the transfer library", ID_WRITE_DESIGN, [](CommandContext&) {}, false},
        {"write a design with the library", ID_WRITE_DESIGN, [](CommandContext& c) { c.transferLibraryLoaded = true; },
         true},
        {"write a design of an empty layout", ID_WRITE_DESIGN,
         [](CommandContext& c) { c.transferLibraryLoaded = true; c.designCount = 0; }, false},
        {"save an empty layout", ID_FILE_SAVE, [](CommandContext& c) { c.designCount = 0; }, false},
        {"save as", ID_FILE_SAVE_AS, [](CommandContext&) {}, true},
        {"save in print preview", ID_FILE_SAVE, [](CommandContext& c) { c.printPreview = true; }, false},
        {"open on the design-select screen", ID_FILE_OPEN, [](CommandContext& c) { c.screenMode = 2; }, false},
        {"open before any screen", ID_FILE_OPEN, [](CommandContext& c) { c.screenMode = 0; }, true},
        {"new on the design-select screen", ID_FILE_NEW, [](CommandContext& c) { c.screenMode = 2; }, false},
        {"delete in sewing-order mode", ID_EDIT_DELETE, [](CommandContext& c) { c.sewingOrderMode = true; }, false},
        {"copy without a selection", ID_EDIT_COPY_PASTE, [](CommandContext& c) { c.selectedCount = 0; }, false},
        {"resize two designs", ID_EDIT_RESIZE, [](CommandContext& c) { c.selectedCount = 2; }, false},
        {"resize one design", ID_EDIT_RESIZE, [](CommandContext&) {}, true},
        {"align one design", ID_ALIGN_LEFT, [](CommandContext&) {}, false},
        {"align ignores sewing-order mode", ID_ALIGN_BOTTOM,
         [](CommandContext& c) { c.selectedCount = 2; c.sewingOrderMode = true; }, true},
        {"undo without a record", ID_EDIT_UNDO_LAYOUT, [](CommandContext&) {}, false},
        {"undo", ID_EDIT_UNDO_LAYOUT, [](CommandContext& c) { c.canUndo = true; }, true},
        {"redo in sewing-order mode", ID_EDIT_REDO_LAYOUT,
         [](CommandContext& c) { c.canRedo = true; c.sewingOrderMode = true; }, false},
        {"sewing order with one design", ID_SEWING_ORDER, [](CommandContext& c) { c.designCount = 1; }, false},
        {"zoom in at 200", ID_ZOOM_IN, [](CommandContext& c) { c.zoomPercent = 200; }, false},
        {"zoom out at 10", ID_ZOOM_OUT, [](CommandContext& c) { c.zoomPercent = 10; }, false},
        {"zoom out at 20", ID_ZOOM_OUT, [](CommandContext& c) { c.zoomPercent = 20; }, true},
        {"grid off the edit screen", ID_GRID_LINE, [](CommandContext& c) { c.screenMode = 2; }, false},
        {"hoop gallery on the select screen", ID_HOOP_SIZE, [](CommandContext& c) { c.screenMode = 2; }, false},
        {"hoops on the select screen", ID_SHOW_HOOPS, [](CommandContext& c) { c.screenMode = 2; }, true},
        {"next page without grouping", ID_HOOP_NEXT, [](CommandContext& c) { c.screenMode = 2; }, false},
        {"size combo for Micro Gothic", ID_FONT_SIZE, [](CommandContext& c) { c.fontGalleryItem = 10; }, false},
        {"size combo for Micro Gothic in Japanese", ID_FONT_SIZE,
         [](CommandContext& c) { c.fontGalleryItem = 10; c.japaneseInterface = true; }, true},
        {"keyboard without the Monogram pane", ID_KEYBOARD, [](CommandContext&) {}, false},
        {"keyboard with the Monogram pane", ID_KEYBOARD_CYRILLIC,
         [](CommandContext& c) { c.monogramPaneVisible = true; }, true},
        {"print setup anywhere", ID_FILE_PRINT_SETUP, [](CommandContext& c) { c.screenMode = 2; }, true},
        {"custom colours anywhere", ID_EDIT_CUSTOM_COLOR, [](CommandContext& c) { c.screenMode = 0; }, true},
    };
    for (const Case& c : cases) {
        // A fresh context per case keeps the cases independent, so they can be reordered or
        // removed freely.
        CommandContext context = EditScreen();
        c.change(context);
        EXPECT_EQ(State(c.id, context).enabled, c.enabled) << c.what;
    }
}

TEST(CommandTable, MarksFollowTheState) {
    CommandContext c = EditScreen();
    // Look 217 must mark the silver entry and leave the black one unmarked, so the looks act as
    // one choice. The grid works alike: mode 1 marks the dots and not the lines.
    c.appLook = 217;
    c.gridMode = 1;
    c.designListVisible = true;
    c.fitToWindow = false;
    EXPECT_TRUE(State(ID_VIEW_APPLOOK_OFF_2007_SILVER, c).checked);
    EXPECT_FALSE(State(ID_VIEW_APPLOOK_OFF_2007_BLACK, c).checked);
    EXPECT_TRUE(State(ID_GRID_DOT, c).checked);
    EXPECT_FALSE(State(ID_GRID_LINE, c).checked);
    EXPECT_TRUE(State(ID_VIEW_DESIGN_LIST, c).checked);
    EXPECT_FALSE(State(ID_ZOOM_FIT, c).checked);
    c.sewingOrderMode = true;
    c.designCount = 1;
    // With a single design the command is neither enabled nor marked, even though the sewing-order
    // mode is on. The mark therefore doesn't simply copy the mode flag.
    EXPECT_EQ(State(ID_SEWING_ORDER, c), (CommandState{false, false}));
    // This flag is separate from monogramPaneVisible, which the keyboard rows depend on. With it
    // set, layout 1 marks vertical and not horizontal.
    c.monogramPaneHasWindow = true;
    c.letterLayout = 1;
    EXPECT_TRUE(State(ID_LAYOUT_VERTICAL, c).checked);
    EXPECT_FALSE(State(ID_LAYOUT_HORIZONTAL, c).checked);
}

TEST(CommandTable, CommandsWithoutAHandlerStayDisabledExceptMenus) {
    CommandContext c = EditScreen();
    // Two selected designs satisfy the rule of the align commands. Only the missing handler can
    // then disable ID_ALIGN_LEFT below; with one design the check would pass for the wrong reason.
    c.selectedCount = 2;
    EXPECT_FALSE(State(ID_EDIT_COPY_PASTE, c, false).enabled);
    EXPECT_TRUE(State(ID_EDIT_COPY_PASTE, c, true).enabled);
    EXPECT_TRUE(State(ID_ALIGN, c, false).enabled);  // a menu button only opens its items
    EXPECT_FALSE(State(ID_ALIGN_LEFT, c, false).enabled);
}

TEST(CommandTable, Accelerators) {
    std::set<std::pair<int, int>> keys;
    for (const AcceleratorInfo& a : AcceleratorTable()) {
        // The modifiers and the key are compared as a pair, so the same key may appear again with
        // other modifiers. A full repeat fails because the insert reports that nothing was added.
        EXPECT_TRUE(keys.insert({a.modifiers, a.key}).second);
        EXPECT_NE(FindCommand(a.commandId), nullptr) << a.commandId;
    }
    // The total is fixed, so adding or removing an accelerator means changing this number as well.
    EXPECT_EQ(keys.size(), 8u);
}

TEST(CommandTable, EveryRowOfTheEnablingTable) {
    for (const Row& row : kRows) {
        // These are expectations and not assertions, so one wrong row doesn't stop the others from
        // being checked.
        EXPECT_TRUE(Enabled(row.id, row.on)) << row.id;
        for (Change off : row.off) {
            // Skips the empty slots of a row; calling a null function pointer would crash the
            // test.
            if (off) {
                EXPECT_FALSE(Enabled(row.id, off)) << row.id;
            }
        }
    }
    // Every command of the table has its row.
    for (const CommandInfo& command : CommandTable()) {
        // The two pane commands have no row in kRows and are left out here. Any other command
        // added to the table fails below until it gets a row.
        if (command.id == ID_NEXT_PANE || command.id == ID_PREV_PANE) {
            continue;
        }
        bool listed = false;
        for (const Row& row : kRows) {
            // Once true, the flag stays true through the rest of the rows. The search shows that a
            // row exists, not that there is just one.
            listed = listed || row.id == command.id;
        }
        EXPECT_TRUE(listed) << command.id;
    }
}

// The commands this shell runs itself are the table's actions; the lettering, shape, transfer and
// printing commands get theirs with their windows.
TEST(CommandTable, TheFramesOwnCommandsHaveTheirActions) {
    for (int id : {ID_EDIT_COPY_PASTE, ID_EDIT_DELETE, ID_EDIT_DELETE_ALL, ID_EDIT_UNDO_LAYOUT, ID_EDIT_REDO_LAYOUT,
                   ID_MIRROR_VERTICAL, ID_MIRROR_HORIZONTAL, ID_EDIT_RESIZE, ID_EDIT_ROTATE, ID_EDIT_COLORS,
                   ID_EDIT_CUSTOM_COLOR, ID_ARC_UPPER, ID_ARC_LOWER, ID_SPACING_LOOSE, ID_SPACING_TIGHT,
                   ID_ALIGN_LEFT, ID_ALIGN_CENTER_H, ID_ALIGN_RIGHT, ID_ALIGN_TOP, ID_ALIGN_CENTER_V,
                   ID_ALIGN_BOTTOM, ID_ARRANGE_CENTER, ID_ARRANGE_CORNER, ID_SEWING_ORDER, ID_ZOOM_IN, ID_ZOOM_OUT,
                   ID_ZOOM_FIT, ID_VIEW_CENTERLINE, ID_BACKGROUND_COLOR, ID_BACKGROUND_DEFAULT, ID_GRID_LINE,
                   ID_GRID_DOT, ID_GRID_HIDE, ID_GRID_SIZE, ID_FILE_NEW, ID_HOOP_SIZE, ID_DESIGN_SELECT,
                   ID_SHOW_HOOPS, ID_HOOP_NEXT, ID_HOOP_PREVIOUS, ID_SHOW_LARGE, ID_SHOW_INFORMATION, ID_FOLDER_UP,
                   ID_SELECT_EXIT, ID_WEB_SHOP}) {
        // Ends the test on an unknown id, since the next line reads the action through the
        // returned pointer.
        ASSERT_NE(FindCommand(id), nullptr) << id;
        EXPECT_NE(FindCommand(id)->action, nullptr) << id;
    }
    // These commands are in the table but must have no action here. Giving one of them an action
    // fails this check until its id moves to the list above.
    for (int id : {ID_CONVERT_STX, ID_TEMPLATE_CONVERT, ID_WRITE_DESIGN, ID_FONT_SELECT, ID_FILE_PRINT}) {
        EXPECT_EQ(FindCommand(id)->action, nullptr) << id;
    }
}
