#pragma once

#include <cstdio>
#include <string>

// What a shell command writes to its standard output (the tests read PDF files with poppler's
// command-line tools).
inline std::string CommandOutput(const std::string& command) {
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[512];
        while (fgets(buffer, sizeof buffer, pipe)) {
            out += buffer;
        }
        pclose(pipe);
    }
    return out;
}
