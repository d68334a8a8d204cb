/*
 * Scales points onto the target canvas, keeping the last pixel reached in m_x and m_y so that
 * LineTo can tell whether a line moves at all.
 */
#include "Brodaline/shapeconv/OrdScaledCanvas.h"

int COrdScaledCanvas::Scale(int v) const {
    const double scaled = v * m_scale;
    return static_cast<int>(scaled < 0 ? scaled - 0.5 : scaled + 0.5);
}

void COrdScaledCanvas::MoveTo(int x, int y) {
    m_x = Scale(x);
    m_y = Scale(y);
    m_target.MoveTo(m_x, m_y);
}

void COrdScaledCanvas::LineTo(int x, int y) {
    const int tx = Scale(x), ty = Scale(y);
    if (tx == m_x && ty == m_y) {
        return;
    }
    m_x = tx;
    m_y = ty;
    m_target.LineTo(tx, ty);
}
