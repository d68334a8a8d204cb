#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One item of a machine operation: a send item carries the bytes and the file name; a receive
// item its name and, afterwards, the bytes read; an erase item its name; a rename item the new
// name (first) and the old name (second).
struct CCommunicationData {
    std::vector<std::uint8_t> bytes;
    std::u16string name;
    std::u16string secondName;
};
