#pragma once

#include <memory>

class CEmbCompData;

// Who sent a lettering node to the frame (the lParam of WM_INSERT_LETTERS and of its answer
// WM_CLEAR_LETTERS).
constexpr int LETTERS_FROM_MONOGRAM_DIALOG = 0;
constexpr int LETTERS_FROM_LETTER_WINDOW = 1;

// The answer's wParam.
constexpr int LETTERS_ADDED = 0;
constexpr int LETTERS_REFUSED = 1;

// What the lettering windows need of the top-level frame.
class ILetteringFrame {
public:
    virtual ~ILetteringFrame() = default;

    // WM_INSERT_LETTERS: the frame takes the node over and adds it to the layout of the active
    // document; true added, false refused (the frame has shown why and deleted the node).
    // Afterwards, not from inside this call, the frame answers the Monogram pane's letter
    // window with WM_CLEAR_LETTERS (LETTERS_ADDED or LETTERS_REFUSED, source).
    virtual bool InsertLetters(std::unique_ptr<CEmbCompData> node, int source) = 0;

    // The hoop code of the active document; false when there is no active document.
    virtual bool GetActiveHoopCode(int& hoopCode) const = 0;
};
