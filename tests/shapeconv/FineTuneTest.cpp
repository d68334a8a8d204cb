/*
 * Checks a fine-tune value that is kept both as text and as a whole number of tenths, so "-3.5" is
 * stored as -35. Typing, spinning, restoring and checking each have to keep the two in step and
 * within -100 to 100.
 */
#include <gtest/gtest.h>

#include "Brodaline/shapeconv/OrdFineTune.h"

TEST(FineTuneText, Rules) {
    struct Case {
        const char* text;
        bool valid;
    };
    // Unfinished entries such as "-", "." and "3." pass, while a second decimal digit, a leading
    // zero before another digit or a misplaced minus does not.
    const Case cases[] = {
        {"", true},     {"0", true},     {"0.5", true},   {"10", true},    {"-10.0", true},
        {"-3.5", true}, {"3.", true},    {"-", true},     {".", true},     {"5.25", false},
        {"3-", false},  {"05", false},   {"-05", false},  {"100", false},  {"1.2.3", false},
        {"--1", false}, {"1a", false},   {" 1", false},   {"+1", false},   {"0-", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsValidFineTuneText(c.text), c.valid) << '"' << c.text << '"';
    }
}

TEST(FineTuneText, ChangeAcceptsOrNamesTheMessage) {
    OrdFineTune f;
    EXPECT_EQ(f.Change("-3.5"), 0);
    EXPECT_EQ(f.m_fineTune, -35);
    EXPECT_EQ(f.Change(""), ORD_MSG_FINE_TUNE_EMPTY);
    EXPECT_EQ(f.Change("10.1"), ORD_MSG_FINE_TUNE_RANGE);
    EXPECT_EQ(f.Change("5.25"), ORD_MSG_FINE_TUNE_RANGE);
    EXPECT_EQ(f.m_fineTune, -35);  // a rejected text never reaches the value
    EXPECT_EQ(f.m_fineTuneText, "-3.5");
    // A lone minus is accepted and counts as 0, replacing the -35 kept so far.
    EXPECT_EQ(f.Change("-"), 0);
    EXPECT_EQ(f.m_fineTune, 0);
    EXPECT_EQ(f.Change("3."), 0);
    EXPECT_EQ(f.m_fineTune, 30);
}

TEST(FineTuneText, SpinStepsAndClamps) {
    OrdFineTune f;
    f.Reset();
    EXPECT_EQ(f.m_fineTuneText, "0.0");
    for (int i = 0; i < 8; ++i) {
        f.Spin(1);
    }
    EXPECT_EQ(f.m_fineTune, 8);
    EXPECT_EQ(f.m_fineTuneText, "0.8");
    // 9.9 is 99 tenths: the first step reaches 100, the second is held there, and one step down
    // gives 99.
    f.Change("9.9");
    f.Spin(1);
    f.Spin(1);
    EXPECT_EQ(f.m_fineTune, 100);
    EXPECT_EQ(f.m_fineTuneText, "10.0");
    f.Spin(-1);
    EXPECT_EQ(f.m_fineTune, 99);
}

TEST(FineTuneText, RestoreAndCheck) {
    OrdFineTune f;
    f.Restore(-2.3);
    EXPECT_EQ(f.m_fineTune, -23);
    EXPECT_EQ(f.m_fineTuneText, "-2.3");
    f.Restore(55.0);  // damaged record
    EXPECT_EQ(f.m_fineTune, 100);
    EXPECT_EQ(f.Check(true), 0);
    f.m_fineTuneText = "";
    EXPECT_EQ(f.Check(false), ORD_MSG_FINE_TUNE_EMPTY);
    // -12 would be -120 tenths. Check(false) only reports it, while Check(true) also returns -1
    // but brings number and text to the limit.
    f.m_fineTuneText = "-12";
    EXPECT_EQ(f.Check(false), -1);
    EXPECT_EQ(f.m_fineTuneText, "-12");
    EXPECT_EQ(f.Check(true), -1);
    EXPECT_EQ(f.m_fineTune, -100);
    EXPECT_EQ(f.m_fineTuneText, "-10.0");
}
