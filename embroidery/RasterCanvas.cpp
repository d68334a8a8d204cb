#include "embroidery/RasterCanvas.h"

#include <algorithm>
#include <cmath>

namespace {

using Wide = __int128;

// Ceiling of a / b for b > 0.
template <typename Int>
Int CeilDiv(Int a, Int b) {
    const Int q = a / b;
    return (a % b != 0 && a > 0) ? q + 1 : q;
}

// Step i of a line lies floor((2 i amin + amaj) / (2 amaj)) minor steps off its start. For
// lines shorter than SHORT_LINE steps the numerator stays below 2^23 and the divisor below
// 2^12, where floor(n / d) = (n * (floor(2^35 / d) + 1)) >> 35 exactly (the error of the
// reciprocal, below n d / 2^35 < 1 over d, never reaches the next whole number). So each
// step finds its pixel on its own, without waiting for the step before.
constexpr std::int64_t SHORT_LINE = 2048;
constexpr int RECIPROCAL_SHIFT = 35;

struct Reciprocals {
    std::uint64_t of[SHORT_LINE] = {};  // of[amaj] for the divisor 2 amaj
    constexpr Reciprocals() {
        for (std::int64_t amaj = 1; amaj < SHORT_LINE; ++amaj) {
            of[amaj] = ((std::uint64_t{1} << RECIPROCAL_SHIFT) / static_cast<std::uint64_t>(2 * amaj)) + 1;
        }
    }
};
constexpr Reciprocals kReciprocals;

// Below this magnitude the clipping products fit in 64 bits.
constexpr std::int64_t NARROW_LIMIT = std::int64_t{1} << 29;

// One line walked by the midpoint rule along its major axis: step i (0 <= i < major) is
// at major coordinate maj0 + smaj * i and minor coordinate min0 + smin * floor((2 i amin
// + amaj) / (2 amaj)). Clip narrows [first, last) to the steps that come within `pad`
// pixels of the box, so the walk costs no more than the box is long.
struct LineWalk {
    bool xMajor = true;
    std::int64_t amaj = 0, amin = 0;
    int smaj = 1, smin = 1;
    std::int64_t maj0 = 0, min0 = 0;
    std::int64_t first = 0, last = 0;

    LineWalk(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1) {
        const std::int64_t adx = std::llabs(x1 - x0), ady = std::llabs(y1 - y0);
        xMajor = adx >= ady;
        amaj = xMajor ? adx : ady;
        amin = xMajor ? ady : adx;
        smaj = (xMajor ? x1 - x0 : y1 - y0) < 0 ? -1 : 1;
        smin = (xMajor ? y1 - y0 : x1 - x0) < 0 ? -1 : 1;
        maj0 = xMajor ? x0 : y0;
        min0 = xMajor ? y0 : x0;
        last = amaj;
    }

    // Keeps the steps whose pixel lies within pad of the box [0, width) x [0, height).
    void Clip(std::int64_t width, std::int64_t height, std::int64_t pad) {
        const std::int64_t majHi = (xMajor ? width : height) - 1 + pad;
        const std::int64_t minHi = (xMajor ? height : width) - 1 + pad;
        const std::int64_t maj1 = maj0 + smaj * amaj, min1 = min0 + smin * amin;
        if (std::min(maj0, maj1) >= -pad && std::max(maj0, maj1) <= majHi && std::min(min0, min1) >= -pad &&
            std::max(min0, min1) <= minHi) {
            return;  // wholly inside: every step stays
        }
        if (std::max<std::int64_t>({std::llabs(maj0), std::llabs(min0), amaj, majHi, minHi}) < NARROW_LIMIT) {
            ClipAs<std::int64_t>(majHi, minHi, -pad);
        } else {
            ClipAs<Wide>(majHi, minHi, -pad);
        }
    }

    template <typename Int>
    void ClipAs(std::int64_t majHi, std::int64_t minHi, std::int64_t lo) {
        // Major axis.
        const Int a = smaj > 0 ? Int(lo) - maj0 : Int(maj0) - majHi;
        const Int b = smaj > 0 ? Int(majHi) - maj0 : Int(maj0) - lo;
        Int f = std::max<Int>(first, a), l = std::min<Int>(last, b + 1);
        // Minor axis: the step count q(i) must lie in [qa, qb].
        const Int qa = smin > 0 ? Int(lo) - min0 : Int(min0) - minHi;
        const Int qb = smin > 0 ? Int(minHi) - min0 : Int(min0) - lo;
        if (amin == 0) {
            if (qa > 0 || qb < 0) {
                l = f;
            }
        } else {
            f = std::max(f, CeilDiv<Int>(2 * Int(amaj) * qa - amaj, 2 * Int(amin)));
            l = std::min(l, CeilDiv<Int>(2 * Int(amaj) * (qb + 1) - amaj, 2 * Int(amin)));
        }
        first = static_cast<std::int64_t>(std::clamp<Int>(f, 0, amaj));
        last = static_cast<std::int64_t>(std::clamp<Int>(l, first, amaj));
    }

    // Where the first kept step lies: its major and minor coordinates and its error term
    // (2 i amin + amaj) mod 2 amaj.
    void Start(std::int64_t& maj, std::int64_t& min, std::int64_t& e) const {
        maj = maj0 + smaj * first;
        if (first == 0) {
            min = min0;
            e = amaj;
            return;
        }
        const Wide num = 2 * Wide(first) * amin + amaj;
        const Wide q = num / (2 * Wide(amaj));
        e = static_cast<std::int64_t>(num - q * 2 * amaj);
        min = static_cast<std::int64_t>(min0 + smin * q);
    }

    // Calls plot(x, y, i) for each kept step.
    template <typename Plot>
    void Walk(Plot&& plot) const {
        if (first >= last) {
            return;
        }
        std::int64_t maj, min, e;
        Start(maj, min, e);
        for (std::int64_t i = first; i < last; ++i) {
            if (xMajor) {
                plot(maj, min, i);
            } else {
                plot(min, maj, i);
            }
            maj += smaj;
            e += 2 * amin;
            if (e >= 2 * amaj) {
                e -= 2 * amaj;
                min += smin;
            }
        }
    }
};

} // namespace

CRasterCanvas::CRasterCanvas(int width, int height, COLORREF background)
    : m_width(std::max(width, 0)), m_height(std::max(height, 0)),
      m_pixels(static_cast<std::size_t>(m_width) * m_height, background), m_data(m_pixels.data()) {}

CRasterCanvas::CRasterCanvas(int width, int height, std::uint32_t* rows)
    : m_width(width), m_height(height), m_data(rows), m_band(true) {}

CRasterCanvas CRasterCanvas::RowsOf(CRasterCanvas& canvas, int top, int bottom) {
    top = std::clamp(top, 0, canvas.m_height);
    bottom = std::clamp(bottom, top, canvas.m_height);
    return CRasterCanvas(canvas.m_width, bottom - top,
                         canvas.m_data ? canvas.m_data + static_cast<std::size_t>(top) * canvas.m_width : nullptr);
}

CRasterCanvas::CRasterCanvas(const CRasterCanvas& other)
    : m_width(other.m_width), m_height(other.m_height), m_pixels(other.m_data, other.m_data + other.Count()),
      m_data(m_pixels.data()) {
    CopySettings(other);
}

CRasterCanvas::CRasterCanvas(CRasterCanvas&& other) noexcept
    : m_width(other.m_width), m_height(other.m_height), m_pixels(std::move(other.m_pixels)),
      m_data(other.m_band ? other.m_data : m_pixels.data()), m_band(other.m_band) {
    CopySettings(other);
    other.m_data = other.m_pixels.data();
    other.m_width = other.m_height = 0;
}

CRasterCanvas& CRasterCanvas::operator=(const CRasterCanvas& other) {
    if (this != &other) {
        // A buffer of the same size is written over where it lies.
        m_pixels.assign(other.m_data, other.m_data + other.Count());
        m_width = other.m_width;
        m_height = other.m_height;
        m_data = m_pixels.data();
        m_band = false;
        CopySettings(other);
    }
    return *this;
}

CRasterCanvas& CRasterCanvas::operator=(CRasterCanvas&& other) noexcept {
    if (this != &other) {
        m_pixels = std::move(other.m_pixels);
        m_width = other.m_width;
        m_height = other.m_height;
        m_band = other.m_band;
        m_data = m_band ? other.m_data : m_pixels.data();
        CopySettings(other);
        other.m_data = other.m_pixels.data();
        other.m_width = other.m_height = 0;
    }
    return *this;
}

void CRasterCanvas::CopySettings(const CRasterCanvas& other) {
    m_originX = other.m_originX;
    m_originY = other.m_originY;
    m_yUp = other.m_yUp;
    m_pen = other.m_pen;
    m_curX = other.m_curX;
    m_curY = other.m_curY;
}

void CRasterCanvas::Fill(COLORREF color) {
    std::fill(m_data, m_data + Count(), color);
}

void CRasterCanvas::FillRect(int left, int top, int right, int bottom, COLORREF color) {
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, m_width);
    bottom = std::min(bottom, m_height);
    if (left >= right) {
        return;
    }
    for (int y = top; y < bottom; ++y) {
        std::uint32_t* row = m_data + static_cast<std::size_t>(y) * m_width;
        std::fill(row + left, row + right, color);
    }
}

void CRasterCanvas::DrawOver(const CRasterCanvas& layer, std::uint32_t transparent) {
    if (layer.m_width != m_width || layer.m_height != m_height) {
        return;
    }
    const std::uint32_t* from = layer.m_data;
    std::uint32_t* to = m_data;
    const std::size_t count = Count();
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t p = from[i];
        to[i] = p != transparent ? p : to[i];
    }
}

COLORREF CRasterCanvas::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) {
        return 0;
    }
    return m_data[static_cast<std::size_t>(y) * m_width + x];
}

void CRasterCanvas::SetOrigin(int x, int y) {
    m_originX = x;
    m_originY = y;
}

tagCanvasPen CRasterCanvas::SelectPen(const tagCanvasPen& pen) {
    const tagCanvasPen previous = m_pen;
    m_pen = pen;
    return previous;
}

void CRasterCanvas::MoveTo(int x, int y) {
    m_curX = x;
    m_curY = y;
}

void CRasterCanvas::LineTo(int x, int y) {
    DrawPixelLine(PixelX(m_curX), PixelY(m_curY), PixelX(x), PixelY(y));
    m_curX = x;
    m_curY = y;
}

void CRasterCanvas::PolylineTo(const tagCanvasPoint* points, std::size_t count) {
    if (Count() > 0 && m_pen.m_width <= 1 && m_pen.m_style != CANVAS_PEN_DOT) {
        // The common pen: each line straight to the one-pixel walk.
        const std::int64_t originX = m_originX, originY = m_originY, ySign = m_yUp ? -1 : 1;
        const std::uint64_t width = static_cast<std::uint64_t>(m_width), height = static_cast<std::uint64_t>(m_height);
        std::uint32_t* const origin = m_data;
        std::int64_t x0 = PixelX(m_curX), y0 = PixelY(m_curY);
        for (std::size_t i = 0; i < count; ++i) {
            const std::int64_t x1 = originX + points[i].m_x, y1 = originY + ySign * points[i].m_y;
            const std::int64_t dx = x1 - x0, dy = y1 - y0;
            const std::int64_t adx = dx < 0 ? -dx : dx, ady = dy < 0 ? -dy : dy;
            // Most lines of a frame are short and lie inside: walked here, without a call.
            if (static_cast<std::uint64_t>(x0) < width && static_cast<std::uint64_t>(x1) < width &&
                static_cast<std::uint64_t>(y0) < height && static_cast<std::uint64_t>(y1) < height &&
                adx < SHORT_LINE && ady < SHORT_LINE) {
                DrawShortInside(origin + y0 * m_width + x0, dx, dy, adx, ady);
            } else {
                DrawThinSolid(x0, y0, x1, y1);
            }
            x0 = x1;
            y0 = y1;
        }
        if (count > 0) {
            m_curX = points[count - 1].m_x;
            m_curY = points[count - 1].m_y;
        }
        return;
    }
    for (std::size_t i = 0; i < count; ++i) {
        DrawPixelLine(PixelX(m_curX), PixelY(m_curY), PixelX(points[i].m_x), PixelY(points[i].m_y));
        m_curX = points[i].m_x;
        m_curY = points[i].m_y;
    }
}

void CRasterCanvas::DrawPixelLine(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1) {
    if (Count() == 0 || (x0 == x1 && y0 == y1)) {
        return;
    }
    if (m_pen.m_width <= 1 && m_pen.m_style != CANVAS_PEN_DOT) {
        DrawThinSolid(x0, y0, x1, y1);
    } else {
        DrawWide(x0, y0, x1, y1);
    }
}

// A line wholly inside the buffer and shorter than SHORT_LINE, from its first pixel: every
// step with the same instructions, whichever axis leads.
[[gnu::always_inline]] inline void CRasterCanvas::DrawShortInside(std::uint32_t* first, std::int64_t dx, std::int64_t dy, std::int64_t adx,
                                    std::int64_t ady) {
    const std::uint32_t color = m_pen.m_color;
    const std::int64_t width = m_width;
    const bool xMajor = adx >= ady;
    const std::int64_t amaj = xMajor ? adx : ady, amin = xMajor ? ady : adx;
    const std::int64_t stepX = dx < 0 ? -1 : 1, stepY = dy < 0 ? -width : width;
    const std::int64_t majStep = xMajor ? stepX : stepY, minStep = xMajor ? stepY : stepX;
    const std::uint64_t reciprocal = kReciprocals.of[amaj];
    const std::uint64_t twoMin = static_cast<std::uint64_t>(2 * amin);
    std::uint64_t numerator = static_cast<std::uint64_t>(amaj);
    std::uint32_t* along = first;
    for (std::int64_t n = amaj; n > 0; --n) {
        along[static_cast<std::int64_t>((numerator * reciprocal) >> RECIPROCAL_SHIFT) * minStep] = color;
        numerator += twoMin;
        along += majStep;
    }
}

// The common case: a one-pixel solid line, one pixel a step, clipped beforehand.
void CRasterCanvas::DrawThinSolid(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1) {
    std::uint32_t* const origin = m_data;
    const std::uint32_t color = m_pen.m_color;
    const auto inside = [](std::int64_t v, std::int64_t size) {
        return static_cast<std::uint64_t>(v) < static_cast<std::uint64_t>(size);
    };
    const std::int64_t dx = x1 - x0, dy = y1 - y0;
    const std::int64_t adx = dx < 0 ? -dx : dx, ady = dy < 0 ? -dy : dy;
    if (adx < SHORT_LINE && ady < SHORT_LINE) {
        if (inside(x0, m_width) && inside(x1, m_width) && inside(y0, m_height) && inside(y1, m_height)) {
            DrawShortInside(origin + y0 * m_width + x0, dx, dy, adx, ady);
        } else if (!((x0 < 0 && x1 < 0) || (x0 >= m_width && x1 >= m_width) || (y0 < 0 && y1 < 0) ||
                     (y0 >= m_height && y1 >= m_height))) {
            DrawShortAcross(x0, y0, dx, dy, adx, ady);  // else wholly on one side of the buffer
        }
        return;
    }
    LineWalk line(x0, y0, x1, y1);
    line.Clip(m_width, m_height, 0);
    if (line.first >= line.last) {
        return;
    }
    const std::int64_t majStep = line.smaj * (line.xMajor ? 1 : static_cast<std::int64_t>(m_width));
    const std::int64_t minStep = line.smin * (line.xMajor ? static_cast<std::int64_t>(m_width) : 1);
    const std::int64_t twoMaj = 2 * line.amaj, twoMin = 2 * line.amin;
    if (line.amaj < SHORT_LINE) {
        std::uint64_t numerator = static_cast<std::uint64_t>(2 * line.first * line.amin + line.amaj);
        const std::uint64_t reciprocal = kReciprocals.of[line.amaj];
        std::uint32_t* along = origin + (line.xMajor ? line.min0 * m_width + line.maj0 : line.maj0 * m_width + line.min0) +
                               line.first * majStep;
        for (std::int64_t n = line.last - line.first; n > 0; --n) {
            along[static_cast<std::int64_t>((numerator * reciprocal) >> RECIPROCAL_SHIFT) * minStep] = color;
            numerator += static_cast<std::uint64_t>(twoMin);
            along += majStep;
        }
        return;
    }
    std::int64_t maj, min, e;
    line.Start(maj, min, e);
    std::int64_t idx = line.xMajor ? min * m_width + maj : maj * m_width + min;
    // The minor step is taken without a branch: it comes at no predictable rhythm.
    e -= twoMaj;  // kept below zero between minor steps
    for (std::int64_t n = line.last - line.first; n > 0; --n) {
        origin[idx] = color;
        e += twoMin;
        const std::int64_t step = ~(e >> 63);  // all ones once e reached zero
        idx += majStep + (minStep & step);
        e -= twoMaj & step;
    }
}

// A short line that leaves the buffer: the steps whose major coordinate lies inside, each
// tested on its minor one.
void CRasterCanvas::DrawShortAcross(std::int64_t x0, std::int64_t y0, std::int64_t dx, std::int64_t dy,
                                    std::int64_t adx, std::int64_t ady) {
    std::uint32_t* const origin = m_data;
    const std::uint32_t color = m_pen.m_color;
    const bool xMajor = adx >= ady;
    const std::int64_t amaj = xMajor ? adx : ady, amin = xMajor ? ady : adx;
    const std::int64_t smaj = (xMajor ? dx : dy) < 0 ? -1 : 1, smin = (xMajor ? dy : dx) < 0 ? -1 : 1;
    const std::int64_t maj0 = xMajor ? x0 : y0, min0 = xMajor ? y0 : x0;
    const std::int64_t majSize = xMajor ? m_width : m_height, minSize = xMajor ? m_height : m_width;
    // Steps i with 0 <= maj0 + smaj i < majSize.
    std::int64_t first = smaj > 0 ? -maj0 : maj0 - (majSize - 1);
    std::int64_t last = smaj > 0 ? majSize - maj0 : maj0 + 1;
    first = std::max<std::int64_t>(first, 0);
    last = std::min(last, amaj);
    const std::int64_t majStride = xMajor ? 1 : m_width, minStride = xMajor ? m_width : 1;
    const std::uint64_t reciprocal = kReciprocals.of[amaj];
    for (std::int64_t i = first; i < last; ++i) {
        const auto q = static_cast<std::int64_t>((static_cast<std::uint64_t>(2 * i * amin + amaj) * reciprocal) >>
                                                 RECIPROCAL_SHIFT);
        const std::int64_t minor = min0 + smin * q;
        if (static_cast<std::uint64_t>(minor) < static_cast<std::uint64_t>(minSize)) {
            origin[(maj0 + smaj * i) * majStride + minor * minStride] = color;
        }
    }
}

void CRasterCanvas::Span(std::int64_t y, std::int64_t xFrom, std::int64_t xTo) {
    if (y < 0 || y >= m_height) {
        return;
    }
    xFrom = std::max<std::int64_t>(xFrom, 0);
    xTo = std::min<std::int64_t>(xTo, m_width - 1);
    if (xFrom > xTo) {
        return;
    }
    std::uint32_t* row = m_data + y * m_width;
    std::fill(row + xFrom, row + xTo + 1, m_pen.m_color);
}

void CRasterCanvas::ColumnSpan(std::int64_t x, std::int64_t yFrom, std::int64_t yTo) {
    if (x < 0 || x >= m_width) {
        return;
    }
    yFrom = std::max<std::int64_t>(yFrom, 0);
    yTo = std::min<std::int64_t>(yTo, m_height - 1);
    for (std::int64_t y = yFrom; y <= yTo; ++y) {
        m_data[static_cast<std::size_t>(y * m_width + x)] = m_pen.m_color;
    }
}

// A round dot as wide as the pen, for the ends of wide solid lines.
void CRasterCanvas::Dot(std::int64_t cx, std::int64_t cy, std::int64_t w) {
    const double r2 = static_cast<double>(w) * w / 4.0;
    const std::int64_t from = std::max(-(w / 2), -cy), to = std::min(w / 2, m_height - 1 - cy);
    for (std::int64_t dy = from; dy <= to; ++dy) {
        const auto half = static_cast<std::int64_t>(std::sqrt(std::max(0.0, r2 - static_cast<double>(dy) * dy)));
        Span(cy + dy, cx - half, cx + half);
    }
}

// The pen width that is drawn: at least 1, and no wider than a band that covers the whole
// buffer from anywhere inside it.
std::int64_t CRasterCanvas::DrawnWidth() const {
    const std::int64_t widest = 2 * (static_cast<std::int64_t>(m_width) + m_height) + 1;
    return std::clamp<std::int64_t>(m_pen.m_width, 1, widest);
}

// Wide or dotted pens: each step draws a band across the line, as wide as the pen.
void CRasterCanvas::DrawWide(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1) {
    const std::int64_t w = DrawnWidth();
    const bool dotted = m_pen.m_style == CANVAS_PEN_DOT;
    const std::int64_t below = (w - 1) / 2, above = w / 2;
    LineWalk line(x0, y0, x1, y1);
    line.Clip(m_width, m_height, above + 1);
    line.Walk([&](std::int64_t x, std::int64_t y, std::int64_t i) {
        if (dotted && i % (3 * w) >= w) {
            return;
        }
        if (line.xMajor) {
            ColumnSpan(x, y - below, y + above);
        } else {
            Span(y, x - below, x + above);
        }
    });
    if (!dotted && w > 1) {
        Dot(x0, y0, w);
        Dot(x1, y1, w);
    }
}
