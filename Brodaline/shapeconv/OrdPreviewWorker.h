#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>

#include "Brodaline/shapeconv/OrdPreviewResult.h"
#include "platform/ThreadCtrl.h"

// Converts the previews of a shape dialog on a thread of its own, the newest request only: a
// request handed over while another waits replaces it (the one converting finishes). Each
// request brings its own copy of the model. The finished result waits to be taken (a newer
// one replaces it), and `finished` is called on the worker thread after each conversion so
// the owner can have the main thread take it.
class COrdPreviewWorker : public CThreadCtrl {
public:
    explicit COrdPreviewWorker(std::function<void()> finished);
    ~COrdPreviewWorker() override;

    // Converts this model next, drawing the preview area at zoom, as the preview of input
    // `generation`.
    void Request(std::unique_ptr<COrdShapeModel> model, std::uint64_t generation, const COrdPreviewZoom& zoom);
    // The newest finished result not taken yet; null when there is none.
    std::unique_ptr<OrdPreviewResult> Take();
    // Blocks until no request waits or converts.
    void WaitIdle();

protected:
    void DoWork() override;

private:
    struct Pending {
        std::unique_ptr<COrdShapeModel> model;
        std::uint64_t generation;
        COrdPreviewZoom zoom;
    };

    std::function<void()> m_finished;
    std::mutex m_mutex;
    std::condition_variable m_idle;
    std::unique_ptr<Pending> m_waiting;
    std::unique_ptr<OrdPreviewResult> m_done;
    bool m_converting = false;
};
