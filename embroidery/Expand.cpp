/*
 * Runs one lettering job from checked parameters to a byte buffer of stitch words. Expand
 * validates the input, clears the tables, allocates the output and takes the parameters over, then
 * runs LayoutRows before StitchElements. The glyph blocks stay the caller's and are only pointed
 * to during the call. A word that no longer fits sets m_overflow instead of stopping the work, and
 * Expand turns that flag into an error code at the end.
 */
#include "embroidery/Expand.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>

#include "embroidery/ExpandRules.h"
#include "embroidery/StitchData.h"

using namespace expand;

CExpand::CExpand() = default;

void CExpand::ResetTables() {
    for (auto* table : {&m_rowHeight, &m_scaleX, &m_scaleY, &m_d, &m_hmax, &m_boxMinX, &m_boxMaxX,
                        &m_boxMinY, &m_boxMaxY, &m_spanMin, &m_spanMax, &m_ox, &m_oy}) {
        std::fill(std::begin(*table), std::end(*table), 0.0);
    }
    std::memset(m_gap, 0, sizeof m_gap);
    std::memset(m_size, 0, sizeof m_size);
    std::memset(m_glyphLength, 0, sizeof m_glyphLength);
    std::fill(std::begin(m_hasBox), std::end(m_hasBox), false);
    for (auto& row : m_glyph) std::fill(std::begin(row), std::end(row), nullptr);
    // The table has one row more than EXPAND_MAX_ROWS, so this marker ends the text even when
    // every row is in use.
    m_glyph[EXPAND_MAX_ROWS][0] = kEndOfText;
    m_r0 = 0;
}
CExpand::~CExpand() = default;

// ---------------------------------------------------------------------------------------------
// Parameters and tables

int CExpand::CheckParam(const tagExpandParam& p) const {
    if (p.type < 1 || p.type > 48 || (p.dirX == 0 && p.dirY == 0)) {
        return EXPAND_ERR_PARAM;
    }
    // Written as a negated comparison so that NaN, which fails every ordered comparison, is
    // refused as well.
    if (!(p.density >= EXPAND_MIN_DENSITY) || !Finite(p.density, kMaxLength)) {
        return EXPAND_ERR_PARAM;
    }
    for (double v : {p.rowHeight, p.radius, p.startAngle, p.spacing}) {
        if (!Finite(v, kMaxLength)) return EXPAND_ERR_PARAM;
    }
    for (double v : p.gap) {
        if (!Finite(v, kMaxLength)) return EXPAND_ERR_PARAM;
    }
    for (double v : {p.scaleX, p.scaleY}) {
        if (!(v > 0) || !Finite(v, kMaxScale)) return EXPAND_ERR_PARAM;
    }
    for (int r = 0; r < 2; ++r) {
        for (int j = 0; j < EXPAND_MAX_ELEMENTS && p.glyphs[r][j] != nullptr; ++j) {
            if (!(p.size[r][j] >= 0) || !Finite(p.size[r][j], kMaxSize)) return EXPAND_ERR_PARAM;
            // The sign is tested first, because a negative length cast to size_t would become a
            // huge one.
            if (p.glyphLengths[r][j] < 0 ||
                !CGlyphReader(p.glyphs[r][j], static_cast<std::size_t>(p.glyphLengths[r][j])).HasHead()) {
                return EXPAND_ERR_GLYPH;
            }
        }
    }
    return EXPAND_OK;
}

void CExpand::TakeOver(const tagExpandParam& p) {
    m_type = p.type;
    m_radius = p.radius;
    m_startAngle = p.startAngle;
    m_rowHeight[0] = p.rowHeight;
    m_spacing = p.spacing;
    std::copy(std::begin(p.gap), std::end(p.gap), m_gap[0]);
    m_density = p.density;
    // Computed in double, as the squares can exceed 32 bits; CheckParam has refused (0, 0), so
    // norm is not zero. A direction of (3, 4) gives 0.6 and 0.8.
    const double norm = std::sqrt(double(p.dirX) * p.dirX + double(p.dirY) * p.dirY);
    m_dirC = p.dirX / norm;
    m_dirS = p.dirY / norm;
    for (int r = 0; r < 2; ++r) {
        m_scaleX[r] = p.scaleX;
        m_scaleY[r] = p.scaleY;
        for (int j = 0; j < EXPAND_MAX_ELEMENTS && p.glyphs[r][j] != nullptr; ++j) {
            m_glyph[r][j] = p.glyphs[r][j];
            m_glyphLength[r][j] = p.glyphLengths[r][j];
            m_size[r][j] = p.size[r][j];
        }
    }
    m_glyph[2][0] = kEndOfText;
}

int CExpand::RowCount() const {
    int r = 0;
    while (r < EXPAND_MAX_ROWS && m_glyph[r][0] != kEndOfText) ++r;
    return r;
}

int CExpand::ElementCount(int r) const {
    int j = 0;
    while (j < EXPAND_MAX_ELEMENTS && m_glyph[r][j] != nullptr && m_glyph[r][j] != kEndOfText) ++j;
    return j;
}

CGlyphReader CExpand::Reader(int r, int j) const {
    return CGlyphReader(m_glyph[r][j], static_cast<std::size_t>(m_glyphLength[r][j]));
}

CExpand::Metrics CExpand::ElementMetrics(int r, int j) const {
    Metrics m;
    // An index before or after the row's elements gives zero measures rather than a read outside
    // the tables.
    if (j < 0 || j >= ElementCount(r)) {
        return m;
    }
    const CGlyphReader g = Reader(r, j);
    // Sizes are percentages: scale 1.5 with size 80 gives kx 1.2, so an advance of 50 glyph units
    // becomes 60.
    m.kx = m_scaleX[r] * m_size[r][j] / 100.0;
    m.ky = m_scaleY[r] * m_size[r][j] / 100.0;
    m.advance = g.Advance() * m.kx;
    m.left = g.LeftExtent() * m.kx;
    m.right = g.RightExtent() * m.kx;
    m.height = g.Height() * m.ky;
    m.vertical = g.VerticalAdvance() * m.ky;
    m.blank = g.IsBlank();
    return m;
}

double CExpand::Gap(int r, int j) const { return m_gap[r][j]; }

int CExpand::Expand(const tagExpandParam* param) {
    if (param == nullptr) {
        return EXPAND_ERR_PARAM;
    }
    // Checked before anything is changed, so refused parameters leave the previous output in
    // place.
    const int check = CheckParam(*param);
    if (check != EXPAND_OK) {
        return check;
    }
    ResetTables();
    // Left uncleared: only the words written are ever read back (GetOutputLength), and
    // clearing the whole buffer cost more than most texts take to lay out.
    m_output.reset(new (std::nothrow) std::uint8_t[EXPAND_OUTPUT_BYTES]);
    if (!m_output) {
        return EXPAND_ERR_MEMORY;
    }
    m_outputLength = 0;
    m_overflow = false;
    TakeOver(*param);
    int result = LayoutRows();
    if (result == EXPAND_OK && !StitchElements()) {
        result = EXPAND_ERR_GLYPH;
    }
    // Done on failure too, so that no pointer to the caller's glyph blocks outlives the call.
    for (auto& row : m_glyph) std::fill(std::begin(row), std::end(row), nullptr);
    m_glyph[EXPAND_MAX_ROWS][0] = kEndOfText;
    if (result == EXPAND_OK && m_overflow) {
        result = EXPAND_ERR_FULL;
    }
    return result;
}

// ---------------------------------------------------------------------------------------------
// Output

void CExpand::WriteWord(std::uint16_t word) {
    // The length grows by two at a time, so the last word that fits starts at byte 409598.
    if (m_outputLength + 2 > EXPAND_OUTPUT_BYTES) {
        m_overflow = true;
        return;
    }
    // Low byte first: 0x1234 is stored as 34 12.
    m_output[m_outputLength] = static_cast<std::uint8_t>(word & 0xFF);
    m_output[m_outputLength + 1] = static_cast<std::uint8_t>(word >> 8);
    m_outputLength += 2;
}

void CExpand::WriteStitchWord(std::int64_t dx, std::int64_t dy) {
    WriteWord(MakeStitchWord(static_cast<int>(dx), static_cast<int>(dy)));
}

// The command word comes first and its displacement follows as a second word; at the end of the
// buffer the first can fit without the second, and m_overflow then marks the output as incomplete.
void CExpand::WriteCommand(std::uint8_t command, std::int64_t dx, std::int64_t dy) {
    WriteWord(MakeCommandWord(command));
    WriteWord(MakeStitchWord(static_cast<int>(dx), static_cast<int>(dy)));
}
