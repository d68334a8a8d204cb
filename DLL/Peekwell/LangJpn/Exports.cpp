// The preview library's Japanese language module: the texts of its dialog and panel under the
// ids of its built-in English table. It has no behaviour of its own.
#include "DLL/Peekwell/PeekwellResource.h"
#include "platform/TextEntry.h"

namespace {

const platform::TextEntry kJapanese[] = {
    {IDC_PREVIEW, "プレビュー"},
    {IDC_STRAIGHT_STITCH, "直線ステッチ"},
    {IDC_TRIPLE_STITCH, "三重ステッチ"},
    {IDC_ZIGZAG_STITCH, "ジグザグステッチ"},
    {IDS_INFORMATION, "情報"},
    {IDS_STITCH_INFORMATION, "ステッチ情報"},
    {IDS_MULTIPLE_DESIGN_PROPERTY, "複数模様のプロパティ"},
    {IDS_EDITING_SIZE, "編集サイズ"},
    {IDS_ACTUAL_SIZE, "実寸"},
    {IDS_SINGLE_EDITING_SIZE, "単一編集サイズ"},
    {IDS_MM, "mm"},
    {IDS_INCH, "インチ"},
    {IDS_TOTAL_STITCHES, "総針数"},
    {IDS_STITCH, "針"},
    {IDS_STITCHES, "針"},
    {IDS_TOTAL_COLORS, "総色数"},
    {IDS_COLOR, "色"},
    {IDS_COLORS, "色"},
    {IDS_SIZE_OF_DESIGN, "模様のサイズ"},
    {IDS_LAYOUT_MODE, "レイアウトモード"},
    {IDS_SHEET_SIZE, "シートサイズ"},
    {IDS_DESIGN, "模様"},
    {IDS_DESIGNS, "模様"},
    {IDS_LAYOUT_INFORMATION, "レイアウト情報"},
    {IDS_STITCH_WIDTH_AUTO, "振り幅(自動)"},
    {IDS_STITCH_LENGTH_AUTO, "送り長さ(自動)"},
    {IDS_TEMPLATE_SIZE, "テンプレートサイズ"},
};

} // namespace

extern "C" __attribute__((visibility("default"))) const platform::TextEntry* LanguageModuleTexts(std::size_t* count) {
    *count = sizeof(kJapanese) / sizeof(kJapanese[0]);
    return kJapanese;
}
