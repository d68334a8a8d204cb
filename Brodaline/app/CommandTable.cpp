/*
 * Holds the program's commands as one constant table, with the page and control each appears on,
 * the rule that enables it, the rule that marks it and, for many, the frame method that runs it.
 * Callers find a row with FindCommand or walk CommandTable, and pass it with a CommandContext to
 * EvaluateCommand to learn its state. The rules are plain functions that read nothing but the
 * context, so a state is only as fresh as the context it was computed from. Keyboard shortcuts sit
 * in a second table that refers to commands by id.
 */
#include "Brodaline/app/CommandTable.h"

#include <algorithm>
#include <type_traits>

#include "Brodaline/app/BrodalineAppBase.h"
#include "Brodaline/app/CommandIds.h"
#include "Brodaline/app/FrameCommands.h"
#include "Brodaline/res/Resource.h"

namespace {

using C = CommandContext;
using enum RibbonPage;
using enum CommandControl;

// The commands of a screen do nothing in print preview.
bool EditScreen(const C& c) { return c.screenMode == ScreenModeEdit && !c.printPreview; }
// The base of most editing rules: edit screen, no print preview and an open document. Tightening
// it here affects every rule built on it, from saving to zooming and lettering.
bool EditScreenDoc(const C& c) { return EditScreen(c) && c.hasDocument; }
// Needs no document, as the design-select screen is told apart by the screen mode alone.
bool SelectScreen(const C& c) { return c.screenMode == ScreenModeSelect && !c.printPreview; }
// "Screen mode not 0 or 2": the view options work on any screen that is not the design-select one.
bool ViewScreen(const C& c) {
    // Unlike EditScreen this names the modes it refuses, so a further screen mode would get the
    // view options without a change here.
    return c.screenMode != ScreenModeNone && c.screenMode != ScreenModeSelect && !c.printPreview;
}

// EvaluateCommand treats a null enable rule as disabled, so a row without any condition has to
// name this function instead of nullptr.
bool Always(const C&) { return true; }
// Used for the recent files menu; it holds on the design-select screen too, where OpenRule does
// not.
bool NotInPreview(const C& c) { return !c.printPreview; }
// Differs from ViewScreen in accepting ScreenModeNone, so a file can be opened before any screen
// is chosen.
bool OpenRule(const C& c) { return c.screenMode != ScreenModeSelect && !c.printPreview; }
bool NewRule(const C& c) { return EditScreenDoc(c); }
// Leaves printPreview out on purpose of the toggle: the preview command stays enabled while the
// preview is showing, so the same control can switch it off again. With EditScreen in its place
// the preview button would go grey as soon as it was pressed.
bool PrintRule(const C& c) { return c.screenMode == ScreenModeEdit && c.designCount >= 1; }
// An empty layout cannot be saved; at least one design must be placed.
bool SaveRule(const C& c) { return EditScreenDoc(c) && c.designCount >= 1; }
// Sewing order mode blocks the commands that change the layout. Delete and Colors use this rule
// directly, so they stay enabled with nothing selected, and their menu items remain within reach.
bool NotSewing(const C& c) { return EditScreenDoc(c) && !c.sewingOrderMode; }
bool SelectionNotSewing(const C& c) { return NotSewing(c) && c.selectedCount > 0; }
// Exactly one: the size and angle boxes are off both with no selection and with two or more
// designs.
bool OneSelectedNotSewing(const C& c) { return NotSewing(c) && c.selectedCount == 1; }
// Both conditions are needed: in sewing order mode undo is off even when the document has steps to
// take back.
bool UndoRule(const C& c) { return NotSewing(c) && c.canUndo; }
bool RedoRule(const C& c) { return NotSewing(c) && c.canRedo; }
// MakeCommandContext sets canChangeCurvature only from selected designs, so no separate test of
// the selection is needed.
bool CurvatureRule(const C& c) { return NotSewing(c) && c.canChangeCurvature; }
bool SpacingRule(const C& c) { return NotSewing(c) && c.canChangeSpacing; }
// Aligning needs a second design to align with, so one selected design is not enough.
bool AlignRule(const C& c) { return EditScreenDoc(c) && c.selectedCount >= 2; }
// Does not ask for NotSewing, since this toggle also has to work while the mode is on; otherwise
// the mode could not be left through it.
bool SewingOrderRule(const C& c) { return EditScreenDoc(c) && c.designCount >= 2; }
// The limit is exclusive: at 199 percent the command is still enabled, at 200 it is off.
bool ZoomInRule(const C& c) { return EditScreenDoc(c) && c.zoomPercent < 200; }
// The lower limit works the same way: 11 percent can still be reduced, 10 cannot.
bool ZoomOutRule(const C& c) { return EditScreenDoc(c) && c.zoomPercent > 10; }
// Besides a design in the layout this needs the transfer library loaded, a flag taken from the
// main frame.
bool WriteDesignRule(const C& c) { return EditScreenDoc(c) && c.designCount > 0 && c.transferLibraryLoaded; }
// Paging through hoops has a meaning only while the design list is grouped by hoop.
bool HoopPagesRule(const C& c) { return SelectScreen(c) && c.hoopGrouping; }
// Gallery item 10 turns the size box off unless the interface is Japanese; with any other item the
// interface language makes no difference.
bool FontSizeRule(const C& c) { return EditScreenDoc(c) && (c.fontGalleryItem != 10 || c.japaneseInterface); }
// Asks for the visible Monogram pane but not for a document, unlike the other lettering rules.
bool LetteringPadRule(const C& c) { return ViewScreen(c) && c.monogramPaneVisible; }

// With fewer than two designs the mark is off even if the frame's mode flag is still set, in line
// with the count SewingOrderRule asks for.
bool SewingOrderMark(const C& c) { return c.sewingOrderMode && c.designCount >= 2; }
bool PrintPreviewMark(const C& c) { return c.printPreview; }
bool FitMark(const C& c) { return c.fitToWindow; }
bool DesignListMark(const C& c) { return c.designListVisible; }
bool StatusBarMark(const C& c) { return c.statusBarVisible; }
bool CenterLineMark(const C& c) { return c.showCenterLine; }
// The three grid marks compare one value with 0, 1 and 2, so at most one of them shows, and none
// for any other value.
bool GridLineMark(const C& c) { return c.gridMode == 0; }
bool GridDotMark(const C& c) { return c.gridMode == 1; }
bool GridHideMark(const C& c) { return c.gridMode == 2; }
bool HoopsMark(const C& c) { return c.hoopGrouping; }
bool LargeMark(const C& c) { return c.largeThumbnails; }
bool InformationMark(const C& c) { return c.showAttributes; }
// Without a window of the Monogram pane both layout marks are off, because letterLayout is
// considered only when the pane has one.
bool HorizontalMark(const C& c) { return c.monogramPaneHasWindow && c.letterLayout == 0; }
bool VerticalMark(const C& c) { return c.monogramPaneHasWindow && c.letterLayout == 1; }
// The look is stored as the id of the command that stands for it, so these ids are also data:
// appLook has to hold one of the four for a mark to show.
bool LookBlueMark(const C& c) { return c.appLook == ID_VIEW_APPLOOK_OFF_2007_BLUE; }
bool LookBlackMark(const C& c) { return c.appLook == ID_VIEW_APPLOOK_OFF_2007_BLACK; }
bool LookSilverMark(const C& c) { return c.appLook == ID_VIEW_APPLOOK_OFF_2007_SILVER; }
bool LookClassicMark(const C& c) { return c.appLook == ID_VIEW_APPLOOK_WINDOWS_7; }

// A command of the frame's display-free commands, with or without its id.
template <auto Method>
void Act(CFrameCommands& commands, int id) {
    // Decided at compile time for each method. A method that accepts an int gets the command id,
    // which lets several rows share it and still be told apart; for one without parameters the
    // first branch is discarded, as the call with an argument would not compile. Passing the
    // method as a template argument makes each Act a free function with one common signature,
    // which is what a table row can hold.
    if constexpr (std::is_invocable_v<decltype(Method), CFrameCommands&, int>) {
        (commands.*Method)(id);
    } else {
        (commands.*Method)();
    }
}

// For rows whose text id is the same number as the command id; the cast avoids a narrowing error
// in the braced initialiser. The hoop size and recent files rows name a separate text instead.
constexpr std::uint32_t Own(int id) { return static_cast<std::uint32_t>(id); }

// Fields by position: command id, text id, icon name or null, page, panel text, control, parent
// command, enable rule, check rule, action. A MenuItem names the command whose menu it belongs to
// in the seventh field; other rows have 0 there. Parents stand before their items, and each id
// occurs once, which FindCommand relies on as it stops at the first match. Rows that end after the
// check rule give no action here, so the caller of EvaluateCommand has to know whether they have a
// handler.
const CommandInfo kCommands[] = {
    // File page.
    {ID_FILE_NEW, Own(ID_FILE_NEW), "wxART_NEW", File, IDS_PANEL_FILE, Button, 0, NewRule, nullptr,
     Act<&CFrameCommands::OnFileNew>},
    {ID_FILE_OPEN, Own(ID_FILE_OPEN), "wxART_FILE_OPEN", File, IDS_PANEL_FILE, Button, 0, OpenRule, nullptr},
    {ID_FILE_SAVE, Own(ID_FILE_SAVE), "wxART_FILE_SAVE", File, IDS_PANEL_FILE, Button, 0, SaveRule, nullptr},
    {ID_FILE_SAVE_AS, Own(ID_FILE_SAVE_AS), "wxART_FILE_SAVE_AS", File, IDS_PANEL_FILE, Button, 0, SaveRule, nullptr},
    {ID_FILE_MRU_FIRST, IDS_RECENT_FILES, "recent-files", File, IDS_PANEL_FILE, Menu, 0, NotInPreview, nullptr},
    {ID_FILE_PRINT, Own(ID_FILE_PRINT), "wxART_PRINT", File, IDS_PANEL_PRINT, Button, 0, PrintRule, nullptr},
    {ID_FILE_PRINT_DIRECT, Own(ID_FILE_PRINT_DIRECT), "quick-print", File, IDS_PANEL_PRINT, Button, 0, PrintRule,
     nullptr},
    {ID_FILE_PRINT_PREVIEW, Own(ID_FILE_PRINT_PREVIEW), "print-preview", File, IDS_PANEL_PRINT, Toggle, 0, PrintRule,
     PrintPreviewMark},
    {ID_FILE_PRINT_SETUP, Own(ID_FILE_PRINT_SETUP), "print-setup", File, IDS_PANEL_PRINT, Button, 0, Always, nullptr},
    {ID_STITCH_CHART, Own(ID_STITCH_CHART), "stitch-chart", File, IDS_PANEL_CHARTS, Button, 0, Always, nullptr},
    {ID_TEMPLATE_CHART, Own(ID_TEMPLATE_CHART), "template-chart", File, IDS_PANEL_CHARTS, Button, 0, Always, nullptr},
    {ID_MODEL_SELECT, Own(ID_MODEL_SELECT), "model-select", File, IDS_PANEL_SETTINGS, Button, 0, Always, nullptr},
    {ID_LANGUAGE_SELECT, Own(ID_LANGUAGE_SELECT), "language-select", File, IDS_PANEL_SETTINGS, Button, 0, Always,
     nullptr},
    {ID_VIEW_APPLOOK_OFF_2007_BLUE, Own(ID_VIEW_APPLOOK_OFF_2007_BLUE), "look-blue", File, IDS_PANEL_STYLE, Toggle, 0,
     Always, LookBlueMark},
    {ID_VIEW_APPLOOK_OFF_2007_BLACK, Own(ID_VIEW_APPLOOK_OFF_2007_BLACK), "look-black", File, IDS_PANEL_STYLE, Toggle,
     0, Always, LookBlackMark},
    {ID_VIEW_APPLOOK_OFF_2007_SILVER, Own(ID_VIEW_APPLOOK_OFF_2007_SILVER), "look-silver", File, IDS_PANEL_STYLE,
     Toggle, 0, Always, LookSilverMark},
    {ID_VIEW_APPLOOK_WINDOWS_7, Own(ID_VIEW_APPLOOK_WINDOWS_7), "look-classic", File, IDS_PANEL_STYLE, Toggle, 0,
     Always, LookClassicMark},
    {ID_APP_ABOUT, Own(ID_APP_ABOUT), "wxART_INFORMATION", File, IDS_PANEL_HELP, Button, 0, Always, nullptr},
    {ID_HELP_FINDER, Own(ID_HELP_FINDER), "wxART_HELP", File, IDS_PANEL_HELP, Button, 0, Always, nullptr},
    {ID_APP_EXIT, Own(ID_APP_EXIT), "wxART_QUIT", File, IDS_PANEL_HELP, Button, 0, Always, nullptr},

    // Home page.
    {ID_HOOP_SIZE, IDS_HOOP_SIZE, nullptr, Home, IDS_PANEL_HOOP, Gallery, 0, EditScreenDoc, nullptr,
     Act<&CFrameCommands::OnHoopGallery>},
    {ID_CONVERT_STX, Own(ID_CONVERT_STX), nullptr, Home, IDS_PANEL_PLACE, Gallery, 0, EditScreenDoc, nullptr},
    {ID_TEMPLATE_CONVERT, Own(ID_TEMPLATE_CONVERT), "template-convert", Home, IDS_PANEL_PLACE, Button, 0, Always,
     nullptr},
    {ID_DESIGN_SELECT, Own(ID_DESIGN_SELECT), "design-select", Home, IDS_PANEL_PLACE, Button, 0, Always, nullptr,
     Act<&CFrameCommands::OnDesignSelect>},
    {ID_MONOGRAM, Own(ID_MONOGRAM), "monogram", Home, IDS_PANEL_PLACE, Button, 0, EditScreenDoc, nullptr},
    {ID_TWO_LETTERS, Own(ID_TWO_LETTERS), "two-letters", Home, IDS_PANEL_PLACE, Button, 0, EditScreenDoc, nullptr},
    {ID_THREE_LETTERS, Own(ID_THREE_LETTERS), "three-letters", Home, IDS_PANEL_PLACE, Button, 0, EditScreenDoc,
     nullptr},
    {ID_WRITE_DESIGN, Own(ID_WRITE_DESIGN), "write-design", Home, IDS_PANEL_DATA_MANAGER, Button, 0, WriteDesignRule,
     nullptr},

    // Select page (the design-select screen's own set).
    {ID_SHOW_HOOPS, Own(ID_SHOW_HOOPS), "show-hoops", Select, IDS_PANEL_SHOW_TYPE, Toggle, 0, SelectScreen,
     HoopsMark, Act<&CFrameCommands::OnShowHoops>},
    {ID_HOOP_NEXT, Own(ID_HOOP_NEXT), "wxART_GO_FORWARD", Select, IDS_PANEL_SHOW_TYPE, Button, 0, HoopPagesRule,
     nullptr, Act<&CFrameCommands::OnHoopPage>},
    {ID_HOOP_PREVIOUS, Own(ID_HOOP_PREVIOUS), "wxART_GO_BACK", Select, IDS_PANEL_SHOW_TYPE, Button, 0, HoopPagesRule,
     nullptr, Act<&CFrameCommands::OnHoopPage>},
    {ID_SHOW_LARGE, Own(ID_SHOW_LARGE), "large-thumbnails", Select, IDS_PANEL_SHOW_TYPE, Toggle, 0, SelectScreen,
     LargeMark, Act<&CFrameCommands::OnShowLarge>},
    {ID_SHOW_INFORMATION, Own(ID_SHOW_INFORMATION), "information", Select, IDS_PANEL_SHOW_TYPE, Toggle, 0,
     SelectScreen, InformationMark, Act<&CFrameCommands::OnShowInformation>},
    {ID_FOLDER_UP, Own(ID_FOLDER_UP), "wxART_GO_DIR_UP", Select, IDS_PANEL_FOLDER, Button, 0, Always, nullptr,
     Act<&CFrameCommands::OnFolderUp>},
    {ID_SELECT_EXIT, Own(ID_SELECT_EXIT), "select-exit", Select, IDS_PANEL_FOLDER, Button, 0, Always, nullptr,
     Act<&CFrameCommands::OnSelectExit>},

    // Edit page.
    {ID_EDIT_COPY_PASTE, Own(ID_EDIT_COPY_PASTE), "wxART_COPY", Edit, IDS_PANEL_EDIT, Button, 0, SelectionNotSewing,
     nullptr, Act<&CFrameCommands::OnCopyAndPaste>},
    {ID_EDIT_DELETE, Own(ID_EDIT_DELETE), "wxART_DELETE", Edit, IDS_PANEL_EDIT, Hybrid, 0, NotSewing, nullptr,
     Act<&CFrameCommands::OnDeleteDesigns>},
    {ID_EDIT_DELETE_ALL, Own(ID_EDIT_DELETE_ALL), nullptr, Edit, IDS_PANEL_EDIT, MenuItem, ID_EDIT_DELETE, NotSewing,
     nullptr, Act<&CFrameCommands::OnDeleteAll>},
    {ID_EDIT_UNDO_LAYOUT, Own(ID_EDIT_UNDO_LAYOUT), "wxART_UNDO", Edit, IDS_PANEL_EDIT, Button, 0, UndoRule, nullptr,
     Act<&CFrameCommands::OnUndo>},
    {ID_EDIT_REDO_LAYOUT, Own(ID_EDIT_REDO_LAYOUT), "wxART_REDO", Edit, IDS_PANEL_EDIT, Button, 0, RedoRule, nullptr,
     Act<&CFrameCommands::OnRedo>},
    {ID_MIRROR_VERTICAL, Own(ID_MIRROR_VERTICAL), "mirror-vertical", Edit, IDS_PANEL_EDIT, Button, 0,
     SelectionNotSewing, nullptr, Act<&CFrameCommands::OnMirror>},
    {ID_MIRROR_HORIZONTAL, Own(ID_MIRROR_HORIZONTAL), "mirror-horizontal", Edit, IDS_PANEL_EDIT, Button, 0,
     SelectionNotSewing, nullptr, Act<&CFrameCommands::OnMirror>},
    {ID_EDIT_COLORS, Own(ID_EDIT_COLORS), "thread-colors", Edit, IDS_PANEL_EDIT, Hybrid, 0, NotSewing, nullptr,
     Act<&CFrameCommands::OnColors>},
    {ID_EDIT_CUSTOM_COLOR, Own(ID_EDIT_CUSTOM_COLOR), nullptr, Edit, IDS_PANEL_EDIT, MenuItem, ID_EDIT_COLORS, Always,
     nullptr, Act<&CFrameCommands::OnCustomColor>},
    {ID_EDIT_RESIZE, Own(ID_EDIT_RESIZE), nullptr, Edit, IDS_PANEL_EDIT, EditBox, 0, OneSelectedNotSewing, nullptr,
     Act<&CFrameCommands::OnResize>},
    {ID_EDIT_ROTATE, Own(ID_EDIT_ROTATE), nullptr, Edit, IDS_PANEL_EDIT, EditBox, 0, OneSelectedNotSewing, nullptr,
     Act<&CFrameCommands::OnRotate>},
    {ID_ARC_UPPER, Own(ID_ARC_UPPER), "arc-upper", Edit, IDS_PANEL_ARRANGE_TEXT, Button, 0, CurvatureRule, nullptr,
     Act<&CFrameCommands::OnArc>},
    {ID_ARC_LOWER, Own(ID_ARC_LOWER), "arc-lower", Edit, IDS_PANEL_ARRANGE_TEXT, Button, 0, CurvatureRule, nullptr,
     Act<&CFrameCommands::OnArc>},
    {ID_SPACING_LOOSE, Own(ID_SPACING_LOOSE), "spacing-loose", Edit, IDS_PANEL_ARRANGE_TEXT, Button, 0, SpacingRule,
     nullptr, Act<&CFrameCommands::OnSpacing>},
    {ID_SPACING_TIGHT, Own(ID_SPACING_TIGHT), "spacing-tight", Edit, IDS_PANEL_ARRANGE_TEXT, Button, 0, SpacingRule,
     nullptr, Act<&CFrameCommands::OnSpacing>},
    {ID_ALIGN, Own(ID_ALIGN), "align-left", Edit, IDS_PANEL_ARRANGE, Menu, 0, Always, nullptr},
    {ID_ALIGN_LEFT, Own(ID_ALIGN_LEFT), nullptr, Edit, IDS_PANEL_ARRANGE, MenuItem, ID_ALIGN, AlignRule, nullptr,
     Act<&CFrameCommands::OnAlign>},
    {ID_ALIGN_CENTER_H, Own(ID_ALIGN_CENTER_H), nullptr, Edit, IDS_PANEL_ARRANGE, MenuItem, ID_ALIGN, AlignRule,
     nullptr, Act<&CFrameCommands::OnAlign>},
    {ID_ALIGN_RIGHT, Own(ID_ALIGN_RIGHT), nullptr, Edit, IDS_PANEL_ARRANGE, MenuItem, ID_ALIGN, AlignRule, nullptr,
     Act<&CFrameCommands::OnAlign>},
    {ID_ALIGN_TOP, Own(ID_ALIGN_TOP), nullptr, Edit, IDS_PANEL_ARRANGE, MenuItem, ID_ALIGN, AlignRule, nullptr,
     Act<&CFrameCommands::OnAlign>},
    {ID_ALIGN_CENTER_V, Own(ID_ALIGN_CENTER_V), nullptr, Edit, IDS_PANEL_ARRANGE, MenuItem, ID_ALIGN, AlignRule,
     nullptr, Act<&CFrameCommands::OnAlign>},
    {ID_ALIGN_BOTTOM, Own(ID_ALIGN_BOTTOM), nullptr, Edit, IDS_PANEL_ARRANGE, MenuItem, ID_ALIGN, AlignRule, nullptr,
     Act<&CFrameCommands::OnAlign>},
    {ID_ARRANGE_CENTER, Own(ID_ARRANGE_CENTER), "arrange-center", Edit, IDS_PANEL_ARRANGE, Button, 0,
     SelectionNotSewing, nullptr, Act<&CFrameCommands::OnCenter>},
    {ID_ARRANGE_CORNER, Own(ID_ARRANGE_CORNER), "arrange-corner", Edit, IDS_PANEL_ARRANGE, Button, 0,
     SelectionNotSewing, nullptr, Act<&CFrameCommands::OnCorner>},
    {ID_SEWING_ORDER, Own(ID_SEWING_ORDER), "sewing-order", Edit, IDS_PANEL_ARRANGE, Toggle, 0, SewingOrderRule,
     SewingOrderMark, Act<&CFrameCommands::OnSewingOrder>},

    // View page.
    {ID_ZOOM_IN, Own(ID_ZOOM_IN), "zoom-in", View, IDS_PANEL_ZOOM, Button, 0, ZoomInRule, nullptr,
     Act<&CFrameCommands::OnZoom>},
    {ID_ZOOM_OUT, Own(ID_ZOOM_OUT), "zoom-out", View, IDS_PANEL_ZOOM, Button, 0, ZoomOutRule, nullptr,
     Act<&CFrameCommands::OnZoom>},
    {ID_ZOOM_FIT, Own(ID_ZOOM_FIT), "zoom-fit", View, IDS_PANEL_ZOOM, Toggle, 0, EditScreenDoc, FitMark,
     Act<&CFrameCommands::OnFitToWindow>},
    {ID_VIEW_DESIGN_LIST, Own(ID_VIEW_DESIGN_LIST), "design-list", View, IDS_PANEL_SHOW_HIDE, Toggle, 0,
     EditScreenDoc, DesignListMark},
    {ID_VIEW_STATUS_BAR, Own(ID_VIEW_STATUS_BAR), "status-bar", View, IDS_PANEL_SHOW_HIDE, Toggle, 0, Always,
     StatusBarMark},
    {ID_VIEW_CENTERLINE, Own(ID_VIEW_CENTERLINE), "centerline", View, IDS_PANEL_SHOW_HIDE, Toggle, 0, ViewScreen,
     CenterLineMark, Act<&CFrameCommands::OnCenterLine>},
    {ID_BACKGROUND_COLOR, Own(ID_BACKGROUND_COLOR), "background-color", View, IDS_PANEL_BACKGROUND, Hybrid, 0,
     EditScreenDoc, nullptr, Act<&CFrameCommands::OnBackgroundColor>},
    {ID_BACKGROUND_DEFAULT, Own(ID_BACKGROUND_DEFAULT), nullptr, View, IDS_PANEL_BACKGROUND, MenuItem,
     ID_BACKGROUND_COLOR, EditScreenDoc, nullptr, Act<&CFrameCommands::OnBackgroundDefault>},
    {ID_GRID_LINE, Own(ID_GRID_LINE), "grid-line", View, IDS_PANEL_GRID, Toggle, 0, ViewScreen, GridLineMark,
     Act<&CFrameCommands::OnGridMode>},
    {ID_GRID_DOT, Own(ID_GRID_DOT), "grid-dot", View, IDS_PANEL_GRID, Toggle, 0, ViewScreen, GridDotMark,
     Act<&CFrameCommands::OnGridMode>},
    {ID_GRID_HIDE, Own(ID_GRID_HIDE), "grid-hide", View, IDS_PANEL_GRID, Toggle, 0, ViewScreen, GridHideMark,
     Act<&CFrameCommands::OnGridMode>},
    {ID_GRID_SIZE, Own(ID_GRID_SIZE), nullptr, View, IDS_PANEL_GRID, EditBox, 0, ViewScreen, nullptr,
     Act<&CFrameCommands::OnGridSize>},

    // Style page (lettering; shown while the Monogram pane is).
    {ID_FONT_SELECT, Own(ID_FONT_SELECT), nullptr, Style, IDS_PANEL_FONT, Gallery, 0, EditScreenDoc, nullptr},
    {ID_FONT_SIZE, Own(ID_FONT_SIZE), nullptr, Style, IDS_PANEL_FONT, ComboBox, 0, FontSizeRule, nullptr},
    {ID_KEYBOARD, Own(ID_KEYBOARD), "keyboard", Style, IDS_PANEL_FONT, Menu, 0, LetteringPadRule, nullptr},
    {ID_KEYBOARD_ALPHABET, Own(ID_KEYBOARD_ALPHABET), nullptr, Style, IDS_PANEL_FONT, MenuItem, ID_KEYBOARD,
     LetteringPadRule, nullptr},
    {ID_KEYBOARD_CYRILLIC, Own(ID_KEYBOARD_CYRILLIC), nullptr, Style, IDS_PANEL_FONT, MenuItem, ID_KEYBOARD,
     LetteringPadRule, nullptr},
    {ID_KEYBOARD_JAPANESE, Own(ID_KEYBOARD_JAPANESE), nullptr, Style, IDS_PANEL_FONT, MenuItem, ID_KEYBOARD,
     LetteringPadRule, nullptr},
    {ID_LAYOUT_HORIZONTAL, Own(ID_LAYOUT_HORIZONTAL), "layout-horizontal", Style, IDS_PANEL_LAYOUT, Toggle, 0,
     EditScreenDoc, HorizontalMark},
    {ID_LAYOUT_VERTICAL, Own(ID_LAYOUT_VERTICAL), "layout-vertical", Style, IDS_PANEL_LAYOUT, Toggle, 0,
     EditScreenDoc, VerticalMark},
    {ID_SPACE_SIZE, Own(ID_SPACE_SIZE), nullptr, Style, IDS_PANEL_SPACE, EditBox, 0, EditScreenDoc, nullptr},
    {ID_DESIGN_FONT_BORDER, Own(ID_DESIGN_FONT_BORDER), "border-font", Style, IDS_PANEL_DESIGN_FONT, Button, 0,
     LetteringPadRule, nullptr},
    {ID_DESIGN_FONT_NORMAL_SEW, Own(ID_DESIGN_FONT_NORMAL_SEW), "normal-sew-font", Style, IDS_PANEL_DESIGN_FONT,
     Button, 0, LetteringPadRule, nullptr},

    // Reached without a ribbon control.
    {ID_WEB_SHOP, Own(ID_WEB_SHOP), nullptr, None, 0, NoControl, 0, Always, nullptr, Act<&CFrameCommands::OnWebShop>},
    {ID_NEXT_PANE, 0, nullptr, None, 0, NoControl, 0, Always, nullptr},
    {ID_PREV_PANE, 0, nullptr, None, 0, NoControl, 0, Always, nullptr},
};

// Each id here also has a row in kCommands, so a shortcut can be looked up and tested by the same
// rule as its button: in print preview UndoRule is false for Ctrl+Z as well. A new shortcut needs
// a command row first, as the pane commands have although no ribbon control shows them.
const AcceleratorInfo kAccelerators[] = {
    {ACCEL_CTRL, 'Z', ID_EDIT_UNDO_LAYOUT}, {ACCEL_CTRL, 'Y', ID_EDIT_REDO_LAYOUT},
    {ACCEL_CTRL, 'N', ID_FILE_NEW},         {ACCEL_CTRL, 'O', ID_FILE_OPEN},
    {ACCEL_CTRL, 'P', ID_FILE_PRINT},       {ACCEL_CTRL, 'S', ID_FILE_SAVE},
    {ACCEL_NONE, kAcceleratorF6, ID_NEXT_PANE}, {ACCEL_SHIFT, kAcceleratorF6, ID_PREV_PANE},
};

} // namespace

// The span refers to the constant array itself, so it stays valid while the program runs and
// copies nothing.
std::span<const CommandInfo> CommandTable() {
    return kCommands;
}

// Returns a pointer into the table, which the caller must not delete, or nullptr for an id without
// a row. The search is linear from the top.
const CommandInfo* FindCommand(int id) {
    auto it = std::find_if(std::begin(kCommands), std::end(kCommands), [id](const CommandInfo& c) { return c.id == id; });
    return it == std::end(kCommands) ? nullptr : &*it;
}

// Works out both flags from scratch on each call and keeps nothing. The parent of a menu item is
// not consulted: the Custom Color item is enabled by its own rule even while its parent Colors is
// off.
CommandState EvaluateCommand(const CommandInfo& command, const CommandContext& context, bool hasHandler) {
    CommandState state;
    // A Menu control only opens its list, so it can be enabled without a handler. The Align menu,
    // for instance, has no action and opens at any time, while its items still need a handler and
    // two selected designs.
    const bool needsHandler = command.control != CommandControl::Menu;
    // The null test comes before the call, so a row without an enable rule ends up disabled. The
    // rule is not run at all when a needed handler is absent.
    state.enabled = (hasHandler || !needsHandler) && command.enable && command.enable(context);
    // Independent of enabled: a toggle can be grey and still show its mark, as Large does off the
    // design-select screen. Rows without a check rule are unmarked.
    state.checked = command.check && command.check(context);
    return state;
}

// Like CommandTable, a view of static data that the caller may keep.
std::span<const AcceleratorInfo> AcceleratorTable() {
    return kAccelerators;
}
