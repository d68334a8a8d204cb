// Draws the pictures of the ribbon's "Convert STX File" gallery from real conversions: each of
// the twenty gallery shapes converted with the built-in zigzag stitch, drawn by the stitch
// renderer four times larger and reduced to a 32-pixel item with smooth edges. Writes one strip
// (twenty items side by side) as OUTDIR/390.png, the picture the program embeds.
//
//   gallerypictures OUTDIR
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "Brodaline/shapeconv/OrdShapeGallery.h"
#include "embroidery/DrawCtrl.h"
#include "embroidery/RasterCanvas.h"
#include "tools/gallerypictures/GalleryShapes.h"
#include "tools/shapepictures/PngWriter.h"

namespace {

constexpr int kItem = 32;          // pixels of a gallery item
constexpr int kScale = 4;          // drawn this much larger, then reduced
constexpr int kDrawn = kItem * kScale;
constexpr int kMargin = 2 * kScale;

// Draws the design centred in a square of kDrawn pixels.
CRasterCanvas DrawLarge(const CEmbData& design) {
    CRasterCanvas canvas(kDrawn, kDrawn);
    const EmbExtents e = design.GetLocalExtents(0, false, false, 100);
    const int width = std::max(1, e.left + e.right);
    const int height = std::max(1, e.up + e.down);
    const int zoom = std::max(1, 100 * (kDrawn - 2 * kMargin) / std::max(width, height));
    canvas.SetYUp(true);
    canvas.SetOrigin(kDrawn / 2 - (e.right - e.left) / 2 * zoom / 100, kDrawn / 2 + (e.up - e.down) / 2 * zoom / 100);
    CDrawCtrl renderer;
    renderer.m_penWidth = 3;
    renderer.DrawData(&design, &canvas, zoom, 0, 0);
    return canvas;
}

// Averages each kScale x kScale block into one pixel of the strip at column `item`.
void Reduce(const CRasterCanvas& large, int item, int stripWidth, std::vector<std::uint8_t>& rgb) {
    for (int y = 0; y < kItem; ++y) {
        for (int x = 0; x < kItem; ++x) {
            int sum[3] = {0, 0, 0};
            for (int dy = 0; dy < kScale; ++dy) {
                for (int dx = 0; dx < kScale; ++dx) {
                    const std::uint32_t c = large.Pixel(x * kScale + dx, y * kScale + dy);
                    sum[0] += c & 0xFF;
                    sum[1] += (c >> 8) & 0xFF;
                    sum[2] += (c >> 16) & 0xFF;
                }
            }
            const std::size_t at = 3 * (static_cast<std::size_t>(y) * stripWidth + item * kItem + x);
            for (int k = 0; k < 3; ++k) {
                rgb[at + k] = static_cast<std::uint8_t>(sum[k] / (kScale * kScale));
            }
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: gallerypictures OUTDIR\n");
        return 2;
    }
    const std::filesystem::path outDir = argv[1];
    std::error_code error;
    std::filesystem::create_directories(outDir, error);
    const std::vector<std::uint8_t> zigzag = gallery::BuiltinStitch(BUILTIN_STITCH_ZIGZAG);
    const int stripWidth = kItem * ORD_GALLERY_ITEMS;
    std::vector<std::uint8_t> rgb(3 * static_cast<std::size_t>(stripWidth) * kItem, 0xFF);
    for (int type = 0; type < ORD_GALLERY_ITEMS; ++type) {
        CEmbData design;
        if (!gallery::ReadConverted(gallery::ConvertShape(type, zigzag), design)) {
            std::fprintf(stderr, "gallery item %d: no design\n", type);
            return 1;
        }
        Reduce(DrawLarge(design), type, stripWidth, rgb);
    }
    const std::string path = (outDir / "390.png").string();
    if (!WritePng(path, stripWidth, kItem, rgb)) {
        std::fprintf(stderr, "%s: cannot be written\n", path.c_str());
        return 1;
    }
    return 0;
}
