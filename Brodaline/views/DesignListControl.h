#pragma once

#include <vector>

class CEmbNode;

// What the edit view asks of the Design List control it is linked with.
class IDesignListControl {
public:
    virtual ~IDesignListControl() = default;

    // Rebuilds every row from the placed designs in sewing order, each row selected as its
    // design is.
    virtual void FillDesignList(const std::vector<CEmbNode*>& nodes) = 0;
    // Writes each row's texts again and sets its selection from its design's.
    virtual void RefreshRows() = 0;
};
