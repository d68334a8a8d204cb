/*
 * Supplies the default behaviour of a design node: the transform calls change its placement
 * fields, and the queries answer zero, false or null unless a derived class overrides them. Angles
 * are normalised before they are stored. A changed angle, mirror or scale sets m_dirty, while a
 * move does not, because m_extents is measured from the position.
 */
#include "embroidery/EmbNode.h"

#include "embroidery/EmbMath.h"

CEmbData* CEmbNode::AsData() { return nullptr; }

CEmbGroup* CEmbNode::AsGroup() { return nullptr; }

void CEmbNode::Move(int dx, int dy) {
    m_posX += dx;
    m_posY += dy;
}

void CEmbNode::Move(double dx, double dy) {
    m_posX += dx;
    m_posY += dy;
}

void CEmbNode::Rotate(int degrees) {
    if (degrees != 0) {
        // The sum is made in 64 bits so that a large argument cannot overflow: 350 plus 20 becomes
        // 370 and is stored as 10.
        m_angle = EmbNormalizeAngle(static_cast<long long>(m_angle) + degrees);
        m_dirty = true;
    }
}

void CEmbNode::FlipHorizontal() {
    m_dirty = true;
    m_mirrorH = m_mirrorH ? 0 : 1;
    // Reflecting a turned design reverses its turn, as the mirror acts before the rotation: 30
    // becomes 330, and 0 becomes 360 and then 0.
    m_angle = EmbNormalizeAngle(360LL - m_angle);
}

void CEmbNode::FlipVertical() {
    m_dirty = true;
    m_mirrorV = m_mirrorV ? 0 : 1;
    m_angle = EmbNormalizeAngle(360LL - m_angle);
}

void CEmbNode::AddScale(int percent) {
    if (percent != 0) {
        m_scalePercent += percent;
        m_dirty = true;
    }
}

bool CEmbNode::ChangeCurvature(int) { return false; }

bool CEmbNode::ChangeSpacing(int) { return false; }

bool CEmbNode::IsArc() const { return false; }

bool CEmbNode::CanChangeCurvature() const { return false; }

bool CEmbNode::GetCurvatureAndSpacing(int& curvature, int& spacing) const {
    curvature = 0;
    spacing = 0;
    return false;
}

int CEmbNode::GetStitchCount() const { return 0; }

int CEmbNode::GetLayerCount() const { return 0; }

void CEmbNode::SetPosition(int x, int y) {
    m_posX = x;
    m_posY = y;
}

void CEmbNode::SetPosition(double x, double y) {
    m_posX = x;
    m_posY = y;
}

void CEmbNode::SetAngle(int degrees) {
    int a = EmbNormalizeAngle(degrees);
    if (a != m_angle) {
        m_angle = a;
        m_dirty = true;
    }
}

// Goes through the virtual flips so that a group mirrors its children too; changing both flags
// reverses the angle twice and leaves it as it was.
void CEmbNode::SetMirror(bool horizontal, bool vertical) {
    if ((m_mirrorH != 0) != horizontal) {
        FlipHorizontal();
    }
    if ((m_mirrorV != 0) != vertical) {
        FlipVertical();
    }
}

void CEmbNode::SetScale(int percent) {
    if (percent != m_scalePercent) {
        m_scalePercent = percent;
        m_dirty = true;
    }
}

void CEmbNode::SetCurvatureAndSpacing(int, int) {}

EmbRect CEmbNode::GetExtentRect(int, bool, bool, int) const { return EmbRect{}; }

EmbExtents CEmbNode::GetLocalExtents(int, bool, bool, int) const { return EmbExtents{}; }

void CEmbNode::RecalcExtents() {}

void CEmbNode::ResetTransform() {
    m_posX = 0.0;
    m_posY = 0.0;
    m_angle = 0;
    m_mirrorH = 0;
    m_mirrorV = 0;
    m_scalePercent = 100;
    m_dirty = true;
    m_extents = EmbExtents{};
}

void CEmbNode::CopyTransformFrom(const CEmbNode& source) {
    m_posX = source.m_posX;
    m_posY = source.m_posY;
    m_angle = source.m_angle;
    m_mirrorH = source.m_mirrorH;
    m_mirrorV = source.m_mirrorV;
    m_scalePercent = source.m_scalePercent;
    // The extents are not copied, so they have to be computed again.
    m_dirty = true;
}
