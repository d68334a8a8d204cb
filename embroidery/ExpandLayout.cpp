// The layout pass of the lettering generator: rows measured, checked against the arc and
// aligned.
#include "embroidery/Expand.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>

#include "embroidery/ExpandRules.h"
#include "embroidery/StitchData.h"

using namespace expand;

// ---------------------------------------------------------------------------------------------
// Layout pass

double CExpand::RowMaxHeight(int r) const {
    double h = 0;
    for (int j = 0, n = ElementCount(r); j < n; ++j) {
        const Metrics m = ElementMetrics(r, j);
        if (!m.blank) h = std::max(h, m.height);
    }
    return h;
}

double CExpand::RowMaxWidth(int r) const {
    double w = 0;
    for (int j = 0, n = ElementCount(r); j < n; ++j) {
        const Metrics m = ElementMetrics(r, j);
        if (!m.blank) w = std::max(w, m.advance + m.left + m.right);
    }
    return w;
}

// A row without a visible element returns -kHuge. CheckArcRadius subtracts that from the row's
// radius and gets a huge value, so such a row can't lower its minimum.
double CExpand::RowMaxVertical(int r) const {
    double v = -kHuge;
    for (int j = 0, n = ElementCount(r); j < n; ++j) {
        const Metrics m = ElementMetrics(r, j);
        if (!m.blank) v = std::max(v, m.vertical);
    }
    return v;
}

// The steps build on each other. m_hmax must be known for all rows before the distances, since
// m_d[r] looks at row r + 1. CheckArcRadius sets the m_r0 that MeasureRows needs on arcs, and
// AlignRows works on the boxes and spans MeasureRows leaves. A failing step returns its code and
// the later ones don't run.
int CExpand::LayoutRows() {
    const int rows = RowCount();
    int first = -1, last = -1;
    for (int r = 0; r < rows; ++r) {
        m_hmax[r] = RowMaxHeight(r);
        for (int j = 0, n = ElementCount(r); j < n; ++j) {
            if (!ElementMetrics(r, j).blank) {
                if (first < 0) first = r;
                last = r;
                break;
            }
        }
    }
    if (first < 0) {
        return EXPAND_ERR_EMPTY;
    }
    // m_d[r] is the distance from row r to row r + 1. Columns of widths 40 and 60 with m_rowHeight
    // 10 stand 20 + 10 + 30 = 60 apart. Down arcs use m_rowHeight alone; the last branch adds the
    // next row's height.
    for (int r = 0; r + 1 < rows; ++r) {
        if (IsVertical(m_type)) {
            m_d[r] = RowMaxWidth(r) / 2 + m_rowHeight[r] + RowMaxWidth(r + 1) / 2;
        } else if (IsArcType(m_type) && !IsArcUp(m_type)) {
            m_d[r] = m_rowHeight[r];
        } else {
            m_d[r] = m_hmax[r + 1] + m_rowHeight[r];
        }
    }
    if (IsArcType(m_type) && !CheckArcRadius(first, last)) {
        return EXPAND_ERR_ARC_TIGHT;
    }
    if (!MeasureRows()) {
        return EXPAND_ERR_ARC_LONG;
    }
    AlignRows();
    return EXPAND_OK;
}

// Besides the check this sets m_r0. Each further row lies m_d nearer to the centre, and on up arcs
// the row's largest vertical value reaches inward as well; the smallest radius that is left must
// be at least 10.
bool CExpand::CheckArcRadius(int first, int last) {
    double between = 0;
    for (int r = first; r < last; ++r) between += m_d[r];
    if (m_type % 2 == 1) {
        m_r0 = m_d[0] > 0 ? m_radius + between : m_radius;
    } else if (first == last) {
        m_r0 = m_radius - m_hmax[first] / 2;
    } else {
        // Puts the middle of an up arc's block on m_radius. With m_radius 200, a first row 40 high
        // and two rows 60 apart, m_r0 is 50 + 200 - 40 = 210, so the block reaches from 150 to
        // 250.
        m_r0 = (m_hmax[first] + between) / 2 + m_radius - m_hmax[first];
    }
    double smallest = kHuge;
    double rr = m_r0;
    for (int r = first; r <= last; ++r) {
        smallest = std::min(smallest, IsArcUp(m_type) ? rr - RowMaxVertical(r) : rr);
        rr -= m_d[r];
    }
    return smallest >= 10;
}

bool CExpand::MeasureRows() {
    double sigma = 0;
    // The sum grows in the loop header so that an empty row, left by continue, still moves the
    // rows after it.
    for (int r = 0, rows = RowCount(); r < rows; sigma += m_d[r], ++r) {
        m_boxMinX[r] = m_boxMinY[r] = m_spanMin[r] = kHuge;
        m_boxMaxX[r] = m_boxMaxY[r] = m_spanMax[r] = -kHuge;
        const int n = ElementCount(r);
        if (n == 0) continue;
        const double rr = m_r0 - sigma;
        m_px = m_py = m_pa = 0;
        if (IsVertical(m_type)) m_py = -ElementMetrics(r, 0).height;
        for (int j = 0; j < n; ++j) {
            const Metrics m = ElementMetrics(r, j);
            if (!m.blank) {
                m_hasBox[r] = true;
                PlaceMeasurePoint(r, m, -m.left, 0, sigma);
                PlaceMeasurePoint(r, m, -m.left, m.height, sigma);
                PlaceMeasurePoint(r, m, m.advance + m.right, m.height, sigma);
                PlaceMeasurePoint(r, m, m.advance + m.right, 0, sigma);
                if (IsArcType(m_type)) {
                    // Half the angle the element covers. The pen angle falls along the row: with
                    // advance 20, left and right 0 and rr 100, half is about 0.0997 and the first
                    // element spans about -0.1993 to 0.
                    const double half = std::atan2((m.advance + m.left + m.right) / 2, rr);
                    const double centre = m_pa - std::atan2((m.advance - m.left + m.right) / 2, rr);
                    m_spanMin[r] = std::min(m_spanMin[r], centre - half);
                    m_spanMax[r] = std::max(m_spanMax[r], centre + half);
                    if (m_spanMax[r] - m_spanMin[r] > kArcRowLimit) return false;
                }
            }
            AdvanceMeasurePen(r, j, m, rr);
        }
    }
    return true;
}

void CExpand::PlaceMeasurePoint(int r, const Metrics& m, double x, double y, double sigma) {
    double px = x, py = y;
    if (IsVertical(m_type)) {
        // Centres the element on its column: with advance 30, left 2 and right 4 the edges -2 and
        // 34 become -18 and 18, before sigma moves the column to the left.
        px = x - ((m.advance - m.left + m.right) / 2 + sigma);
        py = y + m_py;
    } else {
        px = x + m_px;
        py = y - sigma + (CentresElements(m_type) ? (m_hmax[r] - m.height) / 2 : 0);
    }
    m_boxMinX[r] = std::min(m_boxMinX[r], px);
    m_boxMaxX[r] = std::max(m_boxMaxX[r], px);
    m_boxMinY[r] = std::min(m_boxMinY[r], py);
    m_boxMaxY[r] = std::max(m_boxMaxY[r], py);
}

// Has to take the same steps as AdvancePen, or the sewn row would not match the measured one. It
// also runs for the last element, so in vertical types ElementMetrics is asked for index n.
void CExpand::AdvanceMeasurePen(int r, int j, const Metrics& m, double rr) {
    const double extra = m.blank ? 0 : Gap(r, j) + m_spacing;
    if (IsVertical(m_type)) {
        m_py -= m.vertical + ElementMetrics(r, j + 1).height + extra;
        return;
    }
    m_px += m.advance + extra;
    if (IsArcType(m_type)) {
        const double gapAngle = m.blank ? 0 : 2 * std::atan2(extra / 2, rr);
        m_pa -= 2 * std::atan2(m.advance / 2, rr) + gapAngle;
    }
}

void CExpand::AlignRows() {
    const int rows = RowCount();
    double minX = kHuge, maxX = -kHuge, minY = kHuge, maxY = -kHuge;
    for (int r = 0; r < rows; ++r) {
        if (!m_hasBox[r]) {
            // A row of blanks only has no box; it is placed as if its box were at the origin.
            m_boxMinX[r] = m_boxMaxX[r] = m_boxMinY[r] = m_boxMaxY[r] = 0;
            m_spanMin[r] = m_spanMax[r] = 0;
            continue;
        }
        minX = std::min(minX, m_boxMinX[r]);
        maxX = std::max(maxX, m_boxMaxX[r]);
        minY = std::min(minY, m_boxMinY[r]);
        maxY = std::max(maxY, m_boxMaxY[r]);
    }
    const int align = AlignOf(m_type);
    for (int r = 0; r < rows; ++r) {
        if (IsVertical(m_type)) {
            const bool centreText = align == 2 || align == 4;
            const bool centreColumn = align == 3 || align == 4;
            m_ox[r] = r == 0 ? (centreText ? -(maxX + minX) / 2 : 0) : m_ox[r - 1] - m_d[r - 1];
            m_oy[r] = centreColumn ? -(m_boxMaxY[r] + m_boxMinY[r]) / 2 : -m_boxMaxY[r];
            continue;
        }
        if (IsArcType(m_type)) {
            // On arcs m_ox is an angle, not a length: it turns the middle of the row's span to the
            // start angle.
            m_ox[r] = -(m_spanMax[r] + m_spanMin[r]) / 2;
        } else if (m_type >= 41) {
            m_ox[r] = -m_boxMaxX[r];
        } else {
            m_ox[r] = align <= 2 ? -m_boxMinX[r] : -(m_boxMaxX[r] + m_boxMinX[r]) / 2;
        }
        if (r > 0) {
            m_oy[r] = m_oy[r - 1] - m_d[r - 1];
        } else if (IsArcType(m_type)) {
            m_oy[0] = m_type % 2 == 1 ? -minY : -(maxY + minY) / 2;
        } else {
            const bool centreText = m_type >= 41 ? m_type % 2 == 0 : align == 2 || align == 4;
            m_oy[0] = centreText ? -(maxY + minY) / 2 : 0;
        }
    }
}
