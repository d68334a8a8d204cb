/*
 * Turns what a right click found (depth, selected row, place) into a popup number and flags,
 * without showing or changing anything. The three menu functions share one pattern: unsuitable
 * depths or places return first, then selected rows are handled, then the empty area, so each
 * later line relies on the earlier returns. A default-constructed choice stands for no menu, and a
 * row index is passed on only with a selected row.
 */
#include "DLL/Sendora/ContextMenus.h"

#include "DLL/Sendora/PcListModel.h"
#include "DLL/Sendora/TransferTypes.h"
#include "platform/TextCodec.h"

namespace {

bool FileSelected(const MenuContext& at) {
    return at.selected && at.selected->kind == ItemKind::File;
}

ContextMenuChoice Popup(int menu, int popup, int contextItem = -1) {
    ContextMenuChoice choice;
    choice.menu = menu;
    choice.popup = popup;
    choice.contextItem = contextItem;
    return choice;
}

} // namespace

ContextMenuChoice WriteDialogMenu(const MenuContext& at, int listKind, int location, int limit) {
    if (at.depth < 0 || at.depth >= limit || (listKind == FOLDER_LIST_STX && location == MACHINE_LOCATION_BUILTIN)) {
        return {};
    }
    if (!at.selected) {
        return at.depth != 0 ? Popup(MENU_DEVICE_LIST, 3) : ContextMenuChoice{};
    }
    ContextMenuChoice choice = Popup(MENU_DEVICE_LIST, 2, at.selectedIndex);
    choice.withoutOpen = FileSelected(at);
    choice.withoutRenameDelete = at.depth == 0;
    const bool rootFolder = platform::EqualsNoCase(at.selected->text, u"EMB") ||
                            platform::EqualsNoCase(at.selected->text, u"ORD");
    // With the two names compared without regard to case, a row "emb" at depth 1 is greyed, while
    // the same name at depth 2 is not.
    choice.greyRenameDelete = listKind != FOLDER_LIST_STX && at.depth == 1 && rootFolder;
    return choice;
}

ContextMenuChoice DeviceListMenu(const MenuContext& at, int location, int limit) {
    if (at.depth < 0) {
        return {};
    }
    if (FileSelected(at)) {
        ContextMenuChoice choice = Popup(MENU_DEVICE_LIST, 0, at.selectedIndex);
        choice.withoutOpen = true;
        return choice;
    }
    // Files have already returned, so this catches folders and the empty area: with limit 3, a
    // folder selected at depth 3 gets popup 4 and no context row.
    if (location == MACHINE_LOCATION_BUILTIN || at.depth >= limit) {
        return Popup(MENU_DEVICE_LIST, 4);
    }
    if (at.selected) {
        ContextMenuChoice choice = Popup(MENU_DEVICE_LIST, 0, at.selectedIndex);
        choice.onlyOpen = at.depth == 0;
        return choice;
    }
    return at.depth == 0 ? ContextMenuChoice{} : Popup(MENU_DEVICE_LIST, 1);
}

ContextMenuChoice PcListMenu(const MenuContext& at, int pcPlace) {
    if (at.depth < 0 || (at.depth == 1 && pcPlace == PC_PLACE_COMPUTER)) {
        return {};
    }
    if (at.selected) {
        ContextMenuChoice choice = Popup(MENU_PC_LIST, 0, at.selectedIndex);
        choice.onlyOpen = at.depth == 0;
        choice.withoutOpen = FileSelected(at);
        return choice;
    }
    return at.depth == 0 ? ContextMenuChoice{} : Popup(MENU_PC_LIST, 1);
}
