#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "embroidery/EmbCompChar.h"
#include "embroidery/EmbData.h"
#include "embroidery/EmbMath.h"

struct tagExpandParam;

// At most this many characters make one lettering node: the generator sews no more.
constexpr int LETTERING_MAX_CHARS = 80;
constexpr int LETTERING_MIN_CURVATURE = -10;
constexpr int LETTERING_MAX_CURVATURE = 20;
constexpr int LETTERING_MAX_SPACING = 200;

// A lettering node: a design node whose stitch words are generated from its characters and
// lettering parameters, and generated again whenever one of them changes.
class CEmbCompData : public CEmbData {
public:
    std::int32_t m_layoutType = 1;
    double m_rowSpacing = 1.0;       // extra distance between rows before the y scale
    double m_arcRadius = 0;
    double m_arcStartAngle = 0;      // 0 bent upwards, pi bent downwards
    double m_scaleX = 1.0;
    double m_scaleY = 1.0;
    std::int32_t m_dirX = 1;
    std::int32_t m_dirY = 0;
    double m_satinDensity = 4.0;
    std::int32_t m_spacing = 0;      // letter spacing 0..200
    std::int32_t m_textColorIndex = 1;   // chart row, -1 for the custom colour
    tagColorData m_textCustomColor{};
    std::vector<CEmbCompChar> m_chars;
    std::int32_t m_monogramKind = 0; // 0 lettering, 1 two letters, 2 three letters, 3 thread type 17
    std::int32_t m_hasFrame = 0;
    std::int32_t m_straightType = 1;
    std::int32_t m_curvature = 0;    // -10..20, 36 degrees a unit

    CEmbCompData();
    ~CEmbCompData() override;

    void AddScale(int delta) override;
    bool ChangeCurvature(int delta) override;
    bool ChangeSpacing(int delta) override;
    bool IsArc() const override;
    bool CanChangeCurvature() const override;
    bool GetCurvatureAndSpacing(int& curvature, int& spacing) const override;
    void SetScale(int percent) override;
    void SetCurvatureAndSpacing(int curvature, int spacing) override;
    std::unique_ptr<CEmbNode> Clone() const override;
    bool IsCompData() const override;
    CEmbCompData* AsCompData() override;
    bool GetColorIndex(int* index) const override;
    bool GetCustomColor(tagColorData* color) const override;

    void SetDefaults();
    using CEmbData::CopyFrom;
    bool CopyFrom(const CEmbCompData& source);
    // Inserts a copy of a character at index (the end when index is out of range); false when
    // the node already holds LETTERING_MAX_CHARS characters.
    bool InsertChar(int index, const CEmbCompChar& ch);
    void RemoveChar(int index);
    void RemoveAllChars();
    // Rebuilds the stitch words; false leaves the previous words on a generator error.
    bool Regenerate();
    void ComputeArcRadius();

private:
    bool FillParam(tagExpandParam& param, int type, double startAngle, bool oneRow) const;
    bool Generate(int type, double startAngle, bool oneRow, std::vector<std::uint16_t>& words) const;
    void TakeWords(const std::vector<std::uint16_t>& generated);
    bool CanBend() const;
    bool ApplyCurvatureAndSpacing(int curvature, int spacing);
    bool Refit(const std::function<void()>& restore);
};
