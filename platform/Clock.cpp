#include "platform/Clock.h"

#include <ctime>

namespace platform {

namespace {

class LocalClock : public Clock {
public:
    std::optional<LocalDateTime> Now() const override {
        std::time_t now = std::time(nullptr);
        std::tm parts{};
        if (now == static_cast<std::time_t>(-1) || ::localtime_r(&now, &parts) == nullptr) {
            return std::nullopt;
        }
        return LocalDateTime{parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday,
                             parts.tm_hour,        parts.tm_min,     parts.tm_sec};
    }
};

} // namespace

const Clock& SystemClock() {
    static const LocalClock clock;
    return clock;
}

} // namespace platform
