// The program's start as a user meets it: from starting the real program's process to the first
// paint of its edit screen, dynamic loading, the toolkit's start and every step of the
// application's own start included. The program runs from a folder of its own with the
// stand-in transfer and preview libraries beside it (as the start-up tests run it), in a home
// of its own that one untimed start has set up, so each timed start is an ordinary one.
// Run: xvfb-run -a build/bin/brodaline_shell_bench --benchmark_filter=Process
#include <benchmark/benchmark.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int kWaitMillis = 30000;

// The program folder and home of ProgramFolder.sh: install/bin holds the program and the
// libraries, install/share and install/DataFiles lead to the build's.
class ProgramHome {
public:
    ProgramHome() : m_home(fs::temp_directory_path() / ("brodaline-process-bench-" + std::to_string(::getpid()))) {
        fs::remove_all(m_home);
        fs::create_directories(m_home / "install" / "bin");
        fs::create_directories(m_home / "run");
        fs::permissions(m_home / "run", fs::perms::owner_all);
        fs::copy_file(BRODALINE_PROGRAM, Program());
        for (const fs::directory_entry& library : fs::directory_iterator(BRODALINE_STAND_IN_LIBRARIES)) {
            if (library.path().extension() == ".so") {
                fs::copy_file(library.path(), m_home / "install" / "bin" / library.path().filename());
            }
        }
        fs::create_directory_symlink(fs::path(BRODALINE_BUILD_DIR) / "share", m_home / "install" / "share");
        fs::create_directory_symlink(fs::path(BRODALINE_BUILD_DIR) / "DataFiles", m_home / "install" / "DataFiles");
    }
    ~ProgramHome() {
        std::error_code ec;
        fs::remove_all(m_home, ec);
    }
    ProgramHome(const ProgramHome&) = delete;
    ProgramHome& operator=(const ProgramHome&) = delete;

    fs::path Program() const { return m_home / "install" / "bin" / "brodaline"; }

    // The caller's environment with the home's folders, and the request to report the first
    // paint and close at once.
    std::vector<std::string> Environment() const {
        std::vector<std::string> env;
        for (char** e = environ; *e != nullptr; ++e) {
            const std::string entry = *e;
            const std::string name = entry.substr(0, entry.find('='));
            if (name != "HOME" && name != "XDG_CONFIG_HOME" && name != "XDG_RUNTIME_DIR" &&
                name != "BRODALINE_TEST_CLOSE_MS") {
                env.push_back(entry);
            }
        }
        env.push_back("HOME=" + m_home.string());
        env.push_back("XDG_CONFIG_HOME=" + (m_home / ".config").string());
        env.push_back("XDG_RUNTIME_DIR=" + (m_home / "run").string());
        env.push_back("NO_AT_BRIDGE=1");
        env.push_back("BRODALINE_TEST_CLOSE_MS=1");
        return env;
    }

private:
    fs::path m_home;
};

// Reads the program's output until it reports its first paint; false at its end or after
// the wait.
bool WaitForPaintLine(int fd) {
    std::string seen;
    const auto deadline = Clock::now() + std::chrono::milliseconds(kWaitMillis);
    while (seen.find("painted\n") == std::string::npos) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        pollfd p{fd, POLLIN, 0};
        if (left <= 0 || ::poll(&p, 1, static_cast<int>(left)) <= 0) {
            return false;
        }
        char buffer[256];
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n <= 0) {
            return false;
        }
        seen.append(buffer, static_cast<std::size_t>(n));
    }
    return true;
}

// One start of the program: the time from the start of its process to its first paint, or
// nothing when it never painted. The process has ended when this returns.
std::optional<Clock::duration> StartOnce(const ProgramHome& home) {
    int out[2];
    if (::pipe2(out, O_CLOEXEC) != 0) {
        return std::nullopt;
    }
    std::vector<std::string> env = home.Environment();
    std::vector<char*> envp;
    for (std::string& e : env) {
        envp.push_back(e.data());
    }
    envp.push_back(nullptr);
    std::string program = home.Program().string();
    char* argv[] = {program.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    const auto start = Clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    if (spawned != 0) {
        ::close(out[0]);
        return std::nullopt;
    }
    const bool painted = WaitForPaintLine(out[0]);
    const auto end = Clock::now();
    if (!painted) {
        ::kill(pid, SIGKILL);
    }
    // The program closes its window itself; its output is drained until it ends.
    char sink[256];
    while (::read(out[0], sink, sizeof sink) > 0) {
    }
    ::close(out[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (!painted) {
        return std::nullopt;
    }
    return end - start;
}

void BM_ProcessStartToFirstPaint(benchmark::State& state) {
    const ProgramHome home;
    if (!StartOnce(home)) {  // the first start writes the settings and copies the samples
        state.SkipWithError("the program never painted its edit screen");
        return;
    }
    for (auto _ : state) {
        const std::optional<Clock::duration> took = StartOnce(home);
        if (!took) {
            state.SkipWithError("the program never painted its edit screen");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(*took).count());
    }
    state.SetLabel("process start to the edit screen's first paint");
}
BENCHMARK(BM_ProcessStartToFirstPaint)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

}  // namespace
