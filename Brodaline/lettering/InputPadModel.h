#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Brodaline/lettering/LetterSink.h"
#include "Brodaline/lettering/LetteringCommands.h"

class IInputPadHost;

// Space widths a pad accepts, in mm.
constexpr int PAD_SPACE_MIN = 1;
constexpr int PAD_SPACE_MAX = 40;

// What the space size edit shows after its text changed: the text to write back (when the
// edit was emptied or held no width in range) with all of it selected.
struct tagSpaceEditAnswer {
    std::optional<std::u16string> rewrite;
};

// The part that every input pad shares: the four values the Monogram pane copies in and out,
// the editing keys and SP, the space size edit, the size combo and the layout buttons. Without
// a sink or a host the calls that need them do nothing.
class CInputPadModel {
public:
    CInputPadModel(ILetterSink* sink, IInputPadHost* host) : m_sink(sink), m_host(host) {}
    virtual ~CInputPadModel() = default;

    void SetValues(const tagInputPadValues& values);
    tagInputPadValues Values() const;

    // Enter, Back Space, Delete, the arrows, Home and End.
    void Key(LetterKey key);
    // SP: a space of the pad's width; storeWidth first makes it the letter window's space width.
    void Space(bool storeWidth);
    // The space size edit's text changed: an emptied edit becomes "1", a text that is not a
    // width of 1..40 gives the previous width back; the ribbon shows the width in force.
    tagSpaceEditAnswer OnSpaceText(std::u16string_view text);
    // The size combo: the letter window takes the size and the frame applies the font.
    void OnSizeChange(int sizeIndex);
    // The layout buttons (0 horizontal, 1 vertical).
    void OnLayout(int layout);

    int m_nSpace = 9;
    int m_nFontItem = 0;
    int m_nSizeIndex = 0;
    int m_nTextLayout = 0;

protected:
    // After a size change, with a host: the frame applies the pad's font (the Font gallery's).
    virtual void ApplyFont();

    ILetterSink* m_sink;
    IInputPadHost* m_host;
};

// The width a space size text holds: digits with optional blanks round them, 1..40.
std::optional<int> ParseSpaceWidth(std::u16string_view text);

// A number as the edits show it.
std::u16string PadNumberText(int value);
