// Design file reading and writing from memory: a 200,000-stitch DST and ovz file, and an
// ovm+ layout of 50 designs written and read back with its edit items.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "embroidery/DstRecord.h"
#include "embroidery/EmbData.h"
#include "embroidery/EmbFile.h"

namespace {

constexpr int kStitches = 200000;

// Rows of 100 stitches: 99 steps of 13 to one side, then one step of 10 up, with the side
// alternating from row to row. After each 20,000 stitches come a colour change and a jump, the
// last pair just before the end record. The header is all spaces, so it carries no field values.
std::vector<std::uint8_t> LargeDst() {
    std::vector<std::uint8_t> bytes(DST_HEADER_SIZE, ' ');
    const std::uint8_t right[3] = {0x05, 0x01, 0x03};  // (13, 0)
    const std::uint8_t left[3] = {0x0A, 0x02, 0x03};   // (-13, 0)
    const std::uint8_t up[3] = {0xA0, 0x00, 0x03};     // (0, 10)
    const std::uint8_t jump[3] = {0x00, 0x04, 0x87};   // (108, 0)
    const std::uint8_t color[3] = {0x00, 0x00, 0xC3};
    const std::uint8_t end[3] = {0x00, 0x00, 0xF3};
    for (int i = 0; i < kStitches; ++i) {
        const std::uint8_t* r = (i / 100) % 2 ? left : right;
        if (i % 100 == 99) {
            r = up;
        }
        bytes.insert(bytes.end(), r, r + 3);
        if (i % 20000 == 19999) {
            bytes.insert(bytes.end(), color, color + 3);
            bytes.insert(bytes.end(), jump, jump + 3);
        }
    }
    bytes.insert(bytes.end(), end, end + 3);
    return bytes;
}

// One DST record for a step of -121..121 on each axis, in balanced ternary.
void PutDstRecord(std::vector<std::uint8_t>& bytes, int dx, int dy, std::uint8_t kind) {
    // weight, byte and the bits for +1 / -1 on x, then on y
    struct Digit {
        // The digits must stand from the lowest weight to the highest, because the loop below
        // divides by 3 after each one. The weights add up to 121, which sets the range of a step.
        int weight, byte;
        std::uint8_t xPlus, xMinus, yPlus, yMinus;
    };
    constexpr Digit digits[] = {{1, 0, 0x01, 0x02, 0x80, 0x40},
                                {3, 1, 0x01, 0x02, 0x80, 0x40},
                                {9, 0, 0x04, 0x08, 0x20, 0x10},
                                {27, 1, 0x04, 0x08, 0x20, 0x10},
                                {81, 2, 0x04, 0x08, 0x20, 0x10}};
    // The two low bits of the third byte are set in all records here; kind adds the high bits,
    // 0x80 for a jump and 0xC0 for a colour change.
    std::uint8_t r[3] = {0, 0, static_cast<std::uint8_t>(0x03 | kind)};
    int x = dx, y = dy;
    for (const Digit& d : digits) {
        // The remainder is brought to 0..2 first, since C++ gives a negative one for negative
        // numbers, and 2 then becomes -1 with a carry into the next digit. For 5 the digits are
        // -1, -1, +1, that is 9 - 3 - 1.
        const int tx = ((x % 3) + 3) % 3 == 2 ? -1 : ((x % 3) + 3) % 3;
        const int ty = ((y % 3) + 3) % 3 == 2 ? -1 : ((y % 3) + 3) % 3;
        // Taking the digit off first makes the division exact, so rounding toward zero cannot
        // disturb negative values.
        x = (x - tx) / 3;
        y = (y - ty) / 3;
        r[d.byte] |= tx > 0 ? d.xPlus : tx < 0 ? d.xMinus : 0;
        r[d.byte] |= ty > 0 ? d.yPlus : ty < 0 ? d.yMinus : 0;
    }
    // Decoding the record again checks the table against the reader's own decoder. A step beyond
    // 121 also stops here, because five digits cannot hold it.
    const tagDstStep back = DecodeDstRecord(r);
    if (back.dx != dx || back.dy != dy) {
        std::abort();
    }
    bytes.insert(bytes.end(), r, r + 3);
}

// A DST as real files are: the records of the real samples in tests/data/dst/ (their own stitch
// lengths, fills, jumps and colour changes) one after the other until 200,000 stitches, each copy
// followed by a colour change and the jumps back to where the copy began.
std::vector<std::uint8_t> RealisticDst() {
    std::vector<std::vector<std::uint8_t>> samples;
    for (const char* name : {"star.dst", "shamrockin.dst", "embroidermodder.dst"}) {
        std::ifstream in(std::string(BRODALINE_TESTDATA_DIR) + "/dst/" + name, std::ios::binary);
        std::vector<std::uint8_t> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // A file that did not open reads as empty, so this check catches a missing sample as well
        // as a truncated one.
        if (file.size() < DST_HEADER_SIZE) {
            std::abort();
        }
        samples.emplace_back(file.begin() + DST_HEADER_SIZE, file.end());
    }
    std::vector<std::uint8_t> bytes(DST_HEADER_SIZE, ' ');
    int stitches = 0;
    // The samples take turns until the stitch count is reached, so the last copy may stop partway
    // through its sample.
    for (std::size_t copy = 0; stitches < kStitches; ++copy) {
        const std::vector<std::uint8_t>& records = samples[copy % samples.size()];
        int x = 0, y = 0;
        // The bound leaves out an incomplete record at the end of a sample.
        for (std::size_t at = 0; at + DST_RECORD_SIZE <= records.size() && stitches < kStitches; at += DST_RECORD_SIZE) {
            const std::uint8_t* r = records.data() + at;
            const DstRecordKind kind = GetDstRecordKind(r);
            // A sample's own end record is not copied, as it would end the joined design early; a
            // single one is added after the last copy.
            if (kind == DST_RECORD_END) {
                break;
            }
            const tagDstStep step = DecodeDstRecord(r);
            x += step.dx;
            y += step.dy;
            // Only sewn stitches count toward the 200,000; jumps and colour changes are copied but
            // add nothing.
            stitches += kind == DST_RECORD_STITCH;
            bytes.insert(bytes.end(), r, r + DST_RECORD_SIZE);
        }
        PutDstRecord(bytes, 0, 0, 0xC0);
        // One jump reaches at most 121 on an axis, so the way back may take several: from (300,
        // -50) they are (-121, 50), (-121, 0) and (-58, 0).
        while (x != 0 || y != 0) {
            const int dx = std::clamp(-x, -121, 121), dy = std::clamp(-y, -121, 121);
            PutDstRecord(bytes, dx, dy, 0x80);
            x += dx;
            y += dy;
        }
    }
    bytes.insert(bytes.end(), {0x00, 0x00, 0xF3});
    return bytes;
}

// Builds the same kind of rows directly as stitch words. There must be at least as many stitches
// as layers, or the division below gives zero and the remainder by it is undefined.
std::unique_ptr<CEmbData> Design(int stitches, int layers) {
    auto d = std::make_unique<CEmbData>();
    d->AllocLayers(layers);
    std::vector<std::uint16_t> words = {MakeCommandWord(STITCH_CMD_MOVE), 0};
    for (int i = 0; i < stitches; ++i) {
        // The last condition stops an extra layer when the division is not even. With 100,000
        // stitches in 150 layers a change falls every 666 stitches; at 99,900 the quotient is 150,
        // so no change is written and the last layer takes the rest.
        if (i > 0 && i % (stitches / layers) == 0 && i / (stitches / layers) < layers) {
            words.push_back(MakeCommandWord(STITCH_CMD_COLOR));
            words.push_back(MakeStitchWord(5, 5));
        }
        words.push_back(MakeStitchWord((i / 100) % 2 ? -13 : 13, i % 100 == 99 ? 10 : 0));
    }
    words.push_back(MakeCommandWord(STITCH_CMD_END));
    d->SetStitches(std::move(words));
    d->ValidateStitches();
    return d;
}

// The file and design objects are new in each pass, so the time includes making and destroying
// them. The rate counts sewn stitches, not records.
void ReadDst(benchmark::State& state, const std::vector<std::uint8_t>& bytes) {
    for (auto _ : state) {
        CEmbFile file(EMB_FILE_DST);
        CEmbData d;
        if (!file.ReadMemory(bytes.data(), bytes.size(), &d)) {
            state.SkipWithError("read failed");
        }
        benchmark::DoNotOptimize(d.m_stitchCount);
    }
    state.SetItemsProcessed(state.iterations() * kStitches);
}

// A regular pattern: rows of equal stitches, a colour change and a jump every 20,000.
void BM_ReadDst200k(benchmark::State& state) { ReadDst(state, LargeDst()); }
BENCHMARK(BM_ReadDst200k)->Unit(benchmark::kMillisecond);

void BM_ReadDst200kRealistic(benchmark::State& state) { ReadDst(state, RealisticDst()); }
BENCHMARK(BM_ReadDst200kRealistic)->Unit(benchmark::kMillisecond);

// The ovz bytes are written once before the loop, so only reading is timed.
void BM_ReadOvz200k(benchmark::State& state) {
    auto design = Design(kStitches, 10);
    CEmbFile writer(EMB_FILE_OVZ);
    std::vector<std::uint8_t> bytes;
    writer.WriteMemory(design.get(), {}, bytes);
    for (auto _ : state) {
        CEmbFile file(EMB_FILE_OVZ);
        CEmbData d;
        if (!file.ReadMemory(bytes.data(), bytes.size(), &d)) {
            state.SkipWithError("read failed");
        }
        benchmark::DoNotOptimize(d.m_stitchCount);
    }
    state.SetItemsProcessed(state.iterations() * kStitches);
}
BENCHMARK(BM_ReadOvz200k)->Unit(benchmark::kMillisecond);

// The nodes are bare pointers into designs, which must stay alive through the loop. The positions
// and angles differ between designs, so the edit items are not all alike.
void BM_WriteAndReadOvmPlusLayout50(benchmark::State& state) {
    std::vector<std::unique_ptr<CEmbData>> designs;
    std::vector<CEmbNode*> nodes;
    for (int i = 0; i < 50; ++i) {
        designs.push_back(Design(2000, 3));
        designs.back()->SetPosition(10 * i - 250, 5 * i);
        designs.back()->SetAngle(i * 7 % 360);
        nodes.push_back(designs.back().get());
    }
    // The flat design has the same totals as the items, 50 times 2,000 stitches and 50 times 3
    // layers, but is generated separately rather than merged from them.
    auto flat = Design(50 * 2000, 150);
    for (auto _ : state) {
        CEmbFile writer(EMB_FILE_OVMPLUS);
        std::vector<std::uint8_t> bytes;
        if (!writer.WriteMemory(flat.get(), nodes, bytes)) {
            state.SkipWithError("write failed");
        }
        CEmbFile reader(EMB_FILE_OVMPLUS);
        CEmbData d;
        reader.ReadMemory(bytes.data(), bytes.size(), &d);
        int built = 0;
        for (int i = 0; i < reader.m_itemCount; ++i) {
            // Each comparison adds 1 for an item that could be built; fewer than 50 marks the run
            // as failed.
            built += reader.CreateItemData(i) != nullptr;
        }
        if (built != 50) {
            state.SkipWithError("items lost");
        }
    }
    // Items here are designs, so the rate is layout designs written and read back per second.
    state.SetItemsProcessed(state.iterations() * 50);
}
BENCHMARK(BM_WriteAndReadOvmPlusLayout50)->Unit(benchmark::kMillisecond);

} // namespace
