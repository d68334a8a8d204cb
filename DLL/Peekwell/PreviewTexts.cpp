/*
 * Builds the captions and information texts shown beside a preview. Each public function fetches
 * its titles and units from the string table by id, formats the numbers through FormatFixed and
 * joins the pieces into blocks that end in a blank line. Sizes come in as millimetres, except in
 * an editing area, whose unit flag decides, and are turned into inches just before they are
 * formatted.
 */
#include "DLL/Peekwell/PreviewTexts.h"

#include <charconv>
#include <cmath>
#include <initializer_list>

#include "DLL/Peekwell/PeekwellTexts.h"

namespace {

// Keeps the sizes printable: in fixed notation a very large double runs to some 300 digits, far
// more than FormatFixed's buffer holds.
constexpr double kLargestSize = 1e9;

// Widens byte by byte, which is right for ASCII alone; translated texts must come through Text.
std::u16string Ascii(std::string_view text) {
    return std::u16string(text.begin(), text.end());
}

std::u16string Number(long long value) {
    return Ascii(std::to_string(value));
}

std::u16string Text(std::uint32_t id) {
    return LoadPeekwellString(id);
}

// "title\ncount unit\n\n" with the unit's singular or plural.
std::u16string CountBlock(std::uint32_t title, int count, std::uint32_t one, std::uint32_t many) {
    // A count of 0 takes the singular as well, giving "0 stitch" in English.
    return Text(title) + u"\n" + Number(count) + u" " + Text(count > 1 ? many : one) + u"\n\n";
}

// "title\nwidth x height unit" in the number format given.
std::u16string SizeLine(std::uint32_t title, double width, double height, int fieldWidth, int precision,
                        std::uint32_t unit) {
    return Text(title) + u"\n" + FormatFixed(width, fieldWidth, precision) + u" x " +
           FormatFixed(height, fieldWidth, precision) + u" " + Text(unit);
}

std::u16string SizeBlock(std::uint32_t title, double widthMm, double heightMm, bool metric) {
    if (metric) {
        return SizeLine(title, widthMm, heightMm, 2, 1, IDS_MM) + u"\n\n";
    }
    // Rounded twice: 100 mm becomes 3.94 inches, then prints with one decimal as "3.9".
    return SizeLine(title, MillimetresToInches(widthMm), MillimetresToInches(heightMm), 2, 1, IDS_INCH) + u"\n\n";
}

// Refuses zero, NaN, infinities and huge values, but lets negative sizes through.
bool IsSize(double v) {
    return std::isfinite(v) && std::fabs(v) <= kLargestSize && v != 0;
}

} // namespace

std::u16string FormatFixed(double value, int width, int precision) {
    char buffer[64];
    // to_chars takes no account of the locale, so the decimal sign is always a point. It reports
    // an error when the digits do not fit the buffer, and the text is then "?".
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, precision);
    if (error != std::errc{}) {
        return u"?";
    }
    std::string text(buffer, end);
    // The width is a minimum: 85 at width 4 and precision 0 becomes two spaces and "85", while a
    // longer number is never cut.
    if (static_cast<int>(text.size()) < width) {
        text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
    }
    return Ascii(text);
}

// For 50 mm: 196.85 + 0.5 = 197.35, floored to 197, gives 1.97 inches.
double MillimetresToInches(double mm) {
    return std::floor(mm / 25.4 * 100 + 0.5) / 100;
}

tagPreviewText StitchInformation(int stitches, int colors, double widthMm, double heightMm, bool metric) {
    return {Text(IDS_STITCH_INFORMATION), CountBlock(IDS_TOTAL_STITCHES, stitches, IDS_STITCH, IDS_STITCHES) +
                                              CountBlock(IDS_TOTAL_COLORS, colors, IDS_COLOR, IDS_COLORS) +
                                              SizeBlock(IDS_SIZE_OF_DESIGN, widthMm, heightMm, metric)};
}

std::optional<tagPreviewText> MultipleDesignInformation(const tagEditArea& area, bool metric) {
    for (double size : {area.editWidth, area.editHeight, area.singleWidth, area.singleHeight}) {
        if (!IsSize(size)) {
            return std::nullopt;
        }
    }
    // Sizes stored in millimetres become inches; other sizes are shown as they are stored.
    const auto shown = [&](double v) { return area.unit == 1 && !metric ? MillimetresToInches(v) : v; };
    // Metric sizes print as whole numbers in four places, inches with two decimals.
    const int fieldWidth = metric ? 4 : 3;
    const int precision = metric ? 0 : 2;
    const std::uint32_t unit = metric ? IDS_MM : IDS_INCH;
    std::u16string text = SizeLine(IDS_EDITING_SIZE, shown(area.editWidth), shown(area.editHeight), fieldWidth,
                                   precision, unit) +
                          u"\n\n";
    // The single size is converted and rounded before it is multiplied, so the product carries
    // that rounding: three columns of 10 mm show 3 x 0.39 = 1.17 inches, where 30 mm converted at
    // once would give 1.18.
    text += SizeLine(IDS_ACTUAL_SIZE, area.columns * shown(area.singleWidth), area.rows * shown(area.singleHeight),
                     fieldWidth, precision, unit) +
            u" : " + Number(area.columns) + u" x " + Number(area.rows) + u"\n\n";
    text += SizeLine(IDS_SINGLE_EDITING_SIZE, shown(area.singleWidth), shown(area.singleHeight), fieldWidth,
                     precision, unit) +
            u"\n\n";
    return tagPreviewText{Text(IDS_MULTIPLE_DESIGN_PROPERTY), text};
}

tagPreviewText LayoutInformation(int sheetWidth, int sheetHeight, int designs) {
    std::u16string text = u"\n" + Text(IDS_LAYOUT_MODE) + u"\n\n";
    text += Text(IDS_SHEET_SIZE) + u" " + Number(sheetWidth) + u" x " + Number(sheetHeight) + u"\n\n";
    text += Number(designs) + u" " + Text(designs > 1 ? IDS_DESIGNS : IDS_DESIGN) + u"\n\n";
    return {Text(IDS_LAYOUT_INFORMATION), text};
}

tagPreviewText StxInformation(int stitches, int autoWidth, int autoLength) {
    const auto millimetres = [](std::uint32_t title, int hundredths) {
        // A value of 250 hundredths prints as "2.5"; the field width of 1 adds no padding.
        return Text(title) + u"\n" + FormatFixed(hundredths / 100.0, 1, 1) + u" " + Text(IDS_MM) + u"\n\n";
    };
    return {Text(IDS_INFORMATION), CountBlock(IDS_TOTAL_STITCHES, stitches, IDS_STITCH, IDS_STITCHES) +
                                       millimetres(IDS_STITCH_WIDTH_AUTO, autoWidth) +
                                       millimetres(IDS_STITCH_LENGTH_AUTO, autoLength)};
}

tagPreviewText TemplateInformation(int widthMm, int heightMm, bool metric) {
    return {Text(IDS_INFORMATION), SizeBlock(IDS_TEMPLATE_SIZE, widthMm, heightMm, metric)};
}
