#pragma once

#include <memory>

#include "Brodaline/setup/HoopTable.h"
#include "embroidery/EmbRect.h"

class CEmbCompData;
class CEmbNode;
class ILetteringFrame;

// The rules by which the letter window and the monogram dialog turn their text into the
// lettering node they send to the frame.

// Removes the space letters at the start and at the end; false when no letter is left.
bool TrimSpaceLetters(CEmbCompData& node);

// Gaps of a finished text: a letter gets gap 0 when it or the next letter is a space, or (with
// joinFonts) has the font type Script or Normal Sew, whose letters run into each other; the
// last letter always gets gap 0.
void ApplyLetterGaps(CEmbCompData& node, bool joinFonts);

// Regenerates the node and makes it ready for the layout: part marks stripped, the stitches
// centred on the node origin, the layer colours normalised. False when it cannot be
// generated.
bool FinishLettering(CEmbCompData& node);

// The box of a node in 0.1 mm from its rounded position and its extents (brought up to date),
// y up.
EmbRect LetteringBox(CEmbNode& node);

// Places a finished node in a hoop: false when it is wider or taller than the hoop. When it
// sticks out of the hoop's extents from the hoop centre, it is centred on the hoop centre along
// that axis and, where the hoop's centre lies off its middle (hoop codes 13 and 25), moved on
// until it lies inside them.
bool PlaceLetteringInHoop(CEmbCompData& node, const hoop_rect_info& hoop);

// Whether a node centred on the hoop centre lies within the hoop's extents on every side (a
// hoop whose centre is off its middle has a short side that a node of its size may still pass).
bool LiesWithinHoopExtents(CEmbNode& node, const hoop_rect_info& hoop);

// The hoop of the frame's active document: false without a document or with a hoop code that
// is not a row of the hoop table.
bool ActiveDocumentHoop(const ILetteringFrame& frame, hoop_rect_info& hoop);

// The last step of sending a finished node: the hoop of the active document (its width and
// height are kept in hoopWidth and hoopHeight), the placement in it, and WM_INSERT_LETTERS to
// the frame. False when there is no document, or after message 10519 when the node is larger
// than the hoop; the node is then freed. With withinExtents the node must also lie within the
// hoop's extents from its centre as it stands (LiesWithinHoopExtents), else it is refused alike.
bool SendLetteringToFrame(std::unique_ptr<CEmbCompData> node, ILetteringFrame& frame, int source, int& hoopWidth,
                          int& hoopHeight, bool withinExtents = false);
