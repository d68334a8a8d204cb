#pragma once

#include "Brodaline/shapeconv/OrdFineTune.h"
#include "Brodaline/shapeconv/OrdShapeModel.h"

// The closed curves laid along a base line with a fine-tuned connection point (circle and
// ellipse): the base line taken from a loaded pattern, the fine-tune check and the tail end
// both store (base line, reserved, fine-tune).
class COrdFineTunedShapeModel : public COrdShapeModel {
public:
    using COrdShapeModel::COrdShapeModel;

    int m_baseLineIndex = 1;  // 0 Left, 1 Center, 2 Right
    OrdFineTune m_fine;

protected:
    void OnFileLoaded() override;
    // The text of the fine-tune edit; an empty edit leaves message 10562.
    bool CheckFineTune(bool interactive);
    // Sets the engine's base line; the fine-tune in mm for the layout.
    void ConfigureShape(OrdConversionSettings& settings) const override;
    // The connection-point fine-tune in mm.
    double FineTuneMm() const;
    void WriteFineTail(tagOrdSetting& record) const;
    void ReadFineTail(const tagOrdSetting& record);
};
