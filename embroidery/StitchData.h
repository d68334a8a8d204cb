#pragma once

#include <cstdint>

// One stitch word: a relative step of the needle in 0.1 mm, y up. In memory and in files a
// word is 16 bits, little endian: the low byte is dx, the high byte dy, each a signed byte.
// A low byte of STITCH_ESCAPE (-128, never a displacement) makes the word a command whose
// code is in the high byte.
struct tagStatchData {
    std::int8_t dx;
    std::int8_t dy;
};

constexpr std::uint8_t STITCH_ESCAPE = 0x80;

constexpr std::uint8_t STITCH_CMD_COLOR = 0x01;     // colour change, one operand word follows
constexpr std::uint8_t STITCH_CMD_MOVE = 0x02;      // move (jump), one operand word follows
constexpr std::uint8_t STITCH_CMD_MARK = 0x03;      // part mark, no operand
constexpr std::uint8_t STITCH_CMD_MOVE_ALT = 0x04;  // second move code, one operand word follows
constexpr std::uint8_t STITCH_CMD_END = 0x10;       // end of the stitch words

// A move run whose first operand has a component of exactly +-119 is one long stitch
// split into moves; plain jumps write 118 there instead.
constexpr int STITCH_SPLIT_MARK = 119;
constexpr int STITCH_MAX_STEP = 127;

constexpr std::uint16_t MakeStitchWord(int dx, int dy) {
    return static_cast<std::uint16_t>((static_cast<std::uint8_t>(dx)) |
                                      (static_cast<std::uint8_t>(dy) << 8));
}
constexpr std::uint16_t MakeCommandWord(std::uint8_t command) {
    return static_cast<std::uint16_t>(STITCH_ESCAPE | (command << 8));
}
constexpr int StitchDx(std::uint16_t word) { return static_cast<std::int8_t>(word & 0xFF); }
constexpr int StitchDy(std::uint16_t word) { return static_cast<std::int8_t>(word >> 8); }
constexpr bool IsCommandWord(std::uint16_t word) { return (word & 0xFF) == STITCH_ESCAPE; }
constexpr std::uint8_t CommandOf(std::uint16_t word) { return static_cast<std::uint8_t>(word >> 8); }
// Commands that are followed by one operand word.
constexpr bool CommandTakesOperand(std::uint8_t command) {
    return command == STITCH_CMD_COLOR || command == STITCH_CMD_MOVE || command == STITCH_CMD_MOVE_ALT;
}

// Results of checking a stitch stream (CEmbData::m_stitchState when not valid).
enum StitchError : int {
    STITCH_ERR_NONE = 0,                // not checked, or no layers or words
    STITCH_ERR_LAYERS = -2,             // colour changes do not match the declared layers
    STITCH_ERR_END_NOT_LAST = -3,       // words after the end word
    STITCH_ERR_NO_END = -4,             // no end word, or a command missing its operand word
    STITCH_ERR_ESCAPED_OPERAND = -5,    // an operand word with the escape in its low byte
};

constexpr bool IsKnownCommand(std::uint8_t command) {
    return CommandTakesOperand(command) || command == STITCH_CMD_MARK || command == STITCH_CMD_END;
}
constexpr bool IsMoveCommand(std::uint8_t command) {
    return command == STITCH_CMD_MOVE || command == STITCH_CMD_MOVE_ALT;
}
// Step size of one axis (a >= 0 units) of a jump split into n parts of at most 127: a
// share too small to round to a unit still moves by one.
constexpr long long JumpAxisStep(long long a, long long n) {
    if (a >= STITCH_MAX_STEP) {
        return STITCH_MAX_STEP;
    }
    const long long t = a / n;
    return (t == 0 && a % n != 0) ? 1 : t;
}
constexpr bool IsSplitOperand(std::uint16_t word) {
    return StitchDx(word) == STITCH_SPLIT_MARK || StitchDx(word) == -STITCH_SPLIT_MARK ||
           StitchDy(word) == STITCH_SPLIT_MARK || StitchDy(word) == -STITCH_SPLIT_MARK;
}
