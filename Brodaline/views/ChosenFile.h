#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The design file chosen in the browser: its name and its whole content. The record is
// handed over with the message that announces it, so each message owns its bytes.
struct tagChosenFile {
    std::u16string name;
    std::vector<std::uint8_t> bytes;

    bool IsComplete() const { return !name.empty() && !bytes.empty(); }
};
