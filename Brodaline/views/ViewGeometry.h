#pragma once

#include <algorithm>

#include "embroidery/EditTracker.h"

// Client-area geometry of the views, in pixels with y pointing down.

struct ViewPoint {
    int x = 0;
    int y = 0;

    bool operator==(const ViewPoint&) const = default;
};

struct ViewSize {
    int cx = 0;
    int cy = 0;

    bool operator==(const ViewSize&) const = default;
};

// A rectangle of client pixels whose right and bottom edges lie just outside it.
using ViewRect = tagTrackerRect;

inline bool IsEmptyRect(const ViewRect& r) {
    return r.right <= r.left || r.bottom <= r.top;
}

// The rectangle between two corners in any order.
inline ViewRect RectBetween(const ViewPoint& a, const ViewPoint& b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

// The smallest rectangle holding both; an empty one counts as nothing.
inline ViewRect RectUnion(const ViewRect& a, const ViewRect& b) {
    if (IsEmptyRect(a)) {
        return b;
    }
    if (IsEmptyRect(b)) {
        return a;
    }
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}
