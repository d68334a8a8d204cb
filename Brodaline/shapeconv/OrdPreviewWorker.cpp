/*
 * Passes preview requests to a worker thread and results back through two single slots, m_waiting
 * and m_done, both guarded by m_mutex. Request fills the first and signals, DoWork empties it and
 * fills the second, and Take empties that.
 */
#include "Brodaline/shapeconv/OrdPreviewWorker.h"

#include <utility>

#include "Brodaline/shapeconv/OrdShapeModel.h"

COrdPreviewWorker::COrdPreviewWorker(std::function<void()> finished) : m_finished(std::move(finished)) { Start(); }

// The thread has to stop here, before the members that DoWork uses are destroyed.
COrdPreviewWorker::~COrdPreviewWorker() { Stop(); }

void COrdPreviewWorker::Request(std::unique_ptr<COrdShapeModel> model, std::uint64_t generation,
                                const COrdPreviewZoom& zoom) {
    {
        std::lock_guard lock(m_mutex);
        m_waiting = std::make_unique<Pending>(Pending{std::move(model), generation, zoom});
    }
    SignalWork();
}

std::unique_ptr<OrdPreviewResult> COrdPreviewWorker::Take() {
    std::lock_guard lock(m_mutex);
    return std::move(m_done);
}

void COrdPreviewWorker::WaitIdle() {
    std::unique_lock lock(m_mutex);
    m_idle.wait(lock, [this] { return !m_waiting && !m_converting; });
}

void COrdPreviewWorker::DoWork() {
    std::unique_ptr<Pending> request;
    {
        std::lock_guard lock(m_mutex);
        request = std::move(m_waiting);
        // Set under the same lock that empties m_waiting, otherwise WaitIdle could see both clear
        // just before a conversion starts.
        m_converting = request != nullptr;
    }
    if (!request) {
        return;
    }
    // Converting without the lock lets Request and Take go on meanwhile.
    auto result = std::make_unique<OrdPreviewResult>(ConvertShapePreview(*request->model, &request->zoom));
    result->generation = request->generation;
    result->model = std::move(request->model);
    {
        std::lock_guard lock(m_mutex);
        m_done = std::move(result);
        m_converting = false;
    }
    // WaitIdle may return while m_finished is still running.
    m_idle.notify_all();
    if (m_finished) {
        m_finished();
    }
}
