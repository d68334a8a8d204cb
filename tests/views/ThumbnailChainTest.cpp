// The thumbnail chain between the design list (this thread plays the main thread) and its
// worker thread, with the list's posted requests run by hand.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "tests/views/BrowserFixture.h"

namespace fs = std::filesystem;

namespace {

// Collects the worker's reports; the test takes them as the main thread would.
class ReportQueue {
public:
    CImageMakeThread::Report Sink() {
        return [this](std::unique_ptr<tagThumbnailPicture> picture) {
            std::lock_guard lock(m_mutex);
            m_pictures.push_back(std::move(picture));
            m_cv.notify_all();
        };
    }
    // The next report; null when none comes (the test then fails instead of hanging).
    std::unique_ptr<tagThumbnailPicture> Take() {
        std::unique_lock lock(m_mutex);
        m_cv.wait_for(lock, std::chrono::seconds(30), [this] { return !m_pictures.empty(); });
        if (m_pictures.empty()) {
            return nullptr;
        }
        auto picture = std::move(m_pictures.front());
        m_pictures.pop_front();
        return picture;
    }
    std::size_t Pending() {
        std::lock_guard lock(m_mutex);
        return m_pictures.size();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_cv;
    std::deque<std::unique_ptr<tagThumbnailPicture>> m_pictures;
};

// A worker whose reading waits at a gate the test opens, and that records what it read.
class GatedImageMaker : public CImageMakeThread {
public:
    ~GatedImageMaker() override { StopAndWait(); }

    void Open() {
        std::lock_guard lock(m_mutex);
        m_open = true;
        m_cv.notify_all();
    }
    void WaitUntilReading(int n) {
        std::unique_lock lock(m_mutex);
        m_cv.wait(lock, [&] { return static_cast<int>(m_reads.size()) >= n; });
    }
    std::vector<std::u16string> Reads() {
        std::lock_guard lock(m_mutex);
        return m_reads;
    }

protected:
    bool ReadDesign(const fs::path& path, CEmbData& design, int& fileType) override {
        {
            std::unique_lock lock(m_mutex);
            m_reads.push_back(platform::PathToUtf16(path.filename()));
            m_cv.notify_all();
            while (!m_cv.wait_for(lock, std::chrono::milliseconds(1), [this] { return m_open || StopRequested(); })) {
            }
        }
        return CImageMakeThread::ReadDesign(path, design, fileType);
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_cv;
    bool m_open = false;
    std::vector<std::u16string> m_reads;
};

class ThumbnailChain : public BrowserFixture {
protected:
    void StartList(std::unique_ptr<CImageMakeThread> worker = nullptr) {
        MakeList(std::move(worker));
        ASSERT_TRUE(list->Create(reports.Sink()));
    }

    // Runs the posted requests and the reports they bring until the chain ends; the number
    // of pictures the list took.
    int RunChain() {
        int taken = 0;
        while (!view.posts.empty()) {
            const auto [generation, index] = view.posts.front();
            view.posts.pop_front();
            lastRequest = index;
            if (!list->OnMakeThumbnail(generation, index)) {
                chainEnded = true;
                continue;
            }
            auto picture = reports.Take();
            if (!picture) {
                ADD_FAILURE() << "no report for item " << index;
                return taken;
            }
            taken += list->OnThumbnailReady(std::move(picture)) ? 1 : 0;
        }
        return taken;
    }

    ReportQueue reports;
    bool chainEnded = false;
    int lastRequest = -1;
};

} // namespace

TEST_F(ThumbnailChain, ThreeDesignsGiveThreePicturesAndTheRequestAfterTheLastEndsTheChain) {
    StartList();
    for (const char* name : {"a.ovm", "b.ovm+", "c.ovz"}) {
        Design(Folder("Three") / name);
    }
    OpenDesktopFolder("Three", 1);
    EXPECT_EQ(view.resets, 1);
    EXPECT_EQ(RunChain(), 3);
    EXPECT_TRUE(chainEnded);
    EXPECT_EQ(lastRequest, 3);
    for (const char* name : {"a.ovm", "b.ovm+", "c.ovz"}) {
        const tagListRow* row = RowNamed(platform::PathToUtf16(name));
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(view.imageNames[row->image], row->text);
    }
    EXPECT_EQ(view.changedRows.size(), 3u);
}

TEST_F(ThumbnailChain, AnUnreadableDesignKeepsTheQuestionMarkAndTheChainGoesOn) {
    StartList();
    const fs::path f = Folder("Broken");
    Design(f / "a.ovm");
    std::vector<std::uint8_t> header(116, 0);
    header[0] = 200;  // stitches far past the end of the file
    samples::WriteBytes(f / "b.ovm", header);
    Design(f / "c.ovm");
    OpenDesktopFolder("Broken", 1);

    EXPECT_EQ(RunChain(), 3);
    EXPECT_TRUE(chainEnded);
    EXPECT_EQ(RowNamed(u"b.ovm")->image, EMB_IMAGE_NOT_READY);
    EXPECT_GE(RowNamed(u"c.ovm")->image, EMB_IMAGE_FIRST_THUMBNAIL);
    EXPECT_EQ(view.imageNames.size(), 2u);
}

TEST_F(ThumbnailChain, APictureGoesToTheItemWithExactlyItsName) {
    StartList();
    const fs::path f = Folder("Names");
    Design(f / "a.ovm", 40, 200);
    Design(f / "a.ovm+", 40, 600);
    OpenDesktopFolder("Names", 1);
    EXPECT_EQ(RunChain(), 2);
    EXPECT_EQ(view.imageNames[RowNamed(u"a.ovm")->image], u"a.ovm");
    EXPECT_EQ(view.imageNames[RowNamed(u"a.ovm+")->image], u"a.ovm+");

    // A picture whose name is not its item's is not taken.
    ASSERT_EQ(list->FileItems()[0]->name, u"a.ovm");
    auto stray = std::make_unique<tagThumbnailPicture>();
    stray->generation = list->GetGeneration();
    stray->index = 0;
    stray->name = u"a.ovm+";
    stray->read = true;
    EXPECT_FALSE(list->OnThumbnailReady(std::move(stray)));
    EXPECT_EQ(view.imageNames.size(), 2u);
}

TEST_F(ThumbnailChain, APictureThatArrivesAfterAFolderChangeIsDroppedAndTheNewFolderStartsAtItsFirstDesign) {
    StartList();
    for (const char* name : {"a1.ovm", "a2.ovm", "a3.ovm"}) {
        Design(Folder("A") / name);
    }
    for (const char* name : {"b1.ovm", "b2.ovm"}) {
        Design(Folder("B") / name);
    }
    OpenDesktopFolder("A", 1);
    const auto [generation, index] = view.posts.front();
    view.posts.pop_front();
    ASSERT_TRUE(list->OnMakeThumbnail(generation, index));
    auto late = reports.Take();  // drawn for A, not yet taken by the main thread
    ASSERT_NE(late, nullptr);

    OpenDesktopFolder("B", 1);
    EXPECT_FALSE(list->OnThumbnailReady(std::move(late)));
    EXPECT_TRUE(view.imageNames.empty());
    ASSERT_EQ(view.posts.size(), 1u);
    EXPECT_EQ(view.posts.front().second, 0);
    EXPECT_FALSE(list->OnMakeThumbnail(generation, 1));  // a request of the old fill ends at once

    EXPECT_EQ(RunChain(), 2);
    EXPECT_EQ(view.imageNames.size(), 2u);
    for (const auto& [image, name] : view.imageNames) {
        EXPECT_EQ(name[0], u'b');
    }
}

TEST_F(ThumbnailChain, ADesignHandedOverAndCancelledBeforeTheWorkerTakesItIsNeverDrawn) {
    auto gated = std::make_unique<GatedImageMaker>();
    GatedImageMaker* worker = gated.get();
    StartList(std::move(gated));
    Design(Folder("A") / "a.ovm");
    Design(Folder("B") / "b.ovm");
    Design(Folder("C") / "c.ovm");

    OpenDesktopFolder("A", 1);
    auto request = view.posts.front();
    view.posts.clear();
    ASSERT_TRUE(list->OnMakeThumbnail(request.first, request.second));
    worker->WaitUntilReading(1);  // the worker is busy with A

    OpenDesktopFolder("B", 1);
    request = view.posts.front();
    view.posts.clear();
    // Handed over while the worker is busy: this returns at once, the design waits its turn.
    ASSERT_TRUE(list->OnMakeThumbnail(request.first, request.second));
    OpenDesktopFolder("C", 1);  // cancels B's design before the worker has taken it
    worker->Open();
    while (!worker->IsWaiting()) {
        std::this_thread::yield();
    }
    EXPECT_EQ(reports.Pending(), 0u);  // A was drawn for an old fill: not reported

    EXPECT_EQ(RunChain(), 1);
    EXPECT_EQ(worker->Reads(), (std::vector<std::u16string>{u"a.ovm", u"c.ovm"}));
    EXPECT_EQ(view.imageNames.begin()->second, u"c.ovm");
}

TEST_F(ThumbnailChain, DestroyingTheListWhileTheWorkerDrawsEndsTheWorkerWithoutAReport) {
    auto gated = std::make_unique<GatedImageMaker>();
    GatedImageMaker* worker = gated.get();
    StartList(std::move(gated));
    Design(Folder("A") / "a.ovm");
    OpenDesktopFolder("A", 1);
    const auto request = view.posts.front();
    ASSERT_TRUE(list->OnMakeThumbnail(request.first, request.second));
    worker->WaitUntilReading(1);
    list.reset();  // the gate never opens: the stop must still end the worker
    EXPECT_EQ(reports.Pending(), 0u);
}

TEST_F(ThumbnailChain, WithoutTheFramePicturesNoThumbnailIsAskedFor) {
    StartList();
    view.framesAvailable = false;
    Design(Folder("A") / "a.ovm");
    OpenDesktopFolder("A", 1);
    EXPECT_TRUE(view.posts.empty());
    EXPECT_FALSE(list->OnMakeThumbnail(list->GetGeneration(), 0));
}

TEST_F(ThumbnailChain, ADesignNotReadYetIsAskedForAgainOnceTheFolderReadingReachesIt) {
    StartList();
    for (const char* name : {"a.ovm", "b.ovm+", "c.ovz"}) {
        Design(Folder("Steps") / name);
    }
    view.stepReading = true;
    list->SetReadBudget(std::chrono::nanoseconds::zero());  // one entry a step
    OpenDesktopFolder("Steps", 1);
    int taken = 0, steps = 0, waits = 0;
    std::vector<int> asked;
    for (;;) {
        if (!view.posts.empty()) {
            const auto [generation, index] = view.posts.front();
            view.posts.pop_front();
            asked.push_back(index);
            const bool notRead = index >= static_cast<int>(list->FileItems().size());
            if (!list->OnMakeThumbnail(generation, index)) {
                chainEnded = true;
            } else if (notRead) {
                ++waits;
            } else {
                auto picture = reports.Take();
                ASSERT_NE(picture, nullptr) << "no report for item " << index;
                taken += list->OnThumbnailReady(std::move(picture)) ? 1 : 0;
            }
        } else if (view.readPosts > steps) {
            ++steps;
            list->ContinueReading();
        } else {
            break;
        }
    }
    EXPECT_EQ(taken, 3);
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(waits, 2);  // b and c were asked for before they were read
    EXPECT_EQ(asked, (std::vector<int>{0, 1, 1, 2, 2, 3}));
    EXPECT_TRUE(chainEnded);
    for (const char* name : {"a.ovm", "b.ovm+", "c.ovz"}) {
        const tagListRow* row = RowNamed(platform::PathToUtf16(name));
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(view.imageNames[row->image], row->text);
    }
}
