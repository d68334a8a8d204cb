/*
 * Prepares a lettering node and fits it into the hoop of the active document before handing it to
 * the frame. TrimSpaceLetters, ApplyLetterGaps and FinishLettering work on the node's letters and
 * stitches; SendLetteringToFrame looks up the hoop, tests and moves the node, then gives it away.
 * Boxes have up as positive, while hoop sides are distances from the origin.
 */
#include "Brodaline/lettering/LetteringPlacement.h"

#include "Brodaline/lettering/LetterFontTypes.h"
#include "Brodaline/lettering/LetteringFrame.h"
#include "Brodaline/lettering/LetteringMessages.h"
#include "Brodaline/res/Resource.h"
#include "embroidery/EmbCompData.h"
#include "embroidery/EmbCtrl.h"

namespace {

bool JoinsNext(const CEmbCompChar& letter, bool joinFonts) {
    return letter.m_isSpace ||
           (joinFonts && (letter.m_fontType == LETTER_FONT_SCRIPT || letter.m_fontType == LETTER_FONT_NORMAL_SEW));
}

// The move along one axis that brings [low, high] inside [-below, above]: centred on 0 when it
// sticks out, then pushed in where the two sides of the hoop differ.
int ShiftInto(int low, int high, int below, int above) {
    // For [-20, 100] in a hoop of 40 below and 90 above, centring shifts by -40 to [-60, 60]. That
    // is 20 too low, so the shift becomes -20 and the result [-40, 80]. One correction is enough
    // only because the caller has checked that the span fits between both sides.
    if (high <= above && -low <= below) {
        return 0;
    }
    int shift = -((high + low) / 2);
    if (high + shift > above) {
        shift -= high + shift - above;
    } else if (-(low + shift) > below) {
        shift += -(low + shift) - below;
    }
    return shift;
}

} // namespace

bool TrimSpaceLetters(CEmbCompData& node) {
    // Only the ends are trimmed; spaces between letters stay. A node made up of spaces ends empty
    // and gives false.
    while (!node.m_chars.empty() && node.m_chars.front().m_isSpace) {
        node.RemoveChar(0);
    }
    while (!node.m_chars.empty() && node.m_chars.back().m_isSpace) {
        node.RemoveChar(static_cast<int>(node.m_chars.size()) - 1);
    }
    return !node.m_chars.empty();
}

void ApplyLetterGaps(CEmbCompData& node, bool joinFonts) {
    auto& letters = node.m_chars;
    for (std::size_t i = 0; i + 1 < letters.size(); ++i) {
        // A gap belongs to the letter before it, so a joining letter on either side closes it.
        if (JoinsNext(letters[i], joinFonts) || JoinsNext(letters[i + 1], joinFonts)) {
            letters[i].m_gap = 0;
        }
    }
    if (!letters.empty()) {
        letters.back().m_gap = 0;
    }
}

bool FinishLettering(CEmbCompData& node) {
    // On failure the node is neither centred nor recoloured, and the caller must not go on with
    // it.
    if (!node.Regenerate()) {
        return false;
    }
    node.StripMarks();
    node.CenterOnOrigin();
    node.NormalizeLayerColors();
    return true;
}

EmbRect LetteringBox(CEmbNode& node) {
    // The extents are recalculated first so that the box matches the node as it is now.
    node.RecalcExtents();
    return CEmbCtrl::NodeBox(node);
}

bool PlaceLetteringInHoop(CEmbCompData& node, const hoop_rect_info& hoop) {
    const EmbRect box = LetteringBox(node);
    const int width = box.right - box.left, height = box.top - box.bottom;
    // The size must fit both the hoop's nominal size and the sum of its two sides, which ShiftInto
    // relies on.
    if (width > hoop.width || width > hoop.left + hoop.right || height > hoop.height ||
        height > hoop.top + hoop.bottom) {
        return false;
    }
    const int dy = ShiftInto(box.bottom, box.top, hoop.bottom, hoop.top);
    const int dx = ShiftInto(box.left, box.right, hoop.left, hoop.right);
    node.SetPosition(node.m_posX + dx, node.m_posY + dy);
    return true;
}

bool LiesWithinHoopExtents(CEmbNode& node, const hoop_rect_info& hoop) {
    const EmbRect box = LetteringBox(node);
    return -box.left <= hoop.left && box.top <= hoop.top && box.right <= hoop.right && -box.bottom <= hoop.bottom;
}

bool ActiveDocumentHoop(const ILetteringFrame& frame, hoop_rect_info& hoop) {
    int code = -1;
    // The code indexes hoop_rect_table, so it is validated before the lookup.
    if (!frame.GetActiveHoopCode(code) || !IsValidHoopCode(code)) {
        return false;
    }
    hoop = hoop_rect_table[code];
    return true;
}

bool SendLetteringToFrame(std::unique_ptr<CEmbCompData> node, ILetteringFrame& frame, int source, int& hoopWidth,
                          int& hoopHeight, bool withinExtents) {
    hoop_rect_info hoop{};
    if (!ActiveDocumentHoop(frame, hoop)) {
        return false;
    }
    hoopWidth = hoop.width;
    hoopHeight = hoop.height;
    // The extents test must run before placement, which moves the node: with withinExtents the
    // lettering has to fit where it stands, otherwise it may be shifted in.
    if ((withinExtents && !LiesWithinHoopExtents(*node, hoop)) || !PlaceLetteringInHoop(*node, hoop)) {
        ShowLetteringMessage(IDS_LARGER_THAN_HOOP);
        return false;
    }
    // True means that the node was handed over, not that the frame accepted it. On the false
    // returns above, the node is destroyed with the parameter.
    frame.InsertLetters(std::move(node), source);
    return true;
}
