// Design file reading and writing from memory: a 200,000-stitch DST and ovz file, and an
// ovm+ layout of 50 designs written and read back with its edit items.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "embroidery/DstRecord.h"
#include "embroidery/EmbData.h"
#include "embroidery/EmbFile.h"

namespace {

constexpr int kStitches = 200000;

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

std::unique_ptr<CEmbData> Design(int stitches, int layers) {
    auto d = std::make_unique<CEmbData>();
    d->AllocLayers(layers);
    std::vector<std::uint16_t> words = {MakeCommandWord(STITCH_CMD_MOVE), 0};
    for (int i = 0; i < stitches; ++i) {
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

void BM_ReadDst200k(benchmark::State& state) {
    const auto bytes = LargeDst();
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
BENCHMARK(BM_ReadDst200k)->Unit(benchmark::kMillisecond);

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

void BM_WriteAndReadOvmPlusLayout50(benchmark::State& state) {
    std::vector<std::unique_ptr<CEmbData>> designs;
    std::vector<CEmbNode*> nodes;
    for (int i = 0; i < 50; ++i) {
        designs.push_back(Design(2000, 3));
        designs.back()->SetPosition(10 * i - 250, 5 * i);
        designs.back()->SetAngle(i * 7 % 360);
        nodes.push_back(designs.back().get());
    }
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
            built += reader.CreateItemData(i) != nullptr;
        }
        if (built != 50) {
            state.SkipWithError("items lost");
        }
    }
    state.SetItemsProcessed(state.iterations() * 50);
}
BENCHMARK(BM_WriteAndReadOvmPlusLayout50)->Unit(benchmark::kMillisecond);

} // namespace
