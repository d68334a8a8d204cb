// Names of entries keep their own bytes from listing to system call: every byte string comes
// back whole, never holds a path separator of the library, and shows as readable text.
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "DLL/Sendora/EntryNames.h"

TEST(EntryNames, EveryByteStringComesBackWholeAndStaysOnePart) {
    std::mt19937 random(29);
    std::uniform_int_distribution<int> byte(1, 255);
    std::uniform_int_distribution<int> length(1, 40);
    for (int i = 0; i < 20000; ++i) {
        std::string name;
        for (int n = length(random); n > 0; --n) {
            // Bytes near the edges of UTF-8 sequences, backslashes and plain letters.
            const int pick = byte(random);
            name.push_back(static_cast<char>(pick % 7 == 0 ? '\\' : pick % 5 == 0 ? 'a' : pick));
        }
        const std::u16string text = EntryNameText(name);
        ASSERT_EQ(EntryNameBytes(text), name);
        ASSERT_EQ(text.find(u'\\'), std::u16string::npos);
        ASSERT_EQ(ShownEntryName(text).size(), text.size());
    }
}

TEST(EntryNames, OddBytesShowAsReplacementsAndBackslashesAsThemselves) {
    struct Case {
        std::string bytes;
        std::u16string shown;
    };
    const Case cases[] = {
        {"Rose.stx", u"Rose.stx"},
        {"a\\b.stx", u"a\\b.stx"},
        {"r\xE9.stx", u"r\uFFFD.stx"},
        {"\xC3\xA9t\xC3\xA9.stx", u"\u00E9t\u00E9.stx"},
        {"\xF0\x9F\x8C\xB9.stx", u"\U0001F339.stx"},
        {"\xED\xA0\x80.stx", u"\uFFFD\uFFFD\uFFFD.stx"},  // an encoded surrogate is no character
        {"\xC0\xAF", u"\uFFFD\uFFFD"},                     // nor is an overlong slash
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ShownEntryName(EntryNameText(c.bytes)), c.shown) << c.bytes;
    }
    EXPECT_NE(EntryNameText("r\xE9.stx"), EntryNameText("r\xE8.stx"));
}
