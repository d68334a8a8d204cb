#pragma once

// A layout as users fill a large hoop: copies of the real DST designs of tests/data/dst/ (each
// with its own stitch lengths, fills and jumps) side by side on a grid over a 300 x 300 mm hoop,
// some turned, mirrored or scaled, every layer in its own chart colour. Needs
// BRODALINE_TESTDATA_DIR.

#include <array>
#include <filesystem>
#include <memory>
#include <vector>

#include "embroidery/ColorCharts.h"
#include "embroidery/EmbData.h"
#include "embroidery/EmbFile.h"

namespace layouttest {

// The hoop the sample layout is made for: 300 x 300 mm around the centre.
inline constexpr EmbExtents kSampleHoop{1500, 1500, 1500, 1500};

// Copies of the samples until they hold at least `stitches` stitch words (200,000 is the
// layout's limit), at most 81 designs on a 9 x 9 grid of 32 mm cells. Empty when a sample
// cannot be read.
inline std::vector<std::unique_ptr<CEmbData>> SampleDesigns(int stitches = 200000) {
    const std::array<const char*, 3> names = {"star.dst", "shamrockin.dst", "embroidermodder.dst"};
    std::vector<std::unique_ptr<CEmbData>> designs;
    constexpr int kColumns = 9, kPitch = 320;
    int total = 0;
    for (int i = 0; total < stitches && i < kColumns * kColumns; ++i) {
        auto d = std::make_unique<CEmbData>();
        CEmbFile file;
        if (!file.ReadFile(std::filesystem::path(BRODALINE_TESTDATA_DIR) / "dst" / names[i % names.size()], d.get())) {
            return {};
        }
        for (std::size_t layer = 0; layer < d->m_layers.size(); ++layer) {
            d->m_layers[layer].m_colorIndex = 1 + static_cast<int>(i * 7 + layer * 13) % (LAYER_COLOR_CHART_ROWS - 1);
        }
        if (i % 6 == 5) {
            d->SetAngle(30 * (i % 12 == 5 ? 1 : 5));
        }
        if (i % 8 == 3) {
            d->SetMirror(true, false);
        }
        if (i % 10 == 7) {
            d->SetScale(80);
        }
        d->RecalcExtents();
        const EmbExtents& e = d->m_extents;
        const int cellX = -(kColumns / 2) * kPitch + kPitch * (i % kColumns);
        const int cellY = (kColumns / 2) * kPitch - kPitch * (i / kColumns);
        d->SetPosition(cellX - (e.right - e.left) / 2, cellY - (e.up - e.down) / 2);
        d->RecalcExtents();
        total += d->m_stitchCount;
        designs.push_back(std::move(d));
    }
    return designs;
}

} // namespace layouttest
