#pragma once

#include "Brodaline/shapeconv/OrdLineModel.h"

// Straight line (shape type 12): a total length or a number of cycles, and the base line.
class COrdStraightModel : public COrdLineModel {
public:
    COrdStraightModel();
    std::unique_ptr<COrdShapeModel> Clone() const override { return std::make_unique<COrdStraightModel>(*this); }
    void Assign(const COrdShapeModel& other) override { *this = dynamic_cast<const COrdStraightModel&>(other); }

    int m_lengthMode = 0;  // 0 total length, 1 number of cycles
    int m_cycles = 3;
    int m_baseLineChoice = 1;  // 0 Left, 1 Center, 2 Right
    int m_maxCycles = 999;

protected:
    int LayoutShape(COrdPatternLayout& engine, bool interactive) override;
    bool CheckShape(bool interactive) override;
    void WriteTail(tagOrdSetting& record) const override;
    void ReadTail(const tagOrdSetting& record) override;
    void ConfigureShape(OrdConversionSettings& settings) const override;
    void WriteBack(COrdPatternLayout& engine, int widthMm, int heightMm) override;
    void OnFileLoaded() override;
};
