#pragma once

#include <cstdint>
#include <memory>

#include "embroidery/EmbRect.h"

class CEmbData;
class CEmbGroup;

// Kinds of design nodes (CEmbNode::m_nodeKind).
enum EmbNodeKind : std::int32_t {
    EMB_NODE_DATA = 0,   // a CEmbData or a lettering node
    EMB_NODE_GROUP = 1,  // a CEmbGroup
};

// Base of the design tree: the placement of a node in the hoop. Positions are in 0.1 mm with
// y up; angles are whole degrees 0..359, a positive angle turning the design clockwise; the
// mirror flags act in the design's own axes before the rotation; scale is in percent.
class CEmbNode {
public:
    double m_posX = 0.0;
    double m_posY = 0.0;
    std::int32_t m_angle = 0;
    std::int32_t m_mirrorH = 0;  // y displacements negated ("Horizontal Mirror")
    std::int32_t m_mirrorV = 0;  // x displacements negated ("Vertical Mirror")
    std::int32_t m_scalePercent = 100;
    bool m_dirty = true;          // m_extents must be recomputed
    std::int32_t m_nodeKind = EMB_NODE_DATA;
    CEmbGroup* m_parent = nullptr;  // the group holding the node; not owned
    EmbExtents m_extents;           // box of needle points for the node's own transform
    bool m_selected = false;        // kept by the layout controller

    CEmbNode(const CEmbNode&) = delete;
    CEmbNode& operator=(const CEmbNode&) = delete;
    virtual ~CEmbNode() = default;

    virtual CEmbData* AsData();
    virtual CEmbGroup* AsGroup();
    virtual void Move(int dx, int dy);
    virtual void Move(double dx, double dy);
    virtual void Rotate(int degrees);
    virtual void FlipHorizontal();
    virtual void FlipVertical();
    virtual void AddScale(int percent);
    virtual bool ChangeCurvature(int delta);
    virtual bool ChangeSpacing(int delta);
    virtual bool IsArc() const;
    virtual bool CanChangeCurvature() const;
    // Base: both 0 and false; a lettering node gives its values and true.
    virtual bool GetCurvatureAndSpacing(int& curvature, int& spacing) const;
    virtual int GetStitchCount() const;
    virtual int GetLayerCount() const;
    virtual void SetPosition(int x, int y);
    virtual void SetPosition(double x, double y);
    virtual void SetAngle(int degrees);
    virtual void SetMirror(bool horizontal, bool vertical);
    virtual void SetScale(int percent);
    virtual void SetCurvatureAndSpacing(int curvature, int spacing);
    // Box of needle points for the given transform, placed at the node position (y up).
    virtual EmbRect GetExtentRect(int angle, bool mirrorH, bool mirrorV, int scalePercent) const;
    // Box of needle points for the given transform, relative to the node origin.
    virtual EmbExtents GetLocalExtents(int angle, bool mirrorH, bool mirrorV, int scalePercent) const;
    virtual void RecalcExtents();
    // A deep copy made as a node of the same class; null when the copy fails. Undo
    // snapshots, copy and paste and group copies all copy nodes this way.
    virtual std::unique_ptr<CEmbNode> Clone() const = 0;

    bool IsData() const { return m_nodeKind == EMB_NODE_DATA; }
    bool IsGroup() const { return m_nodeKind == EMB_NODE_GROUP; }
    // Position 0, angle 0, mirrors off, scale 100, dirty, extents 0.
    void ResetTransform();

protected:
    explicit CEmbNode(std::int32_t nodeKind) : m_nodeKind(nodeKind) {}
    // Position, angle, mirrors and scale taken from another node; dirty.
    void CopyTransformFrom(const CEmbNode& source);
};
