// A machine library with only some of the exports: no GlobalHeapFree, no DeleteFolder.
#include <cstdint>

#define LACKING_EXPORT extern "C" __attribute__((visibility("default")))

LACKING_EXPORT void* GetConnectedDevice(int, int, int* status) {
    if (status) {
        *status = 0;
    }
    return nullptr;
}

LACKING_EXPORT int GetMachineType(void*, int*) {
    return 1;
}

LACKING_EXPORT int UploadList(void*, std::uint16_t, const char16_t*, std::uint8_t**, std::uint32_t*) {
    return 1;
}
