#pragma once

#include <string>
#include <string_view>

// The connection-point fine-tune of the circle and the ellipse: a value in tenths of a mm,
// -100..100, and the text the user edits, with one decimal place at most.

// True when every rule of a fine-tune text holds; the empty text passes.
bool IsValidFineTuneText(std::string_view text);

// The number a fine-tune text stands for, 0 for texts such as "-" or "." that hold none.
double FineTuneTextValue(std::string_view text);

// "%2.1f" of tenths / 10.
std::string FormatFineTune(double tenths);

// Messages of the fine-tune checks.
constexpr int ORD_MSG_FINE_TUNE_EMPTY = 10562;  // "Enter a value to set the connection point."
constexpr int ORD_MSG_FINE_TUNE_RANGE = 10566;  // "Enter a value from -10.0 to 10.0. ..."

struct OrdFineTune {
    int m_fineTune = 0;              // tenths of a mm, the value the conversion uses
    std::string m_fineTuneText = "0.0";

    // A text typed into the edit: 0 when accepted (m_fineTune takes its value), else the
    // message to show; the caller then puts m_fineTuneText back into the edit.
    int Change(std::string_view text);
    // One spin step (delta in tenths, as the spin control reports it, divided by 10 per step).
    void Spin(int delta);
    // A fresh pattern load: 0 and "0.0".
    void Reset();
    // Stored value in mm from a settings record; a damaged record's value is clamped so that
    // the text put back into the edit is always an accepted one.
    void Restore(double storedMm);
    // The conversion check: 0 when the text is usable, else the message. When interactive, a
    // value outside -100..100 snaps m_fineTune and its text to the nearer bound (no message, the
    // result is then -1).
    int Check(bool interactive);
};
