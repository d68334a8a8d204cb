// "Corvlink": a stand-in for the machine communication library, with its exports and result
// codes, that plays a machine in a folder (MachineSettings.h, MachineStandIn.h). It lets every
// transfer of the transfer library run for real on a PC without a machine, in tests too.
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <set>
#include <string_view>

#include "DLL/Corvlink/CorvlinkApi.h"
#include "DLL/Corvlink/DeviceDelivery.h"
#include "DLL/Corvlink/DeviceWatcher.h"
#include "DLL/Corvlink/MachineStandIn.h"

#define CORVLINK_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

constexpr int kNotConnected = 1;
constexpr int kInvalid = 9;
constexpr int kOutOfMemory = 10;
constexpr auto kPollInterval = std::chrono::milliseconds(100);

// The devices handed out and not closed yet; a call with any other handle finds no machine.
std::mutex g_mutex;
std::set<CMachineDevice*>& Devices() {
    static std::set<CMachineDevice*> devices;
    return devices;
}

CMachineDevice* Find(CorvlinkDevice device) {
    std::lock_guard lock(g_mutex);
    auto* d = static_cast<CMachineDevice*>(device);
    return Devices().contains(d) ? d : nullptr;
}

// Copies bytes into a buffer the caller gives back with GlobalHeapFree.
int HandOut(const std::vector<std::uint8_t>& bytes, std::uint8_t** buffer, std::uint32_t* count) {
    *buffer = nullptr;
    *count = 0;
    auto* copy = static_cast<std::uint8_t*>(std::malloc(bytes.empty() ? 1 : bytes.size()));
    if (!copy) {
        return kOutOfMemory;
    }
    if (!bytes.empty()) {
        std::memcpy(copy, bytes.data(), bytes.size());
    }
    *buffer = copy;
    *count = static_cast<std::uint32_t>(bytes.size());
    return 0;
}

template <typename Call>
int WithDevice(CorvlinkDevice device, Call call) {
    CMachineDevice* d = Find(device);
    return d ? call(*d) : kNotConnected;
}

} // namespace

CORVLINK_EXPORT void* RegisterMachineDeviceNotification(void* window) {
    if (!window || !CanDeliverDeviceChanges()) {
        return nullptr;
    }
    return new CDeviceWatcher(MachineFolderPath(), kPollInterval,
                              [window](int change) { DeliverDeviceChange(window, change); });
}

CORVLINK_EXPORT void UnregisterMachineDeviceNotification(void* notification) {
    delete static_cast<CDeviceWatcher*>(notification);
}

CORVLINK_EXPORT CorvlinkDevice GetConnectedDevice(int /*reserved*/, int /*port*/, int* status) {
    auto machine = MachineFolderPath();
    std::error_code ec;
    if (!std::filesystem::is_directory(machine, ec)) {
        if (status) {
            *status = 1;
        }
        return nullptr;
    }
    if (status) {
        *status = ReadMachineSettings(machine).supported ? 0 : 2;
    }
    auto* device = new CMachineDevice(std::move(machine));
    std::lock_guard lock(g_mutex);
    Devices().insert(device);
    return device;
}

CORVLINK_EXPORT void CloseDevice(CorvlinkDevice device) {
    std::lock_guard lock(g_mutex);
    auto* d = static_cast<CMachineDevice*>(device);
    if (Devices().erase(d) != 0) {
        delete d;
    }
}

CORVLINK_EXPORT int GetMachineType(CorvlinkDevice device, int* type) {
    return WithDevice(device, [&](CMachineDevice& d) { return d.Answer(type); });
}

CORVLINK_EXPORT int GetStatus(CorvlinkDevice device, int item, std::uint8_t* value) {
    if (!value) {
        return kInvalid;
    }
    return WithDevice(device, [&](CMachineDevice& d) { return d.Status(item, *value); });
}

CORVLINK_EXPORT int SetStatus(CorvlinkDevice device, int /*item*/, std::uint8_t /*value*/) {
    return WithDevice(device, [](CMachineDevice& d) { return d.Answer(nullptr); });
}

CORVLINK_EXPORT int UploadList(CorvlinkDevice device, std::uint16_t location, const char16_t* folder,
                               std::uint8_t** buffer, std::uint32_t* count) {
    if (!folder || !buffer || !count) {
        return kInvalid;
    }
    return WithDevice(device, [&](CMachineDevice& d) {
        std::vector<std::uint8_t> listing;
        const int r = d.List(location, folder, listing);
        return r != 0 ? r : HandOut(listing, buffer, count);
    });
}

CORVLINK_EXPORT int DownloadFile(CorvlinkDevice device, std::uint16_t location, const char16_t* path,
                                 const std::uint8_t* bytes, std::uint32_t count) {
    if (!path || (!bytes && count != 0)) {
        return kInvalid;
    }
    return WithDevice(device, [&](CMachineDevice& d) { return d.Download(location, path, std::span(bytes, count)); });
}

CORVLINK_EXPORT int UploadFile(CorvlinkDevice device, std::uint16_t location, const char16_t* path,
                               std::uint8_t** buffer, std::uint32_t* count) {
    if (!path || !buffer || !count) {
        return kInvalid;
    }
    return WithDevice(device, [&](CMachineDevice& d) {
        std::vector<std::uint8_t> bytes;
        const int r = d.Upload(location, path, bytes);
        return r != 0 ? r : HandOut(bytes, buffer, count);
    });
}

CORVLINK_EXPORT int UploadDesign(CorvlinkDevice device, std::uint16_t location, const char16_t* path,
                                 std::uint8_t** buffer, std::uint32_t* count) {
    return UploadFile(device, location, path, buffer, count);
}

CORVLINK_EXPORT int EraseFile(CorvlinkDevice device, std::uint16_t location, const char16_t* path) {
    if (!path) {
        return kInvalid;
    }
    return WithDevice(device, [&](CMachineDevice& d) { return d.Erase(location, path); });
}

CORVLINK_EXPORT int SelectFile(CorvlinkDevice device, std::uint16_t location, const char16_t* path) {
    if (!path) {
        return kInvalid;
    }
    return WithDevice(device, [&](CMachineDevice& d) { return d.Select(location, path); });
}

CORVLINK_EXPORT int RenameFile(CorvlinkDevice device, std::uint16_t location, const char16_t* oldPath,
                               const char16_t* newName) {
    if (!oldPath || !newName) {
        return kInvalid;
    }
    return WithDevice(device, [&](CMachineDevice& d) { return d.RenameFile(location, oldPath, newName); });
}

CORVLINK_EXPORT int RenameFolder(CorvlinkDevice device, std::uint16_t location, const char16_t* oldPath,
                                 const char16_t* newName) {
    if (!oldPath || !newName) {
        return kInvalid;
    }
    return WithDevice(device, [&](CMachineDevice& d) { return d.RenameFolder(location, oldPath, newName); });
}

CORVLINK_EXPORT int CreateFolder(CorvlinkDevice device, std::uint16_t location, const char16_t* parent,
                                 const char16_t* name) {
    if (!parent || !name) {
        return kInvalid;
    }
    return WithDevice(device, [&](CMachineDevice& d) { return d.CreateFolder(location, parent, name); });
}

CORVLINK_EXPORT int DeleteFolder(CorvlinkDevice device, std::uint16_t location, const char16_t* folder) {
    if (!folder) {
        return kInvalid;
    }
    return WithDevice(device, [&](CMachineDevice& d) { return d.DeleteFolder(location, folder); });
}

CORVLINK_EXPORT int GlobalHeapFree(std::uint8_t** buffer) {
    if (!buffer) {
        return kInvalid;
    }
    std::free(*buffer);
    *buffer = nullptr;
    return 0;
}
