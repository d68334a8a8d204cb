// The preview library's built-in English string table; the language module supplies other
// texts under the same ids. Keep the ids ascending.
#include "DLL/Peekwell/PeekwellApp.h"
#include "DLL/Peekwell/PeekwellTexts.h"

namespace {

// The ids are ordered by number, not by name, so the controls (8001 to 8009) stand before the
// texts that start at 10001. A new entry belongs where its value in PeekwellResource.h puts it.
const platform::TextEntry kEnglish[] = {
    {IDC_PREVIEW, "Preview"},
    {IDC_STRAIGHT_STITCH, "Straight Stitch"},
    {IDC_TRIPLE_STITCH, "Triple Stitch"},
    {IDC_ZIGZAG_STITCH, "Zigzag Stitch"},
    {IDS_INFORMATION, "Information"},
    {IDS_STITCH_INFORMATION, "Stitch Information"},
    {IDS_MULTIPLE_DESIGN_PROPERTY, "Multiple Design Property"},
    {IDS_EDITING_SIZE, "Editing Size"},
    {IDS_ACTUAL_SIZE, "Actual Size"},
    {IDS_SINGLE_EDITING_SIZE, "Single Editing Size"},
    {IDS_MM, "mm"},
    {IDS_INCH, "inch"},
    {IDS_TOTAL_STITCHES, "Total Stitches"},
    {IDS_STITCH, "stitch"},
    {IDS_STITCHES, "stitches"},
    {IDS_TOTAL_COLORS, "Total Colors"},
    {IDS_COLOR, "color"},
    {IDS_COLORS, "colors"},
    {IDS_SIZE_OF_DESIGN, "Size of Design"},
    {IDS_LAYOUT_MODE, "Layout Mode"},
    {IDS_SHEET_SIZE, "Sheet Size"},
    {IDS_DESIGN, "design"},
    {IDS_DESIGNS, "designs"},
    {IDS_LAYOUT_INFORMATION, "Layout Information"},
    {IDS_STITCH_WIDTH_AUTO, "Stitch Width(Auto)"},
    {IDS_STITCH_LENGTH_AUTO, "Stitch Length(Auto)"},
    {IDS_TEMPLATE_SIZE, "Template Size"},
};

} // namespace

// The span points at the static array and copies nothing, so it stays valid as long as the library
// is loaded.
std::span<const platform::TextEntry> PeekwellEnglishTexts() {
    return kEnglish;
}

// Asks the application's table and not kEnglish, which is how a text of the language module can
// take the place of the English one.
std::u16string LoadPeekwellString(std::uint32_t id) {
    return CPeekwellApp::Get().Texts().Get(id);
}
