#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "platform/TextCodec.h"

// The machine a folder plays, read from the settings file "machine.settings" in it (the
// settings store's text form, key "machine"); every value is optional:
//
//   [machine]
//   "Type"=dword:11          the machine type GetMachineType reports
//   "Supported"=dword:1      0: GetConnectedDevice reports the machine as not supported
//   "State"=dword:0          GetStatus item 3; "Screen" item 4; "SewingMode" item 0 (default 2)
//   "Locked"=dword:1         transfers fail with 0x8006 and the screen reads 1
//   "Busy"=dword:1           transfers fail with 0x8002 and the state reads 1
//   "Full"=dword:1           sends fail with 0x8010; "Capacity" the bytes a storage holds
//   "DisconnectAfter"=dword:N  after N transfer calls the machine stops answering (6)
//   "HoldAfter"=dword:N      from the call after the Nth on, each transfer call waits until a
//                            file named "release" appears in the machine folder
//   "CodePage"=dword:1252    the code page of listed names (1252 or 932)
//   [machine\fail]
//   "Rose.ovm"=dword:32775   every call on an entry of that name fails with that code
struct MachineSettings {
    int type = 11;
    bool supported = true;
    int state = 0;
    int screen = 0;
    int sewingMode = 2;
    bool locked = false;
    bool busy = false;
    bool full = false;
    std::optional<std::uint64_t> capacity;
    std::optional<int> disconnectAfter;
    std::optional<int> holdAfter;
    platform::CodePage codePage = platform::CodePage::Cp1252;
    std::map<std::u16string, int> failures;  // by folded name

    std::optional<int> FailureFor(std::u16string_view name) const;
};

constexpr const char* kMachineSettingsFile = "machine.settings";
// A settings file larger than this is not read (its few lines take far less).
constexpr std::uint64_t kMachineSettingsMaxBytes = 1u << 20;
constexpr const char* kMachineReleaseFile = "release";
constexpr const char* kMachineSelectionFile = "selected";

// The folder that plays the machine: $BRODALINE_MACHINE_FOLDER, else "Machine" in the user's
// configuration folder. The machine is connected while it exists.
std::filesystem::path MachineFolderPath();

MachineSettings ReadMachineSettings(const std::filesystem::path& machine);
