#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

class CEmbNode;

// Where a shape dialog delivers each converted design while it runs (the converted design image
// in ovz form; the image stays the caller's). The main frame adds it to the layout as one edit
// (undo 101) or refuses it after the message of its limit. True when added.
class IConvertedDesignSink {
public:
    virtual ~IConvertedDesignSink() = default;
    virtual bool OnOrdConverted(const std::uint8_t* image, std::size_t length) = 0;
};

// Where the letter window and the monogram dialog deliver a new lettering node. The node is
// the sink's from then on (freed when refused). True when added.
class ILetterSink {
public:
    virtual ~ILetterSink() = default;
    virtual bool OnInsertLetters(std::unique_ptr<CEmbNode> node, int source) = 0;
};

// The sources of OnInsertLetters.
enum LetterSource : int { LETTERS_FROM_MONOGRAM_DIALOG = 0, LETTERS_FROM_LETTER_WINDOW = 1 };
