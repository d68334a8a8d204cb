/*
 * Holds what the shape models share: loading an STX pattern, checking the settings, running a
 * conversion and shrinking a layout until it fits the hoop. A load fills m_stxData and the common
 * fields. ConvertPattern then checks them, sets up the layout engine, has the derived class lay
 * its shape through LayoutShape and packs the result together with a settings record. After a
 * failed load m_stxData is empty, so ConvertPattern returns an empty image until another load
 * succeeds. Both loading and converting clear m_message first, so it belongs to the latest
 * attempt.
 */
#include "Brodaline/shapeconv/OrdShapeModel.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

#include "Brodaline/shapeconv/StxPattern.h"
#include "embroidery/OvzHeader.h"

namespace {

// Overflow of an extent pair past half the hoop on one axis (0 when the axis is not tested).
int Overflow(int low, int high, int half) {
    if (half <= 0) {
        return 0;
    }
    // The excess of both sides is added up: extents of 520 and 510 against a half of 500 give 20 +
    // 10 = 30.
    return std::max(0, low - half) + std::max(0, high - half);
}

// The size in mm (rounded) of a converted design from its extents.
std::pair<int, int> DesignSizeMm(const std::vector<std::uint8_t>& image) {
    const EmbExtents e = ConvertedImageExtents(image);
    return {(e.left + e.right + 5) / 10, (e.up + e.down + 5) / 10};
}

template <typename T>
bool CheckValueRange(T& value, int low, int high, int control, bool interactive, OrdModelMessage& message) {
    if (value >= low && value <= high) {
        return true;
    }
    if (interactive) {
        message = {ORD_MSG_RANGE, low, high, control};
        // The value moves to the nearer limit but the check still fails, so the user sees the
        // corrected value before converting again: 130 with limits 10 to 120 becomes 120. A NaN
        // fails both comparisons and ends up at the low limit.
        value = value > high ? high : low;
    }
    return false;
}

}  // namespace

EmbExtents EngineImageExtents(const COrdPatternLayout& engine, int imageLength) {
    OrdImageHeader header;
    if (imageLength <= 0 || !header.Read(engine.Image())) {
        return {};
    }
    return header.Extents();
}

EmbExtents ConvertedImageExtents(const std::vector<std::uint8_t>& image) {
    // An image too short for a header, the empty one included, counts as having zero extents.
    if (image.size() < OVZ_HEADER_SIZE) {
        return {};
    }
    platform::BinaryReader r(image);
    tagOvzHeader header;
    header.Read(r);
    return header.extents;
}

COrdShapeModel::COrdShapeModel(std::int32_t shapeType) : m_shapeType(shapeType) {}

void COrdShapeModel::SetHoop(int hoopWidth, int hoopHeight) {
    m_hoopWidth = hoopWidth;
    m_hoopHeight = hoopHeight;
}

bool COrdShapeModel::StartLoad(const std::uint8_t* stx, std::size_t size) {
    m_message = {};
    m_stxData.clear();
    // The old pattern is already cleared at this point, so stx must not point into m_stxData.
    if (!IsUsableStxImage(stx, size)) {
        m_message.id = ORD_MSG_OPEN_FAILED;
        return false;
    }
    return true;
}

bool COrdShapeModel::LoadStitchData(std::vector<std::uint8_t> fileBytes) {
    if (!StartLoad(fileBytes.data(), fileBytes.size())) {
        return false;
    }
    m_stxData = std::move(fileBytes);
    const StxDefaults defaults = ReadStxDefaults(m_stxData.data(), m_stxData.size());
    m_spaceIndex = defaults.spaceIndex;
    m_widthPercent = defaults.widthPercent;
    m_lengthPercent = defaults.lengthPercent;
    m_widthMirror = 0;
    m_lengthMirror = 0;
    m_isReedit = false;
    // Called last, so that an override finds the new pattern and its defaults in place.
    OnFileLoaded();
    return true;
}

bool COrdShapeModel::LoadFromRecord(const tagOrdSetting& record, const std::uint8_t* stx, std::size_t size) {
    if (!StartLoad(stx, size)) {
        return false;
    }
    // A record read from a design is checked whole before any of it is used: a value no
    // dialog can give (a size kind out of range, a size of kilometres) is a damaged record.
    if (record.shapeType != m_shapeType || !IsValidOrdSetting(record)) {
        m_message.id = ORD_MSG_OPEN_FAILED;
        return false;
    }
    // Copies the length the pattern states for itself, which leaves out bytes that follow it.
    m_stxData.assign(stx, stx + StxU32(stx, STX_TOTAL_LENGTH));
    m_shapeType = record.shapeType;
    m_stxPath.clear();
    // Stops at the first zero or at the end of the array, so a path that fills the array needs no
    // terminator.
    for (std::size_t i = 0; i < ORD_PATH_UNITS && record.stxPath[i] != 0; ++i) {
        m_stxPath.push_back(record.stxPath[i]);
    }
    m_spaceIndex = std::clamp(record.spaceIndex, 0, STX_SPACE_INDEX_MAX);
    m_widthPercent = record.widthPercent;
    m_lengthPercent = record.lengthPercent;
    m_widthMirror = record.widthMirror;
    m_lengthMirror = record.lengthMirror;
    m_isReedit = true;
    // The shape's own fields are read after the shared ones are set.
    ReadTail(record);
    return true;
}

bool COrdShapeModel::CheckRange(int& value, int low, int high, int control, bool interactive) {
    return CheckValueRange(value, low, high, control, interactive, m_message);
}

bool COrdShapeModel::CheckRange(double& value, int low, int high, int control, bool interactive) {
    return CheckValueRange(value, low, high, control, interactive, m_message);
}

bool COrdShapeModel::CheckInput(bool interactive) {
    // Checking stops at the first value out of range, so the message names that one and later
    // values stay unchanged.
    return CheckRange(m_widthPercent, 10, 120, 1160, interactive) &&
           CheckRange(m_lengthPercent, 10, 120, 1149, interactive) && CheckShape(interactive);
}

int COrdShapeModel::BaseLineIndexFromStx(int current) const {
    const int stxBaseLine = m_stxData.size() > STX_BASE_LINE ? m_stxData[STX_BASE_LINE] : 0;
    // The pattern's 1 to 3 become the radio's 0 to 2, and any other value keeps the current
    // choice.
    return stxBaseLine >= 1 && stxBaseLine <= 3 ? stxBaseLine - 1 : current;
}

int COrdShapeModel::HoopRadiusLimit() const { return std::min(m_hoopWidth, m_hoopHeight) / 2; }

void COrdShapeModel::WriteBack(COrdPatternLayout&, int, int) {}

tagOrdSetting COrdShapeModel::MakeRecord() const {
    tagOrdSetting record;
    record.shapeType = m_shapeType;
    // A longer path is cut, and the last unit of the array is left unwritten.
    for (std::size_t i = 0; i < m_stxPath.size() && i + 1 < ORD_PATH_UNITS; ++i) {
        record.stxPath[i] = m_stxPath[i];
    }
    record.spaceIndex = m_spaceIndex;
    record.widthPercent = m_widthPercent;
    record.lengthPercent = m_lengthPercent;
    record.widthMirror = m_widthMirror;
    record.lengthMirror = m_lengthMirror;
    WriteTail(record);
    return record;
}

std::vector<std::uint8_t> COrdShapeModel::ConvertPattern(bool interactive) {
    m_message = {};
    m_refineFailed = false;
    // An empty image is also the failure result, so callers have to test for it.
    if (m_stxData.empty() || !CheckInput(interactive)) {
        return {};
    }
    COrdPatternLayout engine;
    engine.Init(m_stxData.data(), m_stxData.size());
    engine.ParsePattern();
    engine.ApplyMirror(m_widthMirror, m_lengthMirror);
    // Starting from the engine's settings after parsing and mirroring keeps the values that are
    // not replaced below.
    OrdConversionSettings settings = engine.Settings();
    settings.width = std::clamp(m_widthPercent, 0, 120) * 9;
    // Multiplying before the whole-number division keeps precision: 333 at 50 % gives 16650 / 100
    // = 166.
    settings.lengthNumerator = StxU16(m_stxData.data(), STX_PATTERN_LENGTH) * std::clamp(m_lengthPercent, 10, 120) / 100;
    settings.space = m_spaceIndex - STX_SPACE_INDEX_ZERO;
    ConfigureShape(settings);
    engine.Configure(settings);

    const int length = LayoutShape(engine, interactive);
    std::vector<std::uint8_t> image;
    if (length > 0 && engine.ImageSize() > 0) {
        // Taken after the layout but before WriteBack, so the record does not hold what WriteBack
        // changes.
        const tagOrdSetting record = MakeRecord();
        const int recordSize = OrdRecordSize(m_shapeType);
        OrdImageHeader laid;
        const int words = laid.Read(engine.Image()) ? laid.WordCount() : 0;
        // The buffer is sized in advance from the pattern's stated length, two bytes for each word
        // laid, the record and 104 bytes more, then cut to the length BuildOutput returns. A
        // negative return leaves it empty, which counts as a failed conversion.
        const int capacity =
            static_cast<int>(StxU32(m_stxData.data(), STX_TOTAL_LENGTH)) + 2 * words + recordSize + 104;
        image.resize(capacity);
        const int written = engine.BuildOutput(capacity, image.data(), recordSize, &record);
        image.resize(std::max(written, 0));
    }
    if (image.empty()) {
        // A negative length gets no message here, and a message set earlier in the conversion is
        // kept.
        if (interactive && length >= 0 && m_message.id == 0) {
            m_message.id = ORD_MSG_CONVERT_FAILED;
        }
    } else if (!interactive) {
        const auto [widthMm, heightMm] = DesignSizeMm(image);
        // Has to come before engine.Free(), because the override is handed the engine.
        WriteBack(engine, widthMm, heightMm);
    }
    engine.Free();
    return image;
}

bool COrdShapeModel::Preview() {
    // This conversion also runs WriteBack, so a preview can change the model. On failure the
    // previous design size stays.
    const std::vector<std::uint8_t> image = ConvertPattern(false);
    if (image.empty()) {
        return false;
    }
    std::tie(m_designWidthMm, m_designHeightMm) = DesignSizeMm(image);
    return true;
}

OrdFitRule COrdShapeModel::HoopFitRule() const {
    OrdFitRule rule;
    // A hoop side of 0 gives a half of 0, and Overflow then leaves that axis untested.
    rule.halfWidth = m_hoopWidth / 2;
    rule.halfHeight = m_hoopHeight / 2;
    return rule;
}

int COrdShapeModel::FitLayout(COrdPatternLayout& engine, const OrdFitRule& rule, double sizeX, double sizeY,
                              const std::function<int(double, double)>& layout) {
    int length = 0;
    std::uint64_t laid = 0;
    // Each pass lays the design again at the current size, so the engine holds the last one laid
    // and the returned length belongs to it. When the pass limit ends the loop, the final
    // reduction has not been laid.
    for (int pass = 1; pass <= rule.passLimit; ++pass) {
        length = layout(sizeX, sizeY);
        if (length <= 0) {
            return 0;  // the pass laid nothing: there is no image of it to measure
        }
        laid += static_cast<std::uint64_t>(length);
        if (laid > ORD_FIT_WORK_LIMIT) {
            break;  // the work of one conversion is bounded: the last design stands
        }
        const EmbExtents e = EngineImageExtents(engine, length);
        const int ox = Overflow(e.left, e.right, rule.halfWidth);
        const int oy = Overflow(e.up, e.down, rule.halfHeight);
        if (ox == 0 && oy == 0) {
            break;
        }
        // With a single size only sizeX shrinks, whichever axis overflows, and always by 0.1.
        if (rule.oneSize) {
            sizeX -= 0.1;
        } else {
            if (ox > 0) {
                // With firstPassWhole the first pass removes the whole excess at once: an overflow
                // of 30 takes 3.0 mm off, and later passes go on by 0.1 mm.
                sizeX -= rule.firstPassWhole && pass == 1 ? ox / 10.0 : 0.1;
            }
            if (oy > 0) {
                sizeY -= rule.firstPassWhole && pass == 1 ? oy / 10.0 : 0.1;
            }
        }
        // The height counts only when it is tested and has a size of its own.
        if (sizeX < rule.minSize || (rule.halfHeight > 0 && !rule.oneSize && sizeY < rule.minSize)) {
            break;  // the smallest size still overflows: its design stands
        }
    }
    return length;
}
