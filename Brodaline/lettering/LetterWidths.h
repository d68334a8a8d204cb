#pragma once

class CEmbCompData;

// How the lettering windows measure the letters of a lettering node, in 0.1 mm: letter i is
// its glyph's advance x the node's horizontal scale x its size percent / 100 (truncated),
// plus the glyph's extra before a first letter when it is letter 0 (unless leading is false)
// and its extra after a last letter when it is the last one. A letter without a readable
// glyph head measures 0.
int LetterWidth(const CEmbCompData& node, int index, bool leading = true);
// Letter i with the extras chosen: the advance, plus the extra before a first letter
// (leading) and the extra after a last letter (trailing), each scaled and truncated.
int LetterSpan(const CEmbCompData& node, int index, bool leading, bool trailing);
// From letter i to the next: its width, its gap and the node's letter spacing.
int LetterDistance(const CEmbCompData& node, int index, bool leading = true);
