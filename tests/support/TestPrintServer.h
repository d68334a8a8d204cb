#pragma once

// A print server of the test's own: the system's CUPS daemon (cupsd, from the Debian package
// cups-daemon) started on folders of a temporary folder of its own (a short path: the socket's
// name has a limit), listening on a socket there and nowhere else, with one queue described by a PPD of the tests (tests/data/printing/SewingRoom.ppd: three
// input slots). The queue accepts jobs but is stopped, so a job stays pending with its options
// for the test to read. The process's CUPS clients (libcups, GTK's print backend) are pointed
// at it by CUPS_SERVER while the server runs. No system print server is used or needed.

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include <cups/cups.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

class TestPrintServer {
public:
    static constexpr const char* kQueue = "SewingRoom";

    TestPrintServer() {
        namespace fs = std::filesystem;
        char folder[] = "/tmp/brodaline-cups-XXXXXX";
        m_folder = ::mkdtemp(folder) ? folder : "";
        for (const char* sub : {"ppd", "spool", "tmp", "cache", "state"}) {
            fs::create_directories(m_folder / sub);
        }
        m_socket = (m_folder / "cups.sock").string();
        const std::string root = m_folder.string();
        std::ofstream(m_folder / "cupsd.conf") << "Listen " << m_socket << "\nLogLevel warn\nWebInterface No\n"
            "Browsing Off\nDefaultAuthType None\n<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
            "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n";
        std::ofstream(m_folder / "cups-files.conf") << "ServerRoot " << root << "\nRequestRoot " << root
            << "/spool\nTempDir " << root << "/tmp\nCacheDir " << root << "/cache\nStateDir " << root
            << "/state\nErrorLog " << root << "/error_log\nAccessLog " << root << "/access_log\nPageLog "
            << root << "/page_log\nPrintcap " << root << "/printcap\nServerBin /usr/lib/cups\n"
            "DataDir /usr/share/cups\nFileDevice Yes\n";
        std::ofstream(m_folder / "printers.conf") << "<DefaultPrinter " << kQueue << ">\n"
            "UUID urn:uuid:2b3f1c2e-1d0a-4c55-9a7e-5a8b1c2d3e4f\nInfo Sewing room printer\nLocation Sewing room\n"
            "MakeModel Sewing Room Printer\nDeviceURI file:///dev/null\nState Stopped\n"
            "StateMessage Held for the test\nType 8425556\nAccepting Yes\nShared No\nJobSheets none none\n"
            "QuotaPeriod 0\nPageLimit 0\nKLimit 0\nOpPolicy default\nErrorPolicy stop-printer\n</DefaultPrinter>\n";
        fs::copy_file(std::filesystem::path(BRODALINE_TESTDATA_DIR) / "printing" / "SewingRoom.ppd",
                      m_folder / "ppd" / (std::string(kQueue) + ".ppd"));
        Start();
    }

    ~TestPrintServer() {
        if (m_pid > 0) {
            ::kill(m_pid, SIGTERM);
            int status = 0;
            ::waitpid(m_pid, &status, 0);
        }
        ::unsetenv("CUPS_SERVER");
        std::error_code ec;
        std::filesystem::remove_all(m_folder, ec);
    }

    bool Running() const { return m_running; }
    const std::string& Socket() const { return m_socket; }

    // The documents of the jobs the queue holds, as the server spooled them (oldest first).
    std::vector<std::filesystem::path> SpooledDocuments() const {
        std::vector<std::filesystem::path> documents;
        for (const auto& entry : std::filesystem::directory_iterator(m_folder / "spool")) {
            if (entry.path().filename().string().rfind("d", 0) == 0) {
                documents.push_back(entry.path());
            }
        }
        std::sort(documents.begin(), documents.end());
        return documents;
    }

    // The named attribute of each job the queue holds, oldest first ("" where a job lacks it).
    std::vector<std::string> JobAttribute(const char* name) const {
        std::vector<std::string> values;
        ipp_t* request = ippNewRequest(IPP_OP_GET_JOBS);
        const std::string uri = std::string("ipp://localhost/printers/") + kQueue;
        ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri.c_str());
        ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "which-jobs", nullptr, "all");
        ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr, "all");
        ipp_t* response = cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/");
        std::string value;
        bool inJob = false;
        for (ipp_attribute_t* a = ippFirstAttribute(response); a; a = ippNextAttribute(response)) {
            if (!ippGetName(a)) {  // a separator between the jobs' groups
                if (inJob) {
                    values.push_back(value);
                }
                value.clear();
                inJob = false;
                continue;
            }
            inJob = inJob || ippGetGroupTag(a) == IPP_TAG_JOB;
            if (std::string(ippGetName(a)) == name) {
                char text[512];
                ippAttributeString(a, text, sizeof text);
                value = text;
            }
        }
        if (inJob) {
            values.push_back(value);
        }
        ippDelete(response);
        return values;
    }

private:
    void Start() {
        const std::string conf = (m_folder / "cupsd.conf").string();
        const std::string files = (m_folder / "cups-files.conf").string();
        const char* argv[] = {"cupsd", "-f", "-c", conf.c_str(), "-s", files.c_str(), nullptr};
        const char* cupsd = std::filesystem::exists("/usr/sbin/cupsd") ? "/usr/sbin/cupsd" : "cupsd";
        m_pid = ::fork();
        if (m_pid == 0) {
            ::prctl(PR_SET_PDEATHSIG, SIGTERM);  // a test that dies leaves no server behind
            ::execvp(cupsd, const_cast<char* const*>(argv));
            ::_exit(127);
        }
        if (m_pid < 0) {
            ADD_FAILURE() << "cupsd could not be started";
            return;
        }
        ::setenv("CUPS_SERVER", m_socket.c_str(), 1);
        cupsSetServer(m_socket.c_str());
        // Up once a connection to its socket is answered.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (std::chrono::steady_clock::now() < deadline) {
            int status = 0;
            if (::waitpid(m_pid, &status, WNOHANG) == m_pid) {
                m_pid = -1;
                ADD_FAILURE() << "cupsd ended at its start (scripts/setup.sh installs cups-daemon); see "
                              << (m_folder / "error_log");
                return;
            }
            if (http_t* http = httpConnect2(m_socket.c_str(), 0, nullptr, AF_UNSPEC, HTTP_ENCRYPTION_NEVER, 1, 1000,
                                            nullptr)) {
                httpClose(http);
                m_running = true;
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        ADD_FAILURE() << "cupsd did not answer on " << m_socket;
    }

    std::filesystem::path m_folder;
    std::string m_socket;
    pid_t m_pid = -1;
    bool m_running = false;
};

// A print server the test holds back: a socket in a folder of its own that the process's CUPS
// clients are pointed at (CUPS_SERVER) while it runs. Silent, it accepts every connection and
// reads what it is sent but never answers; slow, it passes each request on to the test's own
// server (TestPrintServer) at once and holds each reply back for a delay, and while the test
// holds it (Hold) it passes no reply on at all. It goes away, closing every connection it holds,
// when the test says so or at its end.
class HeldPrintServer {
public:
    // Silent: nothing is passed on. Slow: every reply of `answering` waits `delay` first.
    HeldPrintServer() { Open(); }
    HeldPrintServer(const TestPrintServer& answering, std::chrono::milliseconds delay)
        : m_target(answering.Socket()), m_delay(delay) {
        Open();
    }
    ~HeldPrintServer() { GoAway(); }

    bool Running() const { return m_listen >= 0; }
    // Connections the server has accepted so far.
    int Connections() const { return m_connections; }
    // While held, a slow server passes no reply on.
    void Hold(bool held) { m_held = held; }

    // Every connection closes and the socket goes; clients then see the server gone.
    void GoAway() {
        if (m_stop[1] >= 0) {
            const char stop = 1;
            [[maybe_unused]] const auto written = ::write(m_stop[1], &stop, 1);
        }
        for (std::thread& thread : m_threads) {
            thread.join();
        }
        m_threads.clear();
        for (int fd : {m_listen, m_stop[0], m_stop[1]}) {
            if (fd >= 0) {
                ::close(fd);
            }
        }
        m_listen = m_stop[0] = m_stop[1] = -1;
        if (!m_folder.empty()) {
            ::unsetenv("CUPS_SERVER");
            cupsSetServer(nullptr);
            std::error_code ec;
            std::filesystem::remove_all(m_folder, ec);
            m_folder.clear();
        }
    }

private:
    void Open() {
        char folder[] = "/tmp/brodaline-held-XXXXXX";
        if (!::mkdtemp(folder) || ::pipe(m_stop) != 0) {
            ADD_FAILURE() << "no folder or pipe for the held server";
            return;
        }
        m_folder = folder;
        const std::string path = (m_folder / "cups.sock").string();
        m_listen = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        path.copy(address.sun_path, sizeof address.sun_path - 1);
        if (::bind(m_listen, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(m_listen, 64) != 0) {
            ADD_FAILURE() << "the held server cannot listen on " << path;
            ::close(m_listen);
            m_listen = -1;
            return;
        }
        ::setenv("CUPS_SERVER", path.c_str(), 1);
        cupsSetServer(path.c_str());
        m_threads.emplace_back([this] { Accept(); });
    }

    // True when the stop pipe has spoken (or after `timeoutMs` with false).
    bool WaitForStop(int fd, short events, int timeoutMs, bool& ready) const {
        pollfd fds[2] = {{m_stop[0], POLLIN, 0}, {fd, events, 0}};
        ::poll(fds, fd >= 0 ? 2 : 1, timeoutMs);
        ready = fd >= 0 && (fds[1].revents & (events | POLLHUP | POLLERR)) != 0;
        return (fds[0].revents & POLLIN) != 0;
    }

    void Accept() {
        std::vector<std::thread> connections;
        for (bool ready = false; !WaitForStop(m_listen, POLLIN, -1, ready);) {
            const int client = ready ? ::accept4(m_listen, nullptr, nullptr, SOCK_CLOEXEC) : -1;
            if (client >= 0) {
                ++m_connections;
                connections.emplace_back([this, client] { Serve(client); });
            }
        }
        for (std::thread& thread : connections) {
            thread.join();
        }
    }

    int ConnectTarget() const {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        m_target.copy(address.sun_path, sizeof address.sun_path - 1);
        if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
            ::close(fd);
            return -1;
        }
        return fd;
    }

    // Silent: reads and drops. Slow: passes requests on at once and each reply after the delay.
    void Serve(int client) {
        const int server = m_target.empty() ? -1 : ConnectTarget();
        bool replyHeld = false;
        char buffer[65536];
        for (;;) {
            pollfd fds[3] = {{m_stop[0], POLLIN, 0}, {client, POLLIN, 0}, {server, POLLIN, 0}};
            ::poll(fds, server >= 0 ? 3 : 2, -1);
            if (fds[0].revents & POLLIN) {
                break;
            }
            if (fds[1].revents & (POLLIN | POLLHUP | POLLERR)) {
                const ssize_t n = ::read(client, buffer, sizeof buffer);
                if (n <= 0 || (server >= 0 && !WriteAll(server, buffer, n))) {
                    break;
                }
                replyHeld = true;
            }
            if (server >= 0 && (fds[2].revents & (POLLIN | POLLHUP | POLLERR))) {
                bool unused = false;
                if (replyHeld && (!WaitWhileHeld() || WaitForStop(-1, 0, static_cast<int>(m_delay.count()), unused))) {
                    break;
                }
                replyHeld = false;
                const ssize_t n = ::read(server, buffer, sizeof buffer);
                if (n <= 0 || !WriteAll(client, buffer, n)) {
                    break;
                }
            }
        }
        ::close(client);
        if (server >= 0) {
            ::close(server);
        }
    }

    // False when the server goes away while it is held.
    bool WaitWhileHeld() const {
        bool unused = false;
        while (m_held) {
            if (WaitForStop(-1, 0, 20, unused)) {
                return false;
            }
        }
        return true;
    }

    static bool WriteAll(int fd, const char* data, ssize_t size) {
        while (size > 0) {
            const ssize_t n = ::send(fd, data, static_cast<size_t>(size), MSG_NOSIGNAL);
            if (n <= 0) {
                return false;
            }
            data += n;
            size -= n;
        }
        return true;
    }

    std::filesystem::path m_folder;
    std::string m_target;
    std::chrono::milliseconds m_delay{0};
    int m_listen = -1;
    int m_stop[2] = {-1, -1};
    std::atomic<int> m_connections{0};
    std::atomic<bool> m_held{false};
    std::vector<std::thread> m_threads;
};
