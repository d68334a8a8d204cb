/*
 * Turns one colour layer of a design into the four text lines of its list row. FormatLayerItemText
 * picks the source of the texts by the kind of colour, collects brand, number and name in a
 * LayerColorTexts, and only then adds the leading blanks and doubles the ampersands, so the
 * helpers return plain texts.
 */
#include "Brodaline/app/ColorLayerText.h"

#include <cstdio>

#include "Brodaline/app/ColorNames.h"
#include "Brodaline/app/ThreadChartFile.h"
#include "Brodaline/res/BrodalineTexts.h"
#include "embroidery/EmbThread.h"
#include "embroidery/ThreadBrandEntry.h"

namespace {

// Widens byte by byte without a code page, so it suits only 7-bit text such as the snprintf
// results here.
std::u16string Ascii(const char* text) {
    return std::u16string(text, text + std::char_traits<char>::length(text));
}

struct LayerColorTexts {
    std::u16string brand;
    std::u16string number;
    std::u16string name;
};

LayerColorTexts BrandColorTexts(const CLayerInfo& layer, platform::CodePage page) {
    const tagColorData& color = layer.m_customColor;
    LayerColorTexts texts;
    CEmbThread::FormatThreadNumber(color.m_brand, color.m_threadCode, texts.number);
    texts.name = ColorNameText(color, page);
    // A record without a name of its own falls back to the name looked up by its thread code.
    if (texts.name.empty()) {
        CEmbThread().GetColorName(color.m_threadCode, texts.name);
    }
    texts.brand = ThreadBrandDisplayName(color.m_brand);
    return texts;
}

LayerColorTexts ChartColorTexts(const CLayerInfo& layer, platform::CodePage page) {
    char number[16];
    // Pads to three digits: code 7 gives "007", code 1234 stays whole.
    std::snprintf(number, sizeof number, "%03d", layer.GetThreadCode());
    return {ThreadBrandDisplayName(THREAD_CHART_DEFAULT_BRAND), Ascii(number), ColorNameText(layer.GetColor(), page)};
}

} // namespace

std::u16string DoubleAmpersands(std::u16string_view text) {
    std::u16string out;
    for (char16_t c : text) {
        out.push_back(c);
        if (c == u'&') {
            out.push_back(u'&');
        }
    }
    return out;
}

std::array<std::u16string, 4> FormatLayerItemText(int number, const CLayerInfo& layer, platform::CodePage page) {
    LayerColorTexts texts;
    if (!layer.m_isCustom) {
        texts = ChartColorTexts(layer, page);
    } else if (layer.m_customColor.m_brand > 0) {
        texts = BrandColorTexts(layer, page);
    } else {
        texts.name = ColorNameText(layer.m_customColor, page);
        texts.brand = LoadResString(IDS_CUSTOM_COLOR);
    }
    char line1[32];
    std::snprintf(line1, sizeof line1, " : %02d", number);
    // An empty text stays empty, while the brand line below gets its blank in every case.
    auto blankFirst = [](const std::u16string& text) { return text.empty() ? text : u" " + text; };
    return {LoadResString(IDS_LAYER) + Ascii(line1), u" " + texts.brand, blankFirst(texts.number),
            blankFirst(DoubleAmpersands(texts.name))};
}
