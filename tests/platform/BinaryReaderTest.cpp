/*
 * Writes fields with BinaryWriter and reads them back with BinaryReader, which has to ask for them
 * in the same order and widths because the bytes carry no tags. Reads, seeks and counts that go
 * beyond the data must end in a FormatError.
 */
#include <gtest/gtest.h>

#include "platform/BinaryReader.h"
#include "platform/BinaryWriter.h"

using platform::BinaryReader;
using platform::BinaryWriter;
using platform::FormatError;

TEST(BinaryReaderWriter, RoundTripsEveryFieldLittleEndian) {
    BinaryWriter w;
    w.U8(0xAB);
    w.I16(-2);
    w.U32(0x01020304);
    w.I32(-5);
    w.F64(2.5);
    w.F32(-1.25f);
    w.WideString(u"Ab\u3042", 5);
    w.AnsiString("xyz", 4);
    const auto& b = w.Data();
    // Widths of text are in characters, so 5 wide ones take 10 bytes however short the text. The
    // U32 starts at 1 + 2 = 3.
    ASSERT_EQ(b.size(), 1u + 2 + 4 + 4 + 8 + 4 + 10 + 4);
    EXPECT_EQ(b[3], 0x04);  // least significant byte first
    EXPECT_EQ(b[6], 0x01);

    BinaryReader r(b);
    EXPECT_EQ(r.U8(), 0xAB);
    EXPECT_EQ(r.I16(), -2);
    EXPECT_EQ(r.U32(), 0x01020304u);
    EXPECT_EQ(r.I32(), -5);
    EXPECT_EQ(r.F64(), 2.5);
    EXPECT_EQ(r.F32(), -1.25f);
    EXPECT_EQ(r.WideString(5), u"Ab\u3042");
    EXPECT_EQ(r.AnsiString(4), "xyz");
    EXPECT_TRUE(r.AtEnd());
}

TEST(BinaryReaderWriter, FixedFieldsAreCutAndPadded) {
    BinaryWriter w;
    w.WideString(u"abcdef", 3);
    w.AnsiString("", 2);
    EXPECT_EQ(w.Size(), 8u);
    BinaryReader r(w.Data());
    EXPECT_EQ(r.WideString(3), u"abc");
}

TEST(BinaryReader, RefusesReadsAndCountsBeyondTheData) {
    const std::uint8_t bytes[6] = {1, 2, 3, 4, 5, 6};
    BinaryReader r(bytes, sizeof bytes);
    r.Skip(4);
    EXPECT_THROW(r.U32(), FormatError);
    EXPECT_EQ(r.Position(), 4u);  // a failed read leaves the position
    // 2^62 times 8 wraps to 0 in 64 bits, so a plain product would pass the check.
    EXPECT_THROW(r.RequireCount(std::uint64_t{1} << 62, 8), FormatError);  // no overflow
    EXPECT_THROW(r.RequireCount(std::int64_t{-1}, 1), FormatError);
    EXPECT_NO_THROW(r.RequireCount(std::uint64_t{2}, 1));
    EXPECT_THROW(r.Seek(7), FormatError);
    EXPECT_THROW(r.WideString(std::size_t{1} << 62), FormatError);
    EXPECT_THROW(r.Sub(3), FormatError);
    // The refused Sub(3) did not move the reader, so this part holds bytes 5 and 6.
    BinaryReader sub = r.Sub(2);
    EXPECT_EQ(sub.U16(), 0x0605);
}
