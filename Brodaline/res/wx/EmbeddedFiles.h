#pragma once

#include <cstddef>
#include <span>
#include <string_view>

// A file embedded in the program at build time (pictures): its name without the extension and
// its bytes.
struct EmbeddedFile {
    const char* name;
    const unsigned char* data;
    std::size_t size;
};

// The embedded file of that name in a table, or null.
const EmbeddedFile* FindEmbeddedFile(std::span<const EmbeddedFile> table, std::string_view name);
