// The previews of typed input converted on the dialog's worker thread: the newest input only,
// the same design and preview area as a conversion on the main thread, never an earlier
// input's preview shown after a later input, and Convert from the newest input.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "Brodaline/shapeconv/OrdPolygonModel.h"
#include "Brodaline/shapeconv/OrdPreviewWorker.h"
#include "Brodaline/shapeconv/OrdSpiralModel.h"
#include "ControllerSupport.h"
#include "embroidery/RasterCanvas.h"

namespace {

using Square = DialogHarness<COrdPolygonModel>;

// The main thread's event loop for a controller: what the worker posts waits here until run.
class PostedQueue {
public:
    std::function<void(std::function<void()>)> Poster() {
        return [this](std::function<void()> task) {
            std::lock_guard lock(m_mutex);
            m_tasks.push_back(std::move(task));
            m_posted.notify_all();
        };
    }
    // Waits until at least count tasks were posted in all.
    bool WaitForPosts(std::size_t count) {
        std::unique_lock lock(m_mutex);
        return m_posted.wait_for(lock, std::chrono::seconds(20), [&] { return Count() >= count; });
    }
    void RunAll() {
        std::deque<std::function<void()>> tasks;
        {
            std::lock_guard lock(m_mutex);
            tasks.swap(m_tasks);
            m_run += tasks.size();
        }
        for (auto& task : tasks) {
            task();
        }
    }

private:
    std::size_t Count() const { return m_run + m_tasks.size(); }

    std::mutex m_mutex;
    std::condition_variable m_posted;
    std::deque<std::function<void()>> m_tasks;
    std::size_t m_run = 0;
};

// The square sized by its width: the conversion writes the measured height back.
void OpenByWidth(Square& s, const std::u16string& path = {}) {
    ASSERT_TRUE(s.Open(path.empty() ? s.Zigzag() : path));
    s.model.m_sizeKind = ORD_SIZE_WIDTH;
}

// A keystroke: the edit's new width, read with the controls, and the typed preview.
void TypeWidth(Square& s, int width) {
    s.view.onRead = [&s, width] { s.model.m_sizeWidth = width; };
    s.controller.OnInputChanged();
    s.controller.OnTypedPreview();
}

// What the dialog shows after a preview: the written-back sizes and the design.
struct Shown {
    int width, height, length, designW, designH;
    std::size_t stitches;
    std::vector<std::uint32_t> pixels;

    bool operator==(const Shown&) const = default;
};
Shown ShownBy(Square& s) {
    CRasterCanvas area(s.area.width, s.area.height);
    s.controller.PaintPreview(area);
    return {s.model.m_sizeWidth,     s.model.m_sizeHeight, s.model.m_sizeLength, s.model.m_designWidthMm,
            s.model.m_designHeightMm, static_cast<std::size_t>(s.controller.PreviewDesign().m_stitchCount),
            area.Pixels()};
}

// The same input previewed on the main thread.
Shown ShownOnMainThread(int width) {
    Square s(ORD_SHAPE_SQUARE);
    OpenByWidth(s);
    s.view.onRead = [&s, width] { s.model.m_sizeWidth = width; };
    s.controller.OnPreview();
    return ShownBy(s);
}

}  // namespace

TEST(ShapePreviewThreads, RapidKeystrokesEndInThePreviewOfTheNewestInput) {
    const int widths[] = {40, 55, 70, 85, 100, 120, 150};
    const Shown newest = ShownOnMainThread(150);
    for (const bool throughTheEventLoop : {true, false}) {
        PostedQueue queue;  // outlives the controller, as a window's event queue does
        Square s(ORD_SHAPE_SQUARE);
        OpenByWidth(s);
        s.controller.ConvertInBackground(queue.Poster());
        for (const int width : widths) {
            TypeWidth(s, width);
        }
        if (throughTheEventLoop) {
            // Every posted result is run, the older ones too: only the newest is shown.
            for (int i = 0; i < 200 && !(ShownBy(s) == newest); ++i) {
                ASSERT_TRUE(queue.WaitForPosts(1));
                queue.RunAll();
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
        } else {
            s.controller.FinishPreview();
        }
        queue.RunAll();
        EXPECT_EQ(ShownBy(s), newest) << throughTheEventLoop;
        EXPECT_TRUE(s.controller.CanConvert());
    }
}

TEST(ShapePreviewThreads, AnEarlierInputsPreviewIsNeverShownAfterALaterInput) {
    PostedQueue queue;
    Square s(ORD_SHAPE_SQUARE);
    OpenByWidth(s);
    const Shown before = ShownBy(s);
    s.controller.ConvertInBackground(queue.Poster());
    TypeWidth(s, 150);
    ASSERT_TRUE(queue.WaitForPosts(1));  // converted, not yet shown
    const int writes = s.view.writes;
    s.controller.OnInputChanged();  // the user types again before the event loop shows it
    queue.RunAll();
    EXPECT_EQ(s.view.writes, writes);  // nothing written over the new text
    EXPECT_EQ(ShownBy(s).pixels, before.pixels);
    TypeWidth(s, 90);
    ASSERT_TRUE(queue.WaitForPosts(2));
    queue.RunAll();
    EXPECT_EQ(ShownBy(s), ShownOnMainThread(90));
}

TEST(ShapePreviewThreads, ConvertTakesTheNewestInputWhileAPreviewConverts) {
    PostedQueue queue;
    Square background(ORD_SHAPE_SQUARE), direct(ORD_SHAPE_SQUARE);
    OpenByWidth(background);
    OpenByWidth(direct, background.Zigzag());  // the same file: the image keeps its path
    background.controller.ConvertInBackground(queue.Poster());
    TypeWidth(background, 60);
    TypeWidth(background, 130);
    background.view.onRead = [&background] { background.model.m_sizeWidth = 130; };
    background.controller.OnConvert();  // at once: the second preview may still convert
    // On the main thread the typed width was previewed (its measured height written back) before
    // the click was handled.
    direct.view.onRead = [&direct] { direct.model.m_sizeWidth = 130; };
    direct.controller.OnPreview();
    direct.controller.OnConvert();
    ASSERT_EQ(background.host.sink.images.size(), 1u);
    ASSERT_EQ(direct.host.sink.images.size(), 1u);
    EXPECT_EQ(background.host.sink.images[0], direct.host.sink.images[0]);
    // The preview shows the newest input too.
    queue.RunAll();
    EXPECT_EQ(ShownBy(background).pixels, ShownOnMainThread(130).pixels);
}

TEST(ShapePreviewThreads, TheWorkerConvertsTheNewestRequestOnly) {
    Square s(ORD_SHAPE_SQUARE);
    OpenByWidth(s);
    std::mutex mutex;
    std::condition_variable changed;
    bool open = false;
    int finished = 0;
    // The first conversion holds the worker until the later requests are in.
    COrdPreviewWorker worker([&] {
        std::unique_lock lock(mutex);
        ++finished;
        changed.notify_all();
        changed.wait(lock, [&] { return open; });
    });
    for (std::uint64_t generation = 1; generation <= 5; ++generation) {
        auto copy = s.model.Clone();
        static_cast<COrdPolygonModel&>(*copy).m_sizeWidth = 40 + 20 * static_cast<int>(generation);
        worker.Request(std::move(copy), generation, s.controller.Zoom());
        if (generation == 1) {
            std::unique_lock lock(mutex);
            changed.wait(lock, [&] { return finished == 1; });
        }
    }
    {
        std::lock_guard lock(mutex);
        open = true;
    }
    changed.notify_all();
    worker.WaitIdle();
    {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return finished >= 2; });
    }
    std::unique_ptr<OrdPreviewResult> result = worker.Take();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->generation, 5u);
    EXPECT_EQ(finished, 2);  // the first and the newest
    EXPECT_EQ(worker.Take(), nullptr);
    // The same design, size and preview area as the conversion on this thread.
    auto copy = s.model.Clone();
    static_cast<COrdPolygonModel&>(*copy).m_sizeWidth = 140;
    const OrdPreviewResult here = ConvertShapePreview(*copy, &s.controller.Zoom());
    EXPECT_EQ(static_cast<COrdPolygonModel&>(*result->model).m_sizeHeight,
              static_cast<COrdPolygonModel&>(*copy).m_sizeHeight);
    EXPECT_EQ(result->widthMm, here.widthMm);
    EXPECT_EQ(result->heightMm, here.heightMm);
    ASSERT_NE(result->area, nullptr);
    EXPECT_EQ(result->area->Pixels(), here.area->Pixels());
    EXPECT_EQ(result->design->m_stitchCount, here.design->m_stitchCount);
}

TEST(ShapePreviewThreads, ClosingWhileConvertingWaitsForTheConversion) {
    for (int pending = 0; pending < 3; ++pending) {
        PostedQueue queue;
        Square s(ORD_SHAPE_SQUARE);
        OpenByWidth(s);
        s.controller.ConvertInBackground(queue.Poster());
        for (int i = 0; i < pending; ++i) {
            TypeWidth(s, 100 + i);
        }
        // The harness goes away with requests running and waiting; the posted tasks are dropped
        // with the queue, as a window's are.
    }
}
