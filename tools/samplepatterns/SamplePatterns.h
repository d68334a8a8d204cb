#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The sample files installed with the program, so that a new user can convert something at
// once: a dozen decorative stitches of our own (STX patterns) and a few templates (vrw).
struct SampleFile {
    std::string name;  // file name with its extension
    std::vector<std::uint8_t> bytes;
};

std::vector<SampleFile> SampleStitches();
std::vector<SampleFile> SampleTemplates();
