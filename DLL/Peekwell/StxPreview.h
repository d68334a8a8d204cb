#pragma once

class CStxFile;
class CPreviewBitmap;

// What the preview shows of an STX pattern that CStxFile has read.

// The header's record count less the command records before the end record (0xFF), less one
// more unless exactly one command record came before the end (records after it count too).
int StxStitchCount(const CStxFile& stx);
// The automatic stitch width (the header's width value less 20) and length, in 0.01 mm.
int StxAutoWidth(const CStxFile& stx);
int StxAutoLength(const CStxFile& stx);

// Where the pattern is drawn: 50 pixels from the left, moved by (900 - width value) / 40
// for a width value other than 900; 6 pixels from the top, below the pattern's highest point.
int StxXOffset(const CStxFile& stx);
int StxYOffset(const CStxFile& stx);

// Draws the pattern's point list as one polyline in black at one unit per pixel, each point
// moved by the offsets, with y pointing down.
void DrawStxPattern(const CStxFile& stx, CPreviewBitmap& picture, int xOffset, int yOffset);
