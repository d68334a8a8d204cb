#pragma once

// What the edit view and the Design List pane need of the main frame: its view states and the
// refreshes of its ribbon, status bar and panes after a change.
class IEditScreenFrame {
public:
    virtual ~IEditScreenFrame() = default;

    // Clicks on designs set their sewing order.
    virtual bool IsSewingOrderMode() const = 0;
    virtual void SetSewingOrderMode(bool on) = 0;
    // The edit view follows its window's size with the zoom that fits the hoop.
    virtual bool IsFitToWindow() const = 0;
    virtual void SetFitToWindow(bool on) = 0;
    // The user's choice of showing the Design List pane.
    virtual bool IsDesignListVisible() const = 0;
    virtual void SetDesignListVisible(bool visible) = 0;
    // The application's screen: 0 none, 1 the edit screen, 2 the design-select screen.
    virtual int GetScreenMode() const = 0;
    virtual bool IsMinimized() const = 0;

    // The Resize and Rotate edits of the ribbon: filled from the selection, or emptied.
    virtual void UpdateSizeRotateEdits() = 0;
    virtual void ClearSizeRotateEdits() = 0;
    virtual void UpdateStatusBar() = 0;
    virtual void BuildStatusBar() = 0;
    virtual void RecalcRibbonLayout() = 0;
    virtual void UpdateHoopPane() = 0;
    // Shows or hides the Design List pane; only with track set does the change become the
    // user's choice.
    virtual void ShowDesignListPane(bool show, bool track) = 0;
    // The Design List pane is kept at least this wide, so that its rows are never cut.
    virtual void SetDesignListMinWidth(int width) { (void)width; }
    virtual void HideMonogramPane() = 0;
    // The Delete command: deletes the selected designs with their undo record.
    virtual void OnDeleteDesigns() = 0;
};
