#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/stitchfonts/StrokeGlyph.h"

namespace stitchfonts {

// A Hershey font file in the James Hurt format: one glyph a record, "NNNNN" (glyph number),
// a three-digit vertex count, the left and right bearings and the vertices, each coordinate a
// character counted from 'R', " R" lifting the pen. A record may run over several lines.
// Coordinates have y pointing down.
class CHersheyFont {
public:
    struct Glyph {
        int left = 0;
        int right = 0;
        std::vector<Polyline> strokes;
    };

    // Reads a file; false (with an explanation) when it cannot be read or a record is damaged.
    bool Load(const std::filesystem::path& path, std::string& error);
    bool Parse(const std::string& text, std::string& error);

    std::size_t Count() const { return m_glyphs.size(); }
    const Glyph& At(std::size_t i) const { return m_glyphs.at(i); }
    // The glyph of a printable ASCII character in the usual 32..126 file order.
    const Glyph& Ascii(char c) const { return At(static_cast<std::size_t>(c - 32)); }

    // The baseline (bottom of 'H' as drawn in file order) and the capital height, in Hershey units.
    double AsciiBaseline() const;
    double AsciiCapHeight() const;

private:
    std::vector<Glyph> m_glyphs;
};

// How Hershey units become font units: x from the left bearing, y from the baseline, upwards.
struct HersheyScale {
    double scale = 1;      // font units a Hershey unit
    double baseline = 9;   // Hershey y of the baseline
    double dotSize = 2.2;  // strokes no larger than this (Hershey units) are dots
};

StrokeGlyph ToStrokeGlyph(const CHersheyFont::Glyph& g, const HersheyScale& s);

} // namespace stitchfonts
