#pragma once

#include <chrono>
#include <filesystem>

// The local channel through which a second start of the program asks the running one to come
// to the front: a Unix socket in the user's runtime folder, reachable only by the same user.
class CInstanceChannel {
public:
    CInstanceChannel() = default;
    ~CInstanceChannel();
    CInstanceChannel(const CInstanceChannel&) = delete;
    CInstanceChannel& operator=(const CInstanceChannel&) = delete;

    // The user's runtime folder for the program: $XDG_RUNTIME_DIR/Brodaline, else
    // /tmp/brodaline-<uid>. Created with access for the user alone; empty when it cannot be made
    // or is not a folder of the user's own with that access.
    static std::filesystem::path RuntimeFolder();
    static std::filesystem::path SocketPath(const std::filesystem::path& runtimeFolder);

    // The running instance listens at the path (a socket left behind by an ended run is
    // replaced). False when it cannot.
    bool Listen(const std::filesystem::path& socketPath);
    // The listening descriptor, -1 when not listening (for the event loop to watch).
    int Descriptor() const { return m_listener; }
    // Takes one waiting request; true when it was a raise request of the same user, which is
    // then answered. Never blocks for long: a peer that says nothing within a moment is dropped.
    bool AcceptRaiseRequest();
    void Close();

    // A second start: asks the instance listening at the path to come to the front and waits
    // for its answer. False when nobody answered.
    static bool RequestRaise(const std::filesystem::path& socketPath,
                             std::chrono::milliseconds timeout = std::chrono::seconds(3));

private:
    int m_listener = -1;
    std::filesystem::path m_path;
};
