#pragma once

#include "Brodaline/shapeconv/OrdShapeModel.h"

// Lips (shape type 14): length and end angle; the length shrinks until the figure fits the
// hoop width.
class COrdLipsModel : public COrdShapeModel {
public:
    COrdLipsModel();
    std::unique_ptr<COrdShapeModel> Clone() const override { return std::make_unique<COrdLipsModel>(*this); }
    void Assign(const COrdShapeModel& other) override { *this = dynamic_cast<const COrdLipsModel&>(other); }

    void SetHoop(int hoopWidth, int hoopHeight) override;

    int m_sizeLength = 30;
    int m_lipsAngle = 30;
    int m_lengthLimit = 0;  // the hoop width, 0.1 mm

protected:
    int LayoutShape(COrdPatternLayout& engine, bool interactive) override;
    bool CheckShape(bool interactive) override;
    void WriteTail(tagOrdSetting& record) const override;
    void ReadTail(const tagOrdSetting& record) override;
};
