#pragma once

// Designs of known boxes and exact snapshots of a layout, for the layout controller and undo
// history tests and benchmarks.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "embroidery/EmbCompData.h"
#include "embroidery/EmbCtrl.h"
#include "embroidery/EmbData.h"
#include "embroidery/EmbGroup.h"
#include "tests/embroidery/TestFontBuilder.h"

namespace layouttest {

// Appends plain stitches from the running point by (dx, dy), each step at most 100 units.
inline void StitchTo(std::vector<std::uint16_t>& words, int dx, int dy) {
    while (dx != 0 || dy != 0) {
        const int sx = std::clamp(dx, -100, 100);
        const int sy = std::clamp(dy, -100, 100);
        words.push_back(MakeStitchWord(sx, sy));
        dx -= sx;
        dy -= sy;
    }
}

inline void JumpTo(std::vector<std::uint16_t>& words, int dx, int dy) {
    const int count = CEmbData::EncodeMove(nullptr, dx, dy);
    const std::size_t at = words.size();
    words.resize(at + static_cast<std::size_t>(count));
    CEmbData::EncodeMove(words.data() + at, dx, dy);
}

// Stitch words whose needle points outline a w by h box around the origin: extents left w/2,
// right w - w/2, down h/2, up h - h/2. Extra stitches zig-zag inside the box until there are
// about `stitches` words.
inline std::vector<std::uint16_t> BoxWords(int w, int h, int stitches = 0) {
    std::vector<std::uint16_t> words;
    const int hw = w / 2;
    const int hh = h / 2;
    JumpTo(words, -hw, -hh);
    StitchTo(words, w, 0);
    StitchTo(words, 0, h);
    StitchTo(words, -w, 0);
    StitchTo(words, 0, -h);
    for (int row = 0; static_cast<int>(words.size()) < stitches; ++row) {
        StitchTo(words, (row % 2 == 0) ? w : -w, 0);
        StitchTo(words, 0, row % 2 == 0 ? std::min(h, 2) : -std::min(h, 2));
    }
    words.push_back(MakeCommandWord(STITCH_CMD_END));
    return words;
}

// A box design (see BoxWords) with its origin at (x, y) and one layer of a chart colour.
inline std::unique_ptr<CEmbData> MakeBoxDesign(int w, int h, int x = 0, int y = 0, int colorIndex = 5,
                                               int stitches = 0) {
    auto d = std::make_unique<CEmbData>();
    d->AllocLayers(1);
    d->m_layers[0].m_colorIndex = colorIndex;
    d->SetStitches(BoxWords(w, h, stitches));
    d->ValidateStitches();
    d->SetPosition(x, y);
    d->RecalcExtents();
    return d;
}

// A stand-in for a lettering node: a box whose width grows with the letter spacing and whose
// height grows with the curvature, regenerated around the same position on every change.
class FakeLettering : public CEmbData {
public:
    explicit FakeLettering(int letters = 3) : m_letters(letters) { Regenerate(); }

    bool ChangeCurvature(int delta) override {
        if (m_curvature + delta < -10 || m_curvature + delta > 20) {
            return false;
        }
        SetCurvatureAndSpacing(m_curvature + delta, m_spacing);
        return true;
    }
    bool ChangeSpacing(int delta) override {
        if (m_spacing + delta < 0 || m_spacing + delta > 200) {
            return false;
        }
        SetCurvatureAndSpacing(m_curvature, m_spacing + delta);
        return true;
    }
    bool GetCurvatureAndSpacing(int& curvature, int& spacing) const override {
        curvature = m_curvature;
        spacing = m_spacing;
        return true;
    }
    void SetCurvatureAndSpacing(int curvature, int spacing) override {
        m_curvature = std::clamp(curvature, -10, 20);
        m_spacing = std::clamp(spacing, 0, 200);
        Regenerate();
    }
    std::unique_ptr<CEmbNode> Clone() const override {
        auto copy = std::make_unique<FakeLettering>(m_letters);
        copy->m_curvature = m_curvature;
        copy->m_spacing = m_spacing;
        if (!copy->CopyFrom(*this)) {
            return nullptr;
        }
        return copy;
    }

    int Width() const { return 60 * m_letters + m_spacing * (m_letters - 1); }
    int Height() const { return 40 + 10 * (m_curvature < 0 ? -m_curvature : m_curvature); }

    int m_letters;
    int m_curvature = 0;
    int m_spacing = 0;

private:
    void Regenerate() {
        AllocLayers(1);
        m_layers[0].m_colorIndex = 7;
        SetStitches(BoxWords(Width(), Height()));
        ValidateStitches();
    }
};

// A lettering node of n satin letters at (x, y), made ready for the layout as the letter window
// hands it over (regenerated, marks stripped, centred).
inline std::unique_ptr<CEmbCompData> MakeText(int letters, int x = 0, int y = 0) {
    auto text = std::make_unique<CEmbCompData>();
    for (int i = 0; i < letters; ++i) {
        CEmbCompChar ch;
        ch.SetGlyph(testfont::SatinGlyph().Bytes(256));
        text->InsertChar(i, ch);
    }
    text->Regenerate();
    text->StripMarks();
    text->CenterOnOrigin();
    text->SetPosition(x, y);
    text->RecalcExtents();
    return text;
}

// Adds a box design to a layout and returns it.
inline CEmbData* AddBox(CEmbCtrl& layout, int w, int h, int x = 0, int y = 0, int colorIndex = 5) {
    CEmbData* d = MakeBoxDesign(w, h, x, y, colorIndex).release();
    layout.Append(d);
    return d;
}

// Everything of a node that an undo must bring back.
struct NodeState {
    int kind = 0;
    double posX = 0;
    double posY = 0;
    int angle = 0;
    int mirrorH = 0;
    int mirrorV = 0;
    int scale = 100;
    EmbExtents extents;
    std::vector<std::uint16_t> words;
    std::vector<int> colors;
    int curvature = 0;
    int spacing = 0;
    std::vector<NodeState> children;

    bool operator==(const NodeState&) const = default;
};

inline NodeState StateOf(CEmbNode& node) {
    NodeState s;
    node.RecalcExtents();
    s.kind = node.m_nodeKind;
    s.posX = node.m_posX;
    s.posY = node.m_posY;
    s.angle = node.m_angle;
    s.mirrorH = node.m_mirrorH;
    s.mirrorV = node.m_mirrorV;
    s.scale = node.m_scalePercent;
    s.extents = node.m_extents;
    node.GetCurvatureAndSpacing(s.curvature, s.spacing);
    if (CEmbData* d = node.AsData()) {
        auto words = d->Words();
        s.words.assign(words.begin(), words.end());
        for (const CLayerInfo& layer : d->Layers()) {
            s.colors.push_back(layer.m_colorIndex);
        }
    }
    if (CEmbGroup* g = node.AsGroup()) {
        for (CEmbNode* child : g->m_children) {
            s.children.push_back(StateOf(*child));
        }
    }
    return s;
}

struct LayoutState {
    std::vector<NodeState> nodes;
    int hoopCode = 0;

    bool operator==(const LayoutState&) const = default;
};

inline LayoutState Snapshot(CEmbCtrl& layout, int hoopCode = 0) {
    LayoutState s;
    s.hoopCode = hoopCode;
    for (CEmbNode* node : layout.m_nodes) {
        s.nodes.push_back(StateOf(*node));
    }
    return s;
}

inline std::vector<bool> Selection(const CEmbCtrl& layout) {
    std::vector<bool> out;
    for (const CEmbNode* node : layout.m_nodes) {
        out.push_back(node->m_selected);
    }
    return out;
}

}  // namespace layouttest
