#pragma once

// A print server of the test's own: the system's CUPS daemon (cupsd, from the Debian package
// cups-daemon) started on folders of a temporary folder of its own (a short path: the socket's
// name has a limit), listening on a socket there and nowhere else, with one queue described by a PPD of the tests (tests/data/printing/SewingRoom.ppd: three
// input slots). The queue accepts jobs but is stopped, so a job stays pending with its options
// for the test to read. The process's CUPS clients (libcups, GTK's print backend) are pointed
// at it by CUPS_SERVER while the server runs. No system print server is used or needed.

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
