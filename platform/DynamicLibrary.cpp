/*
 * Loads shared libraries with dlopen once the file is known to be whole. The ways to open one
 * narrow down to a single path: the program's folder supplies the folder, the name becomes a file
 * in it, and the path, the file and its headers are checked before the loader sees them. An object
 * exists only around a handle that loaded, and its destructor closes that handle, so functions and
 * texts taken from a library must not be used after its object is gone.
 */
#include "platform/DynamicLibrary.h"

#include <dlfcn.h>
#include <elf.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <vector>

#include "platform/Paths.h"

namespace platform {

namespace {

// A short read fails just as an error does, so no caller goes on with a partly filled record.
bool ReadAt(int fd, std::uint64_t offset, void* into, std::size_t size) {
    return ::pread(fd, into, size, static_cast<off_t>(offset)) == static_cast<ssize_t>(size);
}

// Whether `count` records of `size` bytes from `offset` lie inside a file of `fileSize` bytes.
bool Inside(std::uint64_t offset, std::uint64_t count, std::uint64_t size, std::uint64_t fileSize) {
    // Dividing avoids offset + count * size, which huge header values could wrap. With a file of
    // 1000 bytes, offset 900 and size 56, (1000 - 900) / 56 is 1, so two records are refused.
    return offset <= fileSize && (size == 0 || count <= (fileSize - offset) / size);
}

// Whether the file is a whole shared object of this machine's kind: its ELF header, program
// headers, section headers and every segment and section with contents inside the file. The
// system loader maps what the headers say without checking it against the file's length, so a
// cut file would fault inside the loader.
bool IsCompleteSharedObject(const std::filesystem::path& path) {
    // O_NONBLOCK keeps the open from waiting on a FIFO; the fstat below then turns away whatever
    // is not a regular file.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        return false;
    }
    // Closes the descriptor on every return below.
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        return false;
    }
    const auto fileSize = static_cast<std::uint64_t>(st.st_size);
    Elf64_Ehdr header{};
    // The order matters: the header is read before its fields are tested, and both tables are
    // bounded before they are read. A file with no section headers passes, so their entry size
    // counts only when there are some.
    if (!ReadAt(fd, 0, &header, sizeof header) || std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 ||
        header.e_ident[EI_CLASS] != ELFCLASS64 || header.e_type != ET_DYN ||
        header.e_phentsize != sizeof(Elf64_Phdr) || header.e_phnum == 0 ||
        (header.e_shnum != 0 && header.e_shentsize != sizeof(Elf64_Shdr)) ||
        !Inside(header.e_phoff, header.e_phnum, sizeof(Elf64_Phdr), fileSize) ||
        !Inside(header.e_shoff, header.e_shnum, sizeof(Elf64_Shdr), fileSize)) {
        return false;
    }
    std::vector<Elf64_Phdr> segments(header.e_phnum);
    if (!ReadAt(fd, header.e_phoff, segments.data(), segments.size() * sizeof(Elf64_Phdr))) {
        return false;
    }
    for (const Elf64_Phdr& segment : segments) {
        // Only p_filesz is stored in the file; memory a segment needs beyond that is zero-filled
        // by the loader.
        if (!Inside(segment.p_offset, segment.p_filesz, 1, fileSize)) {
            return false;
        }
    }
    std::vector<Elf64_Shdr> sections(header.e_shnum);
    if (!sections.empty() && !ReadAt(fd, header.e_shoff, sections.data(), sections.size() * sizeof(Elf64_Shdr))) {
        return false;
    }
    for (const Elf64_Shdr& section : sections) {
        // A SHT_NOBITS section such as .bss has a size but takes no room in the file.
        if (section.sh_type != SHT_NOBITS && !Inside(section.sh_offset, section.sh_size, 1, fileSize)) {
            return false;
        }
    }
    return true;
}

} // namespace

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
    if (!IsCompleteSharedObject(path)) {
        return fail("not a complete shared object: " + path.string());
    }
    // RTLD_NOW resolves functions at load, so a missing one fails here and not at its first call.
    // RTLD_LOCAL keeps the symbols from libraries loaded later.
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* why = dlerror();
        return fail(why ? why : "cannot load " + path.string());
    }
    // The constructor is private, which rules out std::make_unique.
    return std::unique_ptr<DynamicLibrary>(new DynamicLibrary(handle, path));
}

std::string DynamicLibrary::FileName(std::string_view name) {
    return std::string(name) + ".so";
}

std::unique_ptr<DynamicLibrary> DynamicLibrary::OpenByName(const std::filesystem::path& folder,
                                                           std::string_view name, std::string* error) {
    // Without a slash the name cannot lead out of the folder: even ".." becomes the file name
    // "...so".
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

std::vector<std::string_view> DynamicLibrary::ExportedTexts(const char* name) const {
    std::vector<std::string_view> texts;
    auto* get = Function<TextsFn>(name);
    std::size_t count = 0;
    const char* const* table = get ? get(&count) : nullptr;
    // A missing export and a null table both end here with an empty list.
    for (std::size_t i = 0; table && i < count; ++i) {
        if (table[i]) {
            // The view runs to the terminating zero and points at the text where it lies; nothing
            // is copied.
            texts.emplace_back(table[i]);
        }
    }
    return texts;
}

} // namespace platform
