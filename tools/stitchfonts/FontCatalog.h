#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace stitchfonts {

// Where the compiler finds its sources.
struct SourcePaths {
    std::filesystem::path hershey = "/usr/share/hershey-fonts";
    std::filesystem::path mincho = "/usr/share/fonts/opentype/ipaexfont-mincho/ipaexm.ttf";
    std::filesystem::path gothic = "/usr/share/fonts/opentype/ipaexfont-gothic/ipaexg.ttf";
    std::filesystem::path sans = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
};

// One file the compiler makes, and how long it took.
struct BuiltFile {
    std::string name;
    std::size_t glyphs = 0;
    double milliseconds = 0;
};

// Builds every stitch font and extra-character file into `folder`. False, with the reason,
// when a source cannot be read or a file cannot be written.
bool BuildAllFonts(const SourcePaths& sources, const std::filesystem::path& folder,
                   std::vector<BuiltFile>& built, std::string& error);

} // namespace stitchfonts
