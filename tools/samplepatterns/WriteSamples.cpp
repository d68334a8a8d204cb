// Writes the sample stitches and templates: samplepatterns OUTDIR (they go to OUTDIR/Stitches
// and OUTDIR/Templates).
#include <cstdio>
#include <filesystem>

#include "platform/FileIO.h"
#include "tools/samplepatterns/SamplePatterns.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: samplepatterns OUTDIR\n");
        return 2;
    }
    const std::filesystem::path out = argv[1];
    int failures = 0;
    for (const auto& [folder, files] : {std::pair{"Stitches", SampleStitches()}, {"Templates", SampleTemplates()}}) {
        // The error is not examined: a folder that could not be made shows up as failed writes
        // below.
        std::error_code ec;
        std::filesystem::create_directories(out / folder, ec);
        for (const SampleFile& file : files) {
            if (!platform::WriteFileAtomic(out / folder / file.name, file.bytes)) {
                std::fprintf(stderr, "%s: cannot be written\n", file.name.c_str());
                // Counted without stopping, so the remaining files are still written.
                ++failures;
            }
        }
    }
    // The count itself is not returned: POSIX keeps eight bits of it, and 256 failures would read
    // as success.
    return failures == 0 ? 0 : 1;
}
