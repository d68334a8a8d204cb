#pragma once

#include "Brodaline/shapeconv/OrdSizedShapeModel.h"

// The regular polygons (shape types 2, 5, 7, 8, 9, 10): size by width, height or side length,
// and the number of sides to fill.
class COrdPolygonModel : public COrdSizedShapeModel {
public:
    explicit COrdPolygonModel(std::int32_t shapeType);
    std::unique_ptr<COrdShapeModel> Clone() const override { return std::make_unique<COrdPolygonModel>(*this); }
    void Assign(const COrdShapeModel& other) override { *this = dynamic_cast<const COrdPolygonModel&>(other); }

    int m_corners;
    int m_sides;

protected:
    double LengthFromSize(COrdPatternLayout& engine, int width, int height, bool interactive) override;
    int LayoutLength(COrdPatternLayout& engine, double length) override;
    bool CheckShape(bool interactive) override;
    void WriteTail(tagOrdSetting& record) const override;
    void ReadTail(const tagOrdSetting& record) override;
};
