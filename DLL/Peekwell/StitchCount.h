#pragma once

class CEmbData;

// The "Total Stitches" of a design: one per stitch word before the end word, and one more
// when a command with a non-zero operand (a trailing colour change or move) stands between
// the last stitch and the end.
int CountStitches(const CEmbData& design);
