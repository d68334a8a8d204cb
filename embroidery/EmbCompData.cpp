/*
 * Keeps a text as a list of glyph characters with layout settings and turns it into the stitches
 * of a design with one layer. A change of curvature, spacing or scale goes through Refit, which
 * works out the arc radius, runs the generator and puts the old settings back if that fails.
 * Regenerate passes the settings on by way of Generate and FillParam, then replaces the stitches
 * with the filtered result. Editing the character list leaves the stitches as they are until
 * Regenerate runs. A text colour index of -1 selects the custom colour.
 */
#include "embroidery/EmbCompData.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "embroidery/Expand.h"
#include "embroidery/StitchReader.h"

CEmbCompData::CEmbCompData() { SetDefaults(); }

CEmbCompData::~CEmbCompData() { RemoveAllChars(); }

void CEmbCompData::SetDefaults() {
    m_layoutType = 1;
    m_rowSpacing = 1.0;
    m_arcRadius = 0;
    m_arcStartAngle = 0;
    m_scaleX = m_scaleY = 1.0;
    m_dirX = 1;
    m_dirY = 0;
    m_satinDensity = 4.0;
    m_spacing = 0;
    m_textColorIndex = 1;
    m_textCustomColor = tagColorData{};
    RemoveAllChars();
    m_monogramKind = 0;
    m_hasFrame = 0;
    m_straightType = 1;
    m_curvature = 0;
}

bool CEmbCompData::CopyFrom(const CEmbCompData& source) {
    // Without this test a self-copy would empty the character list before reading it.
    if (&source == this) {
        return true;
    }
    RemoveAllChars();
    m_layoutType = source.m_layoutType;
    m_rowSpacing = source.m_rowSpacing;
    m_arcRadius = source.m_arcRadius;
    m_arcStartAngle = source.m_arcStartAngle;
    m_scaleX = source.m_scaleX;
    m_scaleY = source.m_scaleY;
    m_dirX = source.m_dirX;
    m_dirY = source.m_dirY;
    m_satinDensity = source.m_satinDensity;
    m_spacing = source.m_spacing;
    m_textColorIndex = source.m_textColorIndex;
    m_textCustomColor = source.m_textCustomColor;
    m_chars = source.m_chars;
    m_monogramKind = source.m_monogramKind;
    m_hasFrame = source.m_hasFrame;
    m_straightType = source.m_straightType;
    m_curvature = source.m_curvature;
    return CEmbData::CopyFrom(source);
}

std::unique_ptr<CEmbNode> CEmbCompData::Clone() const {
    auto copy = std::make_unique<CEmbCompData>();
    if (!copy->CopyFrom(*this)) {
        return nullptr;
    }
    return copy;
}

bool CEmbCompData::InsertChar(int index, const CEmbCompChar& ch) {
    if (static_cast<int>(m_chars.size()) >= LETTERING_MAX_CHARS) {
        return false;
    }
    // An index outside 0 to the current size appends, so -1 adds at the end; RemoveChar throws for
    // a bad index instead.
    const int at = index >= 0 && index <= static_cast<int>(m_chars.size()) ? index : static_cast<int>(m_chars.size());
    m_chars.insert(m_chars.begin() + at, ch);
    return true;
}

void CEmbCompData::RemoveChar(int index) {
    if (index < 0 || index >= static_cast<int>(m_chars.size())) {
        throw std::invalid_argument("lettering character index out of range");
    }
    m_chars.erase(m_chars.begin() + index);
}

void CEmbCompData::RemoveAllChars() {
    m_chars.clear();
    m_chars.shrink_to_fit();
}

bool CEmbCompData::IsCompData() const { return true; }

CEmbCompData* CEmbCompData::AsCompData() { return this; }

bool CEmbCompData::GetColorIndex(int* index) const {
    if (m_textColorIndex == -1) {
        return false;
    }
    if (index != nullptr) *index = m_textColorIndex;
    return true;
}

bool CEmbCompData::GetCustomColor(tagColorData* color) const {
    // The opposite test to GetColorIndex, so exactly one of the two succeeds; color may be null
    // when only the answer matters.
    if (m_textColorIndex != -1) {
        return false;
    }
    if (color != nullptr) *color = m_textCustomColor;
    return true;
}

bool CEmbCompData::IsArc() const { return m_layoutType >= 33 && m_layoutType <= 40; }

bool CEmbCompData::CanBend() const { return m_monogramKind == 0 && m_chars.size() >= 2; }

bool CEmbCompData::CanChangeCurvature() const {
    return CanBend() && !(m_layoutType >= 17 && m_layoutType <= 32);
}

bool CEmbCompData::GetCurvatureAndSpacing(int& curvature, int& spacing) const {
    curvature = m_curvature;
    spacing = m_spacing;
    return true;
}

void CEmbCompData::AddScale(int delta) { SetScale(m_scalePercent + delta); }

bool CEmbCompData::ChangeCurvature(int delta) {
    // The sum is taken in 64 bits so that a large delta cannot overflow. A target out of range is
    // refused here, whereas SetCurvatureAndSpacing clamps it.
    const long long target = static_cast<long long>(m_curvature) + delta;
    if (!CanChangeCurvature() || target < LETTERING_MIN_CURVATURE || target > LETTERING_MAX_CURVATURE) {
        return false;
    }
    return ApplyCurvatureAndSpacing(static_cast<int>(target), m_spacing);
}

bool CEmbCompData::ChangeSpacing(int delta) {
    const long long target = static_cast<long long>(m_spacing) + delta;
    if (!CanBend() || target < 0 || target > LETTERING_MAX_SPACING) {
        return false;
    }
    return ApplyCurvatureAndSpacing(m_curvature, static_cast<int>(target));
}

void CEmbCompData::SetCurvatureAndSpacing(int curvature, int spacing) {
    ApplyCurvatureAndSpacing(curvature, spacing);
}

// Applies the values; false when the text could not be generated with them and the previous
// values were put back.
bool CEmbCompData::ApplyCurvatureAndSpacing(int curvature, int spacing) {
    if (m_monogramKind != 0) {
        return false;
    }
    const int oldCurvature = m_curvature, oldSpacing = m_spacing, oldType = m_layoutType;
    const double oldAngle = m_arcStartAngle;
    const int c = std::clamp(curvature, LETTERING_MIN_CURVATURE, LETTERING_MAX_CURVATURE);
    const int s = std::clamp(spacing, 0, LETTERING_MAX_SPACING);
    // The clamped values are compared, so asking for more than the maximum while already at it
    // succeeds without generating again.
    if (c == m_curvature && s == m_spacing) {
        return true;
    }
    if (c != m_curvature) {
        m_curvature = c;
        // The sign picks arc type 33 or 37, and the negative one starts half a turn round;
        // curvature 0 goes back to the straight type. A change of spacing alone leaves type and
        // start angle untouched.
        m_layoutType = c > 0 ? 33 : c < 0 ? 37 : m_straightType;
        m_arcStartAngle = c < 0 ? EMB_PI : 0;
    }
    m_spacing = s;
    // The radius is not among the restored fields because Refit computes it again from them.
    return Refit([&] {
        m_curvature = oldCurvature;
        m_spacing = oldSpacing;
        m_layoutType = oldType;
        m_arcStartAngle = oldAngle;
    });
}

void CEmbCompData::SetScale(int percent) {
    if (percent == m_scalePercent) {
        return;
    }
    const int oldPercent = m_scalePercent;
    const auto setPercent = [this](int p) {
        m_scalePercent = p;
        m_scaleX = m_scaleY = p / 100.0;
        m_dirty = true;
    };
    setPercent(percent);
    // The result is dropped; after a failure m_scalePercent simply holds its old value again.
    Refit([&] { setPercent(oldPercent); });
}

// Generates the text for the changed parameters at the node's place; when that fails, the
// restore puts the previous parameters back and they are generated again.
bool CEmbCompData::Refit(const std::function<void()>& restore) {
    const double x = m_posX, y = m_posY;
    // Has to run before Regenerate, which passes m_arcRadius to the generator, and after the new
    // spacing and scale are set, since both enter into the measured text.
    ComputeArcRadius();
    const bool applied = Regenerate();
    if (!applied) {
        restore();
        ComputeArcRadius();
        // The failed attempt may already have cleared the old stitches, so they are built again
        // from the restored settings.
        Regenerate();
    }
    StripMarks();
    CenterOnOrigin();
    CEmbNode::SetPosition(x, y);
    return applied;
}

bool CEmbCompData::FillParam(tagExpandParam& param, int type, double startAngle, bool oneRow) const {
    param.type = static_cast<std::int16_t>(std::clamp(type, -1, 49));
    param.rowHeight = m_rowSpacing * m_scaleY;
    param.radius = m_arcRadius;
    param.startAngle = startAngle;
    param.spacing = m_spacing;
    param.scaleX = m_scaleX;
    param.scaleY = m_scaleY;
    param.dirX = m_dirX;
    param.dirY = m_dirY;
    param.density = m_satinDensity;
    const bool framed = !oneRow && (m_monogramKind == 1 || m_monogramKind == 2) && m_hasFrame == 1;
    const int count = static_cast<int>(m_chars.size());
    for (int i = 0; i < count; ++i) {
        const CEmbCompChar& ch = m_chars[i];
        if (ch.m_glyph.empty() || ch.m_glyphLength <= 0 ||
            static_cast<std::size_t>(ch.m_glyphLength) > ch.m_glyph.size()) {
            return false;   // a character without its glyph cannot be sewn
        }
        // With a frame the first character stands alone in row 0 and the rest fill row 1 from slot
        // 0: character 3 goes to glyphs[1][2], while its gap stays at gap[3].
        const int row = framed && i > 0 ? 1 : 0;
        const int slot = framed && i > 0 ? i - 1 : i;
        // The parameters point into m_chars without owning the bytes, so the list must not change
        // until the generator has run.
        param.glyphs[row][slot] = ch.m_glyph.data();
        param.glyphLengths[row][slot] = ch.m_glyphLength;
        param.size[row][slot] = ch.m_sizePercent;
        param.gap[i] = ch.m_gap;
    }
    return true;
}

bool CEmbCompData::Generate(int type, double startAngle, bool oneRow, std::vector<std::uint16_t>& words) const {
    // The limits are checked here as well because CopyFrom takes over characters and curvature as
    // they are.
    if (m_chars.size() > static_cast<std::size_t>(LETTERING_MAX_CHARS)) {
        return false;
    }
    if (m_curvature < LETTERING_MIN_CURVATURE || m_curvature > LETTERING_MAX_CURVATURE) {
        return false;
    }
    auto param = std::make_unique<tagExpandParam>();
    if (!FillParam(*param, type, startAngle, oneRow)) {
        return false;
    }
    auto expand = std::make_unique<CExpand>();
    if (expand->Expand(param.get()) != EXPAND_OK) {
        return false;
    }
    const std::uint8_t* out = expand->GetOutput();
    words.resize(static_cast<std::size_t>(expand->GetOutputLength() / 2));
    for (std::size_t i = 0; i < words.size(); ++i) {
        // The output is bytes with the low one first, so 34 12 becomes 0x1234. The words are
        // copied because the buffer belongs to the generator object, which ends with this method.
        words[i] = static_cast<std::uint16_t>(out[2 * i] | out[2 * i + 1] << 8);
    }
    return true;
}

bool CEmbCompData::Regenerate() {
    if (m_chars.empty()) {
        Clear();
        return true;
    }
    std::vector<std::uint16_t> generated;
    // Generating comes before Clear, so a failure here leaves the old stitches in place; the
    // failures further down happen after they are gone.
    if (!Generate(m_layoutType, m_arcStartAngle, false, generated)) {
        return false;
    }
    Clear();
    if (!AllocLayers(1)) {
        return false;
    }
    CLayerInfo& layer = m_layers[0];
    layer.m_isCustom = m_textColorIndex == -1;
    // The layer marks a custom colour by its own flag, so -1 is not passed on and the index
    // becomes 1.
    layer.m_colorIndex = layer.m_isCustom ? 1 : m_textColorIndex;
    if (layer.m_isCustom) layer.m_customColor = m_textCustomColor;
    layer.m_threadType = m_monogramKind == 3 ? 17 : 13;
    TakeWords(generated);
    if (m_stitchCount < 1) {
        return false;
    }
    return ValidateStitches();
}

// Copies the generator's words, leaving out jumps of (0, 0) after the first word.
void CEmbCompData::TakeWords(const std::vector<std::uint16_t>& generated) {
    std::vector<std::uint16_t> kept;
    kept.reserve(generated.size());
    CStitchReader reader(generated);
    tagStitchToken t;
    while (reader.NextToken(t)) {
        // The truncated flag is tested before the following word is read, because a move cut off
        // at the end has none. The move at index 0 stays even when it is zero.
        const bool zeroJump = t.kind == STITCH_TOKEN_COMMAND && IsMoveCommand(t.command) && !t.truncated &&
                              generated[t.index + 1] == 0 && t.index != 0;
        if (zeroJump) {
            continue;
        }
        kept.insert(kept.end(), generated.begin() + static_cast<std::ptrdiff_t>(t.index),
                    generated.begin() + static_cast<std::ptrdiff_t>(reader.Position()));
        // The end token has been copied by now; words after it are dropped.
        if (t.kind == STITCH_TOKEN_END) {
            break;
        }
    }
    SetStitches(std::move(kept));
}

void CEmbCompData::ComputeArcRadius() {
    if (m_monogramKind != 0 || m_chars.empty()) {
        return;
    }
    std::vector<std::uint16_t> words;
    // The text is laid out straight in a single row to measure it; if that fails, the radius keeps
    // its earlier value.
    if (!Generate(m_straightType, 0, true, words)) {
        return;
    }
    // The length of the straight text: the box of every position reached after its leading
    // jumps and first stitch, the ends of moves included.
    CStitchReader reader(words);
    tagStitchToken t;
    long long x = 0, y = 0;
    while (reader.NextToken(t)) {
        const bool move = t.kind == STITCH_TOKEN_COMMAND && IsMoveCommand(t.command) && !t.truncated;
        if (move || t.kind == STITCH_TOKEN_STITCH) {
            x += t.dx;
            y += t.dy;
        }
        if (!move) {
            if (t.kind != STITCH_TOKEN_STITCH) {
                // Any other token is handed back so that the loop below reads it first.
                reader.Seek(t.index);
            }
            break;
        }
    }
    long long minX = x, maxX = x, minY = y, maxY = y;
    while (reader.NextToken(t) && t.kind != STITCH_TOKEN_END && !t.truncated) {
        x += t.dx;
        y += t.dy;
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
    }
    // Only the exact direction (0, -1) is measured by height, all others by width.
    const double length = m_dirX == 0 && m_dirY == -1 ? double(maxY - minY) : double(maxX - minX);
    // Each step of curvature bends the text by 36 degrees, and the sign is left to the layout
    // type. Curvature 2 is 72 degrees or about 1.257 radians, so a text 1000 units long gets a
    // radius of about 796.
    const double arc = std::abs(m_curvature) * 36 * EMB_PI / 180;
    // A straight text (curvature 0) has no arc; its radius is never used.
    m_arcRadius = arc > 0 ? length / arc : 0;
}
