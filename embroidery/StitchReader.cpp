/*
 * Decodes a command word into one event, gathering a move or colour change with the words after it
 * into a single run. ReadCommand classifies the word and passes those two kinds to ReadRun, which
 * sums the displacement and leaves the position where the next event starts.
 */
#include "embroidery/StitchReader.h"

// The position must be on a command word, and the caller has already set the event's index.
void CStitchReader::ReadCommand(tagStitchEvent& e) {
    const std::uint8_t command = CommandOf(m_words[m_pos]);
    ++m_pos;
    if (command == STITCH_CMD_COLOR || IsMoveCommand(command)) {
        e.kind = command == STITCH_CMD_COLOR ? STITCH_EVENT_COLOR : STITCH_EVENT_MOVE;
        ReadRun(e);
    } else {
        e.kind = command == STITCH_CMD_MARK  ? STITCH_EVENT_MARK
                 : command == STITCH_CMD_END ? STITCH_EVENT_END
                                             : STITCH_EVENT_UNKNOWN;
        e.dx = e.dy = 0;
    }
    e.next = m_pos;
}

// The run whose opener was just read: its operand, further moves (their operands are taken as
// they are), marks and other codes passed over, up to what closes it.
void CStitchReader::ReadRun(tagStitchEvent& e) {
    // Callers may reuse an event, so the run fields are cleared before any early return.
    e.closedBy = STITCH_RUN_BY_NOTHING;
    e.moves = 0;
    e.splitMark = e.escapedOperand = e.truncated = false;
    e.stitchDx = e.stitchDy = 0;
    if (m_pos >= m_count) {
        e.dx = e.dy = 0;
        e.truncated = true;
        return;
    }
    // The first operand is consumed even when it looks like a command. After a colour change it
    // adds to the displacement but not to the move count.
    const std::uint16_t op = m_words[m_pos++];
    e.escapedOperand = IsCommandWord(op);
    e.splitMark = IsSplitOperand(op);
    e.moves = e.kind == STITCH_EVENT_MOVE ? 1 : 0;
    std::int64_t dx = StitchDx(op);
    std::int64_t dy = StitchDy(op);
    // Moves of (100, 0) and (50, 0) closed by a stitch of (3, 1) give a displacement of (153, 1),
    // two moves and a closing stitch of (3, 1).
    while (m_pos < m_count) {
        const std::uint16_t w = m_words[m_pos];
        if (!IsCommandWord(w)) {
            e.stitchDx = StitchDx(w);
            e.stitchDy = StitchDy(w);
            dx += e.stitchDx;
            dy += e.stitchDy;
            ++m_pos;
            e.closedBy = STITCH_RUN_BY_STITCH;
            break;
        }
        const std::uint8_t command = CommandOf(w);
        // A colour change or end word is left unread, so it becomes the next event.
        if (command == STITCH_CMD_COLOR) {
            e.closedBy = STITCH_RUN_BY_COLOR;
            break;
        }
        if (command == STITCH_CMD_END) {
            e.closedBy = STITCH_RUN_BY_END;
            break;
        }
        ++m_pos;
        if (IsMoveCommand(command)) {
            if (m_pos >= m_count) {
                e.truncated = true;
                break;
            }
            dx += StitchDx(m_words[m_pos]);
            dy += StitchDy(m_words[m_pos]);
            ++m_pos;
            ++e.moves;
        }
    }
    e.dx = dx;
    e.dy = dy;
}

