#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "embroidery/StitchData.h"

// The one reader of stitch words. It never reads past the array it is given and keeps no
// policy of its own: it says what the words are, and each user decides what they mean for it
// (a needle point, a layer, a line, a word to keep).
//
// Two levels over the same position:
//  - NextToken reads one word, or a command with its operand word;
//  - Next reads one event: a plain stitch, a move run (opened by a move or a colour change,
//    with its summed displacement, its moves, its split mark and what closed it), a part
//    mark, the end word, or a command code without a meaning.

enum StitchTokenKind : std::uint8_t {
    STITCH_TOKEN_STITCH,   // a plain stitch word
    STITCH_TOKEN_COMMAND,  // a command that takes an operand, with it (or without: truncated)
    STITCH_TOKEN_MARK,     // a part mark
    STITCH_TOKEN_END,      // the end word
    STITCH_TOKEN_UNKNOWN,  // a command code without a meaning
};

struct tagStitchToken {
    StitchTokenKind kind = STITCH_TOKEN_END;
    std::uint8_t command = 0;   // the command code of a command word
    bool truncated = false;     // a command whose operand word is past the array
    std::size_t index = 0;      // the first word
    int dx = 0;                 // a stitch's step, or the operand of a command
    int dy = 0;
};

enum StitchEventKind : std::uint8_t {
    STITCH_EVENT_STITCH,   // a plain stitch outside a run
    STITCH_EVENT_MOVE,     // a move run opened by a move
    STITCH_EVENT_COLOR,    // a colour change and the move run its operand opens
    STITCH_EVENT_MARK,     // a part mark outside a run
    STITCH_EVENT_END,      // the end word
    STITCH_EVENT_UNKNOWN,  // a command code without a meaning, outside a run
};

// What closed a move run.
enum StitchRunEnd : std::uint8_t {
    STITCH_RUN_BY_STITCH,  // the first plain stitch after it, which belongs to the run
    STITCH_RUN_BY_COLOR,   // a colour change, which is not part of the run
    STITCH_RUN_BY_END,     // the end word, which is not part of the run
    STITCH_RUN_BY_NOTHING, // the words ran out (or a move's operand word is missing)
};

struct tagStitchEvent {
    StitchEventKind kind = STITCH_EVENT_END;
    std::size_t index = 0;  // the first word of the event
    std::size_t next = 0;   // the word after it
    // A stitch's step, or a run's displacement: its operands summed, its closing stitch
    // included.
    std::int64_t dx = 0;
    std::int64_t dy = 0;
    // Runs only.
    StitchRunEnd closedBy = STITCH_RUN_BY_NOTHING;
    int moves = 0;                  // move words whose operand was read, the opener included
    bool splitMark = false;         // the first operand has a component of +-119
    bool escapedOperand = false;    // the first operand word has the escape in its low byte
    bool truncated = false;         // an operand word is past the array
    std::int64_t stitchDx = 0;      // the closing stitch (0 unless closed by a stitch)
    std::int64_t stitchDy = 0;

    bool IsRun() const { return kind == STITCH_EVENT_MOVE || kind == STITCH_EVENT_COLOR; }
};

class CStitchReader {
public:
    explicit CStitchReader(std::span<const std::uint16_t> words, std::size_t start = 0)
        : m_words(words.data()), m_count(words.size()), m_pos(start < words.size() ? start : words.size()) {}

    std::size_t Position() const { return m_pos; }
    bool AtEnd() const { return m_pos >= m_count; }
    // Reads on from another word (after a user rewrote the words it has read, say).
    void Seek(std::size_t index) { m_pos = index < m_count ? index : m_count; }

    // One word, or a command with its operand word. False when no word is left.
    bool NextToken(tagStitchToken& t) {
        if (m_pos >= m_count) {
            return false;
        }
        const std::uint16_t w = m_words[m_pos];
        t.index = m_pos;
        t.truncated = false;
        if (!IsCommandWord(w)) {
            t.kind = STITCH_TOKEN_STITCH;
            t.command = 0;
            t.dx = StitchDx(w);
            t.dy = StitchDy(w);
            ++m_pos;
            return true;
        }
        t.command = CommandOf(w);
        t.dx = t.dy = 0;
        ++m_pos;
        if (CommandTakesOperand(t.command)) {
            t.kind = STITCH_TOKEN_COMMAND;
            if (m_pos >= m_count) {
                t.truncated = true;
            } else {
                t.dx = StitchDx(m_words[m_pos]);
                t.dy = StitchDy(m_words[m_pos]);
                ++m_pos;
            }
        } else {
            t.kind = t.command == STITCH_CMD_MARK  ? STITCH_TOKEN_MARK
                     : t.command == STITCH_CMD_END ? STITCH_TOKEN_END
                                                   : STITCH_TOKEN_UNKNOWN;
        }
        return true;
    }

    // One event. False when no word is left.
    bool Next(tagStitchEvent& e) {
        if (m_pos >= m_count) {
            return false;
        }
        const std::uint16_t w = m_words[m_pos];
        e.index = m_pos;
        if (!IsCommandWord(w)) [[likely]] {
            e.kind = STITCH_EVENT_STITCH;
            e.dx = StitchDx(w);
            e.dy = StitchDy(w);
            e.next = ++m_pos;
            return true;
        }
        ReadCommand(e);
        return true;
    }

    // The same events pushed instead of pulled, for the loops that matter for speed: each
    // plain stitch goes to onStitch(dx, dy), every other event to onEvent(event); either
    // returns false to stop. Returns false when stopped, true when the words ran out.
    template <typename OnStitch, typename OnEvent>
    bool Walk(OnStitch&& onStitch, OnEvent&& onEvent) {
        while (m_pos < m_count) {
            const std::uint16_t w = m_words[m_pos];
            if (!IsCommandWord(w)) [[likely]] {
                ++m_pos;
                if (!onStitch(StitchDx(w), StitchDy(w))) {
                    return false;
                }
                continue;
            }
            tagStitchEvent e;
            e.index = m_pos;
            ReadCommand(e);
            if (!onEvent(static_cast<const tagStitchEvent&>(e))) {
                return false;
            }
        }
        return true;
    }

private:
    // A command word at the position and, for a move or a colour change, the run it opens.
    void ReadCommand(tagStitchEvent& e);
    void ReadRun(tagStitchEvent& e);

    const std::uint16_t* m_words;
    std::size_t m_count;
    std::size_t m_pos;
};
