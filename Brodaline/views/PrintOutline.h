#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "embroidery/Canvas.h"

// The contour of a stitched area, as the outline print template shows it: a silhouette of
// pixels (1 filled, 0 empty, rows top down) is reduced to its edge cells, which are then
// followed into polylines.

// A map of cells with an empty border of one cell around the silhouette: cell (i, j) stands
// for silhouette pixel (i - 1, j - 1). Only edge cells are 1.
struct tagOutlineMap {
    int width = 0;   // silhouette width + 2
    int height = 0;  // silhouette height + 2
    std::vector<std::uint8_t> cells;

    bool At(int i, int j) const {
        return i >= 0 && j >= 0 && i < width && j < height &&
               cells[static_cast<std::size_t>(j) * static_cast<std::size_t>(width) + static_cast<std::size_t>(i)] != 0;
    }
};

// The edge cells of a silhouette of width x height pixels (filled.size() must be their
// product): the filled pixels that begin or end a run of filled pixels along their row or
// their column, that is, that have an empty neighbour to the left, right, above or below.
tagOutlineMap ExtractOutline(std::span<const std::uint8_t> filled, int width, int height);

// Follows the edge cells into polylines of cell coordinates, emptying the map. The map is
// scanned row by row; each edge cell still set starts a polyline that goes on to the first set
// neighbour among right, down-right, down, down-left, left, up-left, up and up-right, clearing
// every cell it visits, until no neighbour is left.
std::vector<std::vector<tagCanvasPoint>> TraceOutline(tagOutlineMap& map);
