#pragma once

// Where the parts of a row of an owner-drawn design list go, relative to the row's top-left
// corner: the thumbnail stretched into a box, line 1 beside it and lines 2 to 4 indented
// below it. The design list uses the defaults; the colour-layer list a smaller box.
struct tagEmbListLayout {
    int thumbWidth = 96;
    int thumbHeight = 96;
    int thumbLeft = 8;
    int textGap = 16;   // line 1 starts this far right of the thumbnail box's width
    int textTop = 8;    // top of line 1
    int indent = 8;     // lines 2 to 4 start this much further right than line 1
    int lineStep = 20;  // each line this much lower than the one before
    int frameWidth = 1; // the dotted frame of a selected row, this far inside its edges

    int RowHeight() const { return thumbHeight + 16; }
    int ThumbTop(int rowHeight) const { return (rowHeight - thumbHeight) / 2; }
    // Top-left corner of text line 0..3.
    int LineLeft(int line) const { return thumbWidth + textGap + (line > 0 ? indent : 0); }
    int LineTop(int line) const { return textTop + line * lineStep; }
};

// The colour-layer list: 60 x 60 pictures 4 pixels in, lines 15 pixels apart.
inline tagEmbListLayout ColorLayerListLayout() {
    tagEmbListLayout layout;
    layout.thumbWidth = 60;
    layout.thumbHeight = 60;
    layout.thumbLeft = 4;
    layout.textGap = 8;
    layout.textTop = 4;
    layout.indent = 8;
    layout.lineStep = 15;
    layout.frameWidth = 2;
    return layout;
}
