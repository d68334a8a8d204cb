#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The caller's path buffer of PeekwellDialog: UTF-16 characters in a buffer of a given size
// in bytes. Nothing is ever read or written past that size.

// The buffer's text: up to its first 0 or its end; empty for a null buffer.
std::u16string ReadPathBuffer(const char16_t* buffer, std::int64_t bytes);
// Makes the buffer's text empty (its first character 0); nothing for a null or empty buffer.
void EmptyPathBuffer(char16_t* buffer, std::int64_t bytes);
// The text followed by zeros to the buffer's end. False, with the buffer emptied, when the
// text and its terminating 0 do not fit: a path is never cut short.
bool WritePathBuffer(char16_t* buffer, std::int64_t bytes, std::u16string_view text);
