// "Total Stitches" of a design: stitch words before the end, every command but the end taking
// the word after it as its operand; one more for a non-zero operand between the last stitch
// and the end.
#include <gtest/gtest.h>

#include "DLL/Peekwell/StitchCount.h"
#include "tests/embroidery/DesignBuilder.h"

using testutil::Words;

TEST(StitchCount, CountsStitchWordsAndATrailingCommandWithAnOperand) {
    struct Case {
        const char* name;
        Words words;
        int layers;
        int expected;
    };
    const Case cases[] = {
        {"plain stitches", Words().St(1, 1).St(2, 2).St(3, 3).End(), 1, 3},
        {"a move's operand is no stitch", Words().Mv(20, 20).St(0, 0).St(5, 5).End(), 1, 2},
        {"a colour change between stitches", Words().St(1, 1).Col(3, 4).St(2, 2).End(), 2, 2},
        {"a trailing colour change counts one more", Words().St(1, 1).St(2, 2).Col(3, 4).End(), 2, 3},
        {"a trailing colour change without a step", Words().St(1, 1).St(2, 2).Col(0, 0).End(), 2, 2},
        {"a trailing move", Words().St(1, 1).Mv(-3, 0).End(), 1, 2},
        {"a mark's operand is no stitch", Words().St(1, 1).Mark().St(2, 2).St(3, 3).End(), 1, 2},
        {"a trailing mark before a non-zero word", Words().St(1, 1).Mark().St(2, 2).End(), 1, 2},
        {"an unknown command's operand is no stitch", Words().St(1, 1).Cmd(0x40).St(0, 0).St(3, 3).End(), 1, 2},
        {"no end word", Words().St(1, 1).St(2, 2).Col(3, 4), 2, 2},
    };
    for (const Case& c : cases) {
        CEmbData design;
        design.AllocLayers(c.layers);
        design.SetStitches(c.words.Get());
        EXPECT_EQ(CountStitches(design), c.expected) << c.name;
    }
}
