#pragma once

#include "Brodaline/shapeconv/OrdFineTune.h"
#include "Brodaline/shapeconv/OrdShapeModel.h"

// Circle and arc (shape type 0): radius, arc angle, base line and fine-tune. Never shrunk to
// the hoop: the radius limit keeps the circle line inside it.
class COrdCircleModel : public COrdShapeModel {
public:
    COrdCircleModel();

    void SetHoop(int hoopWidth, int hoopHeight) override;

    int m_radius = 15;
    int m_arcAngle = 360;
    int m_baseLineIndex = 1;  // 0 Left, 1 Center, 2 Right
    OrdFineTune m_fine;
    int m_radiusLimit = 0;    // half the smaller hoop side, 0.1 mm

protected:
    int LayoutShape(COrdPatternLayout& engine, bool interactive) override;
    bool CheckShape(bool interactive) override;
    void WriteTail(tagOrdSetting& record) const override;
    void ReadTail(const tagOrdSetting& record) override;
    void OnFileLoaded() override;
};

// The base-line radio (0 Left, 1 Center, 2 Right) of an STX header base line 1..3; other
// values keep the current choice.
int BaseLineIndexFromStx(int stxBaseLine, int current);
// The fine-tune test shared by the circle and the ellipse: the text of the model's fine-tune.
bool CheckFineTune(OrdFineTune& fine, OrdModelMessage& message, bool interactive);
