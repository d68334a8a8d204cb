/*
 * Lets a test drive input pad code without real windows and check afterwards what arrived.
 * RecordingSink keeps letters, spaces and keys in separate vectors, so order is known within one
 * kind but not between kinds. RecordingPadHost answers its getters from fields a test can set
 * beforehand, and keeps either a list of the values passed or just the latest one.
 */
#pragma once
// A letter window and a frame as the input pads see them: every call is recorded.

#include <string>
#include <utility>
#include <vector>

#include "Brodaline/lettering/InputPadHost.h"
#include "Brodaline/lettering/LetterSink.h"

class RecordingSink : public ILetterSink {
public:
    bool InsertChar(char16_t ch) override {
        // A zero second half marks a single character, so both insert calls share one list in
        // typing order.
        pairs.push_back({ch, 0});
        return true;
    }
    bool InsertCharPair(char16_t ch, char16_t second) override {
        pairs.push_back({ch, second});
        return true;
    }
    bool InsertSpace(int widthMm) override {
        spaces.push_back(widthMm);
        return true;
    }
    void Key(LetterKey key) override { keys.push_back(key); }
    void SetSpaceWidth(int widthMm) override { spaceWidth = widthMm; }

    // Drops the second halves: the pairs {A, 0} and {B, C} give "AB".
    std::u16string Chars() const {
        std::u16string text;
        for (auto [ch, second] : pairs) text.push_back(ch);
        return text;
    }

    std::vector<std::pair<char16_t, char16_t>> pairs;
    std::vector<int> spaces;
    std::vector<LetterKey> keys;
    int spaceWidth = 9;
};

class RecordingPadHost : public IInputPadHost {
public:
    int GetLetterFontType() const override { return fontType; }
    int GetKeptSize() const override { return keptSize; }
    void SetLetterSize(int sizeIndex) override { letterSizes.push_back(sizeIndex); }
    void SetLetterLayout(int value) override { layout = value; }
    void SelectFont(int item) override { fonts.push_back(item); }
    void SetJapaneseFont(int font) override { japaneseFonts.push_back(font); }
    void ShowSpaceSize(int space) override { ribbonSpace = space; }

    int fontType = 0;
    int keptSize = 2;
    std::vector<int> letterSizes;
    // Stays -1 until SetLetterLayout is called.
    int layout = -1;
    std::vector<int> fonts;
    std::vector<int> japaneseFonts;
    int ribbonSpace = -1;
};
