/*
 * Turns a layout and a machine type into the status bar's texts. Stitch and layer counts are
 * summed over the nodes, the bounding box is formatted in millimetres, and the words come from the
 * string resources. The layout is only read; without one the sums stay 0.
 */
#include "Brodaline/app/StatusBarTexts.h"

#include <algorithm>
#include <string>

#include "Brodaline/res/BrodalineTexts.h"
#include "embroidery/EmbCtrl.h"
#include "embroidery/EmbNode.h"
#include "platform/TextCodec.h"

namespace {

std::u16string Text(const std::string& utf8) {
    return platform::Utf8ToUtf16(utf8);
}

} // namespace

std::uint32_t MachineModelStringId(int machineType) {
    switch (machineType) {
    case 1: return 10315;
    case 2: return 10316;
    case 3: return 10313;
    case 5: return 10318;
    case 6: return 10319;
    case 8: return 10312;
    case 9: return 10314;
    case 10: return 10317;
    case 11: return 10324;
    case 12: return 10325;
    case 13: return 10326;
    case 14: return 10327;
    default: return 10320;
    }
}

std::u16string FormatDimensions(const EmbRect& box) {
    // Clamping the sides to 0 brings the hoop centre into the box: left 100 and right 305 give
    // (305 - 0 + 5) / 10 = 31 mm, not 21.
    const long long width = (std::max<long long>(box.right, 0) - std::min<long long>(box.left, 0) + 5) / 10;
    const long long height = (std::max<long long>(box.top, 0) - std::min<long long>(box.bottom, 0) + 5) / 10;
    return Text("W : " + std::to_string(width) + " x H : " + std::to_string(height) + " mm");
}

StatusBarTexts ComputeStatusBarTexts(const CEmbCtrl* layout, int machineType) {
    long long stitches = 0;
    long long colors = 0;
    EmbRect box;
    if (layout) {
        for (const CEmbNode* node : layout->m_nodes) {
            // Counts are added node by node, so a colour used in two nodes counts twice.
            stitches += node->GetStitchCount();
            colors += node->GetLayerCount();
        }
        layout->GetBoundingRect(&box, false);
    }
    StatusBarTexts texts;
    texts.dimensions = FormatDimensions(box);
    texts.stitches = Text(std::to_string(stitches) + " st");
    // The singular also serves for 0.
    texts.colors = Text(std::to_string(colors) + " ") + LoadResString(colors > 1 ? IDS_STATUS_COLORS : IDS_STATUS_COLOR);
    texts.machine = LoadResString(IDS_STATUS_MACHINE) + u" : " + LoadResString(MachineModelStringId(machineType));
    return texts;
}
