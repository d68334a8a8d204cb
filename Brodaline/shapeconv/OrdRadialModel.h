#pragma once

#include "Brodaline/shapeconv/OrdSizedShapeModel.h"

// The radial figures (shape types 15..18, 3 to 6 arms): size by width, height or arm length,
// and the tapered tip.
class COrdRadialModel : public COrdSizedShapeModel {
public:
    explicit COrdRadialModel(std::int32_t shapeType);
    std::unique_ptr<COrdShapeModel> Clone() const override { return std::make_unique<COrdRadialModel>(*this); }
    void Assign(const COrdShapeModel& other) override { *this = dynamic_cast<const COrdRadialModel&>(other); }

    int m_taperedTipCheck = 1;

protected:
    double LengthFromSize(COrdPatternLayout& engine, int width, int height, bool interactive) override;
    int LayoutLength(COrdPatternLayout& engine, double length) override;
    bool CheckShape(bool interactive) override;
    void WriteTail(tagOrdSetting& record) const override;
    void ReadTail(const tagOrdSetting& record) override;
};
