#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// A shared library loaded at run time. Libraries are loaded by full path only, normally from
// the program's own folder, never through the current directory or a search path. An export
// is looked up by name and must be checked before use: a missing one is a null pointer.
class DynamicLibrary {
public:
    ~DynamicLibrary();
    DynamicLibrary(const DynamicLibrary&) = delete;
    DynamicLibrary& operator=(const DynamicLibrary&) = delete;

    // Loads the library at an absolute path; null (and the reason in `error`) when the path
    // is relative, missing or not a loadable library.
    static std::unique_ptr<DynamicLibrary> Open(const std::filesystem::path& path,
                                                std::string* error = nullptr);
    // Loads a library by its name (for example "Sendora" or "BrodalineJ") from `folder`,
    // which must be absolute. The file is the name followed by ".so".
    static std::unique_ptr<DynamicLibrary> OpenByName(const std::filesystem::path& folder,
                                                      std::string_view name,
                                                      std::string* error = nullptr);
    // The same from the program's own folder.
    static std::unique_ptr<DynamicLibrary> OpenFromProgramFolder(std::string_view name,
                                                                 std::string* error = nullptr);
    static std::string FileName(std::string_view name);

    const std::filesystem::path& Path() const { return m_path; }
    void* Symbol(const char* name) const;
    // An exported function by name, or null when the library lacks it.
    template <typename F>
    F* Function(const char* name) const {
        return reinterpret_cast<F*>(Symbol(name));
    }
    // The texts that an export of type TextsFn hands out (null ones left out); empty when the
    // library lacks it. Resource modules hand out their templates so.
    using TextsFn = const char* const*(std::size_t* count);
    std::vector<std::string_view> ExportedTexts(const char* name) const;
    // Looks an export up into `out`; false (and `out` null) when the library lacks it.
    template <typename F>
    bool Bind(const char* name, F*& out) const {
        out = Function<F>(name);
        return out != nullptr;
    }

private:
    DynamicLibrary(void* handle, std::filesystem::path path) : m_handle(handle), m_path(std::move(path)) {}

    void* m_handle;
    std::filesystem::path m_path;
};

} // namespace platform
