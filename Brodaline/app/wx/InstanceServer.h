#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "Brodaline/app/InstanceChannel.h"

class wxEventLoopSource;
class wxSingleInstanceChecker;

// One running instance per user: the lock of wxSingleInstanceChecker tells a second start that
// the program runs, and the instance channel (a Unix socket in the user's runtime folder) carries
// its request to bring the running window to the front.
class CInstanceServer {
public:
    explicit CInstanceServer(std::filesystem::path runtimeFolder);
    ~CInstanceServer();

    // True when another instance holds the lock.
    bool IsAnotherRunning() const;
    // A second start: asks the running instance to come to the front; false when it did not answer.
    bool RaiseRunningInstance() const;
    // The running instance: listens for second starts and calls `raise` for each (on the UI
    // thread, from the event loop).
    bool Listen(std::function<void()> raise);
    void StopListening();

private:
    class Watcher;
    std::filesystem::path m_folder;
    std::unique_ptr<wxSingleInstanceChecker> m_checker;
    CInstanceChannel m_channel;
    std::unique_ptr<Watcher> m_watcher;
    wxEventLoopSource* m_source = nullptr;
};
