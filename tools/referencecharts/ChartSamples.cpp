/*
 * Supplies the items of the charts and turns a stitch image and a template image into a design.
 * Items are read from a folder or built in; LayStitchAlong runs the layout engine on one pair and
 * copies the stitch words out of its image. Nothing is reported here: an unreadable file is left
 * out, and a failed layout returns false.
 */
#include "tools/referencecharts/ChartSamples.h"

#include <algorithm>
#include <cctype>

#include "Brodaline/shapeconv/BuiltinStitch.h"
#include "embroidery/EmbData.h"
#include "platform/FileIO.h"
#include "shapeconv/ShapeTestSupport.h"
#include "shapeconv/TemplateBuilder.h"

namespace {

std::string Lower(std::string text) {
    // Takes unsigned char because tolower is undefined for the negative values a plain char can
    // hold.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

} // namespace

std::vector<ChartItem> ReadChartItems(const std::filesystem::path& folder, const std::string& extension) {
    std::vector<ChartItem> items;
    std::error_code ec;
    // With ec, a folder that cannot be opened gives an empty list instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (!entry.is_regular_file() || Lower(entry.path().extension().string()) != "." + Lower(extension)) {
            continue;
        }
        if (auto bytes = platform::ReadWholeFile(entry.path())) {
            items.push_back({entry.path().filename().string(), std::move(*bytes)});
        }
    }
    std::sort(items.begin(), items.end(), [](const ChartItem& a, const ChartItem& b) { return Lower(a.name) < Lower(b.name); });
    return items;
}

std::vector<ChartItem> BuiltinStitchItems() {
    return {{"Straight Stitch", shapetest::BuiltinStx(BUILTIN_STITCH_STRAIGHT)},
            {"Triple Stitch", shapetest::BuiltinStx(BUILTIN_STITCH_TRIPLE)},
            {"Zigzag Stitch", shapetest::BuiltinStx(BUILTIN_STITCH_ZIGZAG)}};
}

std::vector<std::uint8_t> StraightTemplate(double length) {
    // Centred on the origin: a length of 80 runs from -40 to 40.
    return TemplateBuilder().Line(-length / 2, 0, length / 2, 0).Build();
}

bool LayStitchAlong(const std::vector<std::uint8_t>& stx, const std::vector<std::uint8_t>& tpl, CEmbData& design) {
    if (!IsUsableStxImage(stx.data(), stx.size())) {
        return false;
    }
    shapetest::PreparedEngine prepared(stx);
    if (prepared.engine.LayoutTemplate(tpl.data(), tpl.size()) <= 0) {
        return false;
    }
    // The engine's image: a header of 124 bytes, then the stitch words.
    const std::vector<std::uint8_t>& image = prepared.engine.Image();
    constexpr std::size_t kHeader = 124;
    // Requires one whole word, and keeps the unsigned subtraction below from wrapping.
    if (image.size() < kHeader + 2) {
        return false;
    }
    std::vector<std::uint16_t> words((image.size() - kHeader) / 2);
    for (std::size_t i = 0; i < words.size(); ++i) {
        // Low byte first: 0x34, 0x12 becomes 0x1234.
        words[i] = static_cast<std::uint16_t>(image[kHeader + 2 * i] | (image[kHeader + 2 * i + 1] << 8));
    }
    design.Clear();
    design.AllocLayers(1);
    design.m_layers[0].m_colorIndex = 1;
    design.SetStitches(std::move(words));
    // On failure the design already holds the rejected words, so the caller must discard it.
    if (!design.ValidateStitches()) {
        return false;
    }
    design.RecalcExtents();
    return true;
}
