#include "platform/DynamicLibrary.h"

#include <dlfcn.h>

#include "platform/Paths.h"

namespace platform {

DynamicLibrary::~DynamicLibrary() {
    dlclose(m_handle);
}

std::unique_ptr<DynamicLibrary> DynamicLibrary::Open(const std::filesystem::path& path, std::string* error) {
    auto fail = [&](std::string why) {
        if (error) {
            *error = std::move(why);
        }
        return nullptr;
    };
    if (!path.is_absolute()) {
        return fail("not an absolute path: " + path.string());
    }
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        return fail("no such library: " + path.string());
    }
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* why = dlerror();
        return fail(why ? why : "cannot load " + path.string());
    }
    return std::unique_ptr<DynamicLibrary>(new DynamicLibrary(handle, path));
}

std::string DynamicLibrary::FileName(std::string_view name) {
    return std::string(name) + ".so";
}

std::unique_ptr<DynamicLibrary> DynamicLibrary::OpenByName(const std::filesystem::path& folder,
                                                           std::string_view name, std::string* error) {
    if (name.empty() || name.find('/') != std::string_view::npos) {
        if (error) {
            *error = "not a library name: " + std::string(name);
        }
        return nullptr;
    }
    return Open(folder / FileName(name), error);
}

std::unique_ptr<DynamicLibrary> DynamicLibrary::OpenFromProgramFolder(std::string_view name, std::string* error) {
    return OpenByName(ProgramFolder(), name, error);
}

void* DynamicLibrary::Symbol(const char* name) const {
    return dlsym(m_handle, name);
}

} // namespace platform
