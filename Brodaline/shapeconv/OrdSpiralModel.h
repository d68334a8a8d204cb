#pragma once

#include "Brodaline/shapeconv/OrdShapeModel.h"

// Spiral (shape type 19): start radius, total angle, spacing and base line. Not shrunk; a
// Convert whose design passes the hoop re-centres it on its extents.
class COrdSpiralModel : public COrdShapeModel {
public:
    // hoopCode: the document's hoop (its default radius), -1 without a document.
    explicit COrdSpiralModel(int hoopCode);
    std::unique_ptr<COrdShapeModel> Clone() const override { return std::make_unique<COrdSpiralModel>(*this); }
    void Assign(const COrdShapeModel& other) override { *this = dynamic_cast<const COrdSpiralModel&>(other); }

    int m_radius;
    int m_arcAngle = 900;
    int m_spacing = 14;
    int m_baseLineIndex = 1;

protected:
    int LayoutShape(COrdPatternLayout& engine, bool interactive) override;
    bool CheckShape(bool interactive) override;
    void WriteTail(tagOrdSetting& record) const override;
    void ReadTail(const tagOrdSetting& record) override;
    void ConfigureShape(OrdConversionSettings& settings) const override;
    void OnFileLoaded() override;
};
