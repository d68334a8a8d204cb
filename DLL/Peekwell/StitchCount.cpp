#include "DLL/Peekwell/StitchCount.h"

#include "embroidery/EmbData.h"
#include "embroidery/StitchData.h"

int CountStitches(const CEmbData& design) {
    const auto words = design.Words();
    int count = 0;
    // Whether the operands of the commands since the last stitch sum to anything (their
    // bytes count from 0 to 255, so a sum is non-zero when any byte is). Every command but
    // the end is taken to carry an operand, marks and unknown codes too.
    bool operandSum = false;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::uint16_t word = words[i];
        if (!IsCommandWord(word)) {
            ++count;
            operandSum = false;
            continue;
        }
        if (CommandOf(word) == STITCH_CMD_END) {
            return operandSum ? count + 1 : count;
        }
        if (i + 1 < words.size()) {
            ++i;
            operandSum = operandSum || words[i] != 0;
        }
    }
    return count;
}
