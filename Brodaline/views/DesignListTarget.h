#pragma once

#include <span>

// What the Design List asks of the edit view it is linked with. Each answers false when the
// view has no document.
class IDesignListTarget {
public:
    virtual ~IDesignListTarget() = default;

    // Selects exactly the designs at these indices of the sewing order (none for an empty list).
    virtual bool OnSelectDesigns(std::span<const int> indices) = 0;
    // Moves the selected designs to this position of the sewing order.
    virtual bool OnMoveDesigns(int position) = 0;
    // Reopens the shape dialog of the design at this index.
    virtual bool OnReeditDesign(int index) = 0;
};
