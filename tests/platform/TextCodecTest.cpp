#include <gtest/gtest.h>

#include <clocale>

#include "platform/TextCodec.h"

using namespace platform;

TEST(TextCodec, Utf8AndUtf16RoundTripAndRepairMalformedInput) {
    const std::u16string text = u"Abc \x00E9\x65E5\x672C \xD83D\xDE00";  // é 日本 😀
    const std::string utf8 = "Abc \xC3\xA9\xE6\x97\xA5\xE6\x9C\xAC \xF0\x9F\x98\x80";
    EXPECT_EQ(Utf16ToUtf8(text), utf8);
    EXPECT_EQ(Utf8ToUtf16(utf8), text);
    // Truncated, overlong, stray continuation and encoded-surrogate sequences.
    EXPECT_EQ(Utf8ToUtf16("a\xE6\x97"), u"a\xFFFD");  // one mark for the cut sequence
    EXPECT_EQ(Utf8ToUtf16("\xC0\xAF"), u"\xFFFD");
    EXPECT_EQ(Utf8ToUtf16("\x80z"), u"\xFFFDz");
    EXPECT_EQ(Utf8ToUtf16("\xED\xA0\x80"), u"\xFFFD");
    EXPECT_EQ(Utf16ToUtf8(std::u16string(1, char16_t(0xD800)) + u"x"), "\xEF\xBF\xBDx");
}

TEST(TextCodec, CodePagesWhateverTheLocale) {
    std::setlocale(LC_ALL, "C");
    EXPECT_EQ(DecodeCodePage("\x93\xFA\x96\x7B\x8C\xEA", CodePage::Cp932), u"\x65E5\x672C\x8A9E");  // 日本語
    EXPECT_EQ(DecodeCodePage("\xB1\x5C", CodePage::Cp932), u"\xFF71\x005C");  // half-width ｱ, backslash
    EXPECT_EQ(EncodeCodePage(u"\x65E5\x672C\x8A9E", CodePage::Cp932), "\x93\xFA\x96\x7B\x8C\xEA");
    EXPECT_EQ(DecodeCodePage("\x80\xE9", CodePage::Cp1252), u"\x20AC\x00E9");
    EXPECT_EQ(EncodeCodePage(u"\x20AC\x00E9", CodePage::Cp1252), "\x80\xE9");
    // What a code page cannot hold becomes '?', bad bytes become U+FFFD, the rest goes on.
    EXPECT_EQ(EncodeCodePage(u"a\x65E5z", CodePage::Cp1252), "a?z");
    EXPECT_EQ(EncodeCodePage(u"a\xD83D\xDE00z", CodePage::Cp932), "a?z");
    EXPECT_EQ(DecodeCodePage("a\x81", CodePage::Cp932), u"a\xFFFD");
}

TEST(TextCodec, FoldsCaseOfLatinGreekAndCyrillicLetters) {
    EXPECT_TRUE(EqualsNoCase(u"MotiForge\x00C9", u"motiforge\x00E9"));
    EXPECT_TRUE(EqualsNoCase(u"\x0416\x0401\x03A3", u"\x0436\x0451\x03C3"));  // Ж Ё Σ
    EXPECT_FALSE(EqualsNoCase(u"\x00D7", u"\x00F7"));                         // × and ÷ are not letters
    EXPECT_FALSE(EqualsNoCase(u"abc", u"abcd"));
    EXPECT_EQ(FoldCase(u"A\\B"), u"a\\b");
}
