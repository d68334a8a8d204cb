/*
 * Applies each transform of a group to its children first and then records it in the group's own
 * fields. Turning, flipping and scaling use a child's offset from the group position, so m_posX
 * and m_posY must keep their old values while the loops run. A change of angle, mirror, scale or
 * membership sets m_dirty, and RecalcExtents later recentres the group and rebuilds its box. Since
 * a child may itself be a group, the calls run down the whole subtree.
 */
#include "embroidery/EmbGroup.h"

#include <algorithm>
#include <cmath>

#include "embroidery/EmbData.h"
#include "embroidery/EmbMath.h"

CEmbGroup::CEmbGroup() : CEmbNode(EMB_NODE_GROUP) {}

CEmbGroup::~CEmbGroup() { RemoveAll(true); }

CEmbGroup* CEmbGroup::AsGroup() { return this; }

void CEmbGroup::AddChild(CEmbNode* node) {
    if (!node) {
        return;
    }
    node->m_parent = this;
    m_children.push_back(node);
    m_dirty = true;
}

void CEmbGroup::RemoveChild(CEmbNode* node) {
    auto it = std::find(m_children.begin(), m_children.end(), node);
    if (it == m_children.end()) {
        return;
    }
    m_children.erase(it);
    node->m_parent = nullptr;
    m_dirty = true;
}

void CEmbGroup::RemoveAll(bool deleteChildren) {
    // The swap empties the list before any child is deleted, so nothing can reach a half-deleted
    // list through m_children. With deleteChildren false the pointers are dropped here and the
    // caller must already hold them.
    std::vector<CEmbNode*> children;
    children.swap(m_children);
    for (CEmbNode* child : children) {
        child->m_parent = nullptr;
        if (deleteChildren) {
            delete child;
        }
    }
    m_dirty = true;
}

void CEmbGroup::Move(int dx, int dy) {
    for (CEmbNode* child : m_children) {
        child->Move(dx, dy);
    }
    CEmbNode::Move(dx, dy);
}

void CEmbGroup::Move(double dx, double dy) {
    for (CEmbNode* child : m_children) {
        child->Move(dx, dy);
    }
    CEmbNode::Move(dx, dy);
}

void CEmbGroup::TurnChildren(int childDegrees, double radians) {
    const double c = std::cos(radians);
    const double s = std::sin(radians);
    for (CEmbNode* child : m_children) {
        const double ox = child->m_posX - m_posX;
        const double oy = child->m_posY - m_posY;
        child->Rotate(childDegrees);
        // Rotate(90) gives c about 0 and s about -1: an offset of (10, 0) is moved by (-10, -10)
        // to (0, -10), a quarter turn clockwise with y up.
        child->Move(ox * c - oy * s - ox, ox * s + oy * c - oy);
    }
}

void CEmbGroup::Rotate(int degrees) {
    const int a = degrees % 360;
    TurnChildren(a, -a * EMB_PI / 180.0);
    if (a != 0) {
        m_angle = EmbNormalizeAngle(static_cast<long long>(m_angle) + a);
        m_dirty = true;
    }
}

void CEmbGroup::SetAngle(int degrees) {
    const int b = m_angle;
    const int a = degrees % 360;
    // Children turn by the difference, which keeps their angles relative to the group: from 30 to
    // 90 each turns by 60, whatever its own angle.
    TurnChildren(a - b, (b - a) * EMB_PI / 180.0);
    const int stored = EmbNormalizeAngle(a);
    if (stored != b) {
        m_angle = stored;
        m_dirty = true;
    }
}

void CEmbGroup::FlipHorizontal() {
    for (CEmbNode* child : m_children) {
        // Reflects the child's y about the group position: with the group at 100 and the child at
        // 130, dy is -60 and the child lands at 70.
        const double dy = 2.0 * (m_posY - child->m_posY);
        child->FlipHorizontal();
        child->Move(0.0, dy);
    }
    CEmbNode::FlipHorizontal();
}

void CEmbGroup::FlipVertical() {
    for (CEmbNode* child : m_children) {
        const double dx = 2.0 * (m_posX - child->m_posX);
        child->FlipVertical();
        child->Move(dx, 0.0);
    }
    CEmbNode::FlipVertical();
}

void CEmbGroup::ScaleChildren(int delta) {
    for (CEmbNode* child : m_children) {
        const int cs = child->m_scalePercent;
        // A child at scale 0 has no size to scale its offset by; its position stays.
        if (cs != 0) {
            // The delta counts in percentage points, so f depends on the child's own scale: 100
            // plus 50 gives 1.5 and turns an offset of 20 into 30.
            const double f = static_cast<double>(cs + delta) / cs;
            child->SetPosition(m_posX + (child->m_posX - m_posX) * f, m_posY + (child->m_posY - m_posY) * f);
        }
        child->AddScale(delta);
    }
}

void CEmbGroup::AddScale(int percent) {
    ScaleChildren(percent);
    if (percent != 0) {
        m_scalePercent += percent;
        m_dirty = true;
    }
}

void CEmbGroup::SetScale(int percent) {
    ScaleChildren(percent - m_scalePercent);
    if (percent != m_scalePercent) {
        m_scalePercent = percent;
        m_dirty = true;
    }
}

int CEmbGroup::GetStitchCount() const {
    int sum = 0;
    for (const CEmbNode* child : m_children) {
        sum += child->GetStitchCount();
    }
    return sum;
}

int CEmbGroup::GetLayerCount() const {
    int sum = 0;
    for (const CEmbNode* child : m_children) {
        sum += child->GetLayerCount();
    }
    return sum;
}

void CEmbGroup::SetPosition(double x, double y) {
    for (CEmbNode* child : m_children) {
        child->Move(x - m_posX, y - m_posY);
    }
    m_posX = x;
    m_posY = y;
}

void CEmbGroup::SetPosition(int x, int y) {
    // The step starts from the rounded old position, so children move by whole units and keep
    // their fractions: from 10.4 to 20 they move by 10.
    const int dx = x - EmbRound(m_posX);
    const int dy = y - EmbRound(m_posY);
    for (CEmbNode* child : m_children) {
        child->Move(dx, dy);
    }
    m_posX = x;
    m_posY = y;
}

EmbRect CEmbGroup::GetExtentRect(int angle, bool mirrorH, bool mirrorV, int scalePercent) const {
    EmbRect acc;
    for (const CEmbNode* child : m_children) {
        Unite(acc, child->GetExtentRect(angle, mirrorH, mirrorV, scalePercent));
    }
    return acc;
}

EmbExtents CEmbGroup::GetLocalExtents(int angle, bool mirrorH, bool mirrorV, int scalePercent) const {
    EmbRect r = GetExtentRect(angle, mirrorH, mirrorV, scalePercent);
    const int px = EmbRound(m_posX);
    const int py = EmbRound(m_posY);
    return EmbExtents{std::max(0, px - r.left), std::max(0, r.top - py), std::max(0, r.right - px),
                      std::max(0, py - r.bottom)};
}

void CEmbGroup::RecalcExtents() {
    if (!m_dirty) {
        return;
    }
    m_dirty = false;
    EmbRect acc;
    for (CEmbNode* child : m_children) {
        // Must come before the position is read, since a child group recentres itself here.
        child->RecalcExtents();
        const int x = EmbRound(child->m_posX);
        const int y = EmbRound(child->m_posY);
        const EmbExtents& e = child->m_extents;
        Unite(acc, EmbRect{x - e.left, y + e.up, x + e.right, y - e.down});
    }
    if (m_children.empty()) {
        m_posX = 0.0;
        m_posY = 0.0;
        m_extents = EmbExtents{};
        return;
    }
    // The half is truncated, so an odd width leaves the extra unit on the right: edges 0 and 5
    // give cx 2, left 2 and right 3.
    const int cx = acc.left + (acc.right - acc.left) / 2;
    const int cy = acc.top + (acc.bottom - acc.top) / 2;
    m_posX = cx;
    m_posY = cy;
    m_extents = EmbExtents{cx - acc.left, acc.top - cy, acc.right - cx, cy - acc.bottom};
}

bool CEmbGroup::CopyFrom(const CEmbGroup& source) {
    // Without this test RemoveAll would delete the very children about to be copied. For the same
    // reason source must not lie inside this group.
    if (&source == this) {
        return true;
    }
    ResetTransform();
    RemoveAll(true);
    CopyTransformFrom(source);
    for (const CEmbNode* child : source.m_children) {
        if (std::unique_ptr<CEmbNode> copy = child->Clone()) {
            AddChild(copy.release());
        }
    }
    // A null clone was skipped above, so a shorter list means failure; m_dirty then stays set, as
    // the extents were not rebuilt.
    if (m_children.size() != source.m_children.size()) {
        return false;
    }
    RecalcExtents();
    return true;
}

std::unique_ptr<CEmbNode> CEmbGroup::Clone() const {
    auto copy = std::make_unique<CEmbGroup>();
    if (!copy->CopyFrom(*this)) {
        return nullptr;
    }
    return copy;
}

// An empty group counts as not light, so one empty group anywhere in the subtree makes the whole
// answer false.
bool CEmbGroup::IsAllLightColors() const {
    if (m_children.empty()) {
        return false;
    }
    for (CEmbNode* child : m_children) {
        const bool light = child->AsGroup() ? child->AsGroup()->IsAllLightColors()
                           : child->AsData() ? child->AsData()->IsAllLightColors()
                                             : false;
        if (!light) {
            return false;
        }
    }
    return true;
}
