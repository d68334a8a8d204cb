#pragma once

// The progress bar of the transfer dialog and when the dialog ends, from the worker's news
// and the dialog's 5 ms timer. Each step is worth 20 units; while a step runs the bar creeps
// one unit per tick up to 20 units past the last finished step, so it moves while a long call
// of the machine library runs.
class CTransferProgress {
public:
    static constexpr int kUnitsPerStep = 20;

    enum class End {
        None,          // the dialog stays
        Ok,            // end with IDOK now
        Cancel,        // end with IDCANCEL now
        OkAfterPause,  // show the full bar, then end with IDOK after a short pause
    };

    // The number of steps is known: the bar's range becomes 0 .. 20 x steps and the timer
    // runs from now on.
    void Start(int steps);
    // The step with this index has finished.
    void Step(int index);
    // The worker's result.
    End Finish(int result);
    // One tick of the timer.
    End Tick();

    int Low() const { return 0; }
    int High() const { return m_high; }
    int Position() const { return m_position; }
    int Target() const { return m_target; }
    bool TimerRunning() const { return m_timer; }
    bool Finished() const { return m_finished; }
    int Result() const { return m_result; }

private:
    End EndByResult() const { return m_result == 0 ? End::Ok : End::Cancel; }

    int m_high = 100;
    int m_position = 0;
    int m_target = 0;
    bool m_timer = false;
    bool m_finished = false;
    int m_result = 0;
};
