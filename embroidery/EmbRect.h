#pragma once

#include <algorithm>
#include <cstdint>

// A rectangle in design units (0.1 mm) with y pointing up: top lies above bottom.
struct EmbRect {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;

    bool IsAllZero() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }
    friend bool operator==(const EmbRect&, const EmbRect&) = default;
};

// Widens into to hold box; a rectangle still all zero is replaced by the box.
inline void Unite(EmbRect& into, const EmbRect& box) {
    if (into.IsAllZero()) {
        into = box;
        return;
    }
    into.left = std::min(into.left, box.left);
    into.bottom = std::min(into.bottom, box.bottom);
    into.right = std::max(into.right, box.right);
    into.top = std::max(into.top, box.top);
}

// Distances from an origin (a node origin, the hoop centre) to the left, upper, right and
// lower edges of a box that holds the origin; each is 0 or positive. The extents of a node's
// needle points, of a design about the hoop centre, of a converted image, and the hoop's
// own area and limits all take this form.
struct EmbExtents {
    std::int32_t left = 0;
    std::int32_t up = 0;
    std::int32_t right = 0;
    std::int32_t down = 0;

    bool IsAllZero() const { return left == 0 && up == 0 && right == 0 && down == 0; }
    // Widens the box to hold the point (x, y), y up.
    void Include(std::int32_t x, std::int32_t y) {
        left = std::max(left, -x);
        right = std::max(right, x);
        up = std::max(up, y);
        down = std::max(down, -y);
    }
    friend bool operator==(const EmbExtents&, const EmbExtents&) = default;
};
