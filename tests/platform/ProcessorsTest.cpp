// How many processors the program may use: those it is bound to, and of those the idle ones.
#include <gtest/gtest.h>

#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

#include "platform/Processors.h"

TEST(Processors, TheUsableAreThoseTheProcessIsBoundToAndTheIdleAmongThem) {
    const int usable = platform::UsableProcessors();
    EXPECT_GE(usable, 1);
    EXPECT_LE(usable, static_cast<int>(std::max(1u, std::thread::hardware_concurrency())));
    const int idle = platform::IdleProcessors();
    EXPECT_GE(idle, 1);
    EXPECT_LE(idle, usable);

    // A child bound to one processor may use one, and finds at most that one idle.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(static_cast<int>(::sched_getcpu() < 0 ? 0 : ::sched_getcpu()), &one);
        if (::sched_setaffinity(0, sizeof one, &one) != 0) {
            ::_exit(2);
        }
        ::_exit(platform::UsableProcessors() == 1 && platform::IdleProcessors() == 1 ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}
