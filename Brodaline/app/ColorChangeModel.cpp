/*
 * Recolours a design, a lettering or a whole group through one flattened working copy, while the
 * designs below the target take the new colours at once. SetTarget has to come first: it stores
 * the old colours, flattens the node and pairs working layers with layers of those designs.
 * Assigned colours go into the working layers, GiveColors carries them across that pairing, and
 * Cancel writes the stored ones back. Separately, the chosen chart item decides whether the colour
 * list is filled from a chart file or from the custom colour file.
 */
#include "Brodaline/app/ColorChangeModel.h"

#include <algorithm>

#include "Brodaline/app/CustomColorFile.h"
#include "Brodaline/res/BrodalineTexts.h"
#include "embroidery/ColorCharts.h"
#include "embroidery/EmbCompData.h"
#include "embroidery/EmbConvert.h"
#include "embroidery/EmbGroup.h"

namespace {

constexpr int kCustomColorsItem = -1;

// The custom record is compared even when neither layer is custom, so a difference there alone
// makes the colours differ.
bool SameColor(const CLayerInfo& a, const CLayerInfo& b) {
    return a.m_colorIndex == b.m_colorIndex && a.m_threadType == b.m_threadType && a.m_isCustom == b.m_isCustom &&
           a.m_customColor == b.m_customColor;
}

// How many layers of the design the flattener passes on: a design without valid stitches
// passes none, and a design with fewer colour changes than layers passes fewer.
int FlattenedLayerCount(CEmbData& design) {
    CEmbConvert convert;
    convert.AddData(&design);
    return static_cast<int>(convert.m_outLayers.size());
}

} // namespace

// A lookup result of 0 or less leaves the chart index alone, and the layer stays custom even when
// an index is found.
void ApplyBrandIndexRule(CLayerInfo& layer) {
    const int brand = layer.m_customColor.m_brand;
    if (!layer.m_isCustom || (brand != 8 && brand != 9)) {
        return;
    }
    const int index = FindChartIndexByThreadCode(layer.m_customColor.m_threadCode);
    if (index > 0) {
        layer.m_colorIndex = index;
    }
}

void CopyLayerColor(CLayerInfo& to, const CLayerInfo& from) {
    to.m_colorIndex = from.m_colorIndex;
    to.m_threadType = from.m_threadType;
    to.m_isCustom = from.m_isCustom;
    to.m_customColor = from.m_customColor;
}

CColorChangeModel::CColorChangeModel(platform::CodePage page)
    : m_customColorPath(GetCustomColorFilePath()), m_codePage(page), m_list(page) {}

// The designs are held by raw pointer in m_layers and m_kept, so they must stay alive until
// another SetTarget call replaces them or the model is no longer used.
void CColorChangeModel::SetTarget(CEmbNode* target) {
    m_target = target;
    m_layers.clear();
    m_kept.clear();
    m_working.Clear();
    m_working.ResetTransform();
    if (!target) {
        m_saved.Assign(m_working);
        return;
    }
    // The colours as they are come first, so that Cancel can always put them back.
    KeepColors(target);
    CEmbNode* nodes[] = {target};
    CEmbConvert convert;
    if (convert.Convert(&m_working, nodes)) {
        m_working.CenterOnOrigin();
    } else {
        m_working.Clear();
    }
    m_saved.Assign(m_working);
    // Never more layers than the working design has.
    m_layers.resize(std::min(m_layers.size(), m_working.Layers().size()));
}

// Walks groups depth first and appends to m_layers, so position k there has to match layer k of
// the flattened target. For example, a design that passes on 2 of its 3 layers, followed by one
// that passes on 2, gives working layers 0 and 1 to the first and 2 and 3 to the second.
void CColorChangeModel::KeepColors(CEmbNode* node) {
    if (!node) {
        return;
    }
    if (node->IsGroup() && node->AsGroup()) {
        for (CEmbNode* child : node->AsGroup()->m_children) {
            KeepColors(child);
        }
        return;
    }
    CEmbData* design = node->IsData() ? node->AsData() : nullptr;
    if (!design) {
        return;
    }
    KeptColors kept;
    kept.node = design;
    kept.layers.assign(design->Layers().begin(), design->Layers().end());
    if (const CEmbCompData* lettering = design->AsCompData()) {
        kept.textColorIndex = lettering->m_textColorIndex;
        kept.textColor = lettering->m_textCustomColor;
    }
    m_kept.push_back(std::move(kept));
    const int count = std::min(FlattenedLayerCount(*design), static_cast<int>(design->Layers().size()));
    for (int layer = 0; layer < count; ++layer) {
        m_layers.push_back({design, layer});
    }
}

std::vector<int> CColorChangeModel::AssignColor(const tagColorData& color, std::span<const int> layers) {
    std::vector<int> changed;
    for (int index : layers) {
        if (index < 0 || index >= LayerCount()) {
            continue;
        }
        CLayerInfo& layer = m_working.m_layers[static_cast<std::size_t>(index)];
        layer.m_isCustom = true;
        layer.m_customColor = color;
        changed.push_back(index);
    }
    ApplyColors();
    return changed;
}

void CColorChangeModel::ApplyColors() {
    GiveColors(false);
}

void CColorChangeModel::CopyColorsTo() {
    GiveColors(true);
}

void CColorChangeModel::GiveColors(bool final) {
    for (int k = 0; k < LayerCount(); ++k) {
        const ColorLayerTarget& target = m_layers[static_cast<std::size_t>(k)];
        CEmbCompData* lettering = target.node->AsCompData();
        // Of a lettering only layer 0 takes a colour; the second test guards against a design that
        // has fewer layers now than when SetTarget ran.
        if ((lettering && target.layer != 0) || target.layer >= static_cast<int>(target.node->Layers().size())) {
            continue;
        }
        CLayerInfo& source = m_working.m_layers[static_cast<std::size_t>(k)];
        // The brand rule works on a copy, so a preview leaves the working layer's chart index as
        // it was; only the final pass writes the result back.
        CLayerInfo color = source;
        ApplyBrandIndexRule(color);
        if (final) {
            source = color;
        }
        CopyLayerColor(target.node->m_layers[static_cast<std::size_t>(target.layer)], color);
        if (final && lettering) {
            // A custom colour gives -1 here even if the brand rule has just found, say, chart
            // index 12 for the layer. With a chart colour the text's custom record stays as it
            // was.
            lettering->m_textColorIndex = color.m_isCustom ? -1 : color.m_colorIndex;
            if (color.m_isCustom) {
                lettering->m_textCustomColor = color.m_customColor;
            }
        }
    }
}

void CColorChangeModel::Cancel() {
    for (const KeptColors& kept : m_kept) {
        // The smaller count keeps both arrays in range if the design's number of layers has
        // changed since it was stored.
        const std::size_t count = std::min(kept.layers.size(), kept.node->Layers().size());
        for (std::size_t i = 0; i < count; ++i) {
            CopyLayerColor(kept.node->m_layers[i], kept.layers[i]);
        }
        if (CEmbCompData* lettering = kept.node->AsCompData()) {
            lettering->m_textColorIndex = kept.textColorIndex;
            lettering->m_textCustomColor = kept.textColor;
        }
    }
    m_working.Assign(m_saved);
}

bool CColorChangeModel::ColorsChanged() const {
    for (const KeptColors& kept : m_kept) {
        const auto now = kept.node->Layers();
        for (std::size_t i = 0; i < std::min(kept.layers.size(), now.size()); ++i) {
            if (!SameColor(kept.layers[i], now[i])) {
                return true;
            }
        }
        if (const CEmbCompData* lettering = kept.node->AsCompData()) {
            if (lettering->m_textColorIndex != kept.textColorIndex || !(lettering->m_textCustomColor == kept.textColor)) {
                return true;
            }
        }
    }
    return false;
}

bool CColorChangeModel::LoadCharts(const std::optional<std::filesystem::path>& folder) {
    m_charts.clear();
    m_chartItems.clear();
    if (!folder) {
        return false;
    }
    m_charts = ListThreadCharts(*folder);
    for (const ThreadChartEntry& chart : m_charts) {
        m_chartItems.push_back(chart.title);
    }
    // Has to stay last, because ChartItemData takes the positions before it as chart indices: with
    // 3 charts, items 0 to 2 are charts and item 3 gives -1.
    m_chartItems.push_back(LoadResString(IDS_CUSTOM_COLOR));
    return true;
}

int CColorChangeModel::ChartItemData(int item) const {
    const int charts = static_cast<int>(m_charts.size());
    return item >= 0 && item < charts ? item : kCustomColorsItem;
}

ChartChange CColorChangeModel::SelectChartItem(int item) {
    // Unknown items are stopped here, since ChartItemData would answer -1 for them and they would
    // start custom mode.
    if (item < 0 || item >= static_cast<int>(m_chartItems.size())) {
        return ChartChange::None;
    }
    const int chart = ChartItemData(item);
    if (chart == kCustomColorsItem) {
        if (m_customMode) {
            return ChartChange::None;
        }
        m_customMode = true;
        ReadCustomColors();
        return ChartChange::CustomEntered;
    }
    // Custom mode ends before the read, so it is over even when the chart is unreadable, and
    // choosing the custom item afterwards reads its file again.
    m_customMode = false;
    std::vector<tagColorData> rows;
    if (!ReadThreadChart(m_charts[static_cast<std::size_t>(chart)].path, m_codePage, rows)) {
        return ChartChange::ChartUnreadable;
    }
    m_list.FillFromChart(rows);
    return ChartChange::ChartFilled;
}

void CColorChangeModel::ReloadCustomColors() {
    if (m_customMode) {
        ReadCustomColors();
    }
}

void CColorChangeModel::ReadCustomColors() {
    m_customColors.clear();
    ReadCustomColorFile(m_customColorPath, m_customColors);
    m_list.FillFromColors(m_customColors);
}
