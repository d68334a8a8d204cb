#pragma once

// Files for the preview tests, written with the project's own writers: bitmaps through
// CDib::Write, designs through CEmbFile, layout files from a header, a bitmap and the edit
// items CEmbFile writes, STX patterns and templates through the shape engine tests' builders.
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <numbers>
#include <optional>
#include <vector>

#include "embroidery/ColorData.h"
#include "embroidery/Dib.h"
#include "embroidery/DrawCtrl.h"
#include "embroidery/EmbData.h"
#include "embroidery/EmbFile.h"
#include "embroidery/RasterCanvas.h"
#include "platform/BinaryWriter.h"
#include "tests/shapeconv/StxBuilder.h"
#include "tests/shapeconv/TemplateBuilder.h"
#include "tests/views/SampleDesigns.h"

namespace peekwelltest {

using Bytes = std::vector<std::uint8_t>;

inline void PutLe(Bytes& bytes, std::size_t at, std::uint32_t value, int size = 4) {
    for (int i = 0; i < size; ++i) {
        bytes[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * i));
    }
}

// A bitmap of the given depth as a BMP file image, written by CDib::Write. colorAt gives the
// colour (0x00BBGGRR) of a pixel, top row first; with 8 bits or fewer it gives the index into
// `table` instead.
inline Bytes BitmapBytes(int width, int height, int bits, const std::function<std::uint32_t(int, int)>& colorAt,
                         const std::vector<COLORREF>& table = {}) {
    CDib dib;
    dib.m_infoBlock.assign(DIB_INFO_HEADER_BYTES + 4 * table.size(), 0);
    PutLe(dib.m_infoBlock, 0, DIB_INFO_HEADER_BYTES);
    PutLe(dib.m_infoBlock, 4, static_cast<std::uint32_t>(width));
    PutLe(dib.m_infoBlock, 8, static_cast<std::uint32_t>(height));
    PutLe(dib.m_infoBlock, 12, 1, 2);
    PutLe(dib.m_infoBlock, 14, static_cast<std::uint32_t>(bits), 2);
    PutLe(dib.m_infoBlock, 32, static_cast<std::uint32_t>(table.size()));
    for (std::size_t i = 0; i < table.size(); ++i) {
        const COLORREF c = table[i];
        dib.m_infoBlock[40 + 4 * i] = static_cast<std::uint8_t>(c >> 16);
        dib.m_infoBlock[41 + 4 * i] = static_cast<std::uint8_t>(c >> 8);
        dib.m_infoBlock[42 + 4 * i] = static_cast<std::uint8_t>(c);
    }
    dib.m_tableSize = static_cast<std::int32_t>(table.size());
    const std::size_t rowBytes = (static_cast<std::size_t>(width) * bits + 31) / 32 * 4;
    dib.m_pixels.assign(rowBytes * static_cast<std::size_t>(height), 0);
    for (int y = 0; y < height; ++y) {
        std::uint8_t* row = dib.m_pixels.data() + rowBytes * static_cast<std::size_t>(height - 1 - y);
        for (int x = 0; x < width; ++x) {
            const std::uint32_t v = colorAt(x, y);
            if (bits == 24) {
                row[3 * x] = static_cast<std::uint8_t>(v >> 16);
                row[3 * x + 1] = static_cast<std::uint8_t>(v >> 8);
                row[3 * x + 2] = static_cast<std::uint8_t>(v);
            } else if (bits == 8) {
                row[x] = static_cast<std::uint8_t>(v);
            } else if (bits == 4) {
                row[x / 2] |= static_cast<std::uint8_t>((v & 0x0F) << (x % 2 == 0 ? 4 : 0));
            } else if (bits == 1) {
                row[x / 8] |= static_cast<std::uint8_t>((v & 1) << (7 - x % 8));
            }
        }
    }
    dib.m_pixelBytes = static_cast<std::uint32_t>(dib.m_pixels.size());
    platform::BinaryWriter out;
    dib.Write(out);
    return out.Take();
}

// The designs drawn by our renderer on white into a 24-bit bitmap, the way a layout file keeps
// its picture.
inline Bytes LayoutPicture(const std::vector<CEmbData*>& designs, int width, int height, double unitsPerPixel) {
    CRasterCanvas canvas(width, height);
    canvas.SetOrigin(width / 2, height / 2);
    CDrawCtrl renderer;
    for (CEmbData* design : designs) {
        renderer.DrawData(design, &canvas, static_cast<int>(100 / unitsPerPixel), 0, 0);
    }
    return BitmapBytes(width, height, 24, [&](int x, int y) { return canvas.Pixel(x, y); });
}

// A layout file: the 32-byte header, the picture, and the designs as edit items.
struct EldBuilder {
    std::optional<std::int32_t> word0;  // none: the file's length
    std::int32_t word1 = 1;
    std::int32_t word2 = 0;
    std::int32_t sheetWidth = 297;
    std::int32_t sheetHeight = 210;
    std::int32_t word5 = 0xFFFF;
    std::optional<std::int32_t> thumbnailSize;  // none: the picture's length
    Bytes picture;
    std::vector<CEmbData*> designs;

    Bytes Build() const {
        platform::BinaryWriter items;
        std::vector<CEmbNode*> nodes(designs.begin(), designs.end());
        CEmbFile writer(EMB_FILE_OVMPLUS);
        if (!nodes.empty()) {
            writer.WriteEditItems(items, nodes, EDIT_PAYLOAD_FULL);
        }
        const std::size_t length = 32 + picture.size() + items.Data().size();
        platform::BinaryWriter w;
        w.I32(word0.value_or(static_cast<std::int32_t>(length)));
        w.I32(word1);
        w.I32(word2);
        w.I32(sheetWidth);
        w.I32(sheetHeight);
        w.I32(word5);
        w.I32(thumbnailSize.value_or(static_cast<std::int32_t>(picture.size())));
        w.I32(0);
        w.Bytes(picture);
        w.Bytes(items.Data());
        return w.Take();
    }
};

// Two shape designs placed side by side.
inline std::vector<std::unique_ptr<CEmbData>> LayoutDesigns() {
    std::vector<std::unique_ptr<CEmbData>> designs;
    designs.push_back(samples::ShapeDesign(samples::Flower, 300, 3, 4));
    designs.back()->SetPosition(-350, 0);
    designs.push_back(samples::ShapeDesign(samples::Star, 250, 2, 20));
    designs.back()->SetPosition(350, 50);
    return designs;
}

inline Bytes SampleLayout() {
    auto designs = LayoutDesigns();
    EldBuilder eld;
    for (auto& d : designs) {
        eld.designs.push_back(d.get());
    }
    eld.picture = LayoutPicture(eld.designs, 150, 100, 10);
    return eld.Build();
}

// A pattern of `repeats` body stitches whose swings come from swingOf, between a lead-in and a
// finish as the pattern rules ask.
inline Bytes StitchPattern(int repeats, int widthValue, int feed, const std::function<int(int)>& swingOf) {
    StxBuilder stx;
    stx.defaultWidth = widthValue;
    stx.widthBase = 900;
    stx.defaultLength = 250;
    stx.patternLength = 100;
    stx.Stitch(0, 0).Stitch(20, feed).Mark(0x03);
    for (int i = 0; i < repeats; ++i) {
        stx.Stitch(swingOf(i), feed);
    }
    stx.Mark(0x04).Stitch(20, feed).Mark(0x00).Stitch(0, feed).Stitch(20, feed).Stitch(0, feed).End();
    return stx.Build();
}

// A zigzag two stitches wide.
inline Bytes ZigzagPattern(int repeats, int widthValue = 900, int feed = 20) {
    return StitchPattern(repeats, widthValue, feed, [](int i) { return i % 2 == 0 ? 40 : 0; });
}

// Scallops: a dense zigzag whose width swells and shrinks.
inline Bytes ScallopPattern(int repeats) {
    return StitchPattern(repeats, 900, 3, [](int i) {
        const int amplitude = static_cast<int>(std::lround(40 * std::fabs(std::sin(std::numbers::pi * i / 24))));
        return i % 2 == 0 ? 22 : 22 - amplitude;
    });
}

// A heart of two arcs and two lines, in one sub-path.
inline Bytes HeartTemplate() {
    using std::numbers::pi;
    TemplateBuilder t;
    // From the left to the right of each circle over its top (the short way round).
    t.Arc(-15, 10, 15, pi, 0.001, 1);
    t.Arc(15, 10, 15, pi, 0.001, 2);
    t.Line(30, 10, 0, -30, 2);
    t.Line(0, -30, -30, 10, 3);
    return t.Build();
}

inline void WriteFile(const std::filesystem::path& path, const Bytes& bytes) {
    samples::WriteBytes(path, bytes);
}

// One file of each kind the panel previews, in a folder: a design (ovm+), a layout (eld), an
// STX pattern and a template.
struct SampleFolder {
    std::filesystem::path design;
    std::filesystem::path layout;
    std::filesystem::path pattern;
    std::filesystem::path outline;
};

inline SampleFolder WriteSampleFolder(const std::filesystem::path& folder) {
    SampleFolder files{folder / "flower.ovm+", folder / "layout.eld", folder / "scallop.stx", folder / "heart.vrw"};
    auto design = samples::ShapeDesign(samples::Flower, 400, 3, 9);
    samples::WriteDesign(files.design, *design, 15);
    WriteFile(files.layout, SampleLayout());
    WriteFile(files.pattern, ScallopPattern(120));
    WriteFile(files.outline, HeartTemplate());
    return files;
}

} // namespace peekwelltest
