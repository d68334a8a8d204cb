#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>
#include <utility>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DLL/Sendora/CommunicationThread.h"
#include "DLL/Sendora/DrivePaths.h"
#include "DLL/Sendora/FolderListHost.h"
#include "DLL/Sendora/NameRules.h"
#include "platform/Paths.h"
#include "tests/support/FakePlaces.h"

// The window side of the folder lists without a window: machine operations run at once on
// the calling thread, as the progress dialog's worker runs them; pictures are numbered.
class HeadlessHost : public IFolderListHost {
public:
    struct Request {
        int operation;
        std::u16string folder;
        std::vector<std::u16string> names;
    };

    TransferRun RunTransfer(TransferRequest request) override {
        Request seen{request.operation, request.folder, {}};
        for (const auto& item : request.items) {
            seen.names.push_back(item.secondName.empty() ? item.name : item.secondName + u">" + item.name);
        }
        requests.push_back(seen);
        CCommunicationThread worker;
        worker.SetItemPause(std::chrono::milliseconds(0));
        worker.Setup(request.device, request.location, request.folder, request.operation);
        worker.Items() = std::move(request.items);
        TransferRun run;
        run.result = whileRunning ? RunOnItsThread(worker) : worker.RunNow();
        run.dialogResult = run.result == 0 ? 1 : 2;
        run.items = std::move(worker.Items());
        run.dropped = worker.DroppedNames();
        NothingDoneUnlessRan(run);
        return run;
    }
    int FilePicture(const std::u16string& path, bool) override {
        if (!IsListedFile(1, path) && !IsListedFile(0, path)) {
            return -1;
        }
        const int index = next;
        next += 2;
        return index;
    }
    int FetchedPicture(const std::u16string& name, std::span<const std::uint8_t> bytes, bool checked,
                       bool) override {
        fetched.push_back(name);
        fetchedBytes.push_back(bytes.size());
        const int index = next;
        next += 2;
        return checked ? index + 1 : index;
    }
    void DropFilePictures() override { next = 26; }

private:
    struct StepSink : ITransferSink {
        void TransferStarted(int) override {}
        void TransferStepDone(int) override { steps.fetch_add(1); }
        void TransferFinished(int) override {}
        std::atomic<int> steps{0};
    };
    int RunOnItsThread(CCommunicationThread& worker) {
        StepSink sink;
        worker.SetSink(&sink);
        EXPECT_TRUE(worker.Start());
        EXPECT_TRUE(worker.BeginRun());
        const auto during = std::exchange(whileRunning, nullptr);
        while (worker.IsBusy() && sink.steps.load() == 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        during();
        while (worker.IsBusy()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        worker.Stop();
        worker.SetSink(nullptr);
        return worker.LastResult();
    }

public:

    // The operations asked for, in order.
    std::vector<int> Operations() const {
        std::vector<int> ops;
        for (const auto& r : requests) {
            ops.push_back(r.operation);
        }
        return ops;
    }

    // Set: the next run goes on the worker's own thread, as behind the progress dialog, and
    // this is called on the calling thread once the worker has finished its first step.
    std::function<void()> whileRunning;

    std::vector<Request> requests;
    std::vector<std::u16string> fetched;
    std::vector<std::size_t> fetchedBytes;
    int next = 26;
};

// Removable drives of a test, played by folders: the library sees them while this lives.
class TestDrives {
public:
    TestDrives() { SetSendoraPlaces(&places); }
    ~TestDrives() { SetSendoraPlaces(nullptr); }

    // A ready removable drive with a letter and a name, played by a folder.
    void Add(char16_t letter, const std::u16string& name, const std::filesystem::path& root, bool ready = true) {
        std::filesystem::create_directories(root);
        places.drives.push_back({letter, platform::DRIVE_TYPE_REMOVABLE, ready, name, root});
    }
    void AddFixed(char16_t letter, const std::u16string& name, const std::filesystem::path& root) {
        places.drives.push_back({letter, platform::DRIVE_TYPE_FIXED, true, name, root});
    }
    void Remove(char16_t letter) {
        std::erase_if(places.drives, [letter](const auto& d) { return d.letter == letter; });
    }

    FakePlaces places;
};
