#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "DLL/Sendora/CancelEvent.h"
#include "DLL/Sendora/CommunicationData.h"
#include "DLL/Sendora/MachineComm.h"
#include "DLL/Sendora/MachineListBuffer.h"
#include "platform/TextCodec.h"
#include "platform/ThreadCtrl.h"

// Receives the progress of a machine operation. Called on the worker thread while the worker
// holds its lock, so a receiver only hands the news on (posts it) and never waits for a window.
class ITransferSink {
public:
    virtual ~ITransferSink() = default;
    virtual void TransferStarted(int steps) = 0;
    virtual void TransferStepDone(int index) = 0;
    virtual void TransferFinished(int result) = 0;
};

// The worker of one machine operation: it makes the machine library's calls item by item,
// reports the number of steps and each finished step, checks the cancel signal between items
// and ends with a transfer result. The items are filled before the run and read after it.
class CCommunicationThread : public CThreadCtrl {
public:
    // comm: the binding to use; null for the process-wide one, bound on first need.
    explicit CCommunicationThread(CMachineComm* comm = nullptr);
    ~CCommunicationThread() override;

    // The operation and where it works: a device, a machine location and a machine folder.
    void Setup(CorvlinkDevice device, std::uint16_t location, std::u16string folder, int operation);
    int Operation() const { return m_operation; }

    // The items: filled by the caller before the run, by the worker during it, read after it.
    std::vector<CCommunicationData>& Items() { return m_items; }
    const std::vector<CCommunicationData>& Items() const { return m_items; }
    // The first names of the items taken out without being done.
    const std::vector<std::u16string>& DroppedNames() const { return m_dropped; }
    // Takes out `count` items from `start` (only when the range lies inside the array); their
    // non-empty names go to the dropped names.
    void RemoveItems(std::size_t start, std::size_t count);
    // Frees every item and forgets the dropped names.
    void ClearItems();

    // Who hears of the progress (null: nobody); set and cleared under the worker's lock.
    void SetSink(ITransferSink* sink);
    // The wait for the cancel signal before each item (100 ms unless a test sets another).
    void SetItemPause(std::chrono::milliseconds pause) { m_pause = pause; }

    // Starts the one run on the worker thread unless one runs: progress wanted, busy set,
    // work signalled. The thread must be started.
    bool BeginRun();
    // True from BeginRun until the result has been handed on.
    bool IsBusy() const { return m_busy.load(); }
    void Cancel() { m_cancel.Set(); }
    bool CancelPending() const { return m_cancel.IsSet(); }

    // Runs the operation on the calling thread as the worker's work step does (progress
    // wanted, the result handed on) and returns its result.
    int RunNow();
    int LastResult() const { return m_lastResult.load(); }

protected:
    void DoWork() override;

private:
    enum class News { Started, Step, Finished };
    int Execute();
    void Tell(News news, int value);
    bool Bound();
    bool CancelWait() { return m_cancel.Wait(m_pause); }
    std::u16string PathOf(const std::u16string& name) const;

    int RunItems();
    int CallFor(CCommunicationData& item);
    int ListFolder();
    int DeleteTree();
    int ListEntries(const std::u16string& folder, std::vector<MachineListEntry>& entries);
    // The cancel wait and the listing that begin every folder of a tree walk.
    int EnterFolder(const std::u16string& folder, int depth, std::vector<MachineListEntry>& entries);
    int CountTree(const std::u16string& folder, int depth, int& counter);
    int DeleteTreeAt(const std::u16string& folder, int depth, int& step);

    CMachineComm* m_comm;
    CorvlinkDevice m_device = nullptr;
    std::uint16_t m_location = 0;
    std::u16string m_folder;
    int m_operation = 0;
    platform::CodePage m_codePage;
    std::chrono::milliseconds m_pause{100};

    std::mutex m_sinkMutex;
    ITransferSink* m_sink = nullptr;
    bool m_notify = false;
    std::atomic<bool> m_busy{false};
    std::atomic<int> m_lastResult{0};
    CCancelEvent m_cancel;

    std::vector<CCommunicationData> m_items;
    std::vector<std::u16string> m_dropped;
};

// True when a result of the operation stops the whole run (its abort set).
bool IsAbortResult(int operation, int result);
// The result an operation ends with when some items failed.
int PartialResultOf(int operation);
