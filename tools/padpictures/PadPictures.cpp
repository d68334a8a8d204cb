// Renders the input pads' pictures from the stitch fonts the build compiled into DataFiles (and
// the space symbol from a Debian outline font): the Border and Normal Sew glyph strips, the
// Japanese palette's five pages, the page and layout buttons of the keyboards, the SP icon and
// the ribbon Font gallery's items (a sample sewn in each lettering font).
// Each is written as a PNG file, and all of them into one C++ source that compiles them into
// the program (PadPicturePng(id)).
//
//   padpictures DATAFILES SPACE_FONT.ttf OUTDIR SOURCE.cpp
#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "Brodaline/lettering/DesignFontModel.h"
#include "Brodaline/lettering/JapanesePalette.h"
#include "Brodaline/lettering/LetterFontTypes.h"
#include "Brodaline/lettering/PadPictureIds.h"
#include "embroidery/CompressTable.h"
#include "embroidery/DrawCtrl.h"
#include "embroidery/EmbCompData.h"
#include "embroidery/RasterCanvas.h"
#include "platform/FileIO.h"
#include "tools/shapepictures/PngWriter.h"
#include "tools/stitchfonts/OutlineFont.h"

namespace {

// Background of the glyph strips; the buttons, the space icon and the font samples start from
// white instead.
constexpr COLORREF kMaskGrey = MakeColorRef(PAD_MASK_GREY, PAD_MASK_GREY, PAD_MASK_GREY);
constexpr COLORREF kWhite = 0xFFFFFF;
constexpr COLORREF kInk = 0x202020;
constexpr char16_t kSpaceSymbol = 0x2423;  // ␣

// The id becomes both an array name and a case label in the generated source, and the name becomes
// the PNG's file name. Both must be unique: a repeated id would not compile there, and a repeated
// name would overwrite the earlier file.
struct Picture {
    int id;
    const char* name;
    CRasterCanvas canvas;
};

std::vector<std::uint8_t> Deflate(const std::vector<std::uint8_t>& raw) {
    // compressBound gives the worst-case length. compress2 takes it as the buffer's capacity and
    // replaces it with the length really used, hence the resize below.
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    std::vector<std::uint8_t> out(size);
    if (compress2(out.data(), &size, raw.data(), static_cast<uLong>(raw.size()), 9) != Z_OK) {
        return {};
    }
    out.resize(size);
    return out;
}

std::vector<std::uint8_t> Png(const CRasterCanvas& canvas) {
    std::vector<std::uint8_t> rgb;
    rgb.reserve(canvas.Pixels().size() * 3);
    // A COLORREF keeps red in its lowest byte and PNG wants red first, so the bytes go out from
    // the low end: 0x0000FF becomes FF 00 00, pure red. The top byte is dropped.
    for (std::uint32_t c : canvas.Pixels()) {
        rgb.push_back(static_cast<std::uint8_t>(c));
        rgb.push_back(static_cast<std::uint8_t>(c >> 8));
        rgb.push_back(static_cast<std::uint8_t>(c >> 16));
    }
    return EncodePng(canvas.Width(), canvas.Height(), rgb, Deflate);
}

// A lettering node of the text in a font, at 100 %.
bool Sew(const CCompressTable& table, const std::u16string& text, CEmbCompData& node) {
    node.RemoveAllChars();
    for (char16_t c : text) {
        std::vector<std::uint8_t> block;
        // A missing glyph fails the whole text instead of being skipped, so no picture quietly
        // lacks a letter. The node then still holds the characters before it and is not
        // regenerated.
        if (!table.ReadGlyph(c, block)) {
            std::fprintf(stderr, "padpictures: no glyph for U+%04X\n", c);
            return false;
        }
        CEmbCompChar ch;
        ch.SetGlyph(std::move(block));
        node.InsertChar(static_cast<int>(node.m_chars.size()), ch);
    }
    // Runs once all characters are in, because the callers measure and draw the node straight
    // afterwards.
    return node.Regenerate();
}

// Where a node goes in a box of the canvas (y down): a zoom, and its extents' box centred (or
// its baseline at `baseline` pixels above the box's bottom when that is 0 or more).
struct Placement {
    // In percent: at 100 one design unit takes one pixel.
    int zoom = 100;
    int baseline = -1;
};

// Offsets are worked out in design units, so pixel lengths are first divided by the zoom. Take a
// box 40 pixels wide, zoom 20 and extents of 80 to the left and right: the box is 200 units wide,
// offsetX is (200 - 160) / 2 + 80 = 100, and the design covers units 20 to 180, which is pixels 4
// to 36.
void DrawPlaced(CRasterCanvas& canvas, const CEmbCompData& node, int x, int y, int w, int h, const Placement& place) {
    const EmbExtents e = node.GetLocalExtents(0, false, false, 100);
    const int width = std::max(1, e.left + e.right), height = std::max(1, e.up + e.down);
    const int zoom = std::max(1, place.zoom);
    // The origin is the box's bottom left corner and y runs upwards from it, so the canvas must be
    // in its y-up state here.
    canvas.SetOrigin(x, y + h);
    const int offsetX = ((w * 100 / zoom) - width) / 2 + e.left;
    // The design reaches e.down below its own origin, so centring adds that much to the lower
    // margin. A given baseline is simply converted from pixels to units.
    const int offsetY = place.baseline >= 0 ? place.baseline * 100 / zoom : ((h * 100 / zoom) - height) / 2 + e.down;
    CDrawCtrl renderer;
    renderer.DrawData(&node, &canvas, zoom, offsetX, offsetY);
}

// The zoom that fits extents of width x height into a box with `pad` pixels round them.
int FitZoom(int width, int height, int w, int h, int pad) {
    // The tighter direction decides. Extents of 160 x 80 in a 40 x 20 box with a pad of 2 allow
    // 3600 / 160 = 22 and 1600 / 80 = 20, so the zoom is 20. Division rounds down, which keeps the
    // result inside the pad, and the outer max stops it from reaching 0, by which DrawPlaced would
    // divide.
    return std::max(1, std::min((w - 2 * pad) * 100 / std::max(1, width), (h - 2 * pad) * 100 / std::max(1, height)));
}

bool DrawText(CRasterCanvas& canvas, const CCompressTable& table, const std::u16string& text, int x, int y, int w,
              int h, int pad) {
    CEmbCompData node;
    // Sewn into a node of its own before the canvas is touched, so a text that cannot be sewn
    // leaves the canvas unchanged.
    if (!Sew(table, text, node)) return false;
    const EmbExtents e = node.GetLocalExtents(0, false, false, 100);
    DrawPlaced(canvas, node, x, y, w, h, {FitZoom(e.left + e.right, e.up + e.down, w, h, pad), -1});
    return true;
}

// The space symbol from the outline font, centred in the box, `ppem` pixels to the em.
bool DrawSymbol(CRasterCanvas& canvas, const stitchfonts::COutlineFont& font, int x, int y, int w, int h, int ppem) {
    stitchfonts::COutlineFont::Picture symbol;
    if (!font.Render(kSpaceSymbol, ppem, symbol)) return false;
    // Start values that the first set pixel replaces. If the image has none, maxX stays -1 and the
    // function reports failure.
    int minX = symbol.image.Width(), minY = symbol.image.Height(), maxX = -1, maxY = -1;
    for (int py = 0; py < symbol.image.Height(); ++py) {
        for (int px = 0; px < symbol.image.Width(); ++px) {
            if (!symbol.image.Get(px, py)) continue;
            minX = std::min(minX, px), maxX = std::max(maxX, px), minY = std::min(minY, py), maxY = std::max(maxY, py);
        }
    }
    if (maxX < 0) return false;
    // Centres the set pixels, not the whole image, whose blank margins may be uneven. A symbol 10
    // pixels wide in a 32-pixel box at x 0 starts at column 11.
    const int left = x + (w - (maxX - minX + 1)) / 2, top = y + (h - (maxY - minY + 1)) / 2;
    tagCanvasPen pen;
    pen.m_color = kInk;
    canvas.SelectPen(pen);
    // Image rows count downwards and left and top are canvas positions, so the origin and the y
    // direction are set to match.
    canvas.SetOrigin(0, 0);
    canvas.SetYUp(false);
    for (int py = minY; py <= maxY; ++py) {
        for (int px = minX; px <= maxX; ++px) {
            if (!symbol.image.Get(px, py)) continue;
            // Every set pixel is drawn as a line one step long.
            canvas.MoveTo(left + px - minX, top + py - minY);
            canvas.LineTo(left + px - minX + 1, top + py - minY);
        }
    }
    // Strip goes on to draw sewn glyphs on this canvas, and DrawPlaced counts y upwards. The
    // origin needs no restoring, since DrawPlaced sets its own.
    canvas.SetYUp(true);
    return true;
}

// A strip of square pictures, one per code: each fitted to its square, or (sameScale) all at
// one scale on one baseline, so that small kana and marks stay small.
bool Strip(Picture& picture, const CCompressTable& table, const std::u16string& codes, bool sameScale,
           const std::function<bool(CRasterCanvas&, int item, int x)>& special = {}) {
    // Works in two passes: the first sews and measures every glyph, the second draws them. The
    // common zoom and baseline are known only when the last glyph has been measured.
    const int side = PAD_STRIP_PICTURE, pad = 2;
    picture.canvas = CRasterCanvas(side * static_cast<int>(codes.size()), side, kMaskGrey);
    std::vector<CEmbCompData> nodes(codes.size());
    // Width and height above the baseline start at 1, so a strip with nothing sewn still gives
    // FitZoom usable sizes.
    int maxWidth = 1, maxUp = 1, maxDown = 0;
    for (std::size_t i = 0; i < codes.size(); ++i) {
        // When special returns true it has drawn the item itself. Its node stays without
        // characters, which is how the second pass knows to leave it alone.
        if (special && special(picture.canvas, static_cast<int>(i), static_cast<int>(i) * side)) continue;
        if (!Sew(table, std::u16string(1, codes[i]), nodes[i])) return false;
        const EmbExtents e = nodes[i].GetLocalExtents(0, false, false, 100);
        maxWidth = std::max(maxWidth, e.left + e.right);
        // Up and down are collected separately because the glyphs share a baseline: one of 60 up
        // and 0 down beside one of 40 up and 20 down needs 80, more than either alone.
        maxUp = std::max(maxUp, e.up);
        maxDown = std::max(maxDown, e.down);
    }
    const int zoom = FitZoom(maxWidth, maxUp + maxDown, side, side, pad);
    // The lower margin plus the deepest descent, in pixels. For a 40-pixel square with maxUp 80,
    // maxDown 20 and maxWidth up to 100, the zoom is 36, the margin (40 - 36) / 2 = 2 and the
    // descent 7, so the baseline lies 9 pixels above the bottom.
    const int baseline = (side - (maxUp + maxDown) * zoom / 100) / 2 + maxDown * zoom / 100;
    for (std::size_t i = 0; i < codes.size(); ++i) {
        if (nodes[i].m_chars.empty()) continue;
        const EmbExtents e = nodes[i].GetLocalExtents(0, false, false, 100);
        const Placement place = sameScale ? Placement{zoom, baseline}
                                          : Placement{FitZoom(e.left + e.right, e.up + e.down, side, side, pad), -1};
        DrawPlaced(picture.canvas, nodes[i], static_cast<int>(i) * side, 0, side, side, place);
    }
    return true;
}

// Codes are taken in the model's item order, so picture i of a strip belongs to item i of the
// model.
std::u16string DesignFontCodes(int font) {
    const CDesignFontModel model(font, nullptr, nullptr);
    std::u16string codes;
    for (int i = 0; i < model.ItemCount(); ++i) codes.push_back(model.ItemCode(i));
    return codes;
}

// Builds the whole source in memory: first one array per picture, then a switch that returns the
// array for an id and an empty span for an unknown one. The arrays have static storage, so a
// returned span stays valid for the program's life.
bool WriteSource(const std::vector<Picture>& pictures, const std::filesystem::path& path) {
    std::string text =
        "// Generated by tools/padpictures from the stitch fonts: the input pads' pictures as PNG files.\n"
        "#include <cstddef>\n#include <span>\n\nnamespace {\n";
    for (const Picture& p : pictures) {
        const std::vector<std::uint8_t> png = Png(p.canvas);
        text += "const unsigned char k" + std::to_string(p.id) + "[] = {";
        for (std::size_t i = 0; i < png.size(); ++i) {
            // A line break goes before bytes 0, 24, 48 and so on, which keeps the generated lines
            // short.
            text += (i % 24 == 0 ? "\n" : "") + std::to_string(png[i]) + ",";
        }
        text += "};\n";
    }
    text += "} // namespace\n\nstd::span<const unsigned char> PadPicturePng(int id) {\n    switch (id) {\n";
    for (const Picture& p : pictures) {
        text += "    case " + std::to_string(p.id) + ": return k" + std::to_string(p.id) + ";\n";
    }
    text += "    default: return {};\n    }\n}\n";
    return platform::WriteFileAtomic(path, std::vector<std::uint8_t>(text.begin(), text.end()));
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: padpictures DATAFILES SPACE_FONT.ttf OUTDIR SOURCE.cpp\n");
        return 2;
    }
    const std::filesystem::path data = argv[1], out = argv[3];
    std::filesystem::create_directories(out);
    stitchfonts::COutlineFont symbols;
    std::string error;
    if (!symbols.Load(argv[2], error)) {
        std::fprintf(stderr, "padpictures: %s\n", error.c_str());
        return 1;
    }
    CCompressTable latin, cyrillic, border, normalSew, mincho, marumoji;
    latin.SetFontFile(data / "Gothic.uni");
    cyrillic.SetFontFile(data / "mssans.uni");
    border.SetFontFile(data / "Border.uni");
    normalSew.SetFontFile(data / "NormalSew.uni");
    mincho.SetKanjiFontFile(data / "min.uni");
    marumoji.SetKanjiFontFile(data / "mru.uni");

    std::vector<Picture> pictures;
    // Turns false at the first failure and stays so. The drawing calls stand to the left of "&&
    // ok", so later pictures are still tried and one run reports every problem.
    bool ok = true;
    const auto button = [&](int id, const char* name, const CCompressTable& table, const std::u16string& text, int w,
                            int h) {
        Picture p{id, name, CRasterCanvas(w, h, kWhite)};
        ok = DrawText(p.canvas, table, text, 0, 0, w, h, 2) && ok;
        pictures.push_back(std::move(p));
    };
    button(IDB_PAGE_CAPITALS, "page-capitals", latin, u"ABC", 40, 20);
    button(IDB_PAGE_SMALL, "page-small", latin, u"abc", 40, 20);
    button(IDB_PAGE_DIGITS, "page-digits", latin, u"123", 40, 20);
    button(IDB_PAGE_ACCENTED_CAPITALS, "page-accented-capitals", latin, u"ÀÄÅ", 40, 20);
    button(IDB_PAGE_ACCENTED_SMALL, "page-accented-small", latin, u"àäå", 40, 20);
    button(IDB_PAGE_CYRILLIC_CAPITALS, "page-cyrillic-capitals", cyrillic, u"АБВ", 40, 20);
    button(IDB_PAGE_CYRILLIC_SMALL, "page-cyrillic-small", cyrillic, u"абв", 40, 20);
    button(IDB_LAYOUT_HORIZONTAL, "layout-horizontal", latin, u"ABC", 40, 40);
    {
        // The vertical layout: the letters one above the other.
        Picture p{IDB_LAYOUT_VERTICAL, "layout-vertical", CRasterCanvas(40, 40, kWhite)};
        // Three boxes of 13 pixels start at 1, 14 and 27 and end at 40, the canvas height. A pad
        // of 1 leaves 11 pixels for each letter.
        int y = 1;
        for (char16_t c : std::u16string(u"ABC")) {
            ok = DrawText(p.canvas, latin, std::u16string(1, c), 0, y, 40, 13, 1) && ok;
            y += 13;
        }
        pictures.push_back(std::move(p));
    }
    {
        Picture p{IDI_SPACE, "space", CRasterCanvas(32, 20, kWhite)};
        ok = DrawSymbol(p.canvas, symbols, 0, 0, 32, 20, 30) && ok;
        pictures.push_back(std::move(p));
    }
    const auto strip = [&](int id, const char* name, const CCompressTable& table, const std::u16string& codes,
                           bool sameScale) {
        // The size is a placeholder, as Strip replaces the canvas once it knows the number of
        // codes.
        Picture p{id, name, CRasterCanvas(1, 1)};
        // The two full-width spaces of the kana pages: a wide and a narrow space symbol.
        const auto spaces = [&](CRasterCanvas& canvas, int item, int x) {
            // False hands the item back to Strip for sewing. The same happens if the symbol cannot
            // be drawn, and the font must then supply a glyph for the space.
            if (codes[static_cast<std::size_t>(item)] != u'\u3000') return false;
            // Both spaces have the code U+3000, so only the position in the strip tells the wide
            // one from the narrow one.
            const bool wide = item == PALETTE_WIDE_SPACE_ITEM;
            return DrawSymbol(canvas, symbols, x, 0, PAD_STRIP_PICTURE, PAD_STRIP_PICTURE, wide ? 34 : 18);
        };
        if (!Strip(p, table, codes, sameScale, spaces)) {
            std::fprintf(stderr, "padpictures: %s cannot be drawn\n", name);
            ok = false;
        }
        pictures.push_back(std::move(p));
    };
    strip(IDB_BORDER_GLYPHS, "border", border, DesignFontCodes(DESIGN_FONT_BORDER), false);
    strip(IDB_NORMAL_SEW_GLYPHS, "normal-sew", normalSew, DesignFontCodes(DESIGN_FONT_NORMAL_SEW), false);
    const std::pair<int, const char*> pages[] = {{0, "mincho-hiragana"}, {1, "mincho-katakana"}, {2, "mincho-kanji"},
                                                 {3, "marumoji-hiragana"}, {4, "marumoji-katakana"}};
    for (auto [page, name] : pages) {
        // The palette page supplies both the picture's id and its characters, so the strip follows
        // the order of the palette. Pages 0 to 2 are sewn in one font, 3 and 4 in the other.
        const tagPalettePage& palette = PalettePage(page);
        strip(palette.pictureId, name, page < 3 ? mincho : marumoji, palette.chars, true);
    }

    // The Font gallery: items 0..10 (Alphabet) and 11..13 (Cyrillic alphabet), each sample sewn
    // in the item's font and fitted above the name band.
    const auto fontItems = [&](int id, const char* name, int first, int count) {
        const int side = FONT_GALLERY_PICTURE;
        Picture p{id, name, CRasterCanvas(side * count, side, kWhite)};
        for (int i = 0; i < count; ++i) {
            // The loop counts within the strip while the font is looked up by gallery position:
            // picture 2 of the Cyrillic strip is gallery item 11 + 2 = 13.
            const int type = GalleryItemToFontType(first + i);
            CCompressTable table;
            table.SetFontFile(data / MainFontFileName(type));
            const std::u16string sample = IsCyrillicFontType(type) ? u"\u0410\u0431\u0432" : u"Abc";
            // The box begins 2 pixels down and stops short of the name band, so the bottom of each
            // picture stays free for the name.
            if (!DrawText(p.canvas, table, sample, i * side, 2, side, side - 2 - FONT_GALLERY_NAME_BAND, 3)) {
                std::fprintf(stderr, "padpictures: the sample of font type %d cannot be drawn\n", type);
                ok = false;
            }
        }
        pictures.push_back(std::move(p));
    };
    fontItems(IDB_FONT_GALLERY_ALPHABET, "font-gallery-alphabet", 0, FONT_GALLERY_ALPHABET_ITEMS);
    fontItems(IDB_FONT_GALLERY_CYRILLIC, "font-gallery-cyrillic", FONT_GALLERY_ALPHABET_ITEMS,
              FONT_GALLERY_ITEMS - FONT_GALLERY_ALPHABET_ITEMS);

    for (const Picture& p : pictures) {
        const std::vector<std::uint8_t> png = Png(p.canvas);
        ok = platform::WriteFileAtomic(out / (std::string(p.name) + ".png"), png) && ok;
    }
    // Both outputs are written even after a failed drawing, so the exit code is what tells the
    // build that a picture is incomplete.
    ok = WriteSource(pictures, argv[4]) && ok;
    return ok ? 0 : 1;
}
