#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

class CCanvas;

// One STX stitch pattern as the transfer library sees it: whether the machine can use it,
// and its polyline of one point per stitch for the thumbnails of the folder lists. The
// header and the records are read through the shape engine's STX format (StxPattern.h);
// the usability rules here are the transfer library's own.
class CStxFile {
public:
    struct Point {
        int x = 0;
        int y = 0;
        bool operator==(const Point&) const = default;
    };

    // False for an empty path or a file that cannot be read; otherwise the result of Read.
    bool ReadFile(const std::filesystem::path& path);
    // Parses a whole file image. False (and invalid) when the header is short or wrong or the
    // records it counts are missing; true otherwise, also when the pattern rules are broken,
    // which only sets the invalid flag.
    bool Read(std::span<const std::uint8_t> bytes);

    // Draws the point list at 40 % as one polyline with the canvas's current pen: each point
    // lands on (round(x * 0.4) + ox, round(y * 0.4) + oy), ox = xOffset * 40 / 100 and
    // oy = yOffset * 40 / 100 truncated. The second argument is not used.
    void Draw(CCanvas& dc, int unused, int xOffset, int yOffset) const;
    // Where Draw puts one point.
    static Point DrawPoint(Point p, int xOffset, int yOffset);

    std::array<std::uint8_t, 68> m_header{};
    std::vector<std::uint8_t> m_records;  // record count x 4 bytes
    std::vector<Point> m_points;          // x the stitch's width, y the running feed before it
    int m_widthRange = 0;
    int m_feedRange = 0;
    int m_feedMin = 0;
    bool m_invalid = false;

private:
    bool Parse(std::span<const std::uint8_t> bytes);
};
