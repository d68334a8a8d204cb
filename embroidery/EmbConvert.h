#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "embroidery/LayerInfo.h"

class CEmbData;
class CEmbGroup;
class CEmbNode;

// Flattens placed design nodes into one design whose stitch words carry every node's
// position, angle, mirroring and scale, in sewing order, with one colour layer per source
// layer (equal colours are never joined). The result has its origin at the hoop centre and
// the identity transform. Every jump is rebuilt from the transformed end points as moves of
// at most 127 units, and a stitch longer than 127 units is split into marked moves.
class CEmbConvert {
public:
    std::vector<CLayerInfo> m_outLayers;
    std::vector<std::uint16_t> m_outStitches;
    std::int32_t m_lastX = 0;  // the last emitted needle point, hoop-centred
    std::int32_t m_lastY = 0;

    CEmbConvert() = default;
    CEmbConvert(const CEmbConvert&) = delete;
    CEmbConvert& operator=(const CEmbConvert&) = delete;
    virtual ~CEmbConvert() = default;

    // Discards out's content and fills it with the flattened nodes; true when the result is
    // a valid stream, false when there is no layer at all (nothing with valid stitches).
    bool Convert(CEmbData* out, std::span<CEmbNode* const> nodes);

    void AddGroup(CEmbGroup* group);
    void AddData(CEmbData* design);
    bool AddLayer(const CLayerInfo* layer);
    // A stitch of (dx, dy); longer than 127 it becomes a run marked as a split stitch.
    void AppendStitch(int dx, int dy);
    // A jump of (dx, dy) in at least parts move words; the last part is a stitch when
    // endsWithStitch. The first step never carries the split mark.
    void AppendMove(int dx, int dy, int parts, bool endsWithStitch);
    // The least number of move words for a jump of (dx, dy).
    static int CountMoveSteps(int dx, int dy);

private:
    void AddNode(CEmbNode* node);
    void PutMove(long long dx, long long dy);
    void PutStitch(long long dx, long long dy);
    void PutColorChange();
};
