#pragma once

#include <cstdint>
#include <memory>

class CEmbCtrl;
class CEmbNode;

constexpr int LAYOUT_MAX_DESIGNS = 50;
constexpr int LAYOUT_MAX_LAYERS = 200;

// The stitch limit of a machine type: 100000 for type 1, 200000 for the others.
int StitchLimitOfMachine(int machineType);

// What the frame's answer to WM_INSERT_LETTERS decided: added, or refused with a message
// (string id and the number it shows).
struct tagLetteringAddResult {
    bool added = false;
    std::uint32_t messageId = 0;
    int messageNumber = 0;
};

// The frame's checks of a lettering node before it joins the layout: at most 50 designs, the
// stitch limit and 200 colour layers for the layout with the node, and the node inside the
// layout's hoop limits.
tagLetteringAddResult CheckLetteringAdd(const CEmbCtrl& layout, CEmbNode& node, int stitchLimit);

// The checks, then the node joins the layout at the end of the sewing order as the only
// selected design (no current design). A refused node is deleted. The frame then marks the
// document modified, pushes undo record 101 and refreshes, or shows the message.
tagLetteringAddResult AddLetteringToLayout(CEmbCtrl& layout, std::unique_ptr<CEmbNode> node, int stitchLimit);
