#pragma once

#include <cstdint>
#include <span>

// The main frame's commands, each listed once: where the ribbon shows it, its label and
// picture, and the rules that enable it and put a mark on it. The ribbon, the accelerators
// and the update handlers are all built from this table.

enum class RibbonPage { File, Home, Select, Edit, View, Style, None };

enum class CommandControl {
    Button,    // a plain button
    Toggle,    // a button that shows a check or radio mark as its pressed state
    Menu,      // a button that only opens the commands listed under it
    Hybrid,    // a button with a drop-down part that opens the commands listed under it
    MenuItem,  // a command listed under a Menu or Hybrid button (its parentId)
    Gallery,   // a picture gallery
    EditBox,   // a number edit box
    ComboBox,  // a read-only drop-down list
    NoControl, // reached only through a message, an accelerator or code
};

// What the rules look at: the document and application state at the moment of the update.
struct CommandContext {
    int screenMode = 0;             // ScreenMode: 0 none, 1 edit screen, 2 design-select screen
    bool printPreview = false;
    bool hasDocument = false;
    int designCount = 0;            // placed designs
    int selectedCount = 0;          // placed designs with the selected flag
    bool sewingOrderMode = false;
    bool transferLibraryLoaded = false;
    bool canUndo = false;
    bool canRedo = false;
    bool canChangeCurvature = false; // some selected design can bend its lettering
    bool canChangeSpacing = false;
    int zoomPercent = 100;          // the edit view's zoom
    bool fitToWindow = true;
    bool designListVisible = false;
    bool statusBarVisible = true;
    bool showCenterLine = true;
    int gridMode = 0;
    int appLook = 216;
    bool monogramPaneVisible = false;
    bool monogramPaneHasWindow = false;
    int letterLayout = 0;           // 0 horizontal, 1 vertical
    int fontGalleryItem = 0;
    bool japaneseInterface = false; // language 1041 with its language module loaded
    bool hoopGrouping = false;      // the design file list groups by hoop
    bool largeThumbnails = true;
    bool showAttributes = false;
};

using CommandRule = bool (*)(const CommandContext&);

class CFrameCommands;
// What a command does, on the main frame's display-free commands (given the command's id).
using CommandAction = void (*)(CFrameCommands&, int commandId);

struct CommandInfo {
    int id;
    std::uint32_t textId;    // label: a string id (usually the command id itself)
    const char* picture;     // a wxArtProvider id ("wxART_...") or the name of one of our pictures
    RibbonPage page;
    std::uint32_t panelTextId;
    CommandControl control;
    int parentId;            // for MenuItem: the Menu or Hybrid command it is listed under
    CommandRule enable;
    CommandRule check;       // null when the command never shows a mark
    CommandAction action = nullptr;  // null when the frame (or another window) handles it
};

struct CommandState {
    bool enabled = false;
    bool checked = false;
    bool operator==(const CommandState&) const = default;
};

// Every command in ribbon order (page by page, panel by panel).
std::span<const CommandInfo> CommandTable();
// The entry of a command id, or null.
const CommandInfo* FindCommand(int id);

// The state of a command: its rule, and disabled while nothing handles it (a Menu button only
// opens its items and needs no handler of its own).
CommandState EvaluateCommand(const CommandInfo& command, const CommandContext& context, bool hasHandler);

// Keyboard accelerators: a key with modifiers and the command it sends.
enum AcceleratorModifier : int { ACCEL_NONE = 0, ACCEL_CTRL = 1, ACCEL_SHIFT = 2 };
struct AcceleratorInfo {
    int modifiers;
    int key;        // an upper-case letter, or kAcceleratorF6
    int commandId;
};
inline constexpr int kAcceleratorF6 = 0x1006;
std::span<const AcceleratorInfo> AcceleratorTable();
