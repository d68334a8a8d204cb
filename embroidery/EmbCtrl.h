#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "embroidery/DrawCtrl.h"
#include "embroidery/EditTracker.h"
#include "embroidery/EmbRect.h"

class CEmbNode;
class CEmbGroup;
class CCanvas;

// Alignment modes of CEmbCtrl::Align.
constexpr int ALIGN_LEFT = 0;
constexpr int ALIGN_CENTER_H = 1;
constexpr int ALIGN_RIGHT = 2;
constexpr int ALIGN_TOP = 3;
constexpr int ALIGN_CENTER_V = 4;
constexpr int ALIGN_BOTTOM = 5;

// The designs placed in the hoop, in sewing order, and every arrangement command on them.
// Coordinates are design units of 0.1 mm with the hoop centre at the origin and y up.
class CEmbCtrl {
public:
    CEmbCtrl();
    virtual ~CEmbCtrl();
    CEmbCtrl(const CEmbCtrl&) = delete;
    CEmbCtrl& operator=(const CEmbCtrl&) = delete;

    // The owner sets both the hoop area and the limits from the chosen hoop's extents.
    void SetHoopExtents(const EmbExtents& extents);

    bool HasHoopLimits() const;
    void RemoveAll();
    // Appends a node at the tail of the sewing order; the controller takes it over.
    void Append(CEmbNode* node);

    CEmbNode* FindNodeAt(int x, int y) const;
    bool HasAllLightDesign() const;

    bool SelectAt(int x, int y);
    bool ToggleSelectAt(int x, int y);
    bool SelectAndBringToFront(int x, int y);
    bool KeepOnlyCurrentSelected(int x, int y);

    bool CanChangeSpacing() const;
    EmbRect* GetBoundingRect(EmbRect* out, bool selectedOnly) const;

    // The arrangement commands answer false when they changed nothing (or took their change
    // back); the caller then records no undo step.
    bool MoveSelected(int dx, int dy);
    bool RotateSelected(int angle);
    // Every selected node changes by the current node's difference to percent, but no node goes
    // below 1 %; a selection that no longer fits the hoop is put back exactly.
    bool ScaleSelected(int percent);
    // True when the change stands for at least one selected lettering node; a node that no
    // longer fits the hoop gets its old curvature and spacing back.
    bool ChangeCurvature(int delta);
    bool ChangeSpacing(int delta);
    bool CopyAndPaste();
    bool LayoutCorners();
    // Aligns two or more selected nodes; false for a mode other than ALIGN_LEFT..ALIGN_BOTTOM.
    bool Align(int mode);
    bool MoveSelectedToOrder(int index);
    void FitAllIntoHoop();

    // Hit test of a client point against the frame of the current node as last drawn.
    int TrackerHitTest(bool rawResult, int x, int y);
    // Draws the frames of the selected nodes; (viewportOrgX, viewportOrgY) is the hoop centre in
    // device pixels.
    void DrawTracker(CCanvas* canvas, int zoomPercent, int viewportOrgX, int viewportOrgY);

    // Device pixel of a design point at a zoom, for a hoop centre at (orgX, orgY): 0.1 mm units
    // at m_pixelsPerInch, y pointing down on the device.
    int ToDeviceX(int x, int orgX) const;
    int ToDeviceY(int y, int orgY) const;

    // The box of a node: its rounded position widened by its extents.
    static EmbRect NodeBox(const CEmbNode& node);
    // A deep copy of a node in its own class, unselected and without parent; null on failure.
    static std::unique_ptr<CEmbNode> CopyNode(const CEmbNode& source);

    // The placed designs in sewing order: the first is sewn and drawn first. Owned.
    std::vector<CEmbNode*> m_nodes;
    // The renderer with which the edit view draws the layout.
    CDrawCtrl m_drawCtrl;
    CEmbNode* m_current = nullptr;
    int m_trackerMargin = 10;
    // Distances from the hoop centre to the hoop's left, top, right and bottom edges, 0.1 mm;
    // limits all 0 mean that there are none.
    EmbExtents m_hoopArea;
    EmbExtents m_hoopLimits;
    // Device rectangle of the current node's frame: set when the frames are drawn and whenever
    // a click makes another node current; never cleared.
    tagTrackerRect m_trackerRect;
    // Zoom and hoop centre of the last drawing of the frames; zoom 0 before the first one.
    int m_trackerZoom = 0;
    int m_trackerOrgX = 0;
    int m_trackerOrgY = 0;
    // Resolution of the device the frames are drawn on.
    int m_pixelsPerInch = 96;

private:
    void DeselectAll();
    CEmbNode* FirstSelected() const;
    CEmbNode* ReferenceNode() const;
    int SelectedCount() const;
    bool SelectionInsideLimits() const;
    bool SelectionFitsHoopArea() const;
    bool BoxInsideLimits(const EmbRect& box) const;
    bool BoxFitsHoopArea(const EmbRect& box) const;
    // The move (dx, dy) of a box, or, on an axis where the moved box would pass a hoop limit,
    // the move that brings that side onto the limit (left before right, top before bottom).
    // With `touching`, a side lying on its limit already counts as passing it.
    std::pair<int, int> ShiftIntoLimits(const EmbRect& box, int dx, int dy, bool touching) const;
    bool ChangeLettering(int delta, bool curvature);
    bool CopySelection(std::vector<std::unique_ptr<CEmbNode>>& copies);
    tagTrackerRect TrackerFrame(const CEmbNode& node) const;
    void UpdateTrackerRect();
    bool AddCornerCopy(const CEmbGroup& group, int step, int a, int b);
};
