#pragma once

#include "Brodaline/app/CommandTable.h"

class CBrodalineAppBase;
class CBrodalineDoc;

// The part of the commands' context that the application, its document and the frame's states
// give (screen, document, selection, undo, lettering, flags). The window-only values (print
// preview, zoom, pane visibility, status bar) are the caller's to fill in.
CommandContext MakeCommandContext(const CBrodalineAppBase& app);
