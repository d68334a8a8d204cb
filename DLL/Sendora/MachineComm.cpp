/*
 * Opens the machine communication library at run time and publishes its functions through one
 * process-wide object. LoadMachineCommLibrary takes the path from the module folder, Load opens
 * the library there, and BindAll fills the table of pointers. The pointers are null until a load
 * succeeds, so that must come before any call through MachineComm(). A failure is not remembered:
 * the next call tries again.
 */
#include "DLL/Sendora/MachineComm.h"

#include "DLL/Sendora/SendoraApp.h"

namespace {

constexpr const char* kLibraryName = "Corvlink";

// Looks every export up into `to`; false at the first one missing. SetStatus and
// UploadDesign are looked up too (a library without them is not the machine's) but not kept.
bool BindAll(const platform::DynamicLibrary& lib, CorvlinkEntryPoints& to) {
    // The chain stops at the first missing export and leaves the earlier ones in `to`, so a table
    // from a failed run must be discarded.
    return lib.Bind("RegisterMachineDeviceNotification", to.RegisterMachineDeviceNotification) &&
           lib.Bind("UnregisterMachineDeviceNotification", to.UnregisterMachineDeviceNotification) &&
           lib.Bind("GetConnectedDevice", to.GetConnectedDevice) && lib.Bind("CloseDevice", to.CloseDevice) &&
           lib.Bind("GetMachineType", to.GetMachineType) && lib.Bind("GetStatus", to.GetStatus) &&
           lib.Function<std::remove_pointer_t<SetStatusFn>>("SetStatus") != nullptr &&
           lib.Bind("UploadList", to.UploadList) && lib.Bind("DownloadFile", to.DownloadFile) &&
           lib.Bind("UploadFile", to.UploadFile) && lib.Bind("EraseFile", to.EraseFile) &&
           lib.Bind("RenameFile", to.RenameFile) && lib.Bind("SelectFile", to.SelectFile) &&
           lib.Bind("CreateFolder", to.CreateFolder) && lib.Bind("RenameFolder", to.RenameFolder) &&
           lib.Bind("DeleteFolder", to.DeleteFolder) &&
           lib.Function<std::remove_pointer_t<UploadDesignFn>>("UploadDesign") != nullptr &&
           lib.Bind("GlobalHeapFree", to.GlobalHeapFree);
}

} // namespace

bool CMachineComm::Load(const std::filesystem::path& library) {
    if (m_bound) {
        return true;
    }
    auto lib = platform::DynamicLibrary::Open(library);
    if (!lib) {
        return false;
    }
    // Filled as a local so that a failed lookup leaves the members as they were.
    CorvlinkEntryPoints bound;
    if (!BindAll(*lib, bound)) {
        return false;
    }
    static_cast<CorvlinkEntryPoints&>(*this) = bound;
    m_library = std::move(lib);
    // Set last: a thread that reads true from IsBound() without the lock then also sees the
    // pointers copied above.
    m_bound = true;
    return true;
}

CMachineComm& MachineComm() {
    // Never destroyed: the machine library stays loaded until the process ends.
    static CMachineComm* comm = new CMachineComm;
    return *comm;
}

bool LoadMachineCommLibrary() {
    // Load takes no lock itself; this one keeps two threads from both finding the library unbound
    // and writing the table together.
    static std::mutex mutex;
    std::lock_guard lock(mutex);
    CMachineComm& comm = MachineComm();
    const auto& folder = CSendoraApp::Get().ModuleFolder();
    return comm.IsBound() ||
           (!folder.empty() && comm.Load(folder / platform::DynamicLibrary::FileName(kLibraryName)));
}
