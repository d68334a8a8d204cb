#pragma once

// Told by the custom colour dialog after every change of the custom colours and when it
// opens: the colours are to be read from the file again, and `row` (when 0 or more) shown.
class ICustomColorsListener {
public:
    virtual ~ICustomColorsListener() = default;
    virtual void CustomColorsChanged(int row) = 0;
};
