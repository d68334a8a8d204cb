/*
 * Turns a black-and-white pixel image into lines, either as outlines around the ink or as centre
 * lines with the stroke's radius at each point. For centre lines, the image is thinned to a
 * skeleton, whose ends and forks become numbered nodes, and the pixels between them are walked
 * into paths. These paths are then cleaned in a fixed order: short spurs go, close forks merge,
 * matching paths are joined and tiny loops go. Node numbers tie these steps together, and
 * distances measured in the unthinned image supply the stroke widths against which lengths are
 * judged.
 */
#include "tools/stitchfonts/BitImage.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

namespace stitchfonts {

int CBitImage::Count() const { return static_cast<int>(std::count(m_px.begin(), m_px.end(), 1)); }

// Inks the pixels whose centre lies within `radius` of the segment, so the ends come out round and
// a segment with a equal to b gives a disc. The box around the segment is cut to the image, so the
// points may lie outside it.
void CBitImage::DrawThickLine(Vec a, Vec b, double radius) {
    const int x0 = static_cast<int>(std::floor(std::min(a.x, b.x) - radius - 1));
    const int x1 = static_cast<int>(std::ceil(std::max(a.x, b.x) + radius + 1));
    const int y0 = static_cast<int>(std::floor(std::min(a.y, b.y) - radius - 1));
    const int y1 = static_cast<int>(std::ceil(std::max(a.y, b.y) + radius + 1));
    const Vec ab = b - a;
    const double l2 = Dot(ab, ab);
    for (int y = std::max(0, y0); y <= std::min(m_height - 1, y1); ++y) {
        for (int x = std::max(0, x0); x <= std::min(m_width - 1, x1); ++x) {
            const Vec p{x + 0.5, y + 0.5};
            // t is the place on the segment nearest to p, from 0 at a to 1 at b. For a = (0, 0), b
            // = (10, 0) and p = (12.5, 0.5) it would be 1.25; clamped to 1, the distance is taken
            // to b. A zero-length segment uses a and avoids the division by zero.
            const double t = l2 > 0 ? std::clamp(Dot(p - a, ab) / l2, 0.0, 1.0) : 0.0;
            if (Length(p - (a + ab * t)) <= radius) Set(x, y, true);
        }
    }
}

namespace {

using Corner = std::pair<int, int>;

} // namespace

// Collects the sides between ink and blank as directed edges, then chains them end to start into
// closed loops. Outer outlines run clockwise on the screen and holes the other way.
std::vector<Polyline> TraceContours(const CBitImage& image) {
    // Directed edges with the ink on their right (screen coordinates): equal edges of two inked
    // pixels are never made, so only the boundary is left.
    std::multimap<Corner, Corner> edges;
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            if (!image.Get(x, y)) continue;
            if (!image.Get(x, y - 1)) edges.insert({{x, y}, {x + 1, y}});
            if (!image.Get(x + 1, y)) edges.insert({{x + 1, y}, {x + 1, y + 1}});
            if (!image.Get(x, y + 1)) edges.insert({{x + 1, y + 1}, {x, y + 1}});
            if (!image.Get(x - 1, y)) edges.insert({{x, y + 1}, {x, y}});
        }
    }
    std::vector<Polyline> loops;
    while (!edges.empty()) {
        // The lowest remaining corner starts a loop. Each edge is erased as it is used, so it
        // belongs to one loop and the outer loop ends.
        auto it = edges.begin();
        const Corner first = it->first;
        std::vector<Corner> corners{first};
        Corner at = it->second;
        edges.erase(it);
        while (at != first) {
            corners.push_back(at);
            // Where two inked pixels touch only at a corner, two edges start there, which is why
            // the map allows equal keys. Whichever is found is followed, and the other is left for
            // this loop or a later one.
            auto next = edges.find(at);
            if (next == edges.end()) break;
            at = next->second;
            edges.erase(next);
        }
        // Four corners, the outline of a single pixel, are the least a closed loop can have.
        if (corners.size() < 4) continue;
        Polyline loop;
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const Corner& c = corners[i];
            const Corner& d = corners[(i + 1) % corners.size()];
            // The middles of the edges are used instead of the corners, which turns staircases
            // into slanted lines. A single pixel at (0, 0) gives the diamond (0.5, 0), (1, 0.5),
            // (0.5, 1), (0, 0.5).
            loop.push_back({(c.first + d.first) / 2.0, (c.second + d.second) / 2.0});
        }
        // The first point is repeated at the end to mark the line as closed.
        loop.push_back(loop.front());
        loops.push_back(std::move(loop));
    }
    return loops;
}

namespace {

// Steps to the eight neighbours, clockwise from north. Even indices are straight and odd ones
// diagonal; the ring tests below rely on this order, with k + 1 being the next neighbour round.
constexpr std::array<int, 8> kDx = {0, 1, 1, 1, 0, -1, -1, -1};
constexpr std::array<int, 8> kDy = {-1, -1, 0, 1, 1, 1, 0, -1};

// Zhang-Suen thinning: peels boundary pixels in two alternating passes until the shape is a
// set of lines one pixel wide.
CBitImage Thin(CBitImage img) {
    bool changed = true;
    std::vector<std::pair<int, int>> drop;
    while (changed) {
        changed = false;
        for (int pass = 0; pass < 2; ++pass) {
            drop.clear();
            for (int y = 0; y < img.Height(); ++y) {
                for (int x = 0; x < img.Width(); ++x) {
                    if (!img.Get(x, y)) continue;
                    bool p[8];
                    int n = 0, t = 0;
                    for (int k = 0; k < 8; ++k) {
                        p[k] = img.Get(x + kDx[k], y + kDy[k]);
                        n += p[k];
                    }
                    // t counts the changes from blank to ink round the ring. Exactly one means
                    // that the inked neighbours form a single run, so taking the pixel away does
                    // not cut the line.
                    for (int k = 0; k < 8; ++k) t += !p[k] && p[(k + 1) % 8];
                    // Fewer than two neighbours is the tip of a line, which must stay or lines
                    // would shrink away; more than six lies too deep inside.
                    if (n < 2 || n > 6 || t != 1) continue;
                    // p[0] north, p[2] east, p[4] south, p[6] west.
                    const bool a = pass == 0 ? !(p[0] && p[2] && p[4]) : !(p[0] && p[2] && p[6]);
                    const bool b = pass == 0 ? !(p[2] && p[4] && p[6]) : !(p[0] && p[4] && p[6]);
                    if (a && b) drop.push_back({x, y});
                }
            }
            // Pixels are cleared only after the whole pass, so that all are judged on the same
            // image. Clearing them at once would let the scan eat a shape from one side.
            for (auto [x, y] : drop) img.Set(x, y, false);
            changed = changed || !drop.empty();
        }
    }
    return img;
}

// Distance of every inked pixel to the nearest blank one (two-pass chamfer, 1 and 1.414).
std::vector<double> Distances(const CBitImage& img) {
    const int w = img.Width(), h = img.Height();
    std::vector<double> d(static_cast<std::size_t>(w) * h, 0);
    // Outside the image counts as blank, so ink on the border is at distance 1.
    auto at = [&](int x, int y) -> double {
        if (x < 0 || y < 0 || x >= w || y >= h) return 0;
        return d[static_cast<std::size_t>(y) * w + x];
    };
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (!img.Get(x, y)) continue;
            // The first sweep carries distances from above and the left, the second from below and
            // the right, each using neighbours already settled in its direction. Across a long
            // upright stroke three pixels wide the result is 1, 2, 1.
            d[static_cast<std::size_t>(y) * w + x] = std::min({at(x - 1, y) + 1, at(x, y - 1) + 1,
                                                              at(x - 1, y - 1) + 1.414, at(x + 1, y - 1) + 1.414});
        }
    }
    for (int y = h - 1; y >= 0; --y) {
        for (int x = w - 1; x >= 0; --x) {
            if (!img.Get(x, y)) continue;
            double& v = d[static_cast<std::size_t>(y) * w + x];
            v = std::min({v, at(x + 1, y) + 1, at(x, y + 1) + 1, at(x + 1, y + 1) + 1.414, at(x - 1, y + 1) + 1.414});
        }
    }
    return d;
}

// A run of skeleton pixels, including the node pixel at an end that has a node. Dropped paths are
// only flagged, because the joining steps refer to paths by index. Equal node numbers at both ends
// mean a dot or a line that returns to its own fork.
struct Path {
    std::vector<std::pair<int, int>> px;
    int startNode = -1;   // node cluster at each end, -1 for a free end
    int endNode = -1;
    bool removed = false;
};

// Splits a skeleton into paths. The skeleton is held by reference and must outlive the tracer.
// Trace hands its paths over by move and is meant for a single call; Radius and IsEnd still work
// afterwards, and the cleaning steps depend on them.
class SkeletonTracer {
public:
    SkeletonTracer(const CBitImage& skel, std::vector<double> dist)
        : m_skel(skel), m_dist(std::move(dist)), m_node(static_cast<std::size_t>(skel.Width()) * skel.Height(), -2),
          m_visited(m_node.size(), false) {}

    // Nodes are numbered first, since the walks need them to know where to stop. Lines from nodes
    // come next, then nodes left without a line, and last the pixels still unvisited, which can
    // only belong to lines with no node.
    std::vector<Path> Trace() {
        ClusterNodes();
        for (int y = 0; y < m_skel.Height(); ++y) {
            for (int x = 0; x < m_skel.Width(); ++x) {
                if (NodeAt(x, y) < 0) continue;
                for (int k : NeighbourOrder()) {
                    const int nx = x + kDx[k], ny = y + kDy[k];
                    // The visited mark keeps a line from being traced again from its other end.
                    if (m_skel.Get(nx, ny) && NodeAt(nx, ny) < 0 && !Visited(nx, ny)) Walk(x, y, nx, ny);
                }
            }
        }
        // Nodes that no path reaches are dots (small blobs thin to a pixel or two).
        std::vector<bool> reached(m_clusterIsEnd.size(), false);
        for (const Path& p : m_paths) {
            if (p.startNode >= 0) reached[static_cast<std::size_t>(p.startNode)] = true;
            if (p.endNode >= 0) reached[static_cast<std::size_t>(p.endNode)] = true;
        }
        for (int y = 0; y < m_skel.Height(); ++y) {
            for (int x = 0; x < m_skel.Width(); ++x) {
                const int node = NodeAt(x, y);
                if (node < 0 || reached[static_cast<std::size_t>(node)]) continue;
                reached[static_cast<std::size_t>(node)] = true;
                // A dot is one pixel with the same node at both ends. For a cluster of several
                // pixels, it is the first one in scan order.
                m_paths.push_back(Path{{{x, y}}, node, node, false});
            }
        }
        // Closed lines without any fork.
        for (int y = 0; y < m_skel.Height(); ++y) {
            for (int x = 0; x < m_skel.Width(); ++x) {
                if (m_skel.Get(x, y) && NodeAt(x, y) < 0 && !Visited(x, y)) Loop(x, y);
            }
        }
        return std::move(m_paths);
    }

    // There is no range check: the pixel must lie inside the image.
    double Radius(int x, int y) const { return m_dist[Index(x, y)]; }
    bool IsEnd(int node) const { return node >= 0 && m_clusterIsEnd[static_cast<std::size_t>(node)]; }

private:
    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * m_skel.Width() + x; }
    int NodeAt(int x, int y) const { return m_skel.Get(x, y) ? m_node[Index(x, y)] : -2; }
    bool Visited(int x, int y) const { return m_visited[Index(x, y)]; }
    static const std::array<int, 8>& NeighbourOrder() {
        // Taking a diagonal first would cut the corner of a stair step and leave the pixel in
        // between unvisited.
        static const std::array<int, 8> order = {0, 2, 4, 6, 1, 3, 5, 7};   // straight steps first
        return order;
    }

    // Counts the separate runs of ink round a pixel, which is the number of lines leaving it: 1 at
    // an end, 2 along a line, 3 or more at a fork, 0 for a lone pixel.
    int Transitions(int x, int y) const {
        int t = 0;
        for (int k = 0; k < 8; ++k) t += !m_skel.Get(x + kDx[k], y + kDy[k]) && m_skel.Get(x + kDx[(k + 1) % 8], y + kDy[(k + 1) % 8]);
        return t;
    }

    // Ends (one neighbouring line) and forks (three or more) are nodes; touching fork pixels
    // form one node.
    void ClusterNodes() {
        for (int y = 0; y < m_skel.Height(); ++y) {
            for (int x = 0; x < m_skel.Width(); ++x) {
                if (!m_skel.Get(x, y)) continue;
                int n = 0;
                for (int k = 0; k < 8; ++k) n += m_skel.Get(x + kDx[k], y + kDy[k]);
                const int t = Transitions(x, y);
                // -3 marks a node pixel still waiting for its number and -1 a plain line pixel. A
                // tip with two neighbours side by side has n = 2 but t = 1, and so still counts as
                // an end.
                m_node[Index(x, y)] = (n <= 1 || t == 1 || t >= 3) ? -3 : -1;
            }
        }
        int next = 0;
        for (int y = 0; y < m_skel.Height(); ++y) {
            for (int x = 0; x < m_skel.Width(); ++x) {
                if (!m_skel.Get(x, y) || m_node[Index(x, y)] != -3) continue;
                // Only a node of one pixel can be an end; the fill below clears this as soon as a
                // second pixel joins.
                bool end = Transitions(x, y) <= 1;
                std::vector<std::pair<int, int>> stack{{x, y}};
                m_node[Index(x, y)] = next;
                while (!stack.empty()) {
                    auto [cx, cy] = stack.back();
                    stack.pop_back();
                    for (int k = 0; k < 8; ++k) {
                        const int nx = cx + kDx[k], ny = cy + kDy[k];
                        if (m_skel.Get(nx, ny) && m_node[Index(nx, ny)] == -3) {
                            // Numbered before it is pushed, so that no pixel enters the stack
                            // twice.
                            m_node[Index(nx, ny)] = next;
                            end = false;
                            stack.push_back({nx, ny});
                        }
                    }
                }
                m_clusterIsEnd.push_back(end);
                ++next;
            }
        }
    }

    // Follows a line from the node pixel (x, y) through its neighbour (nx, ny) until it meets a
    // node or runs out of unvisited pixels. In the second case endNode stays -1, a free end.
    void Walk(int x, int y, int nx, int ny) {
        Path p;
        p.startNode = NodeAt(x, y);
        p.px = {{x, y}, {nx, ny}};
        m_visited[Index(nx, ny)] = true;
        int px = x, py = y, cx = nx, cy = ny;
        for (;;) {
            int bx = -1, by = -1;
            bool toNode = false;
            for (int k : NeighbourOrder()) {
                const int qx = cx + kDx[k], qy = cy + kDy[k];
                if (!m_skel.Get(qx, qy) || (qx == px && qy == py)) continue;
                const int node = NodeAt(qx, qy);
                if (node >= 0) {
                    // The first line pixel may still touch other pixels of the node it came from,
                    // and without this test the path would end there at once. From the third pixel
                    // on, coming back to the start node is a real loop.
                    if (p.px.size() > 2 || node != p.startNode) { bx = qx; by = qy; toNode = true; break; }
                    continue;
                }
                // The first free line pixel is remembered, but the search goes on, because a node
                // among the remaining neighbours takes precedence.
                if (!Visited(qx, qy) && bx < 0) { bx = qx; by = qy; }
            }
            if (bx < 0) break;
            p.px.push_back({bx, by});
            // The node's pixel is added to the path but not marked as visited, as other paths can
            // end at it too.
            if (toNode) {
                p.endNode = NodeAt(bx, by);
                break;
            }
            m_visited[Index(bx, by)] = true;
            px = cx; py = cy; cx = bx; cy = by;
        }
        m_paths.push_back(std::move(p));
    }

    // Walks a line without nodes from any of its pixels until no unvisited neighbour is left, then
    // repeats the first pixel to close it. Runs of one or two pixels are no loop and give no path.
    void Loop(int x, int y) {
        Path p;
        p.px = {{x, y}};
        m_visited[Index(x, y)] = true;
        int cx = x, cy = y;
        for (;;) {
            int bx = -1, by = -1;
            for (int k : NeighbourOrder()) {
                const int qx = cx + kDx[k], qy = cy + kDy[k];
                if (m_skel.Get(qx, qy) && NodeAt(qx, qy) < 0 && !Visited(qx, qy)) { bx = qx; by = qy; break; }
            }
            if (bx < 0) break;
            p.px.push_back({bx, by});
            m_visited[Index(bx, by)] = true;
            cx = bx; cy = by;
        }
        if (p.px.size() > 2) {
            p.px.push_back(p.px.front());
            m_paths.push_back(std::move(p));
        }
    }

    const CBitImage& m_skel;
    std::vector<double> m_dist;
    // -2 for a blank pixel, -1 for a line, -3 while numbering is under way, 0 and up for a node.
    // It must be declared before m_visited, whose size is taken from it.
    std::vector<int> m_node;
    std::vector<bool> m_visited;
    std::vector<bool> m_clusterIsEnd;
    std::vector<Path> m_paths;
};

double PixelLength(const Path& p) {
    double l = 0;
    for (std::size_t i = 1; i < p.px.size(); ++i) {
        l += std::hypot(p.px[i].first - p.px[i - 1].first, p.px[i].second - p.px[i - 1].second);
    }
    return l;
}

// Joins the two paths that meet alone at a fork into one.
void JoinPairs(std::vector<Path>& paths) {
    bool joined = true;
    while (joined) {
        joined = false;
        std::map<int, std::vector<std::size_t>> at;
        for (std::size_t i = 0; i < paths.size(); ++i) {
            if (paths[i].removed) continue;
            if (paths[i].startNode >= 0) at[paths[i].startNode].push_back(i);
            // A path that returns to its own node is listed once, so that it does not look like a
            // pair.
            if (paths[i].endNode >= 0 && paths[i].endNode != paths[i].startNode) at[paths[i].endNode].push_back(i);
        }
        for (auto& [node, list] : at) {
            if (list.size() != 2 || list[0] == list[1]) continue;
            Path& a = paths[list[0]];
            Path& b = paths[list[1]];
            // Both paths are turned where needed, so that a runs into the node and b runs out of
            // it.
            if (a.endNode != node) {
                std::reverse(a.px.begin(), a.px.end());
                std::swap(a.startNode, a.endNode);
            }
            if (b.startNode != node) {
                std::reverse(b.px.begin(), b.px.end());
                std::swap(b.startNode, b.endNode);
            }
            // The first pixel of b is left out, since a already ends at this node.
            a.px.insert(a.px.end(), b.px.begin() + 1, b.px.end());
            a.endNode = b.endNode;
            b.removed = true;
            joined = true;
            // The lists by node are out of date after a join, so they are built afresh. Each join
            // removes a path, which bounds the number of rounds.
            break;
        }
    }
}

// The direction in which a path leaves its start (or end): towards its pixel `reach` steps on.
Vec Leaving(const Path& p, bool atStart, std::size_t reach) {
    const std::size_t n = p.px.size();
    // A path shorter than `reach` is measured over its whole length.
    const std::size_t k = std::min(n - 1, reach);
    const auto a = atStart ? p.px[0] : p.px[n - 1];
    const auto b = atStart ? p.px[k] : p.px[n - 1 - k];
    return Unit(Vec{static_cast<double>(b.first - a.first), static_cast<double>(b.second - a.second)});
}

// At a fork, two paths that go on nearly straight through it are one stroke crossed by others:
// they are joined, so that a crossing leaves two long lines and a T one line and its stem.
void JoinStraightThrough(std::vector<Path>& paths, const SkeletonTracer& tracer) {
    // Both directions point away from the fork, so a straight passage gives a product near -1; the
    // cosine of 150 degrees is about -0.87.
    constexpr double kStraight = -0.87;   // directions at least 150 degrees apart
    for (bool joined = true; joined;) {
        joined = false;
        std::map<int, std::vector<std::pair<std::size_t, bool>>> at;
        for (std::size_t i = 0; i < paths.size(); ++i) {
            const Path& p = paths[i];
            // Dots and paths that return to their own node have no separate far end and take no
            // part.
            if (p.removed || p.px.size() < 2 || p.startNode == p.endNode) continue;
            if (p.startNode >= 0 && !tracer.IsEnd(p.startNode)) at[p.startNode].push_back({i, true});
            if (p.endNode >= 0 && !tracer.IsEnd(p.endNode)) at[p.endNode].push_back({i, false});
        }
        for (auto& [node, list] : at) {
            if (list.size() < 2) continue;
            const auto [nx, ny] = list[0].second ? paths[list[0].first].px.front() : paths[list[0].first].px.back();
            // The direction is taken over about the stroke's width, at least 3 pixels, so that the
            // few pixels next to the fork do not decide it. A radius of 4 gives 8 steps.
            const auto reach = static_cast<std::size_t>(std::max(3.0, 2 * tracer.Radius(nx, ny)));
            double best = kStraight;
            std::size_t bi = 0, bj = 0;
            for (std::size_t i = 0; i < list.size(); ++i) {
                for (std::size_t j = i + 1; j < list.size(); ++j) {
                    if (list[i].first == list[j].first) continue;
                    const double d = Dot(Leaving(paths[list[i].first], list[i].second, reach),
                                         Leaving(paths[list[j].first], list[j].second, reach));
                    if (d < best) {
                        best = d;
                        bi = i;
                        bj = j;
                    }
                }
            }
            // `best` starts at the limit and only falls for a straighter pair, so an unchanged
            // value means that no two paths here line up.
            if (best >= kStraight) continue;
            Path& a = paths[list[bi].first];
            Path& b = paths[list[bj].first];
            if (list[bi].second) {   // a must end at the node
                std::reverse(a.px.begin(), a.px.end());
                std::swap(a.startNode, a.endNode);
            }
            if (!list[bj].second) {   // b must start there
                std::reverse(b.px.begin(), b.px.end());
                std::swap(b.startNode, b.endNode);
            }
            // Here the first pixel of b is kept: within a merged fork it may differ from the last
            // pixel of a, and the joined line then steps from one to the other.
            a.px.insert(a.px.end(), b.px.begin(), b.px.end());
            a.endNode = b.endNode;
            b.removed = true;
            joined = true;
            break;
        }
    }
}

} // namespace

// spurFactor sets how many stroke radii a side branch must reach to be kept, endFactor how many
// radii a free end is lengthened.
std::vector<SkeletonPath> TraceSkeleton(const CBitImage& image, double spurFactor, double endFactor) {
    const CBitImage skel = Thin(image);
    // The distances come from the full image, not the skeleton, so that they give half the
    // stroke's width at its centre line.
    SkeletonTracer tracer(skel, Distances(image));
    std::vector<Path> paths = tracer.Trace();

    // Branches that run from a fork to a free end and are short against the stroke's width
    // are corners and serifs, not strokes.
    for (Path& p : paths) {
        const bool freeStart = p.startNode < 0 || tracer.IsEnd(p.startNode);
        const bool freeEnd = p.endNode < 0 || tracer.IsEnd(p.endNode);
        // Only a branch with one free end is a candidate. Two free ends make a whole stroke, and
        // none makes a link between forks.
        if (freeStart == freeEnd) continue;
        // Measured against the stroke's widest point along the branch and where it leaves
        // the fork: a nib's mark at the end of a thin stroke is as wide as the mark.
        const auto [fx, fy] = freeStart ? p.px.back() : p.px.front();
        double radius = tracer.Radius(fx, fy);
        for (auto [x, y] : p.px) radius = std::max(radius, tracer.Radius(x, y));
        // With spurFactor 2 and a radius of 5, a branch shorter than 10 pixels goes.
        if (PixelLength(p) < spurFactor * radius) p.removed = true;
    }
    // Forks joined by a link shorter than the stroke is wide are one fork (thinning splits a
    // crossing into two forks a little apart).
    for (Path& p : paths) {
        if (p.removed || p.startNode < 0 || p.endNode < 0 || p.startNode == p.endNode) continue;
        if (tracer.IsEnd(p.startNode) || tracer.IsEnd(p.endNode)) continue;
        const auto [mx, my] = p.px[p.px.size() / 2];
        // 2.2 radii are a little more than the stroke's width: at radius 5, links shorter than 11
        // pixels are dropped.
        if (PixelLength(p) >= 2.2 * tracer.Radius(mx, my)) continue;
        p.removed = true;
        const int from = p.endNode, to = p.startNode;
        // Every path at the dropped link's far fork moves to the near one, so that the joining
        // steps see them meeting at one node. A second link between the two forks now starts and
        // ends at the same node and is passed over by the test above.
        for (Path& q : paths) {
            if (q.startNode == from) q.startNode = to;
            if (q.endNode == from) q.endNode = to;
        }
    }
    // Forks left with two paths join them; lines that cross go on straight through.
    JoinPairs(paths);
    // JoinPairs has already joined paths that met two at a fork, whatever their angle; here the
    // angle decides.
    JoinStraightThrough(paths, tracer);
    // Loops much smaller than the stroke is wide are holes left by the thinning, not strokes.
    for (Path& p : paths) {
        if (p.removed || p.px.size() < 2) continue;
        const bool loop = p.px.front() == p.px.back() || (p.startNode >= 0 && p.startNode == p.endNode);
        const auto [mx, my] = p.px[p.px.size() / 2];
        // Six radii are roughly the circumference of a circle as large as the stroke's half width.
        // At radius 5, loops shorter than 30 pixels go.
        if (loop && PixelLength(p) < 6 * tracer.Radius(mx, my)) p.removed = true;
    }

    std::vector<SkeletonPath> out;
    for (const Path& p : paths) {
        if (p.removed || p.px.empty()) continue;
        SkeletonPath s;
        if (p.px.size() == 1) {
            // Half a pixel is added to give the pixel's centre, matching the coordinates used by
            // DrawThickLine.
            s.pts.push_back({p.px[0].first + 0.5, p.px[0].second + 0.5});
            s.radius.push_back(std::max(0.5, tracer.Radius(p.px[0].first, p.px[0].second)));
            out.push_back(std::move(s));
            continue;
        }
        for (auto [x, y] : p.px) {
            s.pts.push_back({x + 0.5, y + 0.5});
            s.radius.push_back(std::max(0.5, tracer.Radius(x, y)));
        }
        const bool closed = p.px.front() == p.px.back();
        // Thinning wears a stroke back from its tip, so a free end is lengthened along its last
        // direction. That direction is taken from four points back, or from the other end of a
        // shorter path, because a single pixel step knows only eight directions.
        auto extend = [&](bool atEnd) {
            const std::size_t n = s.pts.size();
            const Vec tip = atEnd ? s.pts[n - 1] : s.pts[0];
            const Vec back = atEnd ? s.pts[n > 4 ? n - 5 : 0] : s.pts[n > 4 ? 4 : n - 1];
            const double r = atEnd ? s.radius.back() : s.radius.front();
            const Vec d = Unit(tip - back);
            // The new tip is drawn back to 0.7 of its distance until it lands on ink or is within
            // half a pixel of the old one: 4 pixels become 2.8, then 1.96, and so on.
            Vec ext = tip + d * (endFactor * r);
            // Never past the ink.
            while (Length(ext - tip) > 0.5 && !image.Get(static_cast<int>(ext.x), static_cast<int>(ext.y))) ext = Lerp(tip, ext, 0.7);
            if (atEnd) { s.pts.push_back(ext); s.radius.push_back(r * 0.8); }
            else { s.pts.insert(s.pts.begin(), ext); s.radius.insert(s.radius.begin(), r * 0.8); }
        };
        // Ends at a fork are left alone, since the ink there belongs to the other strokes too, and
        // closed lines have no tip.
        if (!closed && (p.endNode < 0 || tracer.IsEnd(p.endNode))) extend(true);
        if (!closed && (p.startNode < 0 || tracer.IsEnd(p.startNode))) extend(false);
        out.push_back(std::move(s));
    }
    return out;
}

} // namespace stitchfonts
