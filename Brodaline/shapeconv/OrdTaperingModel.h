#pragma once

#include "Brodaline/shapeconv/OrdLineModel.h"

// Taper choices of the tapering line.
constexpr int ORD_TAPER_UNDER = 0;
constexpr int ORD_TAPER_CENTER = 1;
constexpr int ORD_TAPER_UP = 2;
constexpr int ORD_TAPER_NONE = 3;

// Tapering line (shape type 13): a total length centred on its line, each end narrowed
// under, to the centre, up, or not at all, at its own angle.
class COrdTaperingModel : public COrdLineModel {
public:
    COrdTaperingModel();
    std::unique_ptr<COrdShapeModel> Clone() const override { return std::make_unique<COrdTaperingModel>(*this); }
    void Assign(const COrdShapeModel& other) override { *this = dynamic_cast<const COrdTaperingModel&>(other); }

    int m_startTaperChoice = ORD_TAPER_UNDER;
    double m_startAngle = 30.0;
    int m_endTaperChoice = ORD_TAPER_UNDER;
    double m_endAngle = 30.0;

protected:
    int LayoutShape(COrdPatternLayout& engine, bool interactive) override;
    bool CheckShape(bool interactive) override;
    void WriteTail(tagOrdSetting& record) const override;
    void ReadTail(const tagOrdSetting& record) override;
    void ConfigureShape(OrdConversionSettings& settings) const override;
};
