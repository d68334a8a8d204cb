#pragma once

#include <utility>

#include "Brodaline/shapeconv/OrdShapeModel.h"

// Size kinds of the polygon and radial dialogs.
constexpr int ORD_SIZE_WIDTH = 0;
constexpr int ORD_SIZE_HEIGHT = 1;
constexpr int ORD_SIZE_LENGTH = 2;

// The shapes sized by width, height or one length (a polygon side, a radial arm): the hoop
// limit of the length, the smallest and largest measured sizes, the family's fit loop and
// the write-back of the measured size.
class COrdSizedShapeModel : public COrdShapeModel {
public:
    explicit COrdSizedShapeModel(std::int32_t shapeType);

    void SetHoop(int hoopWidth, int hoopHeight) override;
    // After a pattern is loaded: the sizes of the designs of length 10 and of the hoop limit.
    void MeasureLimits();
    // The size (W, H) in mm of the design converted with that length, (0, 0) without one.
    std::pair<int, int> MeasureShape(int length);

    int m_sizeKind = ORD_SIZE_WIDTH;
    int m_sizeWidth = 30;
    int m_sizeHeight = 30;
    int m_sizeLength = 30;
    int m_hoopLimit = 300;  // longest length in 0.1 mm that fits the hoop
    int m_minWidth = 30;
    int m_minHeight = 30;
    int m_maxWidth = 30;
    int m_maxHeight = 30;

protected:
    // The length for a width (height 0) or a height (width 0).
    virtual double LengthFromSize(COrdPatternLayout& engine, int width, int height, bool interactive) = 0;
    virtual int LayoutLength(COrdPatternLayout& engine, double length) = 0;

    int LayoutShape(COrdPatternLayout& engine, bool interactive) override;
    bool CheckSize(bool interactive);
    void WriteBack(COrdPatternLayout& engine, int widthMm, int heightMm) override;
    // A size entered at its smallest or largest measured value takes the exact length of it.
    void SnapLengthAtLimits(int size, int minSize, int maxSize);
    void WriteSizeTail(tagOrdSetting& record) const;
    void ReadSizeTail(const tagOrdSetting& record);
};
