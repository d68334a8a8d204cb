// Reads any text as a settings file: reading must never fail hard, and what was read must
// come back unchanged after being written out and read again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/FileSettingsStore.h"
#include "platform/MemorySettingsStore.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    platform::MemorySettingsStore first;
    platform::FileSettingsStore::Parse(text, first);
    std::string written = platform::FileSettingsStore::Serialize(first);
    platform::MemorySettingsStore second;
    platform::FileSettingsStore::Parse(written, second);
    if (platform::FileSettingsStore::Serialize(second) != written) {
        std::abort();
    }
    return 0;
}
