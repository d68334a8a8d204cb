#pragma once

class IColorChangeHost;
class wxWindow;

// The Colors command of the main frame: with one design selected, the colour change dialog on
// it; on OK the colours go into the design through the host's edit call with undo record
// 109. Several selected designs: string 10533. True when a change was recorded.
bool RunColorsCommand(wxWindow* parent, IColorChangeHost& host);

// The Edit Custom Color command: the custom colour dialog on its own.
void RunCustomColorCommand(wxWindow* parent);
