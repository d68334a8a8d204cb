/*
 * Holds the nodes placed in the hoop and carries out selecting, moving, turning, scaling, copying,
 * aligning and reordering them. The list owns its nodes, and its order is also the stacking order,
 * with the last node on top. Selection is a flag on each node, while m_current is the one node
 * that has the resize frame and serves as reference for angle and scale. Edits measure node boxes,
 * with y pointing up, against the hoop and are then clipped or taken back. DrawTracker stores the
 * zoom and origin that later frame updates and hit tests rely on.
 */
#include "embroidery/EmbCtrl.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <tuple>
#include <vector>

#include "embroidery/Canvas.h"
#include "embroidery/EmbCompData.h"
#include "embroidery/EmbData.h"
#include "embroidery/EmbGroup.h"
#include "embroidery/EmbMath.h"
#include "embroidery/EmbNode.h"

namespace {

// A lettering node of plain text (not a monogram): its letter spacing can change.
bool IsPlainLettering(CEmbData& design) {
    const CEmbCompData* lettering = design.AsCompData();
    return lettering != nullptr && lettering->m_monogramKind == 0;
}

int RoundPos(double v) {
    return EmbRound(v);
}

// The edges count as inside, and the margin widens the box on all four sides.
bool BoxContains(const EmbRect& box, int margin, int x, int y) {
    return box.left - margin <= x && x <= box.right + margin && box.bottom - margin <= y &&
           y <= box.top + margin;
}

// Placement of one node of a subtree, kept so that a refused change can be taken back exactly.
struct SavedPlacement {
    CEmbNode* node;
    double posX;
    double posY;
    int scalePercent;
    bool dirty;
    EmbExtents extents;
};

// Records a node before its children and goes through nested groups, so each node a scale change
// can reach is in the list.
void SavePlacements(CEmbNode* node, std::vector<SavedPlacement>& out) {
    out.push_back({node, node->m_posX, node->m_posY, node->m_scalePercent, node->m_dirty, node->m_extents});
    if (CEmbGroup* group = node->AsGroup()) {
        for (CEmbNode* child : group->m_children) {
            SavePlacements(child, out);
        }
    }
}

void RestorePlacements(const std::vector<SavedPlacement>& saved) {
    // Designs go back to their scale first (lettering regenerates at it), then every node of the
    // subtree gets its exact position and extents back.
    for (const SavedPlacement& s : saved) {
        // Groups are left out of this pass because their designs have entries of their own.
        if (s.node->AsGroup() == nullptr) {
            s.node->SetScale(s.scalePercent);
            s.node->RecalcExtents();
        }
    }
    for (const SavedPlacement& s : saved) {
        s.node->m_posX = s.posX;
        s.node->m_posY = s.posY;
        s.node->m_scalePercent = s.scalePercent;
        s.node->m_extents = s.extents;
        // Set back last, so nothing that SetScale or RecalcExtents did to the node in the first
        // pass remains.
        s.node->m_dirty = s.dirty;
    }
}

// The smallest scale in a node's subtree: a scale change of d keeps every node above 0 % when
// d >= 1 - that scale.
int SmallestScale(const CEmbNode& node) {
    int smallest = node.m_scalePercent;
    if (const CEmbGroup* group = const_cast<CEmbNode&>(node).AsGroup()) {
        for (const CEmbNode* child : group->m_children) {
            smallest = std::min(smallest, SmallestScale(*child));
        }
    }
    return smallest;
}

}  // namespace

CEmbCtrl::CEmbCtrl() = default;

CEmbCtrl::~CEmbCtrl() {
    RemoveAll();
}

// The area is used to test size and the limits to test position; both start out equal.
void CEmbCtrl::SetHoopExtents(const EmbExtents& extents) {
    m_hoopArea = extents;
    m_hoopLimits = extents;
}

// All-zero limits mean that positions are not restricted.
bool CEmbCtrl::HasHoopLimits() const {
    return !m_hoopLimits.IsAllZero();
}

// m_current points into the list, so it has to be cleared along with the nodes.
void CEmbCtrl::RemoveAll() {
    for (CEmbNode* node : m_nodes) {
        delete node;
    }
    m_nodes.clear();
    m_current = nullptr;
}

// Hands the node over to the list, which deletes it in RemoveAll. It must not be null, since the
// other methods use each entry unchecked. Selection stays as it was.
void CEmbCtrl::Append(CEmbNode* node) {
    m_nodes.push_back(node);
}

// Extents are distances from the node's position, not coordinates: position 100 with left 30 and
// right 50 spans 70 to 150.
EmbRect CEmbCtrl::NodeBox(const CEmbNode& node) {
    const int px = RoundPos(node.m_posX);
    const int py = RoundPos(node.m_posY);
    return {px - node.m_extents.left, py + node.m_extents.up, px + node.m_extents.right,
            py - node.m_extents.down};
}

// The copy belongs to the caller and starts unselected and without a parent, whatever the source
// had. Gives null when cloning does.
std::unique_ptr<CEmbNode> CEmbCtrl::CopyNode(const CEmbNode& source) {
    std::unique_ptr<CEmbNode> copy = source.Clone();
    if (copy) {
        copy->m_selected = false;
        copy->m_parent = nullptr;
    }
    return copy;
}

// Searches from the top down. A selected node under the point wins over an unselected one above
// it, so a selection partly covered by other nodes can still be picked up.
CEmbNode* CEmbCtrl::FindNodeAt(int x, int y) const {
    CEmbNode* topmost = nullptr;
    for (auto it = m_nodes.rbegin(); it != m_nodes.rend(); ++it) {
        CEmbNode* node = *it;
        const EmbRect box = NodeBox(*node);
        // A box under 3 units wide or high would be nearly impossible to hit, so it gets a margin
        // of 50 units.
        const bool thin = std::abs(box.right - box.left) < 3 || std::abs(box.top - box.bottom) < 3;
        if (!BoxContains(box, thin ? 50 : 0, x, y)) {
            continue;
        }
        if (node->m_selected) {
            return node;
        }
        if (topmost == nullptr) {
            topmost = node;
        }
    }
    return topmost;
}

bool CEmbCtrl::HasAllLightDesign() const {
    for (CEmbNode* node : m_nodes) {
        if (node->m_nodeKind == EMB_NODE_DATA && node->AsData()->IsAllLightColors()) {
            return true;
        }
        if (node->m_nodeKind == EMB_NODE_GROUP && node->AsGroup()->IsAllLightColors()) {
            return true;
        }
    }
    return false;
}

// Leaves m_current alone; callers set or clear it themselves.
void CEmbCtrl::DeselectAll() {
    for (CEmbNode* node : m_nodes) {
        node->m_selected = false;
    }
}

CEmbNode* CEmbCtrl::FirstSelected() const {
    for (CEmbNode* node : m_nodes) {
        if (node->m_selected) {
            return node;
        }
    }
    return nullptr;
}

// With several nodes selected and no current one, the first selected in list order sets the
// starting angle or scale.
CEmbNode* CEmbCtrl::ReferenceNode() const {
    return m_current != nullptr ? m_current : FirstSelected();
}

int CEmbCtrl::SelectedCount() const {
    return static_cast<int>(std::count_if(m_nodes.begin(), m_nodes.end(),
                                          [](const CEmbNode* n) { return n->m_selected; }));
}

// Selecting a node that is already selected keeps the rest of the selection, so a group of nodes
// can be picked up together. A point that hits nothing clears everything.
bool CEmbCtrl::SelectAt(int x, int y) {
    CEmbNode* node = FindNodeAt(x, y);
    if (node == nullptr) {
        DeselectAll();
        m_current = nullptr;
        return false;
    }
    if (!node->m_selected) {
        DeselectAll();
        node->m_selected = true;
    }
    m_current = node;
    UpdateTrackerRect();
    return true;
}

// Returns true only when a node has become selected; false covers both a node switched off and a
// point that hit nothing, which clears the whole selection.
bool CEmbCtrl::ToggleSelectAt(int x, int y) {
    CEmbNode* node = FindNodeAt(x, y);
    if (node == nullptr) {
        DeselectAll();
        m_current = nullptr;
        return false;
    }
    if (node->m_selected) {
        node->m_selected = false;
        // Other nodes may remain selected without a current one; ReferenceNode then falls back to
        // the first of them.
        if (m_current == node) {
            m_current = nullptr;
        }
        return false;
    }
    node->m_selected = true;
    m_current = node;
    UpdateTrackerRect();
    return true;
}

// Searches from the bottom, unlike FindNodeAt, and moves the find to the top. With A below B, the
// first call raises A and the next one at the same point raises B, so repeated calls go through
// overlapping nodes.
bool CEmbCtrl::SelectAndBringToFront(int x, int y) {
    auto it = std::find_if(m_nodes.begin(), m_nodes.end(),
                           [&](const CEmbNode* n) { return BoxContains(NodeBox(*n), 0, x, y); });
    if (it == m_nodes.end()) {
        return false;
    }
    CEmbNode* node = *it;
    DeselectAll();
    m_current = nullptr;
    node->m_selected = true;
    m_nodes.erase(it);
    m_nodes.push_back(node);
    return true;
}

// When the point misses the current node, the selection is left unchanged.
bool CEmbCtrl::KeepOnlyCurrentSelected(int x, int y) {
    if (m_current == nullptr || !BoxContains(NodeBox(*m_current), 0, x, y)) {
        return false;
    }
    for (CEmbNode* node : m_nodes) {
        if (node != m_current) {
            node->m_selected = false;
        }
    }
    return true;
}

// Looks at selected top-level designs only; lettering inside a group does not count.
bool CEmbCtrl::CanChangeSpacing() const {
    for (CEmbNode* node : m_nodes) {
        if (!node->m_selected || node->m_nodeKind != EMB_NODE_DATA) {
            continue;
        }
        if (IsPlainLettering(*node->AsData())) {
            return true;
        }
    }
    return false;
}

// Starts from a default rectangle, which is also the result when no node qualifies.
EmbRect* CEmbCtrl::GetBoundingRect(EmbRect* out, bool selectedOnly) const {
    *out = EmbRect{};
    for (CEmbNode* node : m_nodes) {
        if (!selectedOnly || node->m_selected) {
            Unite(*out, NodeBox(*node));
        }
    }
    return out;
}

// The limits are distances from the hoop centre, so left and down are negated to become
// coordinates.
bool CEmbCtrl::BoxInsideLimits(const EmbRect& b) const {
    return -m_hoopLimits.left <= b.left && b.right <= m_hoopLimits.right && b.top <= m_hoopLimits.up &&
           -m_hoopLimits.down <= b.bottom;
}

// Compares sizes only: a box that passes may still lie outside the hoop and need shifting.
bool CEmbCtrl::BoxFitsHoopArea(const EmbRect& b) const {
    return b.right - b.left <= m_hoopArea.left + m_hoopArea.right &&
           b.top - b.bottom <= m_hoopArea.up + m_hoopArea.down;
}

bool CEmbCtrl::SelectionInsideLimits() const {
    EmbRect b;
    GetBoundingRect(&b, true);
    return !HasHoopLimits() || BoxInsideLimits(b);
}

bool CEmbCtrl::SelectionFitsHoopArea() const {
    EmbRect b;
    GetBoundingRect(&b, true);
    return BoxFitsHoopArea(b);
}

// Returns the shift to use in place of (dx, dy). With a right limit of 500, a box from 400 to 480
// asked to move 50 gets 20. The touching flag matters for a box larger than the limits: when set,
// a box resting on its left or top limit stays there; when clear, the overhang on the far side is
// checked and pushes it back to that limit.
std::pair<int, int> CEmbCtrl::ShiftIntoLimits(const EmbRect& box, int dx, int dy, bool touching) const {
    // One axis, its lower side checked first.
    const auto axis = [touching](int low, int high, int d, int limitLow, int limitHigh) {
        if (touching ? low + d <= -limitLow : low + d < -limitLow) {
            return -limitLow - low;
        }
        if (touching ? high + d >= limitHigh : high + d > limitHigh) {
            return limitHigh - high;
        }
        return d;
    };
    // y runs the other way round: its top is checked first.
    return {axis(box.left, box.right, dx, m_hoopLimits.left, m_hoopLimits.right),
            -axis(-box.top, -box.bottom, -dy, m_hoopLimits.up, m_hoopLimits.down)};
}

// The selection is clipped as one box, so distances between its nodes are kept. Returns false when
// the limits leave no movement at all.
bool CEmbCtrl::MoveSelected(int dx, int dy) {
    if (HasHoopLimits()) {
        EmbRect b;
        GetBoundingRect(&b, true);
        std::tie(dx, dy) = ShiftIntoLimits(b, dx, dy, true);
        if (dx == 0 && dy == 0) {
            return false;
        }
    }
    for (CEmbNode* node : m_nodes) {
        if (node->m_selected) {
            node->Move(dx, dy);
        }
    }
    return true;
}

// The angle is the new one for the reference node; the others turn by the same difference. With
// the reference at 30, a request for 45 turns each selected node by 15.
bool CEmbCtrl::RotateSelected(int angle) {
    CEmbNode* reference = ReferenceNode();
    if (reference == nullptr) {
        return false;
    }
    const int delta = angle - reference->m_angle;
    if (delta == 0) {
        return false;
    }
    auto turnAll = [this](int by) {
        for (CEmbNode* node : m_nodes) {
            if (node->m_selected) {
                node->Rotate(by);
                node->RecalcExtents();
            }
        }
    };
    // Extents are recalculated with each turn, because the limit test below reads the boxes built
    // from them.
    turnAll(delta);
    if (SelectionInsideLimits()) {
        return true;
    }
    turnAll(-delta);
    return false;
}

// The percentage applies to the reference node and the others change by the same number of points:
// going from 100 to 120 takes a node at 50 to 70.
bool CEmbCtrl::ScaleSelected(int percent) {
    CEmbNode* reference = ReferenceNode();
    if (reference == nullptr) {
        return false;
    }
    const int delta = percent - reference->m_scalePercent;
    if (delta == 0) {
        return false;
    }
    // Each node keeps at least 1 %: its own change stops at its floor.
    std::vector<SavedPlacement> saved;
    bool changed = false;
    for (CEmbNode* node : m_nodes) {
        if (!node->m_selected) {
            continue;
        }
        // With a smallest scale of 30, a change of -50 is cut to 1 - 30 = -29, which leaves 1 %.
        // Growing is not affected.
        const int nodeDelta = std::max(delta, 1 - SmallestScale(*node));
        if (nodeDelta == 0) {
            continue;
        }
        // Must come before AddScale, since the saved values are what a refusal puts back.
        SavePlacements(node, saved);
        node->AddScale(nodeDelta);
        node->RecalcExtents();
        changed = true;
    }
    if (!changed) {
        return false;
    }
    if (SelectionFitsHoopArea() && SelectionInsideLimits()) {
        return true;
    }
    // One selection that no longer fits takes back the change on all its nodes.
    RestorePlacements(saved);
    return false;
}

// Each node is judged by itself, so one may keep its change while another is set back. Returns
// true when at least one change was kept.
bool CEmbCtrl::ChangeLettering(int delta, bool curvature) {
    bool result = false;
    for (CEmbNode* node : m_nodes) {
        if (!node->m_selected) {
            continue;
        }
        int oldCurvature = 0;
        int oldSpacing = 0;
        node->GetCurvatureAndSpacing(oldCurvature, oldSpacing);
        const bool changed = curvature ? node->ChangeCurvature(delta) : node->ChangeSpacing(delta);
        if (!changed) {
            continue;
        }
        node->RecalcExtents();
        const EmbRect box = NodeBox(*node);
        const bool fits = BoxFitsHoopArea(box) && (!HasHoopLimits() || BoxInsideLimits(box));
        if (fits) {
            result = true;
        } else {
            node->SetCurvatureAndSpacing(oldCurvature, oldSpacing);
        }
    }
    return result;
}

bool CEmbCtrl::ChangeCurvature(int delta) {
    return ChangeLettering(delta, true);
}

bool CEmbCtrl::ChangeSpacing(int delta) {
    return ChangeLettering(delta, false);
}

// Deselects the originals while copying, so that pasted copies can become the only selection.
// Returns false if any node could not be copied; the copies already made stay in the vector.
bool CEmbCtrl::CopySelection(std::vector<std::unique_ptr<CEmbNode>>& copies) {
    bool complete = true;
    for (CEmbNode* node : m_nodes) {
        if (!node->m_selected) {
            continue;
        }
        node->m_selected = false;
        if (m_current == node) {
            m_current = nullptr;
        }
        std::unique_ptr<CEmbNode> copy = CopyNode(*node);
        if (copy) {
            copies.push_back(std::move(copy));
        } else {
            complete = false;
        }
    }
    return complete;
}

bool CEmbCtrl::CopyAndPaste() {
    if (FirstSelected() == nullptr) {
        return false;
    }
    // Copies are collected apart because adding to m_nodes while CopySelection walks it would
    // invalidate the loop. Nothing is added unless every copy succeeded.
    std::vector<std::unique_ptr<CEmbNode>> copies;
    if (!CopySelection(copies)) {
        return false;
    }
    for (std::unique_ptr<CEmbNode>& copy : copies) {
        copy->m_selected = true;
        m_nodes.push_back(copy.release());
    }
    return true;
}

// Places one mirrored or turned copy of the group in another quadrant, then puts its children into
// the list as separate nodes. Steps 3 and 4 repeat the corners of 1 and 0, so the caller can run
// through three consecutive steps from 0 or from 2.
bool CEmbCtrl::AddCornerCopy(const CEmbGroup& group, int step, int a, int b) {
    auto corner = std::make_unique<CEmbGroup>();
    if (!corner->CopyFrom(group)) {
        return false;
    }
    switch (step) {
    case 0:
    case 4:
        corner->SetPosition(-a, b);
        corner->FlipVertical();
        break;
    case 1:
    case 3:
        corner->SetPosition(-a, -b);
        corner->Rotate(180);
        break;
    default:
        corner->SetPosition(a, -b);
        corner->FlipHorizontal();
        break;
    }
    corner->RecalcExtents();
    if (HasHoopLimits()) {
        const auto [sx, sy] = ShiftIntoLimits(NodeBox(*corner), 0, 0, false);
        corner->Move(sx, sy);
    }
    // The pointers are taken before the group is emptied. RemoveAll(false) lets go of the children
    // without deleting them, as the list takes them over.
    std::vector<CEmbNode*> children(corner->m_children.begin(), corner->m_children.end());
    corner->RemoveAll(false);
    for (CEmbNode* child : children) {
        child->m_selected = false;
        child->m_parent = nullptr;
        m_nodes.push_back(child);
    }
    return true;
}

// Copies the selection into the three other quadrants. The temporary group serves as a template
// and gives the common centre (a, b); the selected nodes stay as they are.
bool CEmbCtrl::LayoutCorners() {
    if (FirstSelected() == nullptr) {
        return false;
    }
    auto group = std::make_unique<CEmbGroup>();
    for (CEmbNode* node : m_nodes) {
        if (!node->m_selected) {
            continue;
        }
        std::unique_ptr<CEmbNode> copy = CopyNode(*node);
        if (!copy) {
            return false;
        }
        group->AddChild(copy.release());
    }
    group->RecalcExtents();
    const int a = RoundPos(group->m_posX);
    const int b = RoundPos(group->m_posY);
    // Picks the starting step so that corners follow clockwise from the source: from the upper
    // right (a and b above 0) step 2 goes to the lower right, 3 to the lower left and 4 to the
    // upper left.
    const int start = ((a > 0 && b > 0) || (a < 0 && b < 0)) ? 2 : 0;
    bool result = false;
    // Stops at the first copy that fails; corners already added stay, and one is enough for a true
    // result.
    for (int step = start; step < start + 3 && AddCornerCopy(*group, step, a, b); ++step) {
        result = true;
    }
    return result;
}

bool CEmbCtrl::Align(int mode) {
    if (mode < ALIGN_LEFT || mode > ALIGN_BOTTOM || SelectedCount() < 2) {
        return false;
    }
    // The target box is fixed before any node moves, so the result does not depend on list order.
    EmbRect b;
    GetBoundingRect(&b, true);
    const int cx = (b.right + b.left) / 2;
    const int cy = (b.bottom + b.top) / 2;
    for (CEmbNode* node : m_nodes) {
        if (!node->m_selected) {
            continue;
        }
        const EmbRect box = NodeBox(*node);
        int dx = 0;
        int dy = 0;
        switch (mode) {
        case ALIGN_LEFT: dx = b.left - box.left; break;
        // Centring lines up the nodes' positions rather than the middles of their boxes, which
        // differ when the extents are uneven.
        case ALIGN_CENTER_H: dx = cx - RoundPos(node->m_posX); break;
        case ALIGN_RIGHT: dx = b.right - box.right; break;
        case ALIGN_TOP: dy = b.top - box.top; break;
        case ALIGN_CENTER_V: dy = cy - RoundPos(node->m_posY); break;
        default: dy = b.bottom - box.bottom; break;
        }
        node->Move(dx, dy);
    }
    return true;
}

// Gathers the selected nodes, in their present order, in front of the first unselected node at or
// after index. With A, B, C, D, B selected and index 3, D is the anchor and the result is A, C, B,
// D. An index outside the list, or with no unselected node after it, puts them at the end.
bool CEmbCtrl::MoveSelectedToOrder(int index) {
    const int count = static_cast<int>(m_nodes.size());
    const int selected = SelectedCount();
    if (selected == 0 || selected == count) {
        return false;
    }
    CEmbNode* anchor = nullptr;
    for (int i = index; index >= 0 && i < count; ++i) {
        if (!m_nodes[static_cast<std::size_t>(i)]->m_selected) {
            anchor = m_nodes[static_cast<std::size_t>(i)];
            break;
        }
    }
    std::vector<CEmbNode*> taken;
    std::vector<CEmbNode*> rest;
    for (CEmbNode* node : m_nodes) {
        (node->m_selected ? taken : rest).push_back(node);
    }
    auto at = anchor != nullptr ? std::find(rest.begin(), rest.end(), anchor) : rest.end();
    rest.insert(at, taken.begin(), taken.end());
    m_nodes = std::move(rest);
    return true;
}

// Shifts each node separately, so distances between nodes can change.
void CEmbCtrl::FitAllIntoHoop() {
    if (!HasHoopLimits()) {
        return;
    }
    for (CEmbNode* node : m_nodes) {
        // With touching set, a node too large for the hoop settles at the left and top limits and
        // stays there on further calls.
        const auto [fx, fy] = ShiftIntoLimits(NodeBox(*node), 0, 0, true);
        if (fx != 0 || fy != 0) {
            node->Move(fx, fy);
        }
    }
}

namespace {

constexpr COLORREF kFrameColor = 0x00FF00;

// a * b / c rounded half away from zero, in 64 bits.
int MulDivRound(int a, int b, int c) {
    // Adding half the divisor, with the sign of the product, rounds the truncating division: 100 *
    // 96 / 254 becomes 9727 / 254 = 38, and -100 gives -38.
    const long long p = static_cast<long long>(a) * b;
    const long long q = (p >= 0 ? p + c / 2 : p - c / 2) / c;
    return static_cast<int>(q);
}

}  // namespace

int CEmbCtrl::ToDeviceX(int x, int orgX) const {
    // 254 units make an inch, so one unit is a tenth of a millimetre.
    return orgX + MulDivRound(x, m_pixelsPerInch, 254);
}

int CEmbCtrl::ToDeviceY(int y, int orgY) const {
    // Subtracts because device y grows downwards while design y grows upwards.
    return orgY - MulDivRound(y, m_pixelsPerInch, 254);
}

tagTrackerRect CEmbCtrl::TrackerFrame(const CEmbNode& node) const {
    EmbRect box = NodeBox(node);
    // The margin is added in design units before zooming, so it grows and shrinks with the
    // picture.
    box.left -= m_trackerMargin;
    box.bottom -= m_trackerMargin;
    box.right += m_trackerMargin;
    box.top += m_trackerMargin;
    const int zoom = m_trackerZoom;
    return {ToDeviceX(box.left * zoom / 100, m_trackerOrgX), ToDeviceY(box.top * zoom / 100, m_trackerOrgY),
            ToDeviceX(box.right * zoom / 100, m_trackerOrgX), ToDeviceY(box.bottom * zoom / 100, m_trackerOrgY)};
}

// Brings the hit-test frame up to date after a selection change without waiting for a redraw. It
// needs the zoom and origin stored by DrawTracker and does nothing while the zoom is not above 0.
void CEmbCtrl::UpdateTrackerRect() {
    if (m_current != nullptr && m_trackerZoom > 0) {
        m_trackerRect = TrackerFrame(*m_current);
    }
}

void CEmbCtrl::DrawTracker(CCanvas* canvas, int zoomPercent, int viewportOrgX, int viewportOrgY) {
    if (canvas == nullptr || zoomPercent <= 0) {
        return;
    }
    m_trackerZoom = zoomPercent;
    m_trackerOrgX = viewportOrgX;
    m_trackerOrgY = viewportOrgY;
    const tagCanvasPen previous = canvas->SelectPen({kFrameColor, 1, CANVAS_PEN_SOLID});
    for (CEmbNode* node : m_nodes) {
        if (!node->m_selected) {
            continue;
        }
        const tagTrackerRect device = TrackerFrame(*node);
        // Only the current node gets resize handles, and its frame is kept because TrackerHitTest
        // works on that one alone.
        if (node == m_current) {
            m_trackerRect = device;
            CEditTracker(device, TRACKER_SOLID_LINE | TRACKER_RESIZE_OUTSIDE).Draw(*canvas);
        } else {
            CEditTracker(device, TRACKER_SOLID_LINE).Draw(*canvas);
        }
    }
    canvas->SelectPen(previous);
}

// With rawResult set, reports the hit and changes nothing. Otherwise only the codes from top left
// to bottom left count, and such a hit deselects the other nodes, so a resize that follows applies
// to the current node alone.
int CEmbCtrl::TrackerHitTest(bool rawResult, int x, int y) {
    if (m_current == nullptr) {
        return TRACKER_HIT_NOTHING;
    }
    tagTrackerRect r = m_trackerRect;
    // Pulls each side in by 8 pixels, but by no more than half the size, so a small frame cannot
    // turn inside out: a width of 10 shrinks by 5 a side to 0.
    const int shrinkX = std::min(8, r.Width() / 2);
    const int shrinkY = std::min(8, r.Height() / 2);
    r.left += shrinkX;
    r.right -= shrinkX;
    r.top += shrinkY;
    r.bottom -= shrinkY;
    const CEditTracker tracker(r, TRACKER_SOLID_LINE | TRACKER_RESIZE_OUTSIDE, 24);
    const int hit = tracker.HitTest(x, y);
    if (rawResult) {
        return hit;
    }
    if (hit < TRACKER_HIT_TOP_LEFT || hit > TRACKER_HIT_BOTTOM_LEFT) {
        return TRACKER_HIT_NOTHING;
    }
    for (CEmbNode* node : m_nodes) {
        if (node != m_current) {
            node->m_selected = false;
        }
    }
    return hit;
}
