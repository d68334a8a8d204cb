#pragma once

#include <chrono>
#include <cstdint>
#include <fcntl.h>
#include <filesystem>
#include <future>
#include <sys/stat.h>
#include <unistd.h>

// Files from outside that a reader must stand: a FIFO nothing ever writes to, and files far
// larger than their format can be, grown without storing their bytes.
namespace hostile {

inline bool MakeFifo(const std::filesystem::path& path) { return ::mkfifo(path.c_str(), 0600) == 0; }

// Grows (or cuts) a file to `size` bytes; the new bytes are zeros that take no room on disk.
inline void GrowSparse(const std::filesystem::path& path, std::uintmax_t size) {
    std::filesystem::resize_file(path, size);
}

// Runs `work` on a thread of its own and tells whether it came back within 20 seconds while
// nothing wrote to `fifo`. Work still waiting on the FIFO then is let go (a writer opens and
// closes it until the work ends), so a failing test ends too.
template <class Work>
bool ReturnsWithoutAWriter(const std::filesystem::path& fifo, Work work) {
    auto done = std::async(std::launch::async, std::move(work));
    const bool returned = done.wait_for(std::chrono::seconds(20)) == std::future_status::ready;
    while (done.wait_for(std::chrono::milliseconds(100)) != std::future_status::ready) {
        const int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0) {
            ::close(fd);
        }
    }
    done.get();
    return returned;
}

} // namespace hostile
