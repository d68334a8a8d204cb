#pragma once

#include <functional>

class CColorChangeModel;
class CEmbCtrl;

// What the Colors command needs of the layout document and the main frame: the placed
// designs, the document's one edit call, and the redrawing of the layout while the dialog
// shows colours on the design.
class IColorChangeHost {
public:
    virtual ~IColorChangeHost() = default;

    virtual CEmbCtrl& GetLayout() = 0;
    // Runs the edit on the layout; when it succeeds, pushes the undo operation, marks the
    // document modified and tells the views what changed. False (and nothing recorded) when
    // the edit failed.
    virtual bool EditLayout(int undoOperation, const std::function<bool(CEmbCtrl&)>& edit) = 0;
    // Redraws the layout at once with the colours the designs carry now (no undo record).
    virtual void InvalidateActiveView() = 0;
    // Every view shows the layout again (after the dialog, OK or Cancel).
    virtual void UpdateAllViews() = 0;
};

// How the Colors command starts: with no design selected nothing happens, with several the
// user is told (string 10533), with one the model is set to it and the dialog runs.
enum class ColorsCommandStart { NothingSelected, SeveralSelected, Ready };

ColorsCommandStart StartColorsCommand(CEmbCtrl& layout, CColorChangeModel& model);

// After the dialog: on OK the colours are copied into the design through the document's edit
// call with undo record 109 (nothing is recorded when the design has no layer to recolour);
// on Cancel the dialog has already put the colours back. Every view is updated either way.
// True when the edit was recorded.
bool FinishColorsCommand(IColorChangeHost& host, CColorChangeModel& model, bool ok);
