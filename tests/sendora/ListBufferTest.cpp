// Machine folder listings: what the machine writes reads back the same, and a hostile
// listing is read only as far as its records lie inside the buffer.
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "DLL/Corvlink/MachineListWriter.h"
#include "DLL/Sendora/MachineListBuffer.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Overwrites four bytes in place, low byte first: 1000 becomes E8 03 00 00. The cast to unsigned
// makes a negative value shift as its bit pattern, so -5 becomes FB FF FF FF. The buffer must
// already reach at + 4.
void PutI32(Bytes& b, std::size_t at, std::int32_t v) {
    for (int i = 0; i < 4; ++i) {
        b[at + i] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i));
    }
}

// A well-formed listing of a folder and a file, which the tests below damage in one place at a
// time.
Bytes TwoRecords() {
    const MachineListRecord records[] = {{CORVLINK_LIST_FOLDER, 0, "Spring"}, {CORVLINK_LIST_FILE, 1234, "Rose.ovm"}};
    return BuildMachineListing(records);
}

} // namespace

TEST(MachineListBuffer, WhatTheMachineWritesReadsBack) {
    const MachineListRecord records[] = {
        {CORVLINK_LIST_FOLDER, 0, "Spring"},
        {CORVLINK_LIST_FILE, 1234, "Rose.ovm"},
        {CORVLINK_LIST_FILE, 7, "Caf\xE9.stx"},  // CP1252
        {CORVLINK_LIST_FILE, 0, "abc"},          // 16 + 4 bytes: no padding
    };
    const Bytes buffer = BuildMachineListing(records);
    // Starts as the opposite of what is expected, so the check passes only if the parser sets it.
    bool complete = false;
    const auto entries = ParseMachineListBuffer(buffer, platform::CodePage::Cp1252, &complete);
    EXPECT_TRUE(complete);
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_TRUE(entries[0].IsFolder());
    EXPECT_EQ(entries[0].name, u"Spring");
    EXPECT_FALSE(entries[1].IsFolder());
    EXPECT_EQ(entries[1].size, 1234u);
    EXPECT_EQ(entries[2].name, u"Caf\u00e9.stx");
    // rawName keeps the bytes as the machine sent them, next to the converted name.
    EXPECT_EQ(entries[3].rawName, "abc");
    EXPECT_TRUE(ParseMachineListBuffer(BuildMachineListing({}), platform::CodePage::Cp1252, &complete).empty());
    EXPECT_TRUE(complete);
}

TEST(MachineListBuffer, HostileListingsStopAtTheFirstRecordOutsideTheBuffer) {
    const Bytes good = TwoRecords();
    // The offset of the second record's length field: 4 bytes of count, then 16 bytes of fields
    // and "Spring" with its terminator, 23 in total, padded to 24.
    const std::size_t second = 4 + 24;  // "Spring" pads its record to 24 bytes
    // Changes a copy, so each case starts from the same intact listing.
    auto with = [&](auto change) {
        Bytes b = good;
        change(b);
        return b;
    };
    // The count is only an upper limit: one million still yields the two records present, but the
    // listing is incomplete. A negative count yields nothing and counts as complete. A length must
    // cover the 16 bytes of fields, so 15 is refused; a 0 would otherwise never move the reader
    // on. Records before the bad one are kept.
    const struct {
        const char* name;
        Bytes buffer;
        std::size_t entries;
        bool complete;
    } cases[] = {
        {"empty", {}, 0, false},
        {"only a count", {2, 0, 0}, 0, false},
        {"count too big", with([](Bytes& b) { PutI32(b, 0, 1000000); }), 2, false},
        {"negative count", with([](Bytes& b) { PutI32(b, 0, -5); }), 0, true},
        {"first length 0", with([](Bytes& b) { PutI32(b, 4, 0); }), 0, false},
        {"first length below its fields", with([](Bytes& b) { PutI32(b, 4, 15); }), 0, false},
        {"first length negative", with([](Bytes& b) { PutI32(b, 4, -16); }), 0, false},
        {"second length past the end", with([&](Bytes& b) { PutI32(b, second, 1000); }), 1, false},
        {"cut inside the second record", Bytes(good.begin(), good.begin() + second + 10), 1, false},
        {"cut inside the second name", Bytes(good.begin(), good.end() - 4), 1, false},
    };
    for (const auto& c : cases) {
        // Preset to the wrong answer, so a parser that returns early without setting the flag
        // fails the case.
        bool complete = !c.complete;
        const auto entries = ParseMachineListBuffer(c.buffer, platform::CodePage::Cp1252, &complete);
        EXPECT_EQ(entries.size(), c.entries) << c.name;
        EXPECT_EQ(complete, c.complete) << c.name;
    }
}

TEST(MachineListBuffer, NamesAreBoundedByTheirRecordAndMayFailToConvert) {
    Bytes b = TwoRecords();
    // Overwrite the first name's terminator and padding: the name ends with its record.
    for (std::size_t i = 4 + 16; i < 4 + 24; ++i) {
        // Fills bytes 20 to 27, the whole name area of the first record. The second record starts
        // at 28 and stays intact, so a name read past its record would run into that record's
        // length field.
        b[i] = 'x';
    }
    auto entries = ParseMachineListBuffer(b, platform::CodePage::Cp1252);
    // Stops the test here on a wrong count, because the lines below index the entries.
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].rawName, "xxxxxxxx");
    EXPECT_EQ(entries[1].name, u"Rose.ovm");

    // The same two bytes are read under two code pages: CP1252 cannot convert them, while CP932
    // takes them as one double-byte character.
    const MachineListRecord undefined[] = {{CORVLINK_LIST_FOLDER, 0, "\x81\x41"}};
    entries = ParseMachineListBuffer(BuildMachineListing(undefined), platform::CodePage::Cp1252);
    // A name that cannot be converted does not drop the record: the entry stays, with an empty
    // name.
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].name, u"");  // 0x81 has no character in CP1252
    entries = ParseMachineListBuffer(BuildMachineListing(undefined), platform::CodePage::Cp932);
    EXPECT_EQ(entries[0].name, u"\u3001");
}
