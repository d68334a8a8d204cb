#pragma once

#include "Brodaline/shapeconv/OrdShapeModel.h"

// Isosceles triangle, right angled triangle, rectangle and diamond (shape types 3, 4, 6, 11):
// width and height, shrunk independently until the design fits the hoop.
class COrdDiamondModel : public COrdShapeModel {
public:
    explicit COrdDiamondModel(std::int32_t shapeType);
    std::unique_ptr<COrdShapeModel> Clone() const override { return std::make_unique<COrdDiamondModel>(*this); }
    void Assign(const COrdShapeModel& other) override { *this = dynamic_cast<const COrdDiamondModel&>(other); }

    int m_sizeWidth = 80;
    int m_sizeHeight = 40;

protected:
    int LayoutShape(COrdPatternLayout& engine, bool interactive) override;
    bool CheckShape(bool interactive) override;
    void WriteTail(tagOrdSetting& record) const override;
    void ReadTail(const tagOrdSetting& record) override;
};
