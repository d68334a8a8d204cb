#pragma once

#include "embroidery/LayoutDocument.h"

class CRecordList;

// Requests of the edit view for the Design List (the document keeps the pending one).
enum DesignListRefresh { LIST_REFRESH_NONE = 0, LIST_REFRESH_ROWS = 1, LIST_REFRESH_ALL = 2 };

// What the edit view needs of the layout document besides what the undo history needs: the
// undo history itself, the flag that the hoop changed, and the pending Design List request.
// Every edit the view makes goes through the layout controller and ends with an undo record
// and SetModifiedFlag(true).
class IEditViewDocument : public ILayoutDocument {
public:
    virtual CRecordList& GetUndo() = 0;
    // Empties the undo history and records the layout as its first state.
    virtual void ResetUndoHistory() = 0;

    // Set when the hoop changed; the edit view applies the new hoop and clears it.
    virtual bool IsHoopChanged() const = 0;
    virtual void SetHoopChanged(bool changed) = 0;

    // A DesignListRefresh value, read and cleared by the edit view.
    virtual int GetListRefresh() const = 0;
    virtual void SetListRefresh(int request) = 0;
};
