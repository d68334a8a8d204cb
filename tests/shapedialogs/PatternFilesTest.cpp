// The path and file rules of the pattern and template files, and the checks of a stored
// settings record.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cmath>

#include "Brodaline/shapeconv/OrdFineTune.h"
#include "Brodaline/shapeconv/OrdPatternFiles.h"
#include "ControllerSupport.h"

TEST(PatternFiles, PathRules) {
    // 259 characters is the longest path accepted; one more is refused, and so is an empty path.
    EXPECT_TRUE(FitsOrdPath(std::u16string(259, u'a')));
    EXPECT_FALSE(FitsOrdPath(std::u16string(260, u'a')));
    EXPECT_FALSE(FitsOrdPath(u""));
    // The length 7 is passed because a string built from the pointer alone would end at the null
    // and test only "a".
    EXPECT_FALSE(FitsOrdPath(std::u16string(u"a\0b.stx", 7)));
    for (const char16_t* name : {u"a.stx", u"A.STX", u"/x/y.Stx"}) {
        // Only the first character of the name goes into the failure message, since a char16_t
        // string does not stream as text.
        EXPECT_TRUE(IsStxFileName(name)) << std::string(name, name + 1);
    }
    for (const char16_t* name : {u"a.stx.bak", u"stx", u"a.stxx", u"a_stx"}) {
        EXPECT_FALSE(IsStxFileName(name));
    }
    EXPECT_EQ(OrdFolderOf(u"/home/u/p/zig.stx"), u"/home/u/p/");
    EXPECT_EQ(OrdFileNameOf(u"/home/u/p/zig.stx"), u"zig.stx");
    EXPECT_EQ(OrdFolderOf(u"3._st"), u"");
    EXPECT_EQ(OrdFileNameOf(u"3._st"), u"3._st");
}

TEST(PatternFiles, OnlyRegularFilesOfBoundedSizeAreRead) {
    UniqueFolder folder;
    const std::filesystem::path pipe = folder.Path() / "pipe.vrw";
    // Opening a pipe for reading normally blocks until a writer comes, and none ever does here, so
    // a reader that did not guard against it would hang the test.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_FALSE(ReadOrdFile(platform::PathToUtf16(pipe), ORD_MAX_TEMPLATE_FILE));  // returns, never waits
    EXPECT_FALSE(ReadOrdFile(platform::PathToUtf16(folder.Path()), ORD_MAX_TEMPLATE_FILE));
    EXPECT_FALSE(ReadOrdFile(u"/dev/zero", ORD_MAX_TEMPLATE_FILE));

    const std::filesystem::path big = folder.Path() / "big.stx";
    // One byte over the limit is refused, while a file of exactly the limit, written to the same
    // path below, is read whole.
    ASSERT_TRUE(platform::WriteFileAtomic(big, std::vector<std::uint8_t>(ORD_MAX_STX_FILE + 1, 0)));
    EXPECT_FALSE(ReadOrdFile(platform::PathToUtf16(big), ORD_MAX_STX_FILE));
    ASSERT_TRUE(platform::WriteFileAtomic(big, std::vector<std::uint8_t>(ORD_MAX_STX_FILE, 7)));
    const auto bytes = ReadOrdFile(platform::PathToUtf16(big), ORD_MAX_STX_FILE);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes->size(), ORD_MAX_STX_FILE);
}

TEST(PatternFiles, ReeditRecordsAreClampedToWhatTheDialogsShow) {
    tagOrdSetting r;
    // Both paths are filled to the last element with no terminator. The sanitised copy has to end
    // them, or building the strings below would read past the arrays.
    std::fill(std::begin(r.stxPath), std::end(r.stxPath), u'x');
    std::fill(std::begin(r.templatePath), std::end(r.templatePath), u'y');
    r.spaceIndex = -4;
    r.baseLineIndex = 9;
    r.baseLineChoice = -1;
    r.sizeKind = 3;
    const tagOrdSetting s = SanitizeReeditRecord(r);
    EXPECT_EQ(std::u16string(s.stxPath).size(), ORD_MAX_PATH_LENGTH);
    EXPECT_EQ(std::u16string(s.templatePath).size(), ORD_MAX_PATH_LENGTH);
    EXPECT_EQ(s.spaceIndex, 0);
    EXPECT_EQ(s.baseLineIndex, 2);
    EXPECT_EQ(s.baseLineChoice, 0);
    EXPECT_EQ(s.sizeKind, 2);
}

TEST(PatternFiles, AnyStoredFineTuneReopensAsAnAcceptedValue) {
    // Stored values are in whole units and m_fineTune in tenths, so -2.3 becomes -23. Huge values
    // stop at -100 or 100; NaN compares false with every limit, so it needs its own way to 0.
    for (const auto& [stored, tenths] : {std::pair{-4.46e304, -100}, {1e300, 100}, {std::nan(""), 0}, {-2.3, -23}}) {
        OrdFineTune fine;
        fine.Restore(stored);
        EXPECT_EQ(fine.m_fineTune, tenths) << stored;
        EXPECT_EQ(fine.Check(false), 0) << stored;
    }
}
