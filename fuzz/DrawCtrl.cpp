// Draws arbitrary stitch words, validated or not, into a small raster and a recording
// canvas under a transform taken from the input: no read may leave the words or layers.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "embroidery/DrawCtrl.h"
#include "embroidery/EmbData.h"
#include "embroidery/RasterCanvas.h"
#include "embroidery/RecordingCanvas.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 8) {
        return 0;
    }
    CEmbData design;
    design.AllocLayers(1 + data[0] % 8);
    for (CLayerInfo& layer : design.m_layers) {
        layer.m_colorIndex = data[1];
        layer.m_isCustom = data[2] & 1;
        layer.m_customColor.m_brand = data[2] & 2 ? 254 : 0;
        layer.m_customColor.m_threadCode = data[3] % 5;
    }
    design.m_angle = data[4] * 2;
    design.m_mirrorH = data[5] & 1;
    design.m_mirrorV = data[5] & 2 ? 1 : 0;
    design.m_scalePercent = 10 + data[6];
    const bool forceState = data[7] & 1;
    std::vector<std::uint16_t> words;
    for (std::size_t i = 8; i + 1 < size; i += 2) {
        words.push_back(static_cast<std::uint16_t>(data[i] | (data[i + 1] << 8)));
    }
    design.SetStitches(std::move(words));
    design.ValidateStitches();
    if (forceState) {
        design.m_stitchState = 1;  // drawn as if it had passed the checks
    }
    CDrawCtrl ctrl;
    ctrl.m_dottedMoves = data[7] & 2;
    ctrl.m_penWidth = 1 + (data[7] >> 4) % 4;
    CRasterCanvas raster(64, 64);
    raster.SetOrigin(32, 32);
    ctrl.DrawData(&design, &raster, 10 + data[6] % 200, 0, 0);
    CRecordingCanvas recording;
    for (int layer = -1; layer <= design.GetLayerCount(); ++layer) {
        ctrl.DrawLayer(&design, layer, &raster, 100);
        ctrl.DrawLayer(&design, layer, &recording, 100);
    }
    return 0;
}
