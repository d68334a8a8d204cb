#pragma once

// The inputs of the shape dialog benchmarks: a dense satin pattern and the largest design a
// dialog's checks let through.
#include <cstdint>
#include <vector>

#include "Brodaline/shapeconv/OrdCircleModel.h"
#include "Brodaline/shapeconv/OrdDiamondModel.h"
#include "Brodaline/shapeconv/OrdEllipseModel.h"
#include "Brodaline/shapeconv/OrdLineModel.h"
#include "Brodaline/shapeconv/OrdLipsModel.h"
#include "Brodaline/shapeconv/OrdSizedShapeModel.h"
#include "Brodaline/shapeconv/OrdSpiralModel.h"
#include "Brodaline/shapeconv/OrdTemplateModel.h"
#include "shapeconv/ShapeTestSupport.h"

// A satin band of 40 stitches per repeat: many stitches along every shape.
inline std::vector<std::uint8_t> DenseSatin() {
    std::vector<shapetest::StxRecord> records{shapetest::Mark(3)};
    for (int i = 0; i < 40; ++i) {
        records.push_back(shapetest::St(i % 2 == 0 ? -22 : 22, 1));
    }
    records.insert(records.end(), {shapetest::Mark(4), shapetest::St(-22, 1), shapetest::Mark(0), shapetest::St(-22, 1)});
    return shapetest::MakeStx(records);
}

// The largest design the dialog's checks let through in a 200 x 200 mm hoop, at the
// shortest pattern length: the most stitches a keystroke converts.
inline void MakeLargest(COrdShapeModel& model) {
    model.m_lengthPercent = 10;
    const int side = model.m_hoopWidth / 10;
    if (auto* m = dynamic_cast<COrdCircleModel*>(&model)) {
        m->m_radius = side / 2;
        m->m_arcAngle = 390;
    } else if (auto* m = dynamic_cast<COrdEllipseModel*>(&model)) {
        m->m_sizeWidth = m->m_sizeHeight = side;
    } else if (auto* m = dynamic_cast<COrdSizedShapeModel*>(&model)) {
        m->m_sizeKind = ORD_SIZE_LENGTH;
        m->m_sizeLength = m->m_hoopLimit / 10;
    } else if (auto* m = dynamic_cast<COrdDiamondModel*>(&model)) {
        m->m_sizeWidth = m->m_sizeHeight = side;
    } else if (auto* m = dynamic_cast<COrdLineModel*>(&model)) {
        m->m_totalLength = m->m_hoopLimit / 10;
    } else if (auto* m = dynamic_cast<COrdLipsModel*>(&model)) {
        m->m_sizeLength = side;
    } else if (auto* m = dynamic_cast<COrdSpiralModel*>(&model)) {
        m->m_radius = side / 2;
        m->m_arcAngle = 1080;
        m->m_spacing = 8;
    } else if (auto* m = dynamic_cast<COrdTemplateModel*>(&model)) {
        m->m_templateSizePercent = 200;
    }
}
