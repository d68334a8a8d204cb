#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

#include "Brodaline/views/ThumbnailJob.h"
#include "Brodaline/views/ThumbnailPicture.h"
#include "platform/ThreadCtrl.h"

class CEmbData;

// The thumbnail worker of the design file list: reads and draws one design per work item
// off the main thread and hands the owned picture to the report function, which posts it to
// the main thread (the worker never touches a window and never waits for the main thread).
//
// The list hands over an item with HandOver, which never blocks: an item handed over while
// the worker is still drawing waits in its slot and is taken next. Every fill of the list
// has a generation number; SetGeneration cancels every item of older fills, also one handed
// over but not yet taken, and the picture of an item drawn for an older fill is dropped
// instead of reported.
class CImageMakeThread : public CThreadCtrl {
public:
    using Report = std::function<void(std::unique_ptr<tagThumbnailPicture>)>;

    CImageMakeThread() = default;
    ~CImageMakeThread() override;

    // Where pictures go (called on the worker thread, under the worker's lock).
    void SetReport(Report report);
    // The owner's stop sequence: no report is made after this returns, then the thread ends.
    void StopReports();
    void StopAndWait();

    void SetGeneration(unsigned generation) { m_generation.store(generation); }
    unsigned GetGeneration() const { return m_generation.load(); }
    // Gives the worker its next item (replacing one not yet taken) and wakes it.
    void HandOver(tagThumbnailJob job);

protected:
    void DoWork() override;
    // Reads one design file; the type is the reader's. False when it cannot be read.
    virtual bool ReadDesign(const std::filesystem::path& path, CEmbData& design, int& fileType);

private:
    std::optional<tagThumbnailJob> TakeJob();
    bool IsCurrent(const tagThumbnailJob& job) const;
    void Draw(const tagThumbnailJob& job);

    std::mutex m_lock;  // guards the slot, the report function and the send flag
    std::optional<tagThumbnailJob> m_slot;
    Report m_report;
    bool m_sendResults = false;
    std::atomic<unsigned> m_generation{0};
};
