/*
 * Reads, empties and fills a UTF-16 buffer whose size is given in bytes. The size is first turned
 * into whole characters, and that count bounds each access.
 */
#include "DLL/Peekwell/PathBuffer.h"

#include <algorithm>

namespace {

// An odd last byte is dropped: 7 bytes hold 3 characters.
std::int64_t Characters(const char16_t* buffer, std::int64_t bytes) {
    return buffer == nullptr || bytes < 0 ? 0 : bytes / static_cast<std::int64_t>(sizeof(char16_t));
}

} // namespace

std::u16string ReadPathBuffer(const char16_t* buffer, std::int64_t bytes) {
    const std::int64_t capacity = Characters(buffer, bytes);
    const char16_t* end = std::find(buffer, buffer + capacity, u'\0');
    return std::u16string(buffer, end);
}

void EmptyPathBuffer(char16_t* buffer, std::int64_t bytes) {
    if (Characters(buffer, bytes) > 0) {
        buffer[0] = u'\0';
    }
}

bool WritePathBuffer(char16_t* buffer, std::int64_t bytes, std::u16string_view text) {
    const std::int64_t capacity = Characters(buffer, bytes);
    // Equality fails too, because the terminating 0 needs a place: 4 characters take at least 10
    // bytes.
    if (static_cast<std::int64_t>(text.size()) >= capacity) {
        EmptyPathBuffer(buffer, bytes);
        return false;
    }
    std::fill(buffer, buffer + capacity, u'\0');
    std::copy(text.begin(), text.end(), buffer);
    return true;
}
