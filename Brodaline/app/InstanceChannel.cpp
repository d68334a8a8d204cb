/*
 * Lets one process listen on a Unix socket and a later one ask it to come to the front.
 * RuntimeFolder and SocketPath give both sides the same path; an empty path from a refused folder
 * ends in MakeAddress, so Listen and RequestRaise then return false. Listen replaces a socket it
 * finds at the path, so a starting process has to try RequestRaise first. AcceptRaiseRequest is
 * meant to be called when the listening descriptor becomes readable, and handles one peer per
 * call.
 */
#include "Brodaline/app/InstanceChannel.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr char kRaiseRequest[] = "raise\n";
constexpr char kRaiseAnswer[] = "ok\n";
constexpr int kPeerWaitMs = 500;

// A folder of the user's own, not a link, that nobody else can enter.
bool PrivateFolder(const fs::path& folder) {
    ::mkdir(folder.c_str(), 0700);
    // The result of mkdir is not looked at, since the folder may well exist already; lstat judges
    // what is there now and, unlike stat, does not follow a link.
    struct stat st {};
    if (::lstat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid()) {
        return false;
    }
    // Any permission bit for group or others counts: 0755 & 077 is 055, so such a folder is
    // narrowed to 0700 or refused.
    if ((st.st_mode & 077) != 0 && ::chmod(folder.c_str(), 0700) != 0) {
        return false;
    }
    return true;
}

bool MakeAddress(const fs::path& path, sockaddr_un& address) {
    const std::string text = path.string();
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    // The closing zero must fit too, hence >=: with the 108 bytes Linux gives sun_path, the
    // longest path is 107 bytes.
    if (text.empty() || text.size() >= sizeof address.sun_path) {
        return false;
    }
    std::memcpy(address.sun_path, text.c_str(), text.size() + 1);
    return true;
}

bool WaitFor(int fd, short events, int ms) {
    pollfd p{fd, events, 0};
    int r;
    do {
        r = ::poll(&p, 1, ms);
    } while (r < 0 && errno == EINTR);
    return r > 0 && (p.revents & events);
}

bool SameUser(int fd) {
    ucred peer{};
    socklen_t size = sizeof peer;
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == ::getuid();
}

bool ReadLine(int fd, std::string& line, int ms) {
    char c = 0;
    // Both messages fit well within 16 bytes, so a peer that sends no newline cannot make the line
    // grow further.
    while (line.size() < 16) {
        if (!WaitFor(fd, POLLIN, ms) || ::read(fd, &c, 1) != 1) {
            return false;
        }
        line += c;
        if (c == '\n') {
            return true;
        }
    }
    return false;
}

bool WriteAll(int fd, const char* text) {
    std::size_t left = std::strlen(text);
    while (left > 0) {
        // MSG_NOSIGNAL turns writing to a peer that has gone into an error return; otherwise
        // SIGPIPE would by default end the process.
        const ssize_t n = ::send(fd, text, left, MSG_NOSIGNAL);
        if (n <= 0) {
            return false;
        }
        text += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace

CInstanceChannel::~CInstanceChannel() {
    Close();
}

fs::path CInstanceChannel::RuntimeFolder() {
    fs::path base;
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime == '/') {
        base = fs::path(runtime) / "Brodaline";
    } else {
        base = fs::path("/tmp") / ("brodaline-" + std::to_string(::getuid()));
    }
    return PrivateFolder(base) ? base : fs::path();
}

fs::path CInstanceChannel::SocketPath(const fs::path& runtimeFolder) {
    return runtimeFolder.empty() ? fs::path() : runtimeFolder / "instance.sock";
}

bool CInstanceChannel::Listen(const fs::path& socketPath) {
    Close();
    sockaddr_un address;
    if (!MakeAddress(socketPath, address)) {
        return false;
    }
    // Non-blocking, so that accept4 returns at once when the waiting peer has already gone.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) {
        return false;
    }
    struct stat st {};
    // bind fails on an existing name, so an old socket must go first; a file of another kind is
    // left alone and makes bind fail.
    if (::lstat(socketPath.c_str(), &st) == 0 && S_ISSOCK(st.st_mode)) {
        ::unlink(socketPath.c_str());  // left behind by a run that ended without closing it
    }
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 || ::listen(fd, 4) != 0) {
        ::close(fd);
        return false;
    }
    // Set only after success, so Close never unlinks a path this object did not bind.
    m_listener = fd;
    m_path = socketPath;
    return true;
}

bool CInstanceChannel::AcceptRaiseRequest() {
    if (m_listener < 0) {
        return false;
    }
    const int peer = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
    if (peer < 0) {
        return false;
    }
    std::string line;
    // The peer's user is checked before a byte is read, and a failure at any step closes the
    // connection without an answer.
    const bool raise = SameUser(peer) && ReadLine(peer, line, kPeerWaitMs) && line == kRaiseRequest;
    if (raise) {
        WriteAll(peer, kRaiseAnswer);
    }
    ::close(peer);
    return raise;
}

void CInstanceChannel::Close() {
    if (m_listener >= 0) {
        ::close(m_listener);
        m_listener = -1;
        ::unlink(m_path.c_str());
        m_path.clear();
    }
}

bool CInstanceChannel::RequestRaise(const fs::path& socketPath, std::chrono::milliseconds timeout) {
    sockaddr_un address;
    if (!MakeAddress(socketPath, address)) {
        return false;
    }
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        return false;
    }
    std::string line;
    const bool answered = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
                          WriteAll(fd, kRaiseRequest) && ReadLine(fd, line, static_cast<int>(timeout.count())) &&
                          line == kRaiseAnswer;
    ::close(fd);
    return answered;
}
