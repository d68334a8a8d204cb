#pragma once

#include "Brodaline/shapeconv/OrdShapeModel.h"

// The straight and tapering lines: a total length fitted to the hoop, and the horizontal or
// vertical layout with the question an interactive conversion asks when the line does not
// fit the hoop that way.
class COrdLineModel : public COrdShapeModel {
public:
    explicit COrdLineModel(std::int32_t shapeType);

    void SetHoop(int hoopWidth, int hoopHeight) override;

    int m_totalLength = 100;
    int m_orientation = 0;  // 0 horizontal, 1 vertical
    int m_hoopLimit = 0;    // the larger hoop side, 0.1 mm

protected:
    // Lays the line of m_totalLength (shortened until it fits) with LayoutLine in that mode.
    int LayoutFittedLine(COrdPatternLayout& engine, int mode);
    // The orientation question and the quarter turn of an interactive conversion; -1 when
    // the question is cancelled, else the image length.
    int ApplyOrientation(COrdPatternLayout& engine, int length, bool interactive);
};
