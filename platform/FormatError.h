#pragma once

#include <stdexcept>
#include <string>

namespace platform {

// The one error a binary reader throws: the data ended early or held a value that
// cannot be right (a count or length beyond what remains).
class FormatError : public std::runtime_error {
public:
    explicit FormatError(const std::string& what) : std::runtime_error(what) {}
};

} // namespace platform
