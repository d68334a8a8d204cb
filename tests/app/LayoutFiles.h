#pragma once

// Layout and design files for the document tests, written by our own writers.

#include <filesystem>
#include <memory>
#include <vector>

#include "embroidery/EmbConvert.h"
#include "embroidery/EmbData.h"
#include "embroidery/EmbFile.h"
#include "platform/FileIO.h"
#include "tests/embroidery/LayoutBuilder.h"

namespace layoutfiles {

using Nodes = std::vector<std::unique_ptr<CEmbData>>;

// Gives a design `layers` colour layers: a short run after each colour change.
inline void AddLayers(CEmbData& design, int layers) {
    std::vector<std::uint16_t> words(design.Words().begin(), design.Words().end() - 1);  // without the end word
    for (int l = 1; l < layers; ++l) {
        words.push_back(MakeCommandWord(STITCH_CMD_COLOR));
        words.push_back(MakeStitchWord(0, 0));
        words.push_back(MakeStitchWord(l % 2 ? 5 : -5, 0));
    }
    words.push_back(MakeCommandWord(STITCH_CMD_END));
    design.AllocLayers(layers);
    for (int l = 0; l < layers; ++l) {
        design.m_layers[static_cast<std::size_t>(l)].m_colorIndex = 1 + l % 60;
    }
    design.SetStitches(std::move(words));
    design.ValidateStitches();
    design.RecalcExtents();
}

// n box designs of w by h (0.1 mm) side by side around the hoop centre.
inline Nodes Boxes(int n, int w = 100, int h = 100, int stitches = 0, int layers = 1) {
    Nodes nodes;
    for (int i = 0; i < n; ++i) {
        auto d = layouttest::MakeBoxDesign(w, h, (i % 5) * 20 - 40, (i / 5) * 20 - 40, 5 + i % 10, stitches);
        if (layers > 1) {
            AddLayers(*d, layers);
        }
        nodes.push_back(std::move(d));
    }
    return nodes;
}

inline std::vector<CEmbNode*> Pointers(const Nodes& nodes) {
    std::vector<CEmbNode*> out;
    for (const auto& n : nodes) {
        out.push_back(n.get());
    }
    return out;
}

// The image of a layout file of the type: the nodes flattened as its design, each node an item
// (ovm+ and ovz), or only the flattened design (ovm). `whole` replaces the flattened design.
inline std::vector<std::uint8_t> LayoutImage(int type, const Nodes& nodes, CEmbData* whole = nullptr,
                                             int hoopCode = EMB_HOOP_NONE) {
    CEmbData flat;
    CEmbConvert convert;
    const std::vector<CEmbNode*> items = Pointers(nodes);
    if (whole == nullptr) {
        convert.Convert(&flat, items);
        whole = &flat;
    }
    CEmbFile file(type);
    file.m_hoopCode = hoopCode;
    std::vector<std::uint8_t> image;
    const std::span<CEmbNode* const> written =
        type == EMB_FILE_OVM ? std::span<CEmbNode* const>() : std::span<CEmbNode* const>(items);
    file.WriteMemory(whole, written, image);
    return image;
}

inline std::filesystem::path WriteLayout(const std::filesystem::path& path, int type, const Nodes& nodes,
                                         CEmbData* whole = nullptr) {
    platform::WriteFileAtomic(path, LayoutImage(type, nodes, whole));
    return path;
}

} // namespace layoutfiles
