#pragma once

#include <cstddef>
#include <cstdint>

// Where a shape dialog delivers each converted design while it runs (WM_ORD_CONVERTED: the
// converted design image in ovz form; the image stays the caller's). The main frame adds it to
// the layout as one edit (undo 101) or refuses it after the message of its limit. True when
// added. (Lettering reaches the frame through ILetteringFrame of Brodaline/lettering.)
class IConvertedDesignSink {
public:
    virtual ~IConvertedDesignSink() = default;
    virtual bool OnOrdConverted(const std::uint8_t* image, std::size_t length) = 0;
};
