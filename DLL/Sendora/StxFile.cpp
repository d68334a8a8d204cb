/*
 * Reads an STX image, judges whether its marks form a usable pattern, and turns its stitches into
 * a polyline that can be drawn. Parse walks the records up to the first finish mark collecting
 * stitches, then walks on to the end mark only to check the tail. The collected widths and feeds
 * become the points and ranges that Draw and its callers use.
 */
#include "DLL/Sendora/StxFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "Brodaline/shapeconv/OrdPatternFiles.h"
#include "Brodaline/shapeconv/StxPattern.h"
#include "embroidery/Canvas.h"
#include "platform/FileIO.h"

namespace {

// Small enough that the highest feed less the lowest, at most 2,000,000,000, still fits an int.
constexpr std::int64_t kFeedLimit = 1'000'000'000;

// Counts of the pattern's marks and how the walk over its records ended.
struct StxWalk {
    int startCode = -1;  // decided by the first command
    int bodyStarts = 0;  // command 3
    int bodyEnds = 0;    // command 4
    int finishes = 0;    // command 0
    int lastCode = -1;   // the last command before the end or 0xFF
    int tailStitches = 0;
    bool foundFinish = false;
};

// Integer steps truncate from left to right: value 12 with 3/7 gives 22 - 12 = 10, then 3 * 10 *
// 10 / 7 = 42 and 42 / 10 = 4. A zero denominator leaves the width unscaled.
int ScaledWidth(std::int8_t value, unsigned numerator, unsigned denominator) {
    int width = 22 - value;
    if (denominator != 0) {
        width = static_cast<int>(numerator) * width * 10 / static_cast<int>(denominator) / 10;
    }
    return width;
}

int ScaledFeed(std::int8_t value, unsigned numerator, unsigned denominator) {
    if (denominator == 0) {
        return 0;
    }
    // The ratio in whole tenths. Ratios up to 3 tenths are raised by one, so a small ratio never
    // becomes zero: 1/4 gives 2, then 3, and a feed of 10 becomes 3.
    int s = static_cast<int>(numerator * 10 / denominator);
    if (s <= 3) {
        s += 1;
    }
    return s * value / 10;
}

} // namespace

bool CStxFile::ReadFile(const std::filesystem::path& path) {
    if (path.empty()) {
        return false;
    }
    const auto bytes = platform::ReadWholeFile(path, ORD_MAX_STX_FILE);
    return bytes && Read(*bytes);
}

bool CStxFile::Read(std::span<const std::uint8_t> bytes) {
    m_points.clear();
    m_invalid = false;
    return Parse(bytes);
}

bool CStxFile::Parse(std::span<const std::uint8_t> bytes) {
    std::copy_n(bytes.begin(), std::min(bytes.size(), m_header.size()), m_header.begin());
    // This has to pass before the reads below, which take the record count from the image and do
    // no bounds check of their own.
    if (!StxRecordsPresent(bytes.data(), bytes.size())) {
        m_invalid = true;
        return false;
    }
    const std::uint16_t count = StxU16(bytes.data(), STX_RECORD_COUNT);
    m_records.assign(bytes.begin() + STX_HEADER_SIZE, bytes.begin() + STX_HEADER_SIZE + 4 * count);
    const unsigned widthNum = StxU16(bytes.data(), STX_DEFAULT_WIDTH);
    const unsigned widthDen = StxU16(bytes.data(), STX_WIDTH_BASE);
    const unsigned feedNum = StxU16(bytes.data(), STX_DEFAULT_LENGTH);
    const unsigned feedDen = StxU16(bytes.data(), STX_PATTERN_LENGTH);
    const std::uint32_t half = (static_cast<std::uint32_t>(count) - 1) / 2;

    StxWalk walk;
    std::vector<int> widths;
    std::vector<int> feeds;
    std::size_t i = 0;
    for (; i < count; ++i) {
        const StxRecord r = StxRecordAt(bytes.data(), i);
        if (!r.isCommand) {
            widths.push_back(ScaledWidth(r.width, widthNum, widthDen));
            feeds.push_back(ScaledFeed(r.feed, feedNum, feedDen));
            continue;
        }
        if (walk.startCode < 0) {
            // The first command counts with its own code only in the first half. With 9 records
            // half is 4: index 3 still counts, while index 4 yields 1, which fails the start rule
            // below.
            walk.startCode = i + 1 <= half ? r.code : 1;
        }
        if (r.code == STX_MARK_END) {
            break;
        }
        if (r.code == STX_MARK_FINISH) {
            walk.foundFinish = true;
            break;
        }
        walk.bodyStarts += r.code == STX_MARK_BODY_START;
        walk.bodyEnds += r.code == STX_MARK_BODY_END;
        walk.lastCode = r.code;
    }
    // Starts on the finish record itself, since the break left i there, so that mark is counted
    // here. Stitches from here on add to the tail count but get no point.
    for (; walk.foundFinish && i < count; ++i) {
        const StxRecord r = StxRecordAt(bytes.data(), i);
        if (!r.isCommand) {
            ++walk.tailStitches;
            continue;
        }
        if (r.code == STX_MARK_END) {
            break;
        }
        walk.finishes += r.code == STX_MARK_FINISH;
        walk.bodyStarts += r.code == STX_MARK_BODY_START;
        walk.bodyEnds += r.code == STX_MARK_BODY_END;
        walk.lastCode = r.code;
    }
    m_invalid = !(walk.startCode == STX_MARK_BODY_START && walk.bodyStarts <= 1 && walk.finishes <= 1 &&
                  walk.bodyEnds <= 1 && walk.foundFinish && walk.lastCode == STX_MARK_FINISH &&
                  walk.tailStitches >= 3);

    // Point k carries the running feed before its own stitch's feed. A hostile file can run
    // the sum past any size: it is kept within a billion units either way.
    const auto bounded = [](std::int64_t v) { return static_cast<int>(std::clamp<std::int64_t>(v, -kFeedLimit, kFeedLimit)); };
    std::int64_t running = 0;
    int feedMax = 0;
    m_feedMin = 0;
    // Feeds 3, -5, 4 give points at y 0, 3, -2 and sums 3, -2, 2, so the minimum is -2 and the
    // range 5.
    for (std::size_t k = 0; k < widths.size(); ++k) {
        m_points.push_back({widths[k], bounded(running)});
        running += feeds[k];
        feedMax = std::max(feedMax, bounded(running));
        m_feedMin = std::min(m_feedMin, bounded(running));
    }
    // Without an element minmax_element would return the end iterator, which must not be
    // dereferenced.
    if (widths.empty()) {
        widths.push_back(0);
    }
    const auto [minWidth, maxWidth] = std::minmax_element(widths.begin(), widths.end());
    m_widthRange = *maxWidth == *minWidth ? 1 : *maxWidth - *minWidth;
    m_feedRange = std::max(feedMax - m_feedMin, 1);
    return true;
}

CStxFile::Point CStxFile::DrawPoint(Point p, int xOffset, int yOffset) {
    // Points are rounded but offsets truncated: x = 9 becomes 4 (3.6), an offset of 6 becomes 2
    // (2.4).
    const auto scaled = [](int v) { return static_cast<int>(std::lround(v * 40.0 / 100.0)); };
    const auto offset = [](int v) { return static_cast<int>(static_cast<std::int64_t>(v) * 40 / 100); };
    return {scaled(p.x) + offset(xOffset), scaled(p.y) + offset(yOffset)};
}

void CStxFile::Draw(CCanvas& dc, int /*unused*/, int xOffset, int yOffset) const {
    if (m_points.empty()) {
        return;
    }
    const Point first = DrawPoint(m_points.front(), xOffset, yOffset);
    dc.MoveTo(first.x, first.y);
    for (std::size_t k = 1; k < m_points.size(); ++k) {
        const Point p = DrawPoint(m_points[k], xOffset, yOffset);
        dc.LineTo(p.x, p.y);
    }
}
