// The caller's path buffer and the filter handed to the file control.
#include <gtest/gtest.h>

#include <array>

#include "DLL/Peekwell/FileFilter.h"
#include "DLL/Peekwell/PathBuffer.h"

namespace {

// A buffer of 8 characters inside a larger block whose guard characters must never change.
struct GuardedBuffer {
    std::array<char16_t, 12> block;
    GuardedBuffer() { block.fill(u'#'); }
    char16_t* Buffer() { return block.data() + 2; }
    static constexpr std::int64_t kBytes = 8 * sizeof(char16_t);
    bool GuardsIntact() const {
        return block[0] == u'#' && block[1] == u'#' && block[10] == u'#' && block[11] == u'#';
    }
};

} // namespace

TEST(PathBuffer, ReadsUpToTheFirstZeroOrTheBuffersEnd) {
    GuardedBuffer b;
    std::copy_n(u"/tmp\0xyz", 8, b.Buffer());
    EXPECT_EQ(ReadPathBuffer(b.Buffer(), GuardedBuffer::kBytes), u"/tmp");
    std::copy_n(u"abcdefgh", 8, b.Buffer());  // no terminating zero inside the size
    EXPECT_EQ(ReadPathBuffer(b.Buffer(), GuardedBuffer::kBytes), u"abcdefgh");
    EXPECT_EQ(ReadPathBuffer(nullptr, 100), u"");
    EXPECT_EQ(ReadPathBuffer(b.Buffer(), -4), u"");
}

TEST(PathBuffer, WritesTheTextWithZerosAndNeverPastItsSize) {
    struct Case {
        const char16_t* before;
        const char16_t* text;
        bool written;
        const char16_t* after;  // the 8 characters afterwards
    };
    const Case cases[] = {
        {u"/long/d", u"/a.st", true, u"/a.st\0\0\0"},  // the start folder's text is cleared
        {u"", u"3._st", true, u"3._st\0\0\0"},
        {u"/d", u"/abcdef", true, u"/abcdef\0"},        // 7 characters and the zero just fit
        {u"/d", u"/abcdefg", false, u"\0d"},            // 8 would leave no room for the zero
    };
    for (const Case& c : cases) {
        GuardedBuffer b;
        std::fill_n(b.Buffer(), 8, u'\0');
        std::copy(c.before, c.before + std::char_traits<char16_t>::length(c.before), b.Buffer());
        const std::string name(c.text, c.text + std::char_traits<char16_t>::length(c.text));
        EXPECT_EQ(WritePathBuffer(b.Buffer(), GuardedBuffer::kBytes, c.text), c.written) << name;
        EXPECT_TRUE(b.GuardsIntact()) << name;
        const std::size_t compared = c.written ? 8 : 2;
        EXPECT_EQ(std::u16string(b.Buffer(), compared), std::u16string(c.after, compared)) << name;
    }
    // An odd byte size counts whole characters only.
    GuardedBuffer b;
    EXPECT_FALSE(WritePathBuffer(b.Buffer(), 3, u"ab"));
    EXPECT_TRUE(WritePathBuffer(b.Buffer(), 5, u"a"));
    EXPECT_EQ(b.Buffer()[2], u'#');
    EXPECT_FALSE(WritePathBuffer(nullptr, 520, u"a"));
}

TEST(PathBuffer, EmptyingTouchesOnlyTheFirstCharacter) {
    GuardedBuffer b;
    std::copy_n(u"/folder", 7, b.Buffer());
    EmptyPathBuffer(b.Buffer(), GuardedBuffer::kBytes);
    EXPECT_EQ(b.Buffer()[0], u'\0');
    EXPECT_EQ(b.Buffer()[1], u'f');
    EmptyPathBuffer(b.Buffer(), 1);  // not even one character
    EmptyPathBuffer(nullptr, 520);
    EXPECT_TRUE(b.GuardsIntact());
}

TEST(FileFilter, TableFiltersBecomeWildcardsThatAlsoMatchCapitals) {
    struct Case {
        const char16_t* filter;
        const char16_t* wildcard;
    };
    const Case cases[] = {
        {u"Created Stitch (*.stx)|*.stx||", u"Created Stitch (*.stx)|*.stx;*.STX"},
        {u"Designs|*.ovm;*.ovm+;*.dst|All|*.*||", u"Designs|*.ovm;*.OVM;*.ovm+;*.OVM+;*.dst;*.DST|All|*.*"},
        {u"Any|*", u"Any|*"},
        // The program's own filters put a space after each ';', which the file control would
        // take as part of the pattern.
        {u"All (*.ovm;*.ovz)|*.ovm; *.ovm+;  *.ovz |Dst|*.dst||", u"All (*.ovm;*.ovz)|*.ovm;*.OVM;*.ovm+;*.OVM+;*.ovz;*.OVZ|Dst|*.dst;*.DST"},
        {u"", u"*"},
        {u"Lonely text||", u"*"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FileControlWildcard(c.filter), c.wildcard);
    }
}
