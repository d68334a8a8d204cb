#include "platform/DesktopOpen.h"

#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <vector>

#include "platform/TextCodec.h"

extern char** environ;

namespace platform {

namespace {

// The opener's exit codes (those of xdg-open).
constexpr int kOpenerFileMissing = 2;

// Where the thread that waits for the opener leaves its exit status.
struct OpenerExit {
    std::mutex mutex;
    std::condition_variable done;
    bool exited = false;
    int status = 0;
};

// Runs the opener on its own: no terminal input, its output dropped, in a session of its own
// so that it outlives the program's process group. The pid, or -1 with errno set.
pid_t SpawnOpener(const std::string& program, const std::string& file) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
#ifdef POSIX_SPAWN_SETSID
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
#endif
    std::vector<char*> argv{const_cast<char*>(program.c_str()), const_cast<char*>(file.c_str()), nullptr};
    pid_t pid = -1;
    const int result = posix_spawnp(&pid, program.c_str(), &actions, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (result != 0) {
        errno = result;
        return -1;
    }
    return pid;
}

} // namespace

DesktopOpenResult OpenWithDesktop(const std::filesystem::path& file, const DesktopOpener& opener) {
    DesktopOpenResult result;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        result.error = ec ? ec.value() : ENOENT;
        return result;
    }
    const pid_t pid = SpawnOpener(opener.program, file.string());
    if (pid < 0) {
        if (errno == ENOENT || errno == EACCES) {
            result.noApplication = true;
        } else {
            result.error = errno;
        }
        return result;
    }
    // A thread of its own waits for the opener, so that one that runs on is still reaped.
    auto exit = std::make_shared<OpenerExit>();
    std::thread([pid, exit] {
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        const std::lock_guard lock(exit->mutex);
        exit->exited = true;
        exit->status = status;
        exit->done.notify_all();
    }).detach();
    std::unique_lock lock(exit->mutex);
    if (!exit->done.wait_for(lock, opener.wait, [&] { return exit->exited; })) {
        result.opened = true;
        return result;
    }
    const int code = WIFEXITED(exit->status) ? WEXITSTATUS(exit->status) : -1;
    if (code == 0) {
        result.opened = true;
    } else if (code == kOpenerFileMissing) {
        result.error = ENOENT;
    } else {
        result.noApplication = true;
    }
    return result;
}

std::u16string SystemErrorText(int error) {
    char buffer[256] = {};
    const char* text = strerror_r(error, buffer, sizeof buffer);
    return Utf8ToUtf16(text ? text : buffer);
}

} // namespace platform
