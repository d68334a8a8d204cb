#include "embroidery/EmbData.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <new>

#include "embroidery/EmbMath.h"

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
    ExtentWalker(int angle, bool mirrorH, bool mirrorV, int scale)
        : m_c(Tables().cosine[EmbNormalizeAngle(angle)]),
          m_s(Tables().minusSine[EmbNormalizeAngle(angle)]),
          m_mirrorH(mirrorH),
          m_mirrorV(mirrorV),
          m_scale(scale) {}

    void Step(std::int64_t dx, std::int64_t dy) {
        const std::int64_t p = m_mirrorV ? -dx : dx;
        const std::int64_t q = m_mirrorH ? -dy : dy;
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
        std::int64_t x = Outward(m_ax);
        std::int64_t y = Outward(m_ay);
        m_minX = std::min(m_minX, x);
        m_maxX = std::max(m_maxX, x);
        m_minY = std::min(m_minY, y);
        m_maxY = std::max(m_maxY, y);
    }

    EmbExtents Result() const {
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

    std::int64_t m_c;
    std::int64_t m_s;
    bool m_mirrorH;
    bool m_mirrorV;
    std::int64_t m_scale;
    std::int64_t m_ax = 0;
    std::int64_t m_ay = 0;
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

// Walks the words as the validator does without changing the node; returns 0 when the
// stream is valid, else the StitchError. Every operand read is bounds-checked.
int CEmbData::CheckStitches(StitchCheck& check) const {
    auto words = Words();
    const std::size_t n = words.size();
    const std::size_t layerCount = Layers().size();
    if (layerCount == 0 || n == 0 || layerCount != static_cast<std::size_t>(m_layerCount) ||
        n != static_cast<std::size_t>(m_stitchCount)) {
        return STITCH_ERR_NONE;
    }
    check.startsWithMove = IsCommandWord(words[0]) && IsMoveCommand(CommandOf(words[0]));
    check.layers.assign(layerCount, {});
    check.layers[0].opened = true;
    std::size_t k = 1;
    long long x = 0;
    long long y = 0;
    std::size_t i = 0;
    for (;;) {
        if (i >= n) {
            return STITCH_ERR_NO_END;
        }
        std::uint16_t w = words[i];
        if (!IsCommandWord(w)) {
            x += StitchDx(w);
            y += StitchDy(w);
            ++i;
            continue;
        }
        std::uint8_t cmd = CommandOf(w);
        bool opensLayer = false;
        if (cmd == STITCH_CMD_COLOR) {
            if (k >= layerCount) {
                return STITCH_ERR_LAYERS;
            }
            check.layers[k] = {true, false, static_cast<std::int32_t>(i), x, y};
            ++k;
            opensLayer = true;
        } else if (cmd == STITCH_CMD_END) {
            if (k != layerCount) {
                return STITCH_ERR_LAYERS;
            }
            return i + 1 == n ? 0 : STITCH_ERR_END_NOT_LAST;
        } else if (cmd == STITCH_CMD_MARK) {
            ++i;
            continue;
        } else if (!IsMoveCommand(cmd)) {
            return STITCH_ERR_UNKNOWN_COMMAND;
        }
        if (i + 1 >= n) {
            return STITCH_ERR_NO_END;
        }
        std::uint16_t op = words[i + 1];
        if (IsCommandWord(op)) {
            return STITCH_ERR_ESCAPED_OPERAND;
        }
        const std::size_t commandIndex = i;
        x += StitchDx(op);
        y += StitchDy(op);
        i += 2;
        bool stitched = false;
        while (i < n) {
            w = words[i];
            if (!IsCommandWord(w)) {
                x += StitchDx(w);
                y += StitchDy(w);
                ++i;
                stitched = true;
                break;
            }
            cmd = CommandOf(w);
            if (cmd == STITCH_CMD_COLOR || cmd == STITCH_CMD_END) {
                break;
            }
            if (cmd == STITCH_CMD_MARK) {
                ++i;
            } else if (IsMoveCommand(cmd)) {
                if (i + 1 >= n) {
                    return STITCH_ERR_NO_END;
                }
                x += StitchDx(words[i + 1]);
                y += StitchDy(words[i + 1]);
                i += 2;
            } else {
                return STITCH_ERR_UNKNOWN_COMMAND;
            }
        }
        if (opensLayer && !stitched && i < n) {
            check.layers[k - 1].removed = true;
            check.emptied.push_back(commandIndex);
        }
    }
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

bool CEmbData::ValidateStitches() {
    StitchCheck check;
    int error;
    try {
        error = CheckStitches(check);
        if (error == 0) {
            ApplyCheck(check);
        }
    } catch (const std::bad_alloc&) {
        error = STITCH_ERR_NONE;
    }
    if (error != 0 || Layers().empty()) {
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
    ExtentWalker walker(angle, mirrorH, mirrorV, IsCompData() ? 100 : scalePercent);
    auto words = Words();
    const std::size_t n = words.size();
    std::size_t i = 0;
    while (i < n) {
        std::uint16_t w = words[i];
        if (!IsCommandWord(w)) {
            walker.Step(StitchDx(w), StitchDy(w));
            walker.Widen();
            ++i;
            continue;
        }
        std::uint8_t cmd = CommandOf(w);
        if (cmd == STITCH_CMD_MARK) {
            ++i;
            continue;
        }
        if (cmd == STITCH_CMD_END || i + 1 >= n) {
            break;
        }
        // A run. Its end point is a needle point when a plain stitch closes it, or when it
        // is a split long stitch closed by a colour change.
        std::uint16_t op = words[i + 1];
        long long sx = StitchDx(op);
        long long sy = StitchDy(op);
        bool needlePoint = IsSplitOperand(op);
        bool closed = false;  // by a plain stitch or a colour change
        i += 2;
        while (i < n) {
            w = words[i];
            if (!IsCommandWord(w)) {
                sx += StitchDx(w);
                sy += StitchDy(w);
                ++i;
                needlePoint = true;
                closed = true;
                break;
            }
            cmd = CommandOf(w);
            if (cmd == STITCH_CMD_COLOR) {
                closed = true;
                break;
            }
            if (cmd == STITCH_CMD_END || (CommandTakesOperand(cmd) && i + 1 >= n)) {
                break;
            }
            if (CommandTakesOperand(cmd)) {
                sx += StitchDx(words[i + 1]);
                sy += StitchDy(words[i + 1]);
                i += 2;
            } else {
                ++i;
            }
        }
        if (!closed) {
            needlePoint = false;  // the end word or the end of the words closed it
        }
        walker.Step(sx, sy);
        if (needlePoint) {
            walker.Widen();
        }
    }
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
    const std::size_t n = words.size();
    long long sx = 0;
    long long sy = 0;
    std::size_t i = 0;
    if (IsCommandWord(words[0]) && IsMoveCommand(CommandOf(words[0])) && n >= 2) {
        sx = StitchDx(words[1]);
        sy = StitchDy(words[1]);
        i = 2;
        while (i < n) {
            std::uint16_t w = words[i];
            if (!IsCommandWord(w)) {
                sx += StitchDx(w);
                sy += StitchDy(w);
                ++i;
                break;
            }
            if (!IsMoveCommand(CommandOf(w)) || i + 1 >= n) {
                break;
            }
            sx += StitchDx(words[i + 1]);
            sy += StitchDy(words[i + 1]);
            i += 2;
        }
    }
    long long minX = sx, maxX = sx, minY = sy, maxY = sy;
    long long x = sx;
    long long y = sy;
    for (std::size_t j = i; j < n; ++j) {
        std::uint16_t w = words[j];
        if (IsCommandWord(w)) {
            if (CommandOf(w) == STITCH_CMD_END || j + 1 >= n) {
                break;
            }
            ++j;
            x += StitchDx(words[j]);
            y += StitchDy(words[j]);
            continue;
        }
        x += StitchDx(w);
        y += StitchDy(w);
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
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
    SetStitches(std::move(rebuilt));
    if (ValidateStitches()) {
        CEmbNode::Move(static_cast<int>(cx), static_cast<int>(cy));
        return true;
    }
    m_stitches = std::move(old);
    m_stitchCount = oldCount;
    m_stitchState = 0;
    m_dirty = true;
    ValidateStitches();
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
    // undo or a paste.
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
    return ValidateStitches();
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
    const std::size_t n = words.size();
    std::vector<std::uint16_t> kept;
    kept.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        std::uint16_t w = words[i];
        if (!IsCommandWord(w)) {
            kept.push_back(w);
            continue;
        }
        std::uint8_t cmd = CommandOf(w);
        if (cmd == STITCH_CMD_MARK) {
            // The mark's zero word goes with it; a command after a bare mark is kept.
            if (i + 1 < n && !IsCommandWord(words[i + 1])) {
                ++i;
            }
            continue;
        }
        kept.push_back(w);
        if (cmd == STITCH_CMD_END) {
            break;
        }
        if (CommandTakesOperand(cmd) && i + 1 < n) {
            kept.push_back(words[++i]);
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
    for (std::size_t i = 0; i < Words().size(); ++i) {
        std::uint16_t w = m_stitches[i];
        if (!IsCommandWord(w)) {
            continue;
        }
        if (CommandOf(w) == STITCH_CMD_MARK) {
            m_stitches[i] = MakeCommandWord(STITCH_CMD_COLOR);
            ++marks;
        }
        if (CommandTakesOperand(CommandOf(m_stitches[i]))) {
            ++i;  // skip the operand word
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
    ValidateStitches();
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
