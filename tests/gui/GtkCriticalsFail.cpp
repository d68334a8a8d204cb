// A critical message of the toolkit (a widget laid out smaller than its own parts, a call on a
// widget that is gone) fails the test that caused it, as a wx assertion does.
#include <cstring>
#include <string>

#include <glib.h>
#include <gtest/gtest.h>

namespace {

std::string Field(const GLogField* fields, gsize count, const char* key) {
    for (gsize i = 0; i < count; ++i) {
        if (std::strcmp(fields[i].key, key) == 0 && fields[i].value) {
            return fields[i].length < 0 ? std::string(static_cast<const char*>(fields[i].value))
                                        : std::string(static_cast<const char*>(fields[i].value),
                                                      static_cast<std::size_t>(fields[i].length));
        }
    }
    return {};
}

GLogWriterOutput FailOnCritical(GLogLevelFlags level, const GLogField* fields, gsize count, gpointer data) {
    if (level & G_LOG_LEVEL_CRITICAL) {
        ADD_FAILURE() << Field(fields, count, "GLIB_DOMAIN") << "-CRITICAL: " << Field(fields, count, "MESSAGE");
    }
    return g_log_writer_default(level, fields, count, data);
}

class CriticalsFail : public ::testing::Environment {
public:
    void SetUp() override { g_log_set_writer_func(FailOnCritical, nullptr, nullptr); }
};

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new CriticalsFail);

} // namespace
