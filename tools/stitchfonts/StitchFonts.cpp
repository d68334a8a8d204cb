// The font compiler: builds every stitch font and extra-character file of the program from
// Debian's Hershey stroke fonts, its IPAex and DejaVu outline fonts and the motifs drawn here.
//
//   stitchfonts [--hershey DIR] [--mincho FILE] [--gothic FILE] [--sans FILE] OUTDIR
#include <cstdio>
#include <cstring>
#include <string>

#include "tools/stitchfonts/FontCatalog.h"

int main(int argc, char** argv) {
    stitchfonts::SourcePaths sources;
    std::filesystem::path out;
    for (int i = 1; i < argc; ++i) {
        const bool hasValue = i + 1 < argc;
        if (std::strcmp(argv[i], "--hershey") == 0 && hasValue) sources.hershey = argv[++i];
        else if (std::strcmp(argv[i], "--mincho") == 0 && hasValue) sources.mincho = argv[++i];
        else if (std::strcmp(argv[i], "--gothic") == 0 && hasValue) sources.gothic = argv[++i];
        else if (std::strcmp(argv[i], "--sans") == 0 && hasValue) sources.sans = argv[++i];
        else out = argv[i];
    }
    if (out.empty()) {
        std::fprintf(stderr, "usage: stitchfonts [--hershey DIR] [--mincho FILE] [--gothic FILE] [--sans FILE] OUTDIR\n");
        return 2;
    }
    std::vector<stitchfonts::BuiltFile> built;
    std::string error;
    if (!stitchfonts::BuildAllFonts(sources, out, built, error)) {
        std::fprintf(stderr, "stitchfonts: %s\n", error.c_str());
        return 1;
    }
    if (std::getenv("STITCHFONTS_VERBOSE") != nullptr) {
        for (const auto& f : built) std::printf("%-26s %5zu glyphs %8.1f ms\n", f.name.c_str(), f.glyphs, f.milliseconds);
    }
    return 0;
}
