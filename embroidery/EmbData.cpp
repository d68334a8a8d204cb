#include "embroidery/EmbData.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <new>

#include "embroidery/EmbMath.h"
#include "embroidery/StitchReader.h"

namespace {

std::int32_t ClampToInt32(long long v) {
    return static_cast<std::int32_t>(std::clamp<long long>(v, std::numeric_limits<std::int32_t>::min(),
                                                           std::numeric_limits<std::int32_t>::max()));
}

// cos and -sin in units of 1/10000 for every whole degree 0..360, rounded half away from zero.
struct AngleTables {
    std::array<std::int64_t, 361> cosine{};
    std::array<std::int64_t, 361> minusSine{};
    AngleTables() {
        for (int a = 0; a <= 360; ++a) {
            double rad = a * EMB_PI / 180.0;
            cosine[a] = EmbRound(10000.0 * std::cos(rad));
            minusSine[a] = EmbRound(-10000.0 * std::sin(rad));
        }
    }
};

const AngleTables& Tables() {
    static const AngleTables tables;
    return tables;
}

// Sums transformed steps in units of 1/100000 design unit at scale 100, in 64 bits.
class ExtentWalker {
public:
    ExtentWalker(int angle, bool mirrorH, bool mirrorV, int scale, std::size_t words)
        : m_c(Tables().cosine[EmbNormalizeAngle(angle)]),
          m_s(Tables().minusSine[EmbNormalizeAngle(angle)]),
          m_mirrorH(mirrorH),
          m_mirrorV(mirrorV),
          m_scale(scale),
          // No turn or a quarter turn, at a positive scale: every step moves by an exact
          // multiple, so the box of the points is the turned box of the plain sums (the
          // rounding outward keeps the order of the points). Bounded so no sum overflows.
          m_linear((m_c == 0 || m_s == 0) && scale > 0 && scale <= (1 << 20) && words <= (std::size_t{1} << 24)) {}

    void Step(std::int64_t dx, std::int64_t dy) {
        const std::int64_t p = m_mirrorV ? -dx : dx;
        const std::int64_t q = m_mirrorH ? -dy : dy;
        if (m_linear) {
            m_p += p;
            m_q += q;
            return;
        }
        constexpr std::int64_t kSmall = std::int64_t{1} << 20;
        if (p > -kSmall && p < kSmall && q > -kSmall && q < kSmall && m_scale > -kSmall && m_scale < kSmall) {
            // |p C - q S| < 2^35 and the scale below 2^20: the products fit in 64 bits.
            m_ax += (p * m_c - q * m_s) * m_scale / 10;
            m_ay += (q * m_c + p * m_s) * m_scale / 10;
            return;
        }
        const __int128 wp = p;
        const __int128 wq = q;
        m_ax += static_cast<std::int64_t>((wp * m_c - wq * m_s) * m_scale / 10);
        m_ay += static_cast<std::int64_t>((wq * m_c + wp * m_s) * m_scale / 10);
    }

    void Widen() {
        if (m_linear) {
            m_minP = std::min(m_minP, m_p);
            m_maxP = std::max(m_maxP, m_p);
            m_minQ = std::min(m_minQ, m_q);
            m_maxQ = std::max(m_maxQ, m_q);
            return;
        }
        Take(m_ax, m_ay);
    }

    EmbExtents Result() {
        if (m_linear) {
            // x = (P C - Q S) s / 10 and y = (Q C + P S) s / 10, with C or S zero.
            const bool straight = m_s == 0;
            const std::int64_t kx = straight ? m_c * m_scale / 10 : -m_s * m_scale / 10;
            const std::int64_t ky = straight ? m_c * m_scale / 10 : m_s * m_scale / 10;
            const std::int64_t xLo = straight ? m_minP : m_minQ, xHi = straight ? m_maxP : m_maxQ;
            const std::int64_t yLo = straight ? m_minQ : m_minP, yHi = straight ? m_maxQ : m_maxP;
            Take(kx >= 0 ? kx * xLo : kx * xHi, ky >= 0 ? ky * yLo : ky * yHi);
            Take(kx >= 0 ? kx * xHi : kx * xLo, ky >= 0 ? ky * yHi : ky * yLo);
        }
        return EmbExtents{ClampToInt32(-m_minX), ClampToInt32(m_maxY), ClampToInt32(m_maxX),
                          ClampToInt32(-m_minY)};
    }

private:
    static std::int64_t Outward(std::int64_t a) {
        std::int64_t q = a / 100000;
        if (a % 100000 != 0) {
            q += a > 0 ? 1 : -1;
        }
        return q;
    }

    void Take(std::int64_t ax, std::int64_t ay) {
        const std::int64_t x = Outward(ax);
        const std::int64_t y = Outward(ay);
        m_minX = std::min(m_minX, x);
        m_maxX = std::max(m_maxX, x);
        m_minY = std::min(m_minY, y);
        m_maxY = std::max(m_maxY, y);
    }

    std::int64_t m_c;
    std::int64_t m_s;
    bool m_mirrorH;
    bool m_mirrorV;
    std::int64_t m_scale;
    bool m_linear;
    std::int64_t m_ax = 0;
    std::int64_t m_ay = 0;
    std::int64_t m_p = 0, m_q = 0;
    std::int64_t m_minP = 0, m_maxP = 0, m_minQ = 0, m_maxQ = 0;
    std::int64_t m_minX = 0;
    std::int64_t m_maxX = 0;
    std::int64_t m_minY = 0;
    std::int64_t m_maxY = 0;
};

// Appends one move word pair with the signs applied.
int PutMove(std::uint16_t* out, int n, long long x, long long y) {
    if (out) {
        out[n] = MakeCommandWord(STITCH_CMD_MOVE);
        out[n + 1] = MakeStitchWord(static_cast<int>(x), static_cast<int>(y));
    }
    return n + 2;
}

}  // namespace

struct CEmbData::StitchCheck {
    struct Start {
        bool opened = false;
        bool removed = false;
        std::int32_t first = 0;
        long long x = 0;
        long long y = 0;
    };
    bool startsWithMove = false;
    std::vector<Start> layers;         // by layer index as declared
    std::vector<std::size_t> emptied;  // colour changes that opened an empty layer
};

CEmbData::CEmbData() : CEmbNode(EMB_NODE_DATA) {}

CEmbData::~CEmbData() { Clear(); }

CEmbData* CEmbData::AsData() { return this; }

int CEmbData::GetStitchCount() const { return m_stitchCount; }

int CEmbData::GetLayerCount() const { return m_layerCount; }

bool CEmbData::IsCompData() const { return false; }

CEmbCompData* CEmbData::AsCompData() { return nullptr; }

bool CEmbData::GetColorIndex(int*) const { return false; }

bool CEmbData::GetCustomColor(tagColorData*) const { return false; }

std::span<const std::uint16_t> CEmbData::Words() const {
    std::size_t n = m_stitchCount > 0 ? static_cast<std::size_t>(m_stitchCount) : 0;
    return {m_stitches.data(), std::min(n, m_stitches.size())};
}

std::span<const CLayerInfo> CEmbData::Layers() const {
    std::size_t n = m_layerCount > 0 ? static_cast<std::size_t>(m_layerCount) : 0;
    return {m_layers.data(), std::min(n, m_layers.size())};
}

void CEmbData::SetStitches(std::vector<std::uint16_t> words) {
    m_stitches = std::move(words);
    m_stitchCount = static_cast<std::int32_t>(m_stitches.size());
    m_stitchState = 0;
    m_dirty = true;
}

void CEmbData::SetSettings(const std::uint8_t* data, std::size_t size) {
    m_settings.assign(data, data + size);
    m_settingsSize = static_cast<std::int32_t>(size);
}

void CEmbData::SetStxBytes(const std::uint8_t* data, std::size_t size) {
    m_stxBytes.assign(data, data + size);
    m_stxSize = static_cast<std::int32_t>(size);
}

bool CEmbData::AllocLayers(int count) {
    m_layers.clear();
    m_layers.shrink_to_fit();
    m_layerCount = 0;
    if (count <= 0) {
        return false;
    }
    try {
        m_layers.assign(static_cast<std::size_t>(count), CLayerInfo());
    } catch (const std::bad_alloc&) {
        return false;
    }
    m_layerCount = count;
    return true;
}

void CEmbData::Clear() {
    m_layers = {};
    m_layerCount = 0;
    m_stitches = {};
    m_stitchCount = 0;
    m_settings = {};
    m_settingsSize = 0;
    m_stxBytes = {};
    m_stxSize = 0;
    m_stitchState = 0;
    m_dirty = true;
    m_attribute = DESIGN_ATTR_ORDINARY;
}

// Walks the words of a node that HasStitchStream as the validator does, without changing it;
// returns 0 when the stream is valid, else the StitchError.
int CEmbData::CheckStitches(StitchCheck& check, bool keepEmptyLayers) const {
    auto words = Words();
    const std::size_t n = words.size();
    const std::size_t layerCount = Layers().size();
    check.startsWithMove = IsCommandWord(words[0]) && IsMoveCommand(CommandOf(words[0]));
    check.layers.assign(layerCount, {});
    check.layers[0].opened = true;
    std::size_t k = 1;
    long long x = 0;
    long long y = 0;
    int result = STITCH_ERR_NO_END;
    const auto onEvent = [&](const tagStitchEvent& e) {
        switch (e.kind) {
        case STITCH_EVENT_MARK:
        case STITCH_EVENT_UNKNOWN:
            return true;  // a part mark, or a code without a meaning: skipped, no operand
        case STITCH_EVENT_END:
            result = k != layerCount ? STITCH_ERR_LAYERS : e.next == n ? 0 : STITCH_ERR_END_NOT_LAST;
            return false;
        case STITCH_EVENT_COLOR:
            if (k >= layerCount) {
                result = STITCH_ERR_LAYERS;
                return false;
            }
            check.layers[k] = {true, false, static_cast<std::int32_t>(e.index), x, y};
            ++k;
            break;
        default:
            break;
        }
        // A run: its first operand must be a plain pair; the operands of further moves are
        // taken as they are, and marks and codes without a meaning inside it are skipped.
        result = e.escapedOperand ? STITCH_ERR_ESCAPED_OPERAND : e.truncated ? STITCH_ERR_NO_END : 0;
        if (result != 0) {
            return false;
        }
        result = STITCH_ERR_NO_END;
        x += e.dx;
        y += e.dy;
        // A colour change with no stitch before the next colour change or the end opened an
        // empty layer.
        const bool empty = e.closedBy == STITCH_RUN_BY_COLOR || e.closedBy == STITCH_RUN_BY_END;
        if (e.kind == STITCH_EVENT_COLOR && empty && !keepEmptyLayers) {
            check.layers[k - 1].removed = true;
            check.emptied.push_back(e.index);
        }
        return true;
    };
    CStitchReader(words).Walk(
        [&](int dx, int dy) {
            x += dx;
            y += dy;
            return true;
        },
        onEvent);
    return result;
}

void CEmbData::ApplyCheck(const StitchCheck& check) {
    for (std::size_t index : check.emptied) {
        m_stitches[index] = MakeCommandWord(STITCH_CMD_MOVE);
    }
    std::vector<CLayerInfo> kept;
    kept.reserve(check.layers.size());
    for (std::size_t j = 0; j < check.layers.size(); ++j) {
        const auto& start = check.layers[j];
        if (start.removed) {
            continue;
        }
        CLayerInfo layer = m_layers[j];
        layer.m_firstStitch = start.first;
        if (j > 0) {
            layer.m_startX = ClampToInt32(start.x);
            layer.m_startY = ClampToInt32(start.y);
        }
        kept.push_back(layer);
    }
    m_layers = std::move(kept);
    m_layerCount = static_cast<std::int32_t>(m_layers.size());
}

bool CEmbData::ValidateStitches() { return ValidateStitches(STITCH_DROP_EMPTY_LAYERS); }

// Layers and words to check, each count within its array.
bool CEmbData::HasStitchStream() const {
    return !Layers().empty() && !Words().empty() && Layers().size() == static_cast<std::size_t>(m_layerCount) &&
           Words().size() == static_cast<std::size_t>(m_stitchCount);
}

bool CEmbData::ValidateStitches(EmptyLayerRule rule) {
    // Without layers or words there is nothing to check: state 0, and the layers stay.
    StitchCheck check;
    int error = STITCH_ERR_NONE;
    try {
        if (HasStitchStream()) {
            error = CheckStitches(check, rule == STITCH_KEEP_EMPTY_LAYERS);
            if (error == 0) {
                ApplyCheck(check);
            }
        }
    } catch (const std::bad_alloc&) {
        error = STITCH_ERR_NONE;
    }
    if (error != 0 || !HasStitchStream()) {
        m_stitchState = error;
        return false;
    }
    m_stitchState = check.startsWithMove ? 1 : 2;
    m_dirty = true;
    RecalcExtents();
    return true;
}

EmbExtents CEmbData::GetLocalExtents(int angle, bool mirrorH, bool mirrorV, int scalePercent) const {
    if (m_stitchState <= 0) {
        return EmbExtents{};
    }
    ExtentWalker walker(angle, mirrorH, mirrorV, IsCompData() ? 100 : scalePercent, Words().size());
    CStitchReader(Words()).Walk(
        [&](int dx, int dy) {
            walker.Step(dx, dy);
            walker.Widen();
            return true;
        },
        [&](const tagStitchEvent& e) {
            if (e.IsRun()) {
                // A run's end is a needle point when a plain stitch closes it, or when it is
                // a split long stitch closed by a colour change.
                walker.Step(e.dx, e.dy);
                if (e.closedBy == STITCH_RUN_BY_STITCH || (e.splitMark && e.closedBy == STITCH_RUN_BY_COLOR)) {
                    walker.Widen();
                }
            }
            return e.kind != STITCH_EVENT_END;
        });
    return walker.Result();
}

EmbRect CEmbData::GetExtentRect(int angle, bool mirrorH, bool mirrorV, int scalePercent) const {
    EmbExtents e = GetLocalExtents(angle, mirrorH, mirrorV, scalePercent);
    long long px = EmbRound(m_posX);
    long long py = EmbRound(m_posY);
    return EmbRect{ClampToInt32(px - e.left), ClampToInt32(py + e.up), ClampToInt32(px + e.right),
                   ClampToInt32(py - e.down)};
}

void CEmbData::RecalcExtents() {
    if (m_dirty) {
        m_dirty = false;
        m_extents = GetLocalExtents(m_angle, m_mirrorH != 0, m_mirrorV != 0, m_scalePercent);
    }
}

int CEmbData::EncodeMove(std::uint16_t* out, int dx, int dy) {
    if (dx == 0 && dy == 0) {
        if (out) {
            out[0] = MakeCommandWord(STITCH_CMD_MOVE);
            out[1] = 0;
            out[2] = 0;
        }
        return 3;
    }
    const long long signX = dx >= 0 ? 1 : -1;
    const long long signY = dy >= 0 ? 1 : -1;
    const long long ax = std::llabs(dx);
    const long long ay = std::llabs(dy);
    const long long n = std::max(1LL, (std::max(ax, ay) + STITCH_MAX_STEP - 1) / STITCH_MAX_STEP);
    const long long tx = JumpAxisStep(ax, n);
    const long long ty = JumpAxisStep(ay, n);
    long long fx = tx == STITCH_SPLIT_MARK ? STITCH_SPLIT_MARK - 1 : tx;
    long long fy = ty == STITCH_SPLIT_MARK ? STITCH_SPLIT_MARK - 1 : ty;
    int count = PutMove(out, 0, signX * fx, signY * fy);
    long long rx = ax - fx;
    long long ry = ay - fy;
    while (rx != 0 || ry != 0) {
        long long stepX = std::min(rx, tx);
        long long stepY = std::min(ry, ty);
        count = PutMove(out, count, signX * stepX, signY * stepY);
        rx -= stepX;
        ry -= stepY;
    }
    if (out) {
        out[count] = 0;
    }
    return count + 1;
}

bool CEmbData::CenterOnOrigin() {
    if (m_stitchState <= 0) {
        return false;
    }
    auto words = Words();
    // The leading run: a move at word 0, the moves after it and its first stitch.
    CStitchReader reader(words);
    tagStitchEvent e;
    long long sx = 0;
    long long sy = 0;
    std::size_t i = 0;
    if (reader.Next(e) && e.kind == STITCH_EVENT_MOVE) {
        sx = e.dx;
        sy = e.dy;
        i = e.next;
    }
    reader.Seek(i);
    // The box of the needle points after it: plain stitches and the stitches that close runs.
    long long minX = sx, maxX = sx, minY = sy, maxY = sy;
    long long x = sx;
    long long y = sy;
    while (reader.Next(e) && e.kind != STITCH_EVENT_END) {
        if (e.kind != STITCH_EVENT_STITCH && !e.IsRun()) {
            continue;
        }
        x += e.dx;
        y += e.dy;
        if (e.kind == STITCH_EVENT_STITCH || e.closedBy == STITCH_RUN_BY_STITCH) {
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
        }
    }
    const long long cx = minX + (maxX - minX) / 2;
    const long long cy = maxY + (minY - maxY) / 2;

    std::vector<std::uint16_t> rebuilt;
    try {
        int jumpX = ClampToInt32(sx - cx);
        int jumpY = ClampToInt32(sy - cy);
        rebuilt.resize(static_cast<std::size_t>(EncodeMove(nullptr, jumpX, jumpY)));
        EncodeMove(rebuilt.data(), jumpX, jumpY);
        rebuilt.insert(rebuilt.end(), words.begin() + static_cast<std::ptrdiff_t>(i), words.end());
    } catch (const std::bad_alloc&) {
        return false;
    }
    std::vector<std::uint16_t> old = std::move(m_stitches);
    const std::int32_t oldCount = m_stitchCount;
    // The node was valid, so every layer it still has was meant to be kept.
    SetStitches(std::move(rebuilt));
    if (ValidateStitches(STITCH_KEEP_EMPTY_LAYERS)) {
        CEmbNode::Move(static_cast<int>(cx), static_cast<int>(cy));
        return true;
    }
    m_stitches = std::move(old);
    m_stitchCount = oldCount;
    m_stitchState = 0;
    m_dirty = true;
    ValidateStitches(STITCH_KEEP_EMPTY_LAYERS);
    return false;
}

bool CEmbData::CopyFrom(const CEmbData& source) {
    if (&source == this) {
        return true;
    }
    ResetTransform();
    Clear();
    CopyTransformFrom(source);
    // The attribute travels with the design: a converted design stays converted after an
    // undo, a paste or a corner layout, and a layout that ends with one is still written with
    // the converted attribute (the flattened design takes it from its last design).
    m_attribute = source.m_attribute;
    auto layers = source.Layers();
    if (!AllocLayers(static_cast<int>(layers.size()))) {
        return false;
    }
    std::copy(layers.begin(), layers.end(), m_layers.begin());
    auto words = source.Words();
    if (words.empty()) {
        return false;
    }
    try {
        SetStitches(std::vector<std::uint16_t>(words.begin(), words.end()));
        if (source.m_settingsSize > 0 && !source.m_settings.empty()) {
            SetSettings(source.m_settings.data(),
                        std::min(source.m_settings.size(), static_cast<std::size_t>(source.m_settingsSize)));
        }
        if (source.m_stxSize > 0 && !source.m_stxBytes.empty()) {
            SetStxBytes(source.m_stxBytes.data(),
                        std::min(source.m_stxBytes.size(), static_cast<std::size_t>(source.m_stxSize)));
        }
    } catch (const std::bad_alloc&) {
        return false;
    }
    // A valid source keeps the layers it has: its empty ones (a split text's spaces) too.
    return ValidateStitches(source.m_stitchState > 0 ? STITCH_KEEP_EMPTY_LAYERS : STITCH_DROP_EMPTY_LAYERS);
}

CEmbData& CEmbData::Assign(const CEmbData& source) {
    if (!CopyFrom(source)) {
        ResetTransform();
        Clear();
    }
    return *this;
}

std::unique_ptr<CEmbNode> CEmbData::Clone() const {
    auto copy = std::make_unique<CEmbData>();
    if (!copy->CopyFrom(*this)) {
        return nullptr;
    }
    return copy;
}

void CEmbData::NormalizeLayerColors() {
    if (m_layers.empty() || m_layerCount <= 0) {
        return;
    }
    if (IsCompData()) {
        CLayerInfo& first = m_layers[0];
        int index = 0;
        tagColorData custom{};
        if (GetColorIndex(&index)) {
            first.m_colorIndex = index;
            first.m_isCustom = false;
        } else if (GetCustomColor(&custom)) {
            first.m_customColor = custom;
            first.m_colorIndex = 1;
            first.m_isCustom = true;
        }
    }
    for (std::size_t j = 0; j < Layers().size(); ++j) {
        if (m_layers[j].m_colorIndex == 0) {
            m_layers[j].m_colorIndex = 1;
        }
    }
}

bool CEmbData::HitTest(int margin, int x, int y) const {
    const long long px = EmbRound(m_posX);
    const long long py = EmbRound(m_posY);
    return px - m_extents.left - margin <= x && x <= px + m_extents.right + margin &&
           py - m_extents.down - margin <= y && y <= py + m_extents.up + margin;
}

void CEmbData::StripMarks() {
    auto words = Words();
    std::vector<std::uint16_t> kept;
    kept.reserve(words.size());
    CStitchReader reader(words);
    tagStitchToken t;
    bool afterMark = false;
    while (reader.NextToken(t)) {
        const bool markWord = afterMark && t.kind == STITCH_TOKEN_STITCH;
        afterMark = t.kind == STITCH_TOKEN_MARK;
        if (afterMark || markWord) {
            continue;  // the mark and its zero word; a command after a bare mark is kept
        }
        kept.insert(kept.end(), words.begin() + static_cast<std::ptrdiff_t>(t.index),
                    words.begin() + static_cast<std::ptrdiff_t>(reader.Position()));
        if (t.kind == STITCH_TOKEN_END) {
            break;
        }
    }
    const bool wasValid = m_stitchState > 0;
    SetStitches(std::move(kept));
    if (wasValid) {
        ValidateStitches();
    }
}

void CEmbData::SplitLayersAtMarks() {
    if (m_stitches.empty() || m_stitchCount <= 0) {
        return;
    }
    int marks = 0;
    CStitchReader reader(Words());
    tagStitchToken t;
    while (reader.NextToken(t)) {
        if (t.kind == STITCH_TOKEN_MARK) {
            // The mark becomes a colour change and the word after it its operand.
            m_stitches[t.index] = MakeCommandWord(STITCH_CMD_COLOR);
            reader.Seek(t.index);
            reader.NextToken(t);
            ++marks;
        }
    }
    if (marks == 0) {
        return;
    }
    CLayerInfo first = m_layers.empty() ? CLayerInfo() : m_layers[0];
    m_layers.assign(static_cast<std::size_t>(marks) + 1, first);
    m_layerCount = marks + 1;
    m_stitchState = 0;
    m_dirty = true;
    // One layer a part: a part without stitches (a space) keeps its layer.
    ValidateStitches(STITCH_KEEP_EMPTY_LAYERS);
}

bool CEmbData::IsAllLightColors() const {
    auto layers = Layers();
    if (layers.empty()) {
        return false;
    }
    return std::all_of(layers.begin(), layers.end(), [](const CLayerInfo& layer) {
        const tagColorData c = layer.GetColor();
        return c.m_red > 220 && c.m_green > 220 && c.m_blue > 220;
    });
}
