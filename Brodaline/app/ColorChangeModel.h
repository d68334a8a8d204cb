#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "Brodaline/app/ColorChartList.h"
#include "Brodaline/app/ColorNames.h"
#include "Brodaline/app/ThreadChartFile.h"
#include "embroidery/EmbData.h"

class CEmbNode;

// A custom colour of brand 8 or 9 whose thread code is one of the built-in thread colours
// takes that colour's chart index (1..78); other layers stay as they are.
void ApplyBrandIndexRule(CLayerInfo& layer);
// Copies what makes a layer's colour (chart index, thread type, custom flag and record),
// never where the layer lies in the stitches.
void CopyLayerColor(CLayerInfo& to, const CLayerInfo& from);

// Which layer of which design below the target a layer of the working design stands for.
struct ColorLayerTarget {
    CEmbData* node = nullptr;
    int layer = 0;
};

// What a change of the chart drop-down did to the chart colour list.
enum class ChartChange {
    None,             // no such item, or the custom colours were already shown
    ChartFilled,      // a chart's colours are listed
    ChartUnreadable,  // the chart file could not be read; the list is as it was
    CustomEntered,    // custom mode began and the custom colours are listed
};

// The model of the thread colour change dialog: the design being recoloured (its flattened
// working copy, the layers below it that each working layer stands for, and their colours as
// they were), the thread charts of the drop-down and the chart colour list.
//
// Assigned colours reach the target's layers at once, so the layout shows them; Cancel puts
// back the colours the target had when it was set; OK's final copy and its undo record are
// the caller's (CopyColorsTo inside the document's edit call).
class CColorChangeModel {
public:
    explicit CColorChangeModel(platform::CodePage page = CurrentInterfaceCodePage());
    CColorChangeModel(const CColorChangeModel&) = delete;
    CColorChangeModel& operator=(const CColorChangeModel&) = delete;

    // The node to recolour: a design, a lettering or a group (whose designs' layers follow
    // each other in sewing order). Its colours are kept before anything else is done; then
    // it is flattened into the working design, centred on its origin. A null node, or one
    // without valid stitches, leaves nothing to recolour.
    void SetTarget(CEmbNode* target);
    CEmbNode* Target() const { return m_target; }
    const CEmbData& Working() const { return m_working; }
    CEmbData& Working() { return m_working; }
    bool HasValidDesign() const { return m_working.HasValidStitches(); }
    // Working layers that reach a layer of the target.
    int LayerCount() const { return static_cast<int>(m_layers.size()); }
    const std::vector<ColorLayerTarget>& LayerTargets() const { return m_layers; }

    // Gives the colour to the working layers of those indices (others are skipped) and then
    // to the target; the indices that changed.
    std::vector<int> AssignColor(const tagColorData& color, std::span<const int> layers);
    // The working layers' colours to the target's layers (brand 8/9 rule applied; only layer
    // 0 of a lettering).
    void ApplyColors();
    // The final copy: as ApplyColors, and a lettering's layer 0 becomes its text colour
    // (a custom colour with colour index -1, or the chart colour's index).
    void CopyColorsTo();
    // The target's colours as they were when it was set; the working design as it was.
    void Cancel();
    // The target's colours differ from those it had when it was set.
    bool ColorsChanged() const;

    // The drop-down: the charts of the folder under their titles, then "Custom Color". Without
    // a folder the drop-down stays empty (false).
    bool LoadCharts(const std::optional<std::filesystem::path>& folder);
    const std::vector<std::u16string>& ChartItems() const { return m_chartItems; }
    // The chart's index in the chart list, or -1 for the custom colours (and unknown items).
    int ChartItemData(int item) const;
    int DefaultChartItem() const { return FindDefaultChartItem(m_chartItems); }
    ChartChange SelectChartItem(int item);
    bool CustomMode() const { return m_customMode; }
    // The custom colours were changed elsewhere: read the file again and list them again.
    void ReloadCustomColors();

    const CColorChartList& List() const { return m_list; }
    CColorChartList& List() { return m_list; }
    const std::vector<tagColorData>& CustomColors() const { return m_customColors; }
    platform::CodePage CodePage() const { return m_codePage; }

    std::filesystem::path m_customColorPath;

private:
    struct KeptColors {
        CEmbData* node = nullptr;
        std::vector<CLayerInfo> layers;
        int textColorIndex = 0;
        tagColorData textColor{};
    };

    void KeepColors(CEmbNode* node);
    void GiveColors(bool final);
    void ReadCustomColors();

    platform::CodePage m_codePage;
    CEmbNode* m_target = nullptr;
    CEmbData m_working;
    CEmbData m_saved;
    std::vector<ColorLayerTarget> m_layers;
    std::vector<KeptColors> m_kept;

    std::vector<ThreadChartEntry> m_charts;
    std::vector<std::u16string> m_chartItems;
    bool m_customMode = false;
    std::vector<tagColorData> m_customColors;
    CColorChartList m_list;
};
