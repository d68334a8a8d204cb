#pragma once

// What the Monogram pane needs of the main frame besides the lettering road: its docking pane
// shown, and the ribbon's Style context category shown and hidden with it.
class IMonogramPaneHost {
public:
    virtual ~IMonogramPaneHost() = default;
    // Shows the docking pane that holds the Monogram pane when it is hidden, and activates it.
    virtual void ShowMonogramPane() = 0;
    // ID_CONTEXT_MONOGRAM: shown (and made the active category) while the pane is visible.
    virtual void ShowStyleContext(bool show) = 0;
};
