// "Corvlink": a stand-in for the machine communication library, with its exports and result
// codes, that plays a machine in a folder (MachineSettings.h, MachineStandIn.h). It lets every
// transfer of the transfer library run for real on a PC without a machine, in tests too.
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <map>
#include <string_view>

#include "DLL/Corvlink/CorvlinkApi.h"
#include "DLL/Corvlink/DeviceDelivery.h"
#include "DLL/Corvlink/DeviceWatcher.h"
#include "DLL/Corvlink/MachineStandIn.h"

// C linkage keeps the names unmangled, and default visibility exports them even when other symbols
// are built hidden.
#define CORVLINK_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

// Failure codes this layer gives itself; other failures come straight from CMachineDevice.
constexpr int kNotConnected = 1;
constexpr int kInvalid = 9;
constexpr int kOutOfMemory = 10;
constexpr auto kPollInterval = std::chrono::milliseconds(100);

// The devices handed out and not closed yet; a call with any other handle finds no machine.
// A call holds its device while it runs, so closing a device another thread is using (a
// machine unplugged during a transfer) frees it only once that call has returned.
std::mutex g_mutex;
// The key is the raw pointer that serves as the handle, so a stale handle can be looked up without
// being dereferenced. Hold g_mutex for every access.
std::map<CMachineDevice*, std::shared_ptr<CMachineDevice>>& Devices() {
    static std::map<CMachineDevice*, std::shared_ptr<CMachineDevice>> devices;
    return devices;
}

// The shared_ptr is copied under the lock, so the device outlives a CloseDevice that takes it out
// of the map meanwhile. A null, unknown or closed handle gives null.
std::shared_ptr<CMachineDevice> Find(CorvlinkDevice device) {
    std::lock_guard lock(g_mutex);
    const auto it = Devices().find(static_cast<CMachineDevice*>(device));
    return it != Devices().end() ? it->second : nullptr;
}

// Copies bytes into a buffer the caller gives back with GlobalHeapFree.
int HandOut(const std::vector<std::uint8_t>& bytes, std::uint8_t** buffer, std::uint32_t* count) {
    *buffer = nullptr;
    *count = 0;
    // malloc(0) may return null, which would pass for a lack of memory, so empty content still
    // gets one byte while count says 0.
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

// Runs the call with g_mutex already released, so a long transfer holds up neither other lookups
// nor CloseDevice. The local shared_ptr keeps the device alive until the call returns.
template <typename Call>
int WithDevice(CorvlinkDevice device, Call call) {
    const std::shared_ptr<CMachineDevice> d = Find(device);
    return d ? call(*d) : kNotConnected;
}

} // namespace

// The caller owns the result and gives it back through UnregisterMachineDeviceNotification. The
// window is kept as a bare pointer and used on the watcher's thread, so unregister before
// destroying the window.
CORVLINK_EXPORT void* RegisterMachineDeviceNotification(void* window) {
    if (!window || !CanDeliverDeviceChanges()) {
        return nullptr;
    }
    return new CDeviceWatcher(MachineFolderPath(), kPollInterval,
                              [window](int change) { DeliverDeviceChange(window, change); });
}

// Waits for the polling thread to end, so it must not be called on that thread. Null does nothing.
CORVLINK_EXPORT void UnregisterMachineDeviceNotification(void* notification) {
    delete static_cast<CDeviceWatcher*>(notification);
}

// Each successful call makes a new device with its own handle, even for the same folder, and each
// needs its own CloseDevice. An unsupported machine still gives a handle, with status 2; a missing
// folder gives null.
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
    auto device = std::make_shared<CMachineDevice>(std::move(machine));
    std::lock_guard lock(g_mutex);
    Devices().emplace(device.get(), device);
    return device.get();
}

CORVLINK_EXPORT void CloseDevice(CorvlinkDevice device) {
    // Declared outside the locked block so that Close, and the device's destruction if this is its
    // last owner, run without g_mutex held.
    std::shared_ptr<CMachineDevice> closed;
    {
        std::lock_guard lock(g_mutex);
        const auto it = Devices().find(static_cast<CMachineDevice*>(device));
        // A handle that is unknown or already closed is ignored.
        if (it == Devices().end()) {
            return;
        }
        closed = std::move(it->second);
        Devices().erase(it);
    }
    closed->Close();  // a call still running on it ends as on an unplugged machine
}

CORVLINK_EXPORT int GetMachineType(CorvlinkDevice device, int* type) {
    return WithDevice(device, [&](CMachineDevice& d) { return d.Answer(type); });
}

// A null value gives 9 even with a closed handle, because it is checked before the lookup; the
// later exports that check their arguments keep the same order.
CORVLINK_EXPORT int GetStatus(CorvlinkDevice device, int item, std::uint8_t* value) {
    if (!value) {
        return kInvalid;
    }
    return WithDevice(device, [&](CMachineDevice& d) { return d.Status(item, *value); });
}

// The item and value are ignored; the result is the device's Answer, as in GetMachineType.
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
        // When List fails, buffer and count keep what they held. Once HandOut runs they are set,
        // to null and 0 if memory runs out.
        return r != 0 ? r : HandOut(listing, buffer, count);
    });
}

CORVLINK_EXPORT int DownloadFile(CorvlinkDevice device, std::uint16_t location, const char16_t* path,
                                 const std::uint8_t* bytes, std::uint32_t count) {
    // Null bytes are allowed with a count of 0, which gives Download an empty span.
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
    // A design is fetched just as a file is, so its buffer also goes back through GlobalHeapFree.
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

// Takes the address of the caller's pointer so that it can be set to null; a second call with the
// same variable then frees null, which does nothing.
CORVLINK_EXPORT int GlobalHeapFree(std::uint8_t** buffer) {
    if (!buffer) {
        return kInvalid;
    }
    // Pairs with the malloc in HandOut; change both together.
    std::free(*buffer);
    *buffer = nullptr;
    return 0;
}
