/*
 * Holds the template bytes, the stitch choice and the template options, and hands them to the
 * layout engine and the stored record. The stitch choice is derived from the STX path, both when a
 * file is loaded and when a record is read, so the path must be set first. LayoutShape passes the
 * raw template bytes on, while IsLayableTemplate lets a caller test such bytes beforehand.
 */
#include "Brodaline/shapeconv/OrdTemplateModel.h"

#include <algorithm>

#include "Brodaline/shapeconv/TemplateFile.h"

int StitchChoiceOfPath(std::u16string_view path) {
    const std::size_t slash = path.find_last_of(u"/\\");
    const std::u16string_view file = slash == std::u16string_view::npos ? path : path.substr(slash + 1);
    // The last dot splits the name, so "folder/2._st" gives "2" and the triple stitch, while
    // "1.2._st" gives "1.2" and counts as a file. The comparison is case-sensitive.
    const std::size_t dot = file.rfind(u'.');
    if (dot == std::u16string_view::npos || file.substr(dot) != u"._st") {
        return ORD_STITCH_FILE;
    }
    const std::u16string_view name = file.substr(0, dot);
    if (name == u"1") {
        return ORD_STITCH_STRAIGHT;
    }
    if (name == u"2") {
        return ORD_STITCH_TRIPLE;
    }
    return name == u"3" ? ORD_STITCH_ZIGZAG : ORD_STITCH_FILE;
}

OrdTemplateEnables TemplateAdvancedEnables(bool advancedChecked, int stitchChoice) {
    // Every flag starts false, so an unchecked Advanced box disables all six controls.
    OrdTemplateEnables e;
    if (!advancedChecked) {
        return e;
    }
    const bool plainLine = stitchChoice == ORD_STITCH_STRAIGHT || stitchChoice == ORD_STITCH_TRIPLE;
    e.space = true;
    e.length = true;
    e.width = !plainLine;
    e.taperedTip = !plainLine;
    e.lockStitch = !plainLine;
    e.invert = stitchChoice == ORD_STITCH_FILE;
    return e;
}

COrdTemplateModel::COrdTemplateModel() : COrdShapeModel(ORD_SHAPE_TEMPLATE) {}

void COrdTemplateModel::LoadTemplate(std::vector<std::uint8_t> bytes) { m_templateData = std::move(bytes); }

bool COrdTemplateModel::IsLayableTemplate(const std::vector<std::uint8_t>& bytes) {
    // The parsed segments are thrown away; only the verdict counts.
    std::vector<TemplateSegment> segments;
    return ReadTemplateSegments(bytes.data(), bytes.size(), segments);
}

bool COrdTemplateModel::CheckInput(bool interactive) {
    return CheckRange(m_widthPercent, 0, 120, 1160, interactive) &&
           CheckRange(m_lengthPercent, 10, 120, 1149, interactive) && CheckShape(interactive);
}

bool COrdTemplateModel::CheckShape(bool interactive) {
    return CheckRange(m_templateSizePercent, 50, 200, 1288, interactive);
}

void COrdTemplateModel::ConfigureShape(OrdConversionSettings& settings) const {
    settings.taperedTip = m_taperedTipCheck;
    settings.lockStitchMode = m_lockStitchCheck;
    settings.templateSize = m_templateSizePercent;
}

int COrdTemplateModel::LayoutShape(COrdPatternLayout& engine, bool) {
    // Without a template the engine is not called, and 0 is returned.
    if (m_templateData.empty()) {
        return 0;
    }
    return engine.LayoutTemplate(m_templateData.data(), m_templateData.size());
}

void COrdTemplateModel::OnFileLoaded() {
    m_stitchChoice = StitchChoiceOfPath(m_stxPath);
    // A default of 80 percent is cut to 55, and a narrower one stays. The straight and triple
    // stitches then override this with 0, so the cap must come before that test.
    m_widthPercent = std::min(m_widthPercent, ORD_TEMPLATE_MAX_DEFAULT_WIDTH);
    m_taperedTipCheck = 1;
    m_lockStitchCheck = 0;
    if (m_stitchChoice == ORD_STITCH_STRAIGHT || m_stitchChoice == ORD_STITCH_TRIPLE) {
        m_widthPercent = 0;
        m_taperedTipCheck = 0;
    }
}

void COrdTemplateModel::WriteTail(tagOrdSetting& record) const {
    record.templateSize = m_templateSizePercent;
    record.taperedTip = m_taperedTipCheck;
    record.lockStitch = m_lockStitchCheck;
    // At most ORD_PATH_UNITS - 1 units are copied and no terminator is written, so the record must
    // arrive with templatePath zeroed; ReadTail stops at the first zero unit.
    for (std::size_t i = 0; i < m_templatePath.size() && i + 1 < ORD_PATH_UNITS; ++i) {
        record.templatePath[i] = m_templatePath[i];
    }
}

void COrdTemplateModel::ReadTail(const tagOrdSetting& record) {
    // The record's tail holds no stitch choice, so m_stxPath must already be restored here.
    m_stitchChoice = StitchChoiceOfPath(m_stxPath);
    m_templateSizePercent = record.templateSize;
    m_taperedTipCheck = record.taperedTip != 0 ? 1 : 0;
    m_lockStitchCheck = record.lockStitch != 0 ? 1 : 0;
    m_templatePath.clear();
    for (std::size_t i = 0; i + 1 < ORD_PATH_UNITS && record.templatePath[i] != 0; ++i) {
        m_templatePath.push_back(record.templatePath[i]);
    }
}
