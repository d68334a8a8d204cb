#pragma once

#include "Brodaline/shapeconv/OrdFineTunedShapeModel.h"

// Ellipse (shape type 1): width and height of the line, base line and fine-tune. With the
// pattern inside the line (Right) the ellipse is shrunk until the design fits the hoop.
class COrdEllipseModel : public COrdFineTunedShapeModel {
public:
    COrdEllipseModel();
    std::unique_ptr<COrdShapeModel> Clone() const override { return std::make_unique<COrdEllipseModel>(*this); }
    void Assign(const COrdShapeModel& other) override { *this = dynamic_cast<const COrdEllipseModel&>(other); }

    int m_sizeWidth = 60;
    int m_sizeHeight = 30;

protected:
    int LayoutShape(COrdPatternLayout& engine, bool interactive) override;
    bool CheckShape(bool interactive) override;
    void WriteTail(tagOrdSetting& record) const override;
    void ReadTail(const tagOrdSetting& record) override;
};
