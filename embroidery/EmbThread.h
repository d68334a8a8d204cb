#pragma once

#include <string>
#include <vector>

#include "embroidery/ColorData.h"

// Thread names and spool numbers. The array is a scratch copy of g_threadColorChart that
// GetColorName fills and frees again when it finds it empty; an array an owner filled
// beforehand is searched as it stands and kept.
class CEmbThread {
public:
    virtual ~CEmbThread() = default;

    // The thread number as the brand prints it on its spools; false with out empty for a
    // negative code, and for brand 3 with a code of five or more digits.
    static bool FormatThreadNumber(int brand, int code, std::u16string& out);

    // The English name of the chart colour with this thread code; false with out empty when
    // no row has the code.
    bool GetColorName(int code, std::u16string& out);

    std::vector<tagColorData> m_colors;
};
