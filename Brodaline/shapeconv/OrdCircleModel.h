#pragma once

#include "Brodaline/shapeconv/OrdFineTunedShapeModel.h"

// Circle and arc (shape type 0): radius, arc angle, base line and fine-tune. Never shrunk to
// the hoop: the radius limit (half the smaller hoop side) keeps the circle line inside it.
class COrdCircleModel : public COrdFineTunedShapeModel {
public:
    COrdCircleModel();
    std::unique_ptr<COrdShapeModel> Clone() const override { return std::make_unique<COrdCircleModel>(*this); }
    void Assign(const COrdShapeModel& other) override { *this = dynamic_cast<const COrdCircleModel&>(other); }

    int m_radius = 15;
    int m_arcAngle = 360;

protected:
    int LayoutShape(COrdPatternLayout& engine, bool interactive) override;
    bool CheckShape(bool interactive) override;
    void WriteTail(tagOrdSetting& record) const override;
    void ReadTail(const tagOrdSetting& record) override;
};
