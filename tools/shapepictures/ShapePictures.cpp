// Draws the designs of the "Convert STX File" gallery: converts one STX file, or each built-in
// stitch, along all twenty gallery shapes (at their dialogs' default sizes, in a 100 x 100 mm
// hoop) and along a small template, and writes one PNG per design, drawn by the stitch
// renderer on a raster canvas at 4 pixels per mm with the hoop outline and centre lines.
//
//   shapepictures OUTDIR [FILE.stx]
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "Brodaline/shapeconv/OrdShapeGallery.h"
#include "Brodaline/shapeconv/OrdSizedShapeModel.h"
#include "Brodaline/shapeconv/StxPattern.h"
#include "embroidery/DrawCtrl.h"
#include "embroidery/RasterCanvas.h"
#include "platform/FileIO.h"
#include "shapeconv/ShapeTestSupport.h"
#include "shapeconv/TemplateBuilder.h"
#include "tools/shapepictures/PngWriter.h"

namespace {

constexpr int kHoopCode = 5;
constexpr int kHoopSize = 1000;   // 0.1 mm
constexpr int kZoom = 40;         // 0.4 pixel a design unit: 4 pixels a mm
// At 4 pixels a mm this shows 120 mm, which leaves 10 mm around the 100 mm hoop on each side.
constexpr int kPicture = 480;     // pixels

// Letters and digits are kept in lower case and each other byte becomes its own dash: "Star (5)"
// gives "star--5-". The cast matters because isalnum is undefined for negative char values.
std::string FileNamePart(const std::string& name) {
    std::string out;
    for (char c : name) {
        out += std::isalnum(static_cast<unsigned char>(c)) ? static_cast<char>(std::tolower(c)) : '-';
    }
    return out;
}

// Coordinates count from the middle of the picture, so the canvas origin must already be set
// there. The hoop's half side comes to 1000 / 2 * 40 / 100 = 200 pixels.
void DrawFrame(CRasterCanvas& canvas) {
    const int h = kHoopSize / 2 * kZoom / 100;
    canvas.SelectPen({0x00FF00, 1, CANVAS_PEN_DOT});
    canvas.MoveTo(-kPicture / 2, 0);
    canvas.LineTo(kPicture / 2, 0);
    canvas.MoveTo(0, -kPicture / 2);
    canvas.LineTo(0, kPicture / 2);
    canvas.SelectPen({0xB4B4B4, 1, CANVAS_PEN_SOLID});
    canvas.MoveTo(-h, -h);
    canvas.LineTo(h, -h);
    canvas.LineTo(h, h);
    canvas.LineTo(-h, h);
    canvas.LineTo(-h, -h);
}

bool WriteDesignPicture(const CEmbData& design, const std::string& path) {
    CRasterCanvas canvas(kPicture, kPicture);
    canvas.SetOrigin(kPicture / 2, kPicture / 2);
    // The frame goes on before the stitches, which are therefore drawn over it.
    DrawFrame(canvas);
    CDrawCtrl renderer;
    renderer.m_dottedMoves = true;
    renderer.DrawData(&design, &canvas, kZoom, 0, 0);
    std::vector<std::uint8_t> rgb;
    rgb.reserve(3 * canvas.Pixels().size());
    for (std::uint32_t c : canvas.Pixels()) {
        // The lowest byte of a canvas colour is its red, so the bytes go out from low to high to
        // give the R, G, B order that WritePng expects.
        rgb.push_back(static_cast<std::uint8_t>(c));
        rgb.push_back(static_cast<std::uint8_t>(c >> 8));
        rgb.push_back(static_cast<std::uint8_t>(c >> 16));
    }
    return WritePng(path, kPicture, kPicture, rgb);
}

// The design of an engine stitch image (the 124-byte header, then the words).
bool DesignFromEngineImage(const std::vector<std::uint8_t>& image, CEmbData& design) {
    // 126 bytes are the header and one stitch word; anything shorter has no stitches to read.
    if (image.size() < 126) {
        return false;
    }
    std::vector<std::uint16_t> words((image.size() - 124) / 2);
    for (std::size_t i = 0; i < words.size(); ++i) {
        // The words are little-endian. An odd byte at the end is dropped by the division that
        // sized the vector.
        words[i] = static_cast<std::uint16_t>(image[124 + 2 * i] | (image[125 + 2 * i] << 8));
    }
    // All the stitches go into a single layer with colour index 1. The result is the verdict of
    // ValidateStitches, so a true return means that the design has been checked as well as filled.
    design.AllocLayers(1);
    design.m_layers[0].m_colorIndex = 1;
    design.SetStitches(std::move(words));
    return design.ValidateStitches();
}

void Report(const std::string& path, const CEmbData& design) {
    // The extents are added in pairs, left to right and up to down, to give full sizes. They are
    // in 0.1 mm, so 400 + 400 prints as 80.0.
    const EmbExtents e = design.GetLocalExtents(0, false, false, 100);
    std::printf("%-44s W %5.1f x H %5.1f mm  %6d words\n", path.c_str(), (e.left + e.right) / 10.0,
                (e.up + e.down) / 10.0, design.m_stitchCount);
}

// Returns the number of shapes that gave no picture. One failing shape does not stop the others,
// but a pattern that cannot be loaded ends the run with 1, since every shape uses the same
// pattern.
int DrawGallery(const std::vector<std::uint8_t>& stx, const std::string& stitchName, const std::string& outDir) {
    int failures = 0;
    for (int type = 0; type < ORD_GALLERY_ITEMS; ++type) {
        auto model = CreateShapeModel(type, kHoopCode);
        model->SetHoop(kHoopSize, kHoopSize);
        if (!model->LoadStitchData(stx)) {
            std::fprintf(stderr, "%s: not an STX pattern\n", stitchName.c_str());
            return 1;
        }
        // The percentages are brought into 10 to 120 after the pattern is loaded and before the
        // limits are measured and the pattern converted, so both steps work with the clamped
        // values.
        model->m_widthPercent = std::clamp(model->m_widthPercent, 10, 120);
        model->m_lengthPercent = std::clamp(model->m_lengthPercent, 10, 120);
        // Only the models derived from COrdSizedShapeModel have limits to measure; for the others
        // the cast gives null.
        if (auto* sized = dynamic_cast<COrdSizedShapeModel*>(model.get())) {
            sized->MeasureLimits();
        }
        const std::vector<std::uint8_t> image = model->ConvertPattern(true);
        char number[8];
        // Two digits keep the files in gallery order when sorted by name.
        std::snprintf(number, sizeof number, "%02d", type);
        const std::string path = outDir + "/" + stitchName + "-" + number + "-" + FileNamePart(OrdShapeName(type)) + ".png";
        CEmbData design;
        // The order counts: the design is filled by the second test and drawn by the third, and a
        // failure at any step skips the rest.
        if (image.empty() || !shapetest::DesignFromConvertedImage(image, design) || !WriteDesignPicture(design, path)) {
            std::fprintf(stderr, "%s: no design (message %d)\n", path.c_str(), model->m_message.id);
            ++failures;
            continue;
        }
        Report(path, design);
    }
    return failures;
}

int DrawTemplate(const std::vector<std::uint8_t>& stx, const std::string& stitchName, const std::string& outDir) {
    // Two straight lines at y = 20 and y = -20, joined on the right by a half circle of radius 20
    // around (30, 0) and open on the left. The half circle is made of two quarters because its two
    // ends are equally far apart either way round, which leaves no short way to choose.
    const std::vector<std::uint8_t> tpl =
        TemplateBuilder()
                                            .Line(-30, 20, 30, 20)
                                            .Arc(30, 0, 20, 1.5707963267948966, 0)  // arcs run the short way
                                            .Arc(30, 0, 20, 0, -1.5707963267948966)
                                            .Line(30, -20, -30, -20)
                                            .Build();
    COrdPatternLayout engine;
    engine.Init(stx.data(), stx.size());
    engine.ParsePattern();
    engine.ApplyMirror(0, 0);
    const StxDefaults d = ReadStxDefaults(stx.data(), stx.size());
    // The settings are read back after parsing and mirroring, so the fields not set below keep the
    // engine's own values. They must be handed over with Configure before the layout.
    OrdConversionSettings settings = engine.Settings();
    // 100 percent gives a width of 900, and the clamp keeps it within 90 to 1080. The length is
    // scaled in whole numbers: a pattern length of 250 at 90 percent gives 225.
    settings.width = std::clamp(d.widthPercent, 10, 120) * 9;
    settings.lengthNumerator = StxU16(stx.data(), STX_PATTERN_LENGTH) * std::clamp(d.lengthPercent, 10, 120) / 100;
    settings.space = d.spaceIndex - STX_SPACE_INDEX_ZERO;
    engine.Configure(settings);
    const int length = engine.LayoutTemplate(tpl.data(), tpl.size());
    // 99 sorts the template after the numbered gallery shapes.
    const std::string path = outDir + "/" + stitchName + "-99-template.png";
    CEmbData design;
    // The engine's image is used only when the layout reports a positive length.
    if (length <= 0 || !DesignFromEngineImage(engine.Image(), design) || !WriteDesignPicture(design, path)) {
        std::fprintf(stderr, "%s: no design\n", path.c_str());
        return 1;
    }
    Report(path, design);
    return 0;
}

}  // namespace

// Exit codes: 2 for a wrong number of arguments, 1 when the file cannot be read or any picture
// failed, 0 otherwise.
int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: shapepictures OUTDIR [FILE.stx]\n");
        return 2;
    }
    const std::string outDir = argv[1];
    std::error_code error;
    // This form reports through `error` instead of throwing. A folder that could not be made shows
    // up later as pictures that fail to be written.
    std::filesystem::create_directories(outDir, error);
    int failures = 0;
    if (argc == 3) {
        const auto bytes = platform::ReadWholeFile(argv[2]);
        if (!bytes) {
            std::fprintf(stderr, "%s: cannot be read\n", argv[2]);
            return 1;
        }
        const std::string name = FileNamePart(std::filesystem::path(argv[2]).stem().string());
        failures += DrawGallery(*bytes, name, outDir) + DrawTemplate(*bytes, name, outDir);
    } else {
        const char* names[] = {"straight", "triple", "zigzag"};
        for (int kind = 1; kind <= 3; ++kind) {
            const std::vector<std::uint8_t> stx = shapetest::BuiltinStx(kind);
            failures += DrawGallery(stx, names[kind - 1], outDir) + DrawTemplate(stx, names[kind - 1], outDir);
        }
    }
    return failures == 0 ? 0 : 1;
}
