#pragma once

#include "Brodaline/app/ApplicationLook.h"

class wxAuiManager;
class wxStatusBar;

// Carries a look into the docking panes' art (their area, sashes, borders, the captions' colours,
// gradient and font) and into the status bar's colours, and redraws them. The frame's own title
// bar and the borders of a floating pane's window stay the window manager's.
void ApplyPaneLook(wxAuiManager& panes, wxStatusBar* bar, const PaneLook& look);

// The toolkit's own drawing of the panes and the status bar, in the desktop theme's colours.
void ApplyToolkitPaneLook(wxAuiManager& panes, wxStatusBar* bar);
