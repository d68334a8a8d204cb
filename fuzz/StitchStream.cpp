// Runs the design model over arbitrary stitch words: checking, extents, centring, mark
// handling, copying and flattening must never read past the words or crash, and every
// valid design must flatten into a valid stream.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "embroidery/EmbConvert.h"
#include "embroidery/EmbData.h"
#include "embroidery/EmbGroup.h"

namespace {

// Needs at least two bytes, which the caller checks. Byte 0 gives 1 to 8 layers, byte 1 drives the
// whole placement, and the rest become little-endian words; an odd last byte is dropped, so 5
// input bytes give one word.
std::unique_ptr<CEmbData> Design(const std::uint8_t* data, std::size_t size) {
    auto d = std::make_unique<CEmbData>();
    d->AllocLayers(1 + data[0] % 8);
    std::vector<std::uint16_t> words;
    for (std::size_t i = 2; i + 1 < size; i += 2) {
        words.push_back(static_cast<std::uint16_t>(data[i] | (data[i + 1] << 8)));
    }
    d->SetStitches(std::move(words));
    d->SetAngle(data[1] * 3);
    d->SetMirror(data[1] & 1, data[1] & 2);
    d->SetScale(50 + data[1]);
    d->SetPosition(data[1] * 7 - 900, 300 - data[1] * 5);
    return d;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) {
        return 0;
    }
    auto d = Design(data, size);
    // Taken before anything below changes the design, because both later checks compare against
    // this answer.
    const bool valid = d->ValidateStitches();
    for (int angle : {0, 45, 90, 211, -725}) {
        d->GetLocalExtents(angle, true, false, 150);
    }
    auto copy = d->Clone();
    // Clone must succeed for a valid design and return null for an invalid one.
    if (valid != (copy != nullptr)) {
        std::abort();
    }
    // Marks are split and stripped on a second copy, so d goes into the group with its own still
    // in place.
    auto marks = std::make_unique<CEmbData>();
    marks->CopyFrom(*d);
    marks->SplitLayersAtMarks();
    marks->StripMarks();
    d->CenterOnOrigin();

    CEmbGroup group;
    // After release both pointers are null, so neither design may be reached through them again.
    group.AddChild(marks.release());
    group.AddChild(d.release());
    group.Rotate(33);
    group.AddScale(-20);
    group.RecalcExtents();
    std::vector<CEmbNode*> nodes{&group};
    if (copy) {
        nodes.push_back(copy.get());
    }
    CEmbConvert convert;
    CEmbData out;
    const bool flattened = convert.Convert(&out, nodes);
    // Checked one way only: an invalid design may flatten or be refused.
    if (valid && !flattened) {
        std::abort();
    }
    return 0;
}
