#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/BinaryWriter.h"

// Builds template images for tests: a 32-byte header, 32-byte segments and an end record.
class TemplateBuilder {
public:
    int version = 100;
    int countDelta = 0;     // added to the real segment count in the header
    bool endRecord = true;  // write the end record

    struct Segment {
        int type, joint, flags, baseLine, startCorner, endCorner;
        float v[5];
        float length;
    };

    // A line from (x0, y0) to (x1, y1); its direction and length are measured from the points.
    TemplateBuilder& Line(double x0, double y0, double x1, double y1, int joint = 4, int flags = 0, int baseLine = 2,
                          int startCorner = 0, int endCorner = 0) {
        const double len = std::hypot(x1 - x0, y1 - y0);
        m_segments.push_back({1, joint, flags, baseLine, startCorner, endCorner,
                              {float(x0), float(y0), float(std::atan2(y1 - y0, x1 - x0)), float(x1), float(y1)},
                              float(len)});
        return *this;
    }
    // An arc around (cx, cy); a negative storedLength stores the true arc length.
    TemplateBuilder& Arc(double cx, double cy, double r, double a0, double a1, int joint = 4, int flags = 0,
                         int baseLine = 2, double storedLength = -1) {
        const double len = storedLength >= 0 ? storedLength : r * std::fabs(a1 - a0);
        m_segments.push_back({2, joint, flags, baseLine, 0, 0, {float(cx), float(cy), float(r), float(a0), float(a1)},
                              float(len)});
        return *this;
    }
    TemplateBuilder& Raw(const Segment& s) {
        m_segments.push_back(s);
        return *this;
    }
    Segment& Last() { return m_segments.back(); }

    std::vector<std::uint8_t> Build() const {
        platform::BinaryWriter w;
        w.Zeros(28);
        w.U16(static_cast<std::uint16_t>(version));
        w.I16(static_cast<std::int16_t>(m_segments.size() + countDelta));
        for (const Segment& s : m_segments) {
            Put(w, s);
        }
        if (endRecord) {
            w.Zeros(32);
        }
        return w.Take();
    }

private:
    static void Put(platform::BinaryWriter& w, const Segment& s) {
        w.U8(static_cast<std::uint8_t>(s.type));
        w.U8(static_cast<std::uint8_t>(s.joint));
        w.U8(static_cast<std::uint8_t>(s.flags));
        w.I8(static_cast<std::int8_t>(s.baseLine));
        w.I16(static_cast<std::int16_t>(s.startCorner));
        w.I16(static_cast<std::int16_t>(s.endCorner));
        for (float f : s.v) {
            w.F32(f);
        }
        w.F32(s.length);
    }

    std::vector<Segment> m_segments;
};
