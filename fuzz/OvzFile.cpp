// Reads fuzzed images with the ovz reader of every library variant (and as vqs).
#include "fuzz/FileFuzzCommon.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    for (EmbLibraryVariant variant : {EMB_LIBRARY_MAIN, EMB_LIBRARY_TRANSFER, EMB_LIBRARY_PREVIEW}) {
        FuzzReadDesignImage(EMB_FILE_OVZ, variant, data, size);
    }
    FuzzReadDesignImage(EMB_FILE_VQS, EMB_LIBRARY_PREVIEW, data, size);
    return 0;
}
