/*
 * Turns a filled silhouette into polylines in two steps. ExtractOutline copies it into a map with
 * an empty border and keeps only the edge cells; TraceOutline then walks those cells and clears
 * them as it goes. The map is therefore used up by one trace.
 */
#include "Brodaline/views/PrintOutline.h"

#include <array>

namespace {

// The neighbours in the order the trace tries them: right, down-right, down, down-left, left,
// up-left, up, up-right (rows run downwards).
constexpr std::array<tagCanvasPoint, 8> kTraceSteps{{{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}}};

std::size_t Index(int width, int i, int j) {
    return static_cast<std::size_t>(j) * static_cast<std::size_t>(width) + static_cast<std::size_t>(i);
}

} // namespace

tagOutlineMap ExtractOutline(std::span<const std::uint8_t> filled, int width, int height) {
    tagOutlineMap map;
    if (width <= 0 || height <= 0 ||
        filled.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
        return map;
    }
    map.width = width + 2;
    // The empty border makes pixels on the rim of the silhouette count as edges, and keeps the
    // four neighbour reads below inside the array without range checks.
    map.height = height + 2;
    // The silhouette with its empty border, then only the cells beside an empty one.
    std::vector<std::uint8_t> solid(static_cast<std::size_t>(map.width) * static_cast<std::size_t>(map.height), 0);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            solid[Index(map.width, x + 1, y + 1)] = filled[Index(width, x, y)] != 0 ? 1 : 0;
        }
    }
    map.cells.assign(solid.size(), 0);
    for (int j = 1; j <= height; ++j) {
        for (int i = 1; i <= width; ++i) {
            const std::size_t at = Index(map.width, i, j);
            // Diagonal neighbours do not count. A filled 3 x 3 square keeps its 8 outer cells and
            // loses only the centre.
            if (solid[at] != 0 && (solid[at - 1] == 0 || solid[at + 1] == 0 ||
                                   solid[at - static_cast<std::size_t>(map.width)] == 0 ||
                                   solid[at + static_cast<std::size_t>(map.width)] == 0)) {
                map.cells[at] = 1;
            }
        }
    }
    return map;
}

// Cells are cleared when they are visited, so each belongs to exactly one polyline and the walk
// must end. The 3 x 3 square starts at (1, 1), runs right, down, left and up, and ends at (1, 2)
// as one line of 8 points; the start is not repeated, so a ring stays open by one step. An
// isolated cell gives a line of a single point.
std::vector<std::vector<tagCanvasPoint>> TraceOutline(tagOutlineMap& map) {
    std::vector<std::vector<tagCanvasPoint>> lines;
    for (int j = 0; j < map.height; ++j) {
        for (int i = 0; i < map.width; ++i) {
            if (!map.At(i, j)) {
                continue;
            }
            std::vector<tagCanvasPoint> line{{i, j}};
            map.cells[Index(map.width, i, j)] = 0;
            tagCanvasPoint at{i, j};
            for (bool moved = true; moved;) {
                moved = false;
                // The search restarts at "right" after every step, whatever the direction so far;
                // the order of the steps therefore decides which branch is followed, and the other
                // is left for a later polyline.
                for (const tagCanvasPoint& step : kTraceSteps) {
                    const tagCanvasPoint next{at.m_x + step.m_x, at.m_y + step.m_y};
                    if (map.At(next.m_x, next.m_y)) {
                        map.cells[Index(map.width, next.m_x, next.m_y)] = 0;
                        line.push_back(next);
                        at = next;
                        moved = true;
                        break;
                    }
                }
            }
            lines.push_back(std::move(line));
        }
    }
    return lines;
}
