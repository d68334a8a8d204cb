#pragma once

#include <cstddef>
#include <cstdint>

// WM_ORD_CONVERTED: where a shape dialog's Convert hands its converted design image (ovz
// form). The main frame adds the design through the layout document (appended as the only
// selected design, undo record 101) and answers 1, or refuses it after its own message and
// answers 0. The image stays the dialog's: the frame only reads it, and the dialog frees it
// when the call returns.
class IOrdConvertedSink {
public:
    virtual ~IOrdConvertedSink() = default;
    virtual int OnOrdConverted(const std::uint8_t* image, std::size_t length) = 0;
};
