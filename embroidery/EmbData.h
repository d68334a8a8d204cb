#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "embroidery/ColorData.h"
#include "embroidery/EmbNode.h"
#include "embroidery/LayerInfo.h"
#include "embroidery/StitchData.h"

class CEmbCompData;

// Design attribute of a design (the ovz header's attribute, kept in CEmbData::m_attribute).
enum DesignAttribute : std::int32_t {
    DESIGN_ATTR_ORDINARY = 0,
    DESIGN_ATTR_CUTWORK = 1,
    DESIGN_ATTR_STIPPLING = 3,
    DESIGN_ATTR_STIPPLING_ALT = 5,  // read like 3 by the preview library's ovz reader
    OrdConvertedAttribute = 9,      // a design made by the STX shape conversion
};

// What the stitch check does with a colour layer that holds no stitch.
enum EmptyLayerRule {
    STITCH_DROP_EMPTY_LAYERS,
    STITCH_KEEP_EMPTY_LAYERS,
};

// One design: its colour layers and stitch words and, for a converted design, the
// conversion settings record and the STX bytes it was made from.
//
// The arrays hold at least as many entries as their counts say; only the first
// m_layerCount layers and m_stitchCount words count. SetStitches, SetSettings and
// SetStxBytes keep a block and its length together.
class CEmbData : public CEmbNode {
public:
    std::int32_t m_layerCount = 0;
    std::vector<CLayerInfo> m_layers;
    std::int32_t m_stitchCount = 0;  // stitch words, the end word included
    std::vector<std::uint16_t> m_stitches;
    std::int32_t m_settingsSize = 0;
    std::int32_t m_stxSize = 0;
    std::vector<std::uint8_t> m_settings;  // conversion settings record of a converted design
    std::vector<std::uint8_t> m_stxBytes;  // STX pattern the converted design was made from
    // 1 valid and starting with a move, 2 valid and not, 0 or a negative StitchError otherwise.
    std::int32_t m_stitchState = 0;
    std::int32_t m_attribute = DESIGN_ATTR_ORDINARY;

    CEmbData();
    ~CEmbData() override;

    CEmbData* AsData() override;
    int GetStitchCount() const override;
    int GetLayerCount() const override;
    EmbRect GetExtentRect(int angle, bool mirrorH, bool mirrorV, int scalePercent) const override;
    EmbExtents GetLocalExtents(int angle, bool mirrorH, bool mirrorV, int scalePercent) const override;
    void RecalcExtents() override;
    std::unique_ptr<CEmbNode> Clone() const override;

    virtual bool IsCompData() const;
    virtual CEmbCompData* AsCompData();
    virtual bool GetColorIndex(int* index) const;
    virtual bool GetCustomColor(tagColorData* color) const;

    // Deep copy of the transform, layers, words, settings record, STX bytes and attribute.
    bool CopyFrom(const CEmbData& source);
    // CopyFrom; on failure the node becomes an empty design at the identity transform.
    CEmbData& Assign(const CEmbData& source);
    bool AllocLayers(int count);
    // Frees layers, words, settings and STX bytes; state 0, dirty, attribute 0. The
    // placement stays.
    void Clear();
    // Checks and indexes the words. An empty colour layer (a colour change followed by another
    // colour change or the end without a stitch between) is removed and its colour change
    // becomes a move; with STITCH_KEEP_EMPTY_LAYERS it stays a layer of its own.
    bool ValidateStitches();
    bool ValidateStitches(EmptyLayerRule rule);
    bool CenterOnOrigin();
    // Writes a jump of (dx, dy) ended by a zero stitch into out (or only counts the words
    // when out is null); returns the number of words.
    static int EncodeMove(std::uint16_t* out, int dx, int dy);
    void NormalizeLayerColors();
    bool IsAllLightColors() const;
    bool HitTest(int margin, int x, int y) const;
    // Removes every part mark and the word after it.
    void StripMarks();
    // Turns every part mark into a colour change, each part taking a copy of layer 0.
    void SplitLayersAtMarks();

    // Replaces the stitch words (count set with them); state 0 and dirty until validated.
    void SetStitches(std::vector<std::uint16_t> words);
    void SetSettings(const std::uint8_t* data, std::size_t size);
    void SetStxBytes(const std::uint8_t* data, std::size_t size);
    bool HasValidStitches() const { return m_stitchState > 0; }
    // The words that count (at most m_stitchCount, never past the array).
    std::span<const std::uint16_t> Words() const;
    // The layers that count (at most m_layerCount, never past the array).
    std::span<const CLayerInfo> Layers() const;

private:
    struct StitchCheck;
    bool HasStitchStream() const;
    int CheckStitches(StitchCheck& check, bool keepEmptyLayers) const;
    void ApplyCheck(const StitchCheck& check);
};
