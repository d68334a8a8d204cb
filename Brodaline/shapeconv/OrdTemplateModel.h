#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Brodaline/shapeconv/OrdShapeModel.h"

// The stitch of a template conversion: an STX file or one of the three built-in stitches.
constexpr int ORD_STITCH_FILE = 0;
constexpr int ORD_STITCH_STRAIGHT = 1;
constexpr int ORD_STITCH_TRIPLE = 2;
constexpr int ORD_STITCH_ZIGZAG = 3;

// The widest default pattern width a template conversion starts with, in percent.
constexpr int ORD_TEMPLATE_MAX_DEFAULT_WIDTH = 55;

// Which stitch a path names: "1._st", "2._st" or "3._st" (the name exactly, the extension
// "._st") are the built-in stitches, anything else an STX file.
int StitchChoiceOfPath(std::u16string_view path);

// Which advanced controls of the template dialog are enabled for the Advanced check box and
// the stitch: the built-in stitches have no Invert, the straight and triple stitch no width,
// tapered tip or lock stitch.
struct OrdTemplateEnables {
    bool space = false;
    bool width = false;
    bool length = false;
    bool invert = false;
    bool taperedTip = false;
    bool lockStitch = false;
};
OrdTemplateEnables TemplateAdvancedEnables(bool advancedChecked, int stitchChoice);

// The model of the template dialog (shape type 99): the template file, the stitch, the
// template size, tapered tip and lock stitch. It is not fitted to the hoop and writes no size
// back.
class COrdTemplateModel : public COrdShapeModel {
public:
    COrdTemplateModel();
    std::unique_ptr<COrdShapeModel> Clone() const override { return std::make_unique<COrdTemplateModel>(*this); }
    void Assign(const COrdShapeModel& other) override { *this = dynamic_cast<const COrdTemplateModel&>(other); }

    // The whole template file, as it is: a template the layout refuses (a version it does not
    // take, a short or unterminated file, an unsound segment) gives no design.
    void LoadTemplate(std::vector<std::uint8_t> bytes);
    // True when the layout takes the template: its version, records and segments are sound.
    static bool IsLayableTemplate(const std::vector<std::uint8_t>& bytes);
    // Width 0..120, length 10..120, template size 50..200.
    bool CheckInput(bool interactive) override;

    std::u16string m_templatePath;
    std::vector<std::uint8_t> m_templateData;
    int m_templateSizePercent = 100;
    int m_taperedTipCheck = 1;
    int m_lockStitchCheck = 0;
    int m_stitchChoice = ORD_STITCH_FILE;  // of m_stxPath

protected:
    void ConfigureShape(OrdConversionSettings& settings) const override;
    int LayoutShape(COrdPatternLayout& engine, bool interactive) override;
    bool CheckShape(bool interactive) override;
    void WriteTail(tagOrdSetting& record) const override;
    void ReadTail(const tagOrdSetting& record) override;
    void OnFileLoaded() override;
};
