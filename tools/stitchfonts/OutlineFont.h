#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "tools/stitchfonts/BitImage.h"

namespace stitchfonts {

// An outline font file read through FreeType, drawn one character at a time into a two-level
// picture.
class COutlineFont {
public:
    COutlineFont();
    ~COutlineFont();
    COutlineFont(const COutlineFont&) = delete;
    COutlineFont& operator=(const COutlineFont&) = delete;

    bool Load(const std::filesystem::path& path, std::string& error);
    bool Has(char32_t ch) const;

    struct Picture {
        CBitImage image;
        double originX = 0;   // pixel position of the pen's start on the baseline
        double originY = 0;
        double advance = 0;   // pixels
    };
    // Draws a character at ppem pixels to the em with a blank margin round it; false when the
    // font lacks it or cannot draw it.
    bool Render(char32_t ch, int ppem, Picture& out) const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace stitchfonts
