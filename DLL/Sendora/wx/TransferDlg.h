#pragma once

#include <chrono>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include <wx/dialog.h>
#include <wx/timer.h>

#include "DLL/Sendora/CommunicationThread.h"
#include "DLL/Sendora/TransferProgress.h"

class wxGauge;
class wxThreadEvent;

// "Transfering Data": the modal dialog that runs one machine operation on its own worker.
// The caller adds the items, runs it and reads the result, the items still held (the done
// ones; for a listing or a receive with the bytes that came) and the names of the dropped
// items. The worker never touches the window: its news arrive as posted events. Escape or
// the close box cancels: the worker stops at its next check and the dialog ends when it
// has said so, with the worker's own result (4 when it was cancelled).
class CTransferDlg : public wxDialog, private ITransferSink {
public:
    CTransferDlg(CorvlinkDevice device, std::uint16_t location, std::u16string folder, int operation,
                 wxWindow* parent);
    ~CTransferDlg() override;

    // Items, before the run. Each is refused (false) by an operation it does not belong to.
    bool AddFileItem(const std::u16string& path);  // send: the whole PC file
    bool AddDataItem(const std::u16string& name, const std::uint8_t* bytes, std::size_t count);  // send
    bool AddNameItem(const std::u16string& name);  // receive, erase
    bool AddRenameItem(const std::u16string& oldName, const std::u16string& newName);  // rename files, folders

    // Runs the operation: IDOK (1) when it ended with result 0, IDCANCEL (2) otherwise, -1
    // when the dialog could not be created.
    int Run();

    int Result() const { return m_result; }
    std::vector<CCommunicationData>& Items() { return m_worker.Items(); }
    const std::vector<std::u16string>& DroppedNames() const { return m_worker.DroppedNames(); }

    // The wait for a cancel before each item (100 ms; tests use 0).
    void SetItemPause(std::chrono::milliseconds pause) { m_worker.SetItemPause(pause); }
    const CTransferProgress& Progress() const { return m_progress; }
    bool CancelRequested() const { return m_cancelRequested; }

private:
    void TransferStarted(int steps) override;
    void TransferStepDone(int index) override;
    void TransferFinished(int result) override;
    void Post(int id, int value);
    bool Add(std::initializer_list<int> operations, std::optional<CCommunicationData> item);

    void OnShown(wxShowEvent& event);
    void OnWorkerNews(wxThreadEvent& event);
    void OnTick(wxTimerEvent& event);
    void OnCharHook(wxKeyEvent& event);
    void RequestCancel();
    void Apply(CTransferProgress::End end);
    void Finish(int modalResult);
    void StopWorker();

    bool m_created = false;
    CCommunicationThread m_worker;
    CTransferProgress m_progress;
    wxGauge* m_gauge = nullptr;
    wxTimer m_timer;
    wxTimer m_pause;
    int m_result = 0;
    bool m_shown = false;
    bool m_started = false;
    bool m_cancelRequested = false;
    bool m_ending = false;
};

// Shows the message of a transfer result, owned by the window (nothing while it does not
// exist, and nothing for results 0, 4 and 13). 1 when nothing could be shown.
int ShowCommunicationError(wxWindow* window, int result);
