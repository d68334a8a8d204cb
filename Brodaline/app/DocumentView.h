#pragma once

class CBrodalineDoc;
class IDesignSelectCommands;
class IEditViewBackground;
class IEditViewDisplay;

// A view of the layout document: the placeholder, the edit view and the design-select view
// of the application's view table, and anything else that shows the layout. The document
// calls these after every change (its UpdateAllViews); a view draws and edits the layout only
// through the document.
class IDocumentView {
public:
    virtual ~IDocumentView() = default;

    // The view is attached to the document for the first time.
    virtual void OnInitialUpdate(CBrodalineDoc& doc) = 0;
    // The document changed; `hint` is 0 unless the sender passes one.
    virtual void OnUpdate(CBrodalineDoc& doc, IDocumentView* sender, int hint) = 0;

    // The edit view answers with its hoop-area background (what the undo history restores);
    // the other views with null.
    virtual IEditViewBackground* AsEditViewBackground() { return nullptr; }
    // The edit view answers with its zoom, grid and centre lines (what the view commands
    // change); the design-select view with its file list's commands; the others with null.
    virtual IEditViewDisplay* AsEditViewDisplay() { return nullptr; }
    virtual IDesignSelectCommands* AsDesignSelectCommands() { return nullptr; }
};
