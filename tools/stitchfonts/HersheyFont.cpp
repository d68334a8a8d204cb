/*
 * Turns the text of a Hershey font into glyphs and converts single glyphs into scaled strokes.
 * Load reads the whole file and hands it to Parse, which fills the glyph list in file order.
 * Glyphs stay in Hershey units with y down until ToStrokeGlyph shifts, flips and scales them. The
 * baseline and capital height are measured on 'H', so they need a successful parse first.
 */
#include "tools/stitchfonts/HersheyFont.h"

#include <cctype>
#include <fstream>
#include <sstream>

namespace stitchfonts {

bool CHersheyFont::Load(const std::filesystem::path& path, std::string& error) {
    std::ifstream f(path, std::ios::binary);
    if (!f) {
        error = "cannot read " + path.string();
        return false;
    }
    std::ostringstream text;
    text << f.rdbuf();
    if (!Parse(text.str(), error)) {
        error = path.string() + ": " + error;
        return false;
    }
    return true;
}

// Earlier glyphs are discarded first, and a failure leaves those read before the damaged record in
// place. Messages number records from 0 by glyphs stored, not by the number in the file.
bool CHersheyFont::Parse(const std::string& text, std::string& error) {
    m_glyphs.clear();
    std::size_t pos = 0;
    auto skipNewlines = [&] {
        while (pos < text.size() && (text[pos] == '\n' || text[pos] == '\r')) ++pos;
    };
    // Reads the next character of a record, stepping over the line breaks of long records.
    auto next = [&](char& c) {
        while (pos < text.size() && (text[pos] == '\n' || text[pos] == '\r')) ++pos;
        if (pos >= text.size()) return false;
        c = text[pos++];
        return true;
    };
    for (skipNewlines(); pos < text.size(); skipNewlines()) {
        // The eight header characters are taken as they stand, so a line break may not fall inside
        // them; only the coordinate pairs may wrap.
        if (pos + 8 > text.size()) {
            error = "short record " + std::to_string(m_glyphs.size());
            return false;
        }
        const std::string count = text.substr(pos + 5, 3);
        pos += 8;
        int vertices = 0;
        for (char c : count) {
            // Padding is skipped, so "  9" reads as 9; three spaces give 0, which is rejected
            // below.
            if (c == ' ') continue;
            if (!std::isdigit(static_cast<unsigned char>(c))) {
                error = "bad vertex count in record " + std::to_string(m_glyphs.size());
                return false;
            }
            vertices = vertices * 10 + (c - '0');
        }
        // The bearings count as the first pair, so a count of 1 is a valid glyph with no strokes,
        // such as a space.
        if (vertices < 1) {
            error = "record " + std::to_string(m_glyphs.size()) + " has no bearings";
            return false;
        }
        Glyph g;
        char a = 0, b = 0;
        if (!next(a) || !next(b)) {
            error = "record " + std::to_string(m_glyphs.size()) + " ends early";
            return false;
        }
        // Letters before 'R' are negative: 'M' gives -5 and 'W' gives 5.
        g.left = a - 'R';
        g.right = b - 'R';
        g.strokes.emplace_back();
        for (int v = 1; v < vertices; ++v) {
            if (!next(a) || !next(b)) {
                error = "record " + std::to_string(m_glyphs.size()) + " ends early";
                return false;
            }
            // A pen lift uses up one of the counted pairs but adds no point.
            if (a == ' ' && b == 'R') {
                g.strokes.emplace_back();
                continue;
            }
            g.strokes.back().push_back({static_cast<double>(a - 'R'), static_cast<double>(b - 'R')});
        }
        // Pen lifts at the end or in a row leave empty strokes. An empty box has size 0, so
        // ToStrokeGlyph would turn each into a dot.
        std::erase_if(g.strokes, [](const Polyline& p) { return p.empty(); });
        m_glyphs.push_back(std::move(g));
    }
    return !m_glyphs.empty() || (error = "no glyphs", false);
}

double CHersheyFont::AsciiBaseline() const {
    // With y pointing down, the bottom of the letter is its largest y.
    double y = -1e9;
    for (const Polyline& s : Ascii('H').strokes) {
        for (Vec v : s) y = std::max(y, v.y);
    }
    return y;
}

double CHersheyFont::AsciiCapHeight() const {
    double top = 1e9;
    for (const Polyline& s : Ascii('H').strokes) {
        for (Vec v : s) top = std::min(top, v.y);
    }
    // An 'H' drawn from y = -12 to 9 has a capital height of 21.
    return AsciiBaseline() - top;
}

StrokeGlyph ToStrokeGlyph(const CHersheyFont::Glyph& g, const HersheyScale& s) {
    StrokeGlyph out;
    out.advance = (g.right - g.left) * s.scale;
    for (const Polyline& p : g.strokes) {
        Box box;
        Polyline pts;
        for (Vec v : p) {
            box.Add(v);
            // With left -5, baseline 9 and scale 2, the point (0, -12) becomes (10, 42).
            pts.push_back({(v.x - g.left) * s.scale, (s.baseline - v.y) * s.scale});
        }
        // The larger side is compared before scaling, so dotSize holds at every scale; a single
        // point has size 0 and also becomes a dot.
        if (std::max(box.Width(), box.Height()) <= s.dotSize) {
            const Vec c = box.Centre();
            out.AddDot({(c.x - g.left) * s.scale, (s.baseline - c.y) * s.scale});
            continue;
        }
        // The tiny step removes repeated points without altering the visible shape.
        out.AddPolyline(RemoveNearDuplicates(pts, 1e-6));
    }
    return out;
}

} // namespace stitchfonts
