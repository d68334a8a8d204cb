#pragma once

#include <string>

#include "DLL/Sendora/FolderListModel.h"

// The context menus of the folder lists: which popup of which menu shows, and what it
// loses. Menu 13015 belongs to the machine and drive list: popup 0 Open, Rename, Delete and
// Check all, Uncheck all; 1 Make a Folder and Check all, Uncheck all; 2 Open, Rename, Delete;
// 3 Make a Folder; 4 Check all, Uncheck all. Menu 13017 belongs to the PC list: its popups 0
// and 1 as those of 13015.
struct ContextMenuChoice {
    int menu = 0;
    int popup = -1;  // -1: no menu
    bool withoutOpen = false;
    bool onlyOpen = false;
    bool withoutRenameDelete = false;
    bool greyRenameDelete = false;
    int contextItem = -1;  // the row the menu's Rename and Delete act on

    bool Shown() const { return popup >= 0; }
};

constexpr int MENU_DEVICE_LIST = 13015;
constexpr int MENU_PC_LIST = 13017;

// What a right click on a list finds: its depth and the selected row (null: none).
struct MenuContext {
    int depth = 0;
    const FolderListItem* selected = nullptr;
    int selectedIndex = -1;
};

// The Write a Design dialog's list: limit is the depth of its deepest folders (3 or 5).
ContextMenuChoice WriteDialogMenu(const MenuContext& at, int listKind, int location, int limit);
// The File Manager's right-hand list and its PC list.
ContextMenuChoice DeviceListMenu(const MenuContext& at, int location, int limit);
ContextMenuChoice PcListMenu(const MenuContext& at, int pcPlace);
