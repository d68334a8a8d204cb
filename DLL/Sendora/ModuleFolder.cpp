/*
 * Asks the dynamic loader which module holds an address and returns that file's folder in
 * canonical form, or an empty path on failure.
 */
#include "DLL/Sendora/ModuleFolder.h"

#include <dlfcn.h>

std::filesystem::path ModuleFolderOf(const void* address) {
    Dl_info info{};
    if (dladdr(address, &info) == 0 || info.dli_fname == nullptr) {
        return {};
    }
    std::error_code ec;
    auto path = std::filesystem::weakly_canonical(std::filesystem::path(info.dli_fname), ec);
    if (ec || !path.is_absolute()) {
        return {};
    }
    return path.parent_path();
}
