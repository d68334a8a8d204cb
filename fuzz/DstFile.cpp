// Reads fuzzed images with the DST reader of every library variant.
#include "fuzz/FileFuzzCommon.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    for (EmbLibraryVariant variant : {EMB_LIBRARY_MAIN, EMB_LIBRARY_TRANSFER, EMB_LIBRARY_PREVIEW}) {
        FuzzReadDesignImage(EMB_FILE_DST, variant, data, size);
    }
    return 0;
}
