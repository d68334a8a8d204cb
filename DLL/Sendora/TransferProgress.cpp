/*
 * Moves a progress bar from step news and timer ticks and tells the dialog when to close. Start
 * sets the range, Step moves the target ahead, and Finish either ends the dialog at once or leaves
 * the closing to Tick.
 */
#include "DLL/Sendora/TransferProgress.h"

#include <algorithm>

#include "DLL/Sendora/TransferTypes.h"

namespace {

// Partial results whose bar still runs to its end before the dialog closes.
bool FinishesBar(int result) {
    return (result >= TransferResult::PartialSend && result <= TransferResult::PartialRename) ||
           result == TransferResult::CreateFolderFailed;
}

} // namespace

void CTransferProgress::Start(int steps) {
    m_high = kUnitsPerStep * std::max(steps, 0);
    m_timer = true;
    m_target = Low() + kUnitsPerStep;
}

void CTransferProgress::Step(int index) {
    // With 3 steps, Step(0) gives v = 20 and a target of 40; Step(2) gives 60, the end of the
    // range, and leaves the target alone.
    const int v = Low() + kUnitsPerStep * (index + 1);
    if (!m_timer) {
        m_position = std::min(v, m_high);
    } else if (v < m_high) {
        m_target = v + kUnitsPerStep;
    }
}

CTransferProgress::End CTransferProgress::Finish(int result) {
    m_result = result;
    m_finished = true;
    if (result == TransferResult::Success) {
        if (m_timer) {
            m_target = m_high;
            return End::None;
        }
        m_position = m_high;
        return End::OkAfterPause;
    }
    if (FinishesBar(result) && m_timer) {
        m_target = m_high;
        return End::None;
    }
    return End::Cancel;
}

CTransferProgress::End CTransferProgress::Tick() {
    if (!m_finished) {
        if (m_position < m_target && m_position < m_high) {
            ++m_position;
        }
        return End::None;
    }
    // Once finished the target no longer holds the bar back. At the end a partial result still
    // closes with Cancel.
    if (m_position < m_high) {
        ++m_position;
    }
    return m_position >= m_high ? EndByResult() : End::None;
}
