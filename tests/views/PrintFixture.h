#pragma once

// Print jobs over box designs of known size: a paper whose tile of the page image is 190 mm
// wide and 268 mm high, and designs made with the layout tests' box builder.

#include <algorithm>
#include <memory>

#include "Brodaline/views/EmbPrint.h"
#include "embroidery/EmbData.h"
#include "tests/embroidery/LayoutBuilder.h"

namespace printtest {

// 201 x 297 mm: page 191 x 287 mm, tile 190 x 268 mm.
constexpr tagPrintPaper kPaper{2010, 2970, 0, 0};
constexpr int kTileWidth = 1900;
constexpr int kTileHeight = 2680;

// A flattened-layout stand-in: a w x h box design around the hoop centre, moved by (x, y).
inline std::shared_ptr<const CEmbData> BoxDesign(int w, int h, int x = 0, int y = 0, int stitches = 0) {
    std::vector<std::uint16_t> words;
    layouttest::JumpTo(words, x, y);
    const std::vector<std::uint16_t> box = layouttest::BoxWords(w, h, stitches);
    words.insert(words.end(), box.begin(), box.end());
    auto design = std::make_shared<CEmbData>();
    design->AllocLayers(1);
    design->m_layers[0].m_colorIndex = 5;
    design->SetStitches(std::move(words));
    design->ValidateStitches();
    design->RecalcExtents();
    return design;
}

// A job on kPaper in a template mode.
struct Job {
    CEmbPrint print;
    EmbRect page;
    int pages = 0;

    explicit Job(std::shared_ptr<const CEmbData> design, int templateMode = PRINT_TEMPLATE_COLOR,
                 std::u16string header = {}, bool preview = false) {
        print.ApplySetup(templateMode, std::move(header));
        page = print.GetPrintPageRect(kPaper);
        pages = print.BeginPrintDesign(std::move(design), page, preview);
    }
    tagPrintPage Plan(int number, std::u16string_view title = u"Layout1") const {
        return print.PlanPage(number, page, title);
    }
};

} // namespace printtest
