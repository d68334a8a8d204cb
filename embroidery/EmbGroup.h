#pragma once

#include <memory>
#include <vector>

#include "embroidery/EmbNode.h"

// A node holding other nodes (designs, lettering and further groups) in sewing order. Every
// transform is applied to all children, which carry the real transforms; the group's own
// fields record what was applied, and its position is kept at the centre of its children.
class CEmbGroup : public CEmbNode {
public:
    std::vector<CEmbNode*> m_children;  // owned; each child's m_parent is this group

    CEmbGroup();
    ~CEmbGroup() override;

    CEmbGroup* AsGroup() override;
    void Move(int dx, int dy) override;
    void Move(double dx, double dy) override;
    void Rotate(int degrees) override;
    void FlipHorizontal() override;
    void FlipVertical() override;
    void AddScale(int percent) override;
    int GetStitchCount() const override;
    int GetLayerCount() const override;
    void SetPosition(int x, int y) override;
    void SetPosition(double x, double y) override;
    void SetAngle(int degrees) override;
    void SetScale(int percent) override;
    EmbRect GetExtentRect(int angle, bool mirrorH, bool mirrorV, int scalePercent) const override;
    EmbExtents GetLocalExtents(int angle, bool mirrorH, bool mirrorV, int scalePercent) const override;
    void RecalcExtents() override;
    std::unique_ptr<CEmbNode> Clone() const override;

    // Takes ownership of the node and appends it.
    virtual void AddChild(CEmbNode* node);
    // Hands the node back to the caller without deleting it; a node that is not a child
    // changes nothing.
    virtual void RemoveChild(CEmbNode* node);
    virtual void RemoveAll(bool deleteChildren);

    // Deep copy of the subtree, each child copied as a node of its own class. False when
    // a child could not be copied; the group then holds the children that could.
    bool CopyFrom(const CEmbGroup& source);
    bool IsAllLightColors() const;

private:
    // Turns every child's offset from the group position by -radians (clockwise for a
    // positive angle in degrees) after rotating the child itself by childDegrees.
    void TurnChildren(int childDegrees, double radians);
    // Moves every child's offset by (newScale / oldScale) of each child when adding delta.
    void ScaleChildren(int delta);
};
