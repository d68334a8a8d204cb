#pragma once

#include <optional>
#include <string>

// The caption of the panel's group box and the information text beside a preview.
struct tagPreviewText {
    std::u16string caption;
    std::u16string text;
    bool operator==(const tagPreviewText&) const = default;
};

// The editing-area block of a stippling design: single areas across and down, the unit flag
// (1: millimetres, -1: no block) and the editing and single sizes.
struct tagEditArea {
    int columns = 0;
    int rows = 0;
    int unit = -1;
    double editWidth = 0;
    double editHeight = 0;
    double singleWidth = 0;
    double singleHeight = 0;
};

// A value as printf's "%<width>.<precision>f" writes it in the C locale, whatever the
// user's locale says.
std::u16string FormatFixed(double value, int width, int precision);
// Millimetres as inches rounded to hundredths: floor(mm / 25.4 x 100 + 0.5) / 100.
double MillimetresToInches(double mm);

// "Stitch Information": total stitches, total colours and the design's size, in millimetres
// ("%2.1f") or, when not metric, in inches.
tagPreviewText StitchInformation(int stitches, int colors, double widthMm, double heightMm, bool metric);
// "Multiple Design Property": the editing size, the actual size (columns x single width by
// rows x single height) and the single editing size; none when any of the four sizes is 0
// or is not a size at all (not finite, or beyond a billion).
std::optional<tagPreviewText> MultipleDesignInformation(const tagEditArea& area, bool metric);
// "Layout Information": the layout mode, the sheet size and the number of designs.
tagPreviewText LayoutInformation(int sheetWidth, int sheetHeight, int designs);
// An STX pattern's stitches and automatic stitch width and length (hundredths of a mm),
// always in millimetres.
tagPreviewText StxInformation(int stitches, int autoWidth, int autoLength);
// A template's size in whole millimetres, shown in millimetres or inches.
tagPreviewText TemplateInformation(int widthMm, int heightMm, bool metric);
