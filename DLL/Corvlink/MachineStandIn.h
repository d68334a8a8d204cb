#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "DLL/Corvlink/MachineSettings.h"
#include "platform/FolderFd.h"

// The largest file the machine hands over: as large as a design file may be.
constexpr std::uint64_t MACHINE_FILE_MAX_BYTES = std::uint64_t{64} << 20;

// One connection to the machine a folder plays. The folder holds a sub-folder per storage
// ("1" built-in memory, "2" and "3" the USB flash drives in the machine); a machine path such
// as "\\EMB\Spring" names a folder inside one of them, its parts matched without regard to
// case as the machine's own storage does. As on a machine, the built-in memory is always
// there and every storage has its standard folders (EMB, ORD, and ORD\(UserST) in the
// built-in memory): those missing are made when the machine is first asked about a storage.
// The settings file of the folder sets the machine's type, state and injected faults
// (MachineSettings.h).
class CMachineDevice {
public:
    explicit CMachineDevice(std::filesystem::path machine) : m_machine(std::move(machine)) {}

    const std::filesystem::path& Folder() const { return m_machine; }
    // 0 while the machine answers, else 1 (and the connection is dead from then on).
    int Answer(int* type);
    // The connection is closed: a call still running ends as on an unplugged machine.
    void Close() { m_dead = true; }
    int Status(int item, std::uint8_t& value);

    int List(std::uint16_t location, std::u16string_view folder, std::vector<std::uint8_t>& listing);
    int Download(std::uint16_t location, std::u16string_view path, std::span<const std::uint8_t> bytes);
    int Upload(std::uint16_t location, std::u16string_view path, std::vector<std::uint8_t>& bytes);
    int Erase(std::uint16_t location, std::u16string_view path);
    int Select(std::uint16_t location, std::u16string_view path);
    int RenameFile(std::uint16_t location, std::u16string_view oldPath, std::u16string_view newName);
    int RenameFolder(std::uint16_t location, std::u16string_view oldPath, std::u16string_view newName);
    int CreateFolder(std::uint16_t location, std::u16string_view parent, std::u16string_view name);
    int DeleteFolder(std::uint16_t location, std::u16string_view folder);

private:
    // The checks every transfer call makes first; 0 to go on, else the call's result.
    int BeginTransfer(const MachineSettings& settings, std::u16string_view path);
    // What a transfer call works on: the settings, the storage folder, and the open folder that
    // holds the entry the path names with that entry's name on disk (empty: the folder itself).
    struct Target {
        MachineSettings settings;
        std::filesystem::path storage;
        platform::CFolderFd folder;
        std::string name;
    };
    // What the path must be: a file, a folder (then opened itself), a new entry of an existing
    // folder, or a folder kept as an entry of its parent.
    enum class Want { File, Folder, Parent, FolderEntry };
    // BeginTransfer for the entry `named`, then the path resolved; 0 to go on, `missing` when
    // the path is not what is wanted.
    int Open(std::uint16_t location, std::u16string_view named, std::u16string_view path, Want want, int missing,
             Target& t);
    // Opens the path's folders part by part from the storage, never through a link.
    bool Resolve(std::uint16_t location, std::u16string_view path, Target& t) const;
    static bool Wanted(Target& t, Want want);
    int Rename(std::uint16_t location, std::u16string_view oldPath, std::u16string_view newName, bool folder);

    std::filesystem::path m_machine;
    std::atomic<int> m_transfers{0};
    std::atomic<bool> m_dead{false};
};
