#pragma once

// Sample design files for the browser tests, written with the project's own writers: shapes
// drawn with stitches in several colours, in ovm, ovm+ and ovz, and DST images made with
// the DST record decoder's own bit weights.
#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <numbers>
#include <vector>

#include "embroidery/DstRecord.h"
#include "embroidery/EmbData.h"
#include "embroidery/EmbFile.h"
#include "embroidery/StitchData.h"
#include "platform/Clock.h"

namespace samples {

enum Shape { Circle, Star, Flower, Square };

struct Point {
    int x;
    int y;
};

// The outline of a shape of the given radius (0.1 mm) around the origin, closed.
inline std::vector<Point> Outline(Shape shape, int radius) {
    std::vector<Point> points;
    const int n = shape == Square ? 4 : 72;
    for (int i = 0; i <= n; ++i) {
        const double a = 2 * std::numbers::pi * i / n + (shape == Square ? std::numbers::pi / 4 : 0);
        double r = radius;
        if (shape == Star) {
            r = radius * (0.6 + 0.4 * std::cos(5 * a));
        } else if (shape == Flower) {
            r = radius * (0.7 + 0.3 * std::abs(std::sin(3 * a)));
        }
        points.push_back({static_cast<int>(std::lround(r * std::sin(a))), static_cast<int>(std::lround(r * std::cos(a)))});
    }
    return points;
}

// Stitch words from the current point along the points, in steps of at most 30 units.
inline void StitchAlong(std::vector<std::uint16_t>& words, Point& at, const std::vector<Point>& points, bool jumpFirst) {
    for (std::size_t i = 0; i < points.size(); ++i) {
        const int dx = points[i].x - at.x, dy = points[i].y - at.y;
        const int steps = std::max(1, static_cast<int>(std::ceil(std::max(std::abs(dx), std::abs(dy)) / 30.0)));
        int px = 0, py = 0;
        for (int s = 1; s <= steps; ++s) {
            const int nx = dx * s / steps, ny = dy * s / steps;
            if (i == 0 && jumpFirst) {
                words.push_back(MakeCommandWord(STITCH_CMD_MOVE));
            }
            words.push_back(MakeStitchWord(nx - px, ny - py));
            px = nx;
            py = ny;
        }
        at = points[i];
    }
}

// A design of one shape per layer, each layer a smaller copy; colour indices from `color`.
inline std::unique_ptr<CEmbData> ShapeDesign(Shape shape, int radius, int layers = 2, int color = 5) {
    std::vector<std::uint16_t> words;
    Point at{0, 0};
    for (int l = 0; l < layers; ++l) {
        std::vector<Point> outline = Outline(shape, radius * (layers - l) / layers);
        if (l > 0) {
            words.push_back(MakeCommandWord(STITCH_CMD_COLOR));
            words.push_back(MakeStitchWord(0, 0));
        }
        StitchAlong(words, at, outline, true);
    }
    words.push_back(MakeCommandWord(STITCH_CMD_END));
    auto design = std::make_unique<CEmbData>();
    design->AllocLayers(layers);
    for (int l = 0; l < layers; ++l) {
        design->m_layers[static_cast<std::size_t>(l)].m_colorIndex = 1 + (color + 7 * l) % 78;
    }
    design->SetStitches(std::move(words));
    design->ValidateStitches();
    design->RecalcExtents();
    return design;
}

inline const platform::FixedClock& SampleClock() {
    static const platform::FixedClock clock(platform::DateTime{2024, 3, 1, 10, 0, 0});
    return clock;
}

// Writes the design as an ovm, ovm+ or ovz file naming the hoop code, as a layout of that
// one design.
inline bool WriteDesign(const std::filesystem::path& path, CEmbData& design, int hoopCode) {
    CEmbFile file(CEmbFile::GetFileType(path));
    file.SetClock(SampleClock());
    file.m_hoopCode = hoopCode;
    CEmbNode* nodes[] = {&design};
    return file.WriteFile(path, &design, nodes);
}

// The record that moves by (dx, dy), each -121..121, built from the decoder's bit weights.
inline std::array<std::uint8_t, 3> DstRecord(int dx, int dy, std::uint8_t kindBits = 0x03) {
    std::array<std::uint8_t, 3> record{0, 0, kindBits};
    auto put = [&](int value, bool xAxis) {
        for (int weight = 81; weight >= 1; weight /= 3) {
            int digit = 0;
            const int limit = (weight - 1) / 2;
            if (value > limit) {
                digit = 1;
            } else if (value < -limit) {
                digit = -1;
            }
            if (digit == 0) {
                continue;
            }
            value -= digit * weight;
            for (int bit = 0; bit < 24; ++bit) {
                std::array<std::uint8_t, 3> probe{0, 0, 0x03};
                probe[bit / 8] |= static_cast<std::uint8_t>(1 << (bit % 8));
                if (bit / 8 == 2 && (bit % 8) < 2) {
                    continue;
                }
                const tagDstStep step = DecodeDstRecord(probe.data());
                if ((xAxis ? step.dx : step.dy) == digit * weight && (xAxis ? step.dy : step.dx) == 0) {
                    record[bit / 8] |= static_cast<std::uint8_t>(1 << (bit % 8));
                    break;
                }
            }
        }
    };
    put(dx, true);
    put(dy, false);
    return record;
}

// A DST file of the shape: a 512-byte header, the stitches, a colour change per layer, the end.
inline void WriteDst(const std::filesystem::path& path, Shape shape, int radius) {
    std::vector<std::uint8_t> bytes(DST_HEADER_SIZE, ' ');
    Point at{0, 0};
    for (const Point& p : Outline(shape, radius)) {
        int dx = p.x - at.x, dy = p.y - at.y;
        while (dx != 0 || dy != 0) {
            const int sx = std::clamp(dx, -60, 60), sy = std::clamp(dy, -60, 60);
            const auto record = DstRecord(sx, sy);
            bytes.insert(bytes.end(), record.begin(), record.end());
            dx -= sx;
            dy -= sy;
        }
        at = p;
    }
    const std::array<std::uint8_t, 3> end{0x00, 0x00, 0xF3};
    bytes.insert(bytes.end(), end.begin(), end.end());
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
}

inline void WriteBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
}

} // namespace samples
