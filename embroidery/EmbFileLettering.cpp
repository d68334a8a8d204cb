/*
 * Packs a lettering node into an edit item and rebuilds such a node from one. The payload is a
 * fixed 132-byte head, then tables of gaps, size percents and glyph lengths, then the glyph bytes.
 * Writing copies the node's fields straight into that layout, while reading goes through
 * LetteringHead and a separate character vector, so the node is touched only after both have
 * passed their checks. The payload holds no stitches: the node regenerates them from the
 * parameters, and the item header's placement is applied last.
 */
#include <cmath>

#include "embroidery/ColorData.h"
#include "embroidery/EmbCompData.h"
#include "embroidery/EmbFile.h"
#include "embroidery/EmbFileParts.h"
#include "embroidery/EmbMath.h"

namespace {

// Seven int32, five doubles, two int32, a double, two int32 and a 40-byte colour record: 28 + 40 +
// 8 + 8 + 8 + 40 = 132. A field added to the head must change this number, ReadHead and
// MakeLetteringItem together.
constexpr std::size_t LETTERING_HEAD_SIZE = 132;
constexpr std::size_t LETTERING_CHAR_TABLES = 12;  // gap, size percent, glyph length
constexpr int LETTERING_LAYOUT_MIN = 1;
constexpr int LETTERING_LAYOUT_MAX = 48;
constexpr int LETTERING_MONOGRAM_MAX = 3;
constexpr double LETTERING_DENSITY_MIN = 1.0;
constexpr double LETTERING_DENSITY_MAX = 100.0;
constexpr int LETTERING_SIZE_MIN = 1;
constexpr int LETTERING_SIZE_MAX = 1000;

// The lettering parameters as stored, before they are given to a node.
struct LetteringHead {
    std::int32_t glyphOffset = 0;
    std::int32_t count = 0;
    std::int32_t monogramKind = 0;
    std::int32_t hasFrame = 0;
    std::int32_t straightType = 0;
    std::int32_t curvature = 0;
    std::int32_t layoutType = 0;
    double rowSpacing = 0;
    double arcRadius = 0;
    double arcStartAngle = 0;
    double scaleX = 0;
    double scaleY = 0;
    std::int32_t dirX = 0;
    std::int32_t dirY = 0;
    double density = 0;
    std::int32_t spacing = 0;
    std::int32_t colorIndex = 0;
    tagColorData customColor{};
};

// The order of the calls is the stored layout and mirrors the writes in MakeLetteringItem. Nothing
// is judged here; HeadIsValid must pass before count is used as a size.
LetteringHead ReadHead(platform::BinaryReader& r, bool keepZeroCode) {
    LetteringHead h;
    h.glyphOffset = r.I32();
    h.count = r.I32();
    h.monogramKind = r.I32();
    h.hasFrame = r.I32();
    h.straightType = r.I32();
    h.curvature = r.I32();
    h.layoutType = r.I32();
    h.rowSpacing = r.F64();
    h.arcRadius = r.F64();
    h.arcStartAngle = r.F64();
    h.scaleX = r.F64();
    h.scaleY = r.F64();
    h.dirX = r.I32();
    h.dirY = r.I32();
    h.density = r.F64();
    h.spacing = r.I32();
    h.colorIndex = r.I32();
    h.customColor = ReadStoredColor(r, keepZeroCode);
    return h;
}

bool InRange(std::int64_t v, std::int64_t low, std::int64_t high) {
    return v >= low && v <= high;
}

// Values the lettering generator divides by or indexes with must be ones it can work with.
bool HeadIsValid(const LetteringHead& h) {
    // scaleX and scaleY are not tested because ReadLetteringItem replaces them with the item
    // header's scale. The direction may be diagonal, such as (1, -1), but (0, 0) is refused since
    // it points nowhere.
    return InRange(h.count, 1, LETTERING_MAX_CHARS) && InRange(h.monogramKind, 0, LETTERING_MONOGRAM_MAX) &&
           InRange(h.hasFrame, 0, 1) && InRange(h.straightType, LETTERING_LAYOUT_MIN, LETTERING_LAYOUT_MAX) &&
           InRange(h.layoutType, LETTERING_LAYOUT_MIN, LETTERING_LAYOUT_MAX) &&
           InRange(h.curvature, LETTERING_MIN_CURVATURE, LETTERING_MAX_CURVATURE) &&
           InRange(h.spacing, 0, LETTERING_MAX_SPACING) && InRange(h.colorIndex, -1, LAYER_COLOR_INDEX_MAX) &&
           InRange(h.dirX, -1, 1) && InRange(h.dirY, -1, 1) && (h.dirX != 0 || h.dirY != 0) &&
           std::isfinite(h.density) && h.density >= LETTERING_DENSITY_MIN && h.density <= LETTERING_DENSITY_MAX &&
           std::isfinite(h.rowSpacing) && std::isfinite(h.arcRadius) && std::isfinite(h.arcStartAngle);
}

// The characters: gaps, size percents and glyph lengths, then the glyph data from the
// stated offset, every glyph within the payload.
bool ReadChars(platform::BinaryReader& r, const LetteringHead& h, std::vector<CEmbCompChar>& chars) {
    const auto n = static_cast<std::size_t>(h.count);
    // Asked for before the vectors are sized, so the count is held against the payload first: 10
    // characters need 120 bytes of tables.
    r.RequireCount(static_cast<std::uint64_t>(n), LETTERING_CHAR_TABLES);
    chars.assign(n, CEmbCompChar{});
    for (CEmbCompChar& c : chars) {
        c.m_gap = r.I32();
    }
    for (CEmbCompChar& c : chars) {
        c.m_sizePercent = r.I32();
        if (!InRange(c.m_sizePercent, LETTERING_SIZE_MIN, LETTERING_SIZE_MAX)) {
            return false;
        }
    }
    std::vector<std::int32_t> lengths(n);
    for (std::int32_t& length : lengths) {
        length = r.I32();
    }
    // The sign is tested before the cast, which would turn -1 into a huge unsigned offset.
    if (h.glyphOffset < 0) {
        return false;
    }
    // Glyphs lie back to back from this offset: with lengths 10 and 20, the second starts 10 bytes
    // in.
    r.Seek(static_cast<std::uint64_t>(h.glyphOffset));
    for (std::size_t i = 0; i < n; ++i) {
        r.RequireCount(static_cast<std::int64_t>(lengths[i]), 1);
        chars[i].SetGlyph(r.CopyBytes(static_cast<std::uint64_t>(lengths[i])));
        chars[i].m_fontType = -1;
        chars[i].m_isSpace = false;
    }
    return true;
}

// Copies everything but glyphOffset and count, which only describe the payload; the character
// vector carries the count from here on.
void GiveHead(CEmbCompData* node, const LetteringHead& h) {
    node->m_monogramKind = h.monogramKind;
    node->m_hasFrame = h.hasFrame;
    node->m_straightType = h.straightType;
    node->m_curvature = h.curvature;
    node->m_layoutType = h.layoutType;
    node->m_rowSpacing = h.rowSpacing;
    node->m_arcRadius = h.arcRadius;
    node->m_arcStartAngle = h.arcStartAngle;
    node->m_scaleX = h.scaleX;
    node->m_scaleY = h.scaleY;
    node->m_dirX = h.dirX;
    node->m_dirY = h.dirY;
    node->m_satinDensity = h.density;
    node->m_spacing = h.spacing;
    node->m_textColorIndex = h.colorIndex;
    node->m_textCustomColor = h.customColor;
}

} // namespace

bool CEmbFile::MakeLetteringItem(CEmbEditData& item, CEmbData* node) {
    if (node == nullptr || node->m_stitchState <= 0 || node->AsCompData() == nullptr) {
        return false;
    }
    const CEmbCompData* text = node->AsCompData();
    const auto n = static_cast<std::int32_t>(text->m_chars.size());
    if (n > LETTERING_MAX_CHARS) {
        return false;
    }
    platform::BinaryWriter w;
    // Where the glyph bytes start, which is right after the three tables: 5 characters give 132 +
    // 60 = 192.
    w.I32(static_cast<std::int32_t>(LETTERING_HEAD_SIZE) + 12 * n);
    w.I32(n);
    w.I32(text->m_monogramKind);
    w.I32(text->m_hasFrame);
    w.I32(text->m_straightType);
    w.I32(text->m_curvature);
    w.I32(text->m_layoutType);
    w.F64(text->m_rowSpacing);
    w.F64(text->m_arcRadius);
    w.F64(text->m_arcStartAngle);
    w.F64(text->m_scaleX);
    w.F64(text->m_scaleY);
    w.I32(text->m_dirX);
    w.I32(text->m_dirY);
    w.F64(text->m_satinDensity);
    w.I32(text->m_spacing);
    w.I32(text->m_textColorIndex);
    WriteColorData(w, text->m_textCustomColor);
    for (const CEmbCompChar& c : text->m_chars) {
        w.I32(c.m_gap);
    }
    for (const CEmbCompChar& c : text->m_chars) {
        w.I32(c.m_sizePercent);
    }
    for (const CEmbCompChar& c : text->m_chars) {
        w.I32(static_cast<std::int32_t>(c.m_glyph.size()));
    }
    for (const CEmbCompChar& c : text->m_chars) {
        w.Bytes(c.m_glyph);
    }
    // The header is assigned whole, so it has to come before SetItemPayload, which writes the
    // payload length into it.
    item.m_header = ItemPlacementOf(node, EDIT_ITEM_LETTERING);
    SetItemPayload(item, w.Take());
    return true;
}

bool CEmbFile::ReadLetteringItem(CEmbCompData* node, const CEmbEditData& item) {
    if (node == nullptr || item.m_header.m_type != EDIT_ITEM_LETTERING || item.m_payload.empty() ||
        !ItemPlacementIsValid(item.m_header)) {
        return false;
    }
    platform::BinaryReader r(item.m_payload);
    const LetteringHead head = ReadHead(r, KeepsZeroThreadCode());
    std::vector<CEmbCompChar> chars;
    if (!HeadIsValid(head) || !ReadChars(r, head, chars)) {
        return false;
    }
    // From here on a false return leaves the node changed, so a caller has to drop it, as
    // CreateLetteringNode does.
    GiveHead(node, head);
    node->m_chars = std::move(chars);
    // Overrides the scales GiveHead just copied: 150 percent becomes 1.5 on both axes.
    node->m_scaleX = item.m_header.m_scalePercent / 100.0;
    node->m_scaleY = node->m_scaleX;
    if (!node->Regenerate()) {
        return false;
    }
    node->StripMarks();
    if (!node->CenterOnOrigin()) {
        return false;
    }
    // Placement comes after centring, so the item's position is applied to a design already
    // sitting on the origin.
    ApplyItemPlacement(node, item.m_header);
    return node->m_stitchState > 0;
}

// A null result means the item was refused; the half-built node is freed with its unique_ptr.
std::unique_ptr<CEmbData> CEmbFile::CreateLetteringNode(const CEmbEditData& item) {
    auto node = std::make_unique<CEmbCompData>();
    if (!ReadLetteringItem(node.get(), item)) {
        return nullptr;
    }
    return node;
}
