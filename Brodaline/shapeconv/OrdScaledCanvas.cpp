#include "Brodaline/shapeconv/OrdScaledCanvas.h"

#include <cmath>

int COrdScaledCanvas::Scale(int v) const { return static_cast<int>(std::lround(v * m_scale)); }

void COrdScaledCanvas::MoveTo(int x, int y) { m_target.MoveTo(Scale(x), Scale(y)); }

void COrdScaledCanvas::LineTo(int x, int y) { m_target.LineTo(Scale(x), Scale(y)); }
