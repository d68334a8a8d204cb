/*
 * Collects 4-byte records through chained calls and writes them behind a header filled from the
 * public fields. Build alone reads those fields, so they may be set before or after records are
 * added. It adds no end record itself; a test that wants one calls End last.
 */
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "platform/BinaryWriter.h"

// Builds STX pattern images for tests: a 68-byte header and 4-byte records.
class StxBuilder {
public:
    int baseLine = 2;
    int defaultWidth = 450;
    int widthBase = 900;
    int stitchKind = 3;
    int defaultLength = 500;
    int patternLength = 500;
    // Changes only the stored offset; Build still puts the records at byte 68.
    int recordOffset = 68;
    int formatMark = 100;
    int totalLengthDelta = 0;  // added to the real length in the header
    int recordCountDelta = 0;  // added to the real record count in the header

    StxBuilder& Stitch(int swing, int feed) {
        // Negative values wrap: a feed of -5 is stored as 251, and a swing of -128 gives 0x80, the
        // first byte of a Mark record.
        m_records.push_back({static_cast<std::uint8_t>(swing), static_cast<std::uint8_t>(feed), 0, 0});
        return *this;
    }
    StxBuilder& Stitches(std::initializer_list<int> feeds, int swing = 0) {
        for (int f : feeds) {
            Stitch(swing, f);
        }
        return *this;
    }
    StxBuilder& Mark(std::uint8_t code) {
        m_records.push_back({0x80, code, 0, 0});
        return *this;
    }
    StxBuilder& End() { return Mark(0xFF); }

    std::vector<std::uint8_t> Build() const {
        platform::BinaryWriter w;
        w.AnsiString("Test", 32);
        const int total = 68 + 4 * static_cast<int>(m_records.size());
        w.U32(static_cast<std::uint32_t>(total + totalLengthDelta));
        w.U16(static_cast<std::uint16_t>(recordOffset));
        w.U16(static_cast<std::uint16_t>(formatMark));
        // Three records with a delta of -1 store 2, yet all three are written.
        w.U16(static_cast<std::uint16_t>(m_records.size() + recordCountDelta));
        w.U8(static_cast<std::uint8_t>(baseLine));
        w.U8(1);
        w.U8(1);
        w.U8(0);
        w.U16(static_cast<std::uint16_t>(defaultWidth));
        w.U16(static_cast<std::uint16_t>(widthBase));
        w.I16(static_cast<std::int16_t>(stitchKind));
        w.U16(static_cast<std::uint16_t>(defaultLength));
        w.U16(static_cast<std::uint16_t>(patternLength));
        // Pads the 56 bytes so far to 68.
        w.Zeros(12);
        for (const auto& r : m_records) {
            for (std::uint8_t b : r) {
                w.U8(b);
            }
        }
        return w.Take();
    }

private:
    std::vector<std::array<std::uint8_t, 4>> m_records;
};
