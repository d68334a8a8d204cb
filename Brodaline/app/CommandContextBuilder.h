#pragma once

#include "Brodaline/app/CommandTable.h"

class CBrodalineAppBase;
class CBrodalineDoc;

// The part of the commands' context that the application, its document, the frame's states and
// the views give (screen, document, selection, undo, lettering, flags, the edit view's zoom, the
// design list's grouping). The window-only values (pane visibility, status bar) are the caller's
// to fill in.
CommandContext MakeCommandContext(const CBrodalineAppBase& app);
