/*
 * Turns single characters of an outline font into black-and-white bitmaps through FreeType. Load
 * opens the font's first face, which Has and Render then use. Render overwrites the face's size
 * and glyph slot each time, so calls on one object must not overlap.
 */
#include "tools/stitchfonts/OutlineFont.h"

#include <ft2build.h>
#include FT_FREETYPE_H

namespace stitchfonts {

struct COutlineFont::Impl {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    ~Impl() {
        // The face goes first, because closing the library also destroys its faces.
        if (face != nullptr) FT_Done_Face(face);
        if (library != nullptr) FT_Done_FreeType(library);
    }
};

COutlineFont::COutlineFont() : m_impl(std::make_unique<Impl>()) {}
COutlineFont::~COutlineFont() = default;

bool COutlineFont::Load(const std::filesystem::path& path, std::string& error) {
    if (FT_Init_FreeType(&m_impl->library) != 0) {
        error = "FreeType cannot start";
        return false;
    }
    if (FT_New_Face(m_impl->library, path.c_str(), 0, &m_impl->face) != 0) {
        error = "cannot read the outline font " + path.string();
        return false;
    }
    return true;
}

bool COutlineFont::Has(char32_t ch) const {
    // Index 0 is the missing-glyph shape; the null test also makes Render return false before a
    // font is loaded.
    return m_impl->face != nullptr && FT_Get_Char_Index(m_impl->face, ch) != 0;
}

bool COutlineFont::Render(char32_t ch, int ppem, Picture& out) const {
    FT_Face face = m_impl->face;
    if (!Has(ch) || FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(ppem)) != 0 ||
        FT_Load_Char(face, ch, FT_LOAD_RENDER | FT_LOAD_NO_HINTING) != 0) {
        return false;
    }
    const FT_Bitmap& bm = face->glyph->bitmap;
    constexpr int margin = 4;
    out.image = CBitImage(static_cast<int>(bm.width) + 2 * margin, static_cast<int>(bm.rows) + 2 * margin);
    for (unsigned y = 0; y < bm.rows; ++y) {
        const unsigned char* row = bm.buffer + static_cast<std::ptrdiff_t>(y) * bm.pitch;
        for (unsigned x = 0; x < bm.width; ++x) {
            // Coverage runs from 0 to 255, so a pixel is set from about half covered.
            if (row[x] >= 128) out.image.Set(static_cast<int>(x) + margin, static_cast<int>(y) + margin, true);
        }
    }
    out.originX = margin - face->glyph->bitmap_left;
    // Rows count downwards: with bitmap_top 30 the baseline is at row 34.
    out.originY = margin + face->glyph->bitmap_top;
    // Advances come in 64ths of a pixel: 1312 gives 20.5.
    out.advance = face->glyph->advance.x / 64.0;
    return true;
}

} // namespace stitchfonts
