// Writes the sample designs that an installation copies into a user's sample folder at the first
// start: real conversions of gallery shapes, saved by our own writers as single designs (ovz,
// ovm) and as a layout of several designs (ovm+). A converted design saved as it is handed over
// (ovz) is made from a sample stitch installed beside it (in "Stitches") and names that file as a
// conversion in the program names the file it was given: by its path from the sample folder,
// which the program makes its current folder, so that the reopened dialog shows the file's name
// and Change opens in its folder.
//
//   sampledesigns OUTDIR
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "embroidery/EmbConvert.h"
#include "platform/FileIO.h"
#include "tools/gallerypictures/GalleryShapes.h"
#include "tools/samplepatterns/SamplePatterns.h"

namespace fs = std::filesystem;

namespace {

constexpr int kLayoutHoop = 47;  // 280 x 280 mm

// A sample stitch by its file name, and its path from the sample folder.
struct Pattern {
    std::vector<std::uint8_t> bytes;
    std::u16string path;
};

Pattern SampleStitch(const std::string& name) {
    for (SampleFile& file : SampleStitches()) {
        if (file.name == name) {
            return {std::move(file.bytes), u"Stitches/" + std::u16string(name.begin(), name.end())};
        }
    }
    return {};
}

std::vector<std::uint8_t> ConvertShape(int shapeType, const Pattern& pattern) {
    return gallery::ConvertShape(shapeType, pattern.bytes, 1000, 5, pattern.path);
}

struct Placed {
    int shapeType;
    int stitch;
    int x;  // 0.1 mm from the hoop centre
    int y;
    int colorIndex;  // a row of the thread colour chart
};

std::unique_ptr<CEmbData> Converted(int shapeType, int stitch) {
    auto design = std::make_unique<CEmbData>();
    if (!gallery::ReadConverted(gallery::ConvertShape(shapeType, gallery::BuiltinStitch(stitch)), *design)) {
        return nullptr;
    }
    return design;
}

bool WriteDesign(const fs::path& path, int type, std::vector<std::unique_ptr<CEmbData>>& designs, int hoop) {
    std::vector<CEmbNode*> nodes;
    for (auto& d : designs) {
        d->RecalcExtents();
        nodes.push_back(d.get());
    }
    CEmbData flat;
    CEmbConvert convert;
    if (!convert.Convert(&flat, nodes)) {
        return false;
    }
    CEmbFile file(type);
    file.m_hoopCode = hoop;
    const std::span<CEmbNode* const> items = type == EMB_FILE_OVM ? std::span<CEmbNode* const>() : nodes;
    return file.WriteFile(path, &flat, items);
}

bool WriteSample(const fs::path& path, int type, const std::vector<Placed>& placed, int hoop) {
    std::vector<std::unique_ptr<CEmbData>> designs;
    for (const Placed& p : placed) {
        auto design = Converted(p.shapeType, p.stitch);
        if (!design) {
            return false;
        }
        design->SetPosition(p.x, p.y);
        design->m_layers[0].m_colorIndex = p.colorIndex;
        designs.push_back(std::move(design));
    }
    return WriteDesign(path, type, designs, hoop);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: sampledesigns OUTDIR\n");
        return 2;
    }
    const fs::path outDir = argv[1];
    std::error_code error;
    fs::create_directories(outDir, error);

    int failures = 0;
    // A converted design is saved exactly as the conversion hands it over.
    const auto circle = ConvertShape(0, SampleStitch("wide-zigzag.stx"));
    if (circle.empty() || !platform::WriteFileAtomic(outDir / "Circle Zigzag.ovz", circle)) {
        ++failures;
    }
    const auto spiral = ConvertShape(19, SampleStitch("three-step-zigzag.stx"));
    if (spiral.empty() || !platform::WriteFileAtomic(outDir / "Spiral Three-step Zigzag.ovz", spiral)) {
        ++failures;
    }
    // The files of layouts keep no conversion settings: their designs are of the built-in stitches.
    failures += !WriteSample(outDir / "Diamond Straight.ovm", EMB_FILE_OVM, {{11, BUILTIN_STITCH_STRAIGHT, 0, 0, 12}}, 5);
    failures += !WriteSample(outDir / "Garden Layout.ovm+", EMB_FILE_OVMPLUS,
                             {{17, BUILTIN_STITCH_ZIGZAG, -750, 350, 5},
                              {14, BUILTIN_STITCH_ZIGZAG, 750, 350, 20},
                              {5, BUILTIN_STITCH_ZIGZAG, 0, -650, 30}},
                             kLayoutHoop);
    if (failures != 0) {
        std::fprintf(stderr, "%d sample designs could not be made\n", failures);
        return 1;
    }
    return 0;
}
