// The machine stand-in and its binding: an incomplete library is not loaded; the folder
// that plays the machine answers for its connection, its status and its faults, and has the
// standard folders of a machine.
#include <filesystem>

#include <gtest/gtest.h>

#include "DLL/Sendora/MachineComm.h"
#include "DLL/Sendora/MachineListBuffer.h"
#include "DLL/Sendora/TransferTypes.h"
#include "tests/sendora/StandInMachine.h"

namespace TR = TransferResult;

TEST(Corvlink, ALibraryLackingAnExportIsNotLoaded) {
    CMachineComm comm;
    EXPECT_FALSE(comm.Load(SENDORA_LACKING_LIBRARY));
    EXPECT_FALSE(comm.IsBound());
    // A failed load must leave the function pointers null, so that no caller can reach a
    // half-bound library.
    EXPECT_EQ(comm.GetConnectedDevice, nullptr);
    EXPECT_EQ(comm.GlobalHeapFree, nullptr);
    EXPECT_FALSE(comm.Load("/nonexistent/Corvlink.so"));
    // This binds the shared object behind MachineComm(), not the local comm, whose two failures
    // must not matter here.
    EXPECT_TRUE(LoadMachineCommLibrary());
    EXPECT_TRUE(MachineComm().IsBound());
}

TEST(Corvlink, TheMachineIsConnectedWhileItsFolderExists) {
    ASSERT_TRUE(LoadMachineCommLibrary());
    auto& c = MachineComm();
    {
        StandInMachine machine;
        // The digits after dword: count as decimal: 17 has to come back as 17, not as 0x17.
        machine.Settings("\"Type\"=dword:17\n\"State\"=dword:8\n\"Screen\"=dword:2\n\"SewingMode\"=dword:1");
        CorvlinkDevice device = machine.Device();
        int type = 0;
        EXPECT_EQ(c.GetMachineType(device, &type), 0);
        EXPECT_EQ(type, 17);
        // The item number selects the setting: 3 reads State, 4 reads Screen and 0 reads
        // SewingMode.
        const struct {
            int item;
            std::uint8_t value;
        } items[] = {{3, 8}, {4, 2}, {0, 1}};
        for (const auto& i : items) {
            // Starting at 0xFF, which no row expects, shows up a call that reports success without
            // writing the value.
            std::uint8_t value = 0xFF;
            EXPECT_EQ(c.GetStatus(device, i.item, &value), 0);
            EXPECT_EQ(value, i.value) << i.item;
        }
        // Removing the folder unplugs the machine while the device handle is still held; calls
        // through that handle must then fail with a code.
        std::filesystem::remove_all(machine.Folder());
        EXPECT_NE(c.GetMachineType(device, &type), 0);
        EXPECT_EQ(c.UploadList(device, 1, u"\\\\EMB", nullptr, nullptr), 9);
    }
    // The start value of -1 proves that the call writes a status even when it returns no device.
    int status = -1;
    EXPECT_EQ(c.GetConnectedDevice(0, -1, &status), nullptr);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(c.GetMachineType(reinterpret_cast<CorvlinkDevice>(0x1234), nullptr), 1);  // not a device of ours
}

TEST(Corvlink, InjectedFaultsAnswerWithTheMachinesCodes) {
    StandInMachine machine;
    machine.Folders("EMB");
    auto& c = MachineComm();
    const std::uint8_t bytes[] = {1};
    // Locked and Busy also show in the status: Locked turns the screen (item 4) to 1, Busy turns
    // the state (item 3) to 1. Full and a Capacity of 0 refuse the write with the same code but
    // leave both at 0. The last row has no settings and must succeed, which shows that a fault
    // ends when its setting goes.
    const struct {
        const char* settings;
        int result;
        int state;
        int screen;
    } cases[] = {
        {"\"Locked\"=dword:1", TR::MachineLocked, 0, 1},
        {"\"Busy\"=dword:1", TR::MachineBusy, 1, 0},
        {"\"Full\"=dword:1", TR::MachineFull, 0, 0},
        {"\"Capacity\"=dword:0", TR::MachineFull, 0, 0},
        {"", TR::Success, 0, 0},
    };
    for (const auto& f : cases) {
        machine.Settings(f.settings);
        EXPECT_EQ(c.DownloadFile(machine.Device(), 1, u"\\\\EMB\\a.ovm", bytes, 1), f.result) << f.settings;
        std::uint8_t state = 0xFF, screen = 0xFF;
        c.GetStatus(machine.Device(), 3, &state);
        c.GetStatus(machine.Device(), 4, &screen);
        EXPECT_EQ(state, f.state) << f.settings;
        EXPECT_EQ(screen, f.screen) << f.settings;
    }
    // The last row left no fault set, so this failure comes from location 3 alone, for which the
    // test prepares nothing.
    EXPECT_EQ(c.DownloadFile(machine.Device(), 3, u"\\\\EMB\\a.ovm", bytes, 1), TR::MachineNoUsbDrive);
}

TEST(Corvlink, FoldersSelectionAndBuffers) {
    StandInMachine machine;
    machine.Put("EMB/Rose.ovm");
    auto& c = MachineComm();
    CorvlinkDevice d = machine.Device();
    EXPECT_EQ(c.CreateFolder(d, 1, u"\\\\EMB", u"Spring"), 0);
    // Folder names are compared without regard to case, so SPRING collides with Spring; the
    // lower-case path below deletes the same folder for that reason.
    EXPECT_EQ(c.CreateFolder(d, 1, u"\\\\EMB", u"SPRING"), TR::CreateFolderFailed);
    EXPECT_EQ(c.CreateFolder(d, 1, u"\\\\EMB", u".."), TR::CreateFolderFailed);
    EXPECT_EQ(c.CreateFolder(d, 1, u"\\\\EMB", u"\u3042"), TR::CreateFolderFailed);  // not in its code page
    EXPECT_EQ(c.DeleteFolder(d, 1, u"\\\\emb\\spring"), 0);
    // Rose.ovm still lies in EMB, so the folder must survive.
    EXPECT_EQ(c.DeleteFolder(d, 1, u"\\\\EMB"), TR::PartialErase);  // not empty
    // A path that climbs with .. is answered as a folder that does not exist, which keeps the
    // deletion inside the storage.
    EXPECT_EQ(c.DeleteFolder(d, 1, u"\\\\EMB\\..\\.."), TR::MachineFolderNotFound);
    EXPECT_EQ(c.SelectFile(d, 1, u"\\\\EMB\\Rose.ovm"), 0);
    // The selection is kept in a file one level above storage 1, as the location number, a space
    // and the path.
    EXPECT_EQ(machine.Read("../selected", 1), "1 \\\\EMB\\Rose.ovm");
    EXPECT_EQ(c.SelectFile(d, 1, u"\\\\EMB\\Gone.ovm"), TR::SelectFailed);

    // UploadFile hands back a buffer that the caller must release with GlobalHeapFree. That call
    // takes the address of the pointer and sets it to null.
    std::uint8_t* buffer = nullptr;
    std::uint32_t count = 0;
    ASSERT_EQ(c.UploadFile(d, 1, u"\\\\EMB\\rose.ovm", &buffer, &count), 0);
    EXPECT_EQ(std::string(buffer, buffer + count), "data");
    EXPECT_EQ(c.GlobalHeapFree(&buffer), 0);
    EXPECT_EQ(buffer, nullptr);
}

namespace {

// The names a machine folder lists, folders ending with "\", in the listing's order; the
// result code when the listing fails.
std::vector<std::u16string> Listed(CorvlinkDevice d, std::uint16_t location, const char16_t* folder, int& result) {
    std::uint8_t* buffer = nullptr;
    std::uint32_t count = 0;
    result = MachineComm().UploadList(d, location, folder, &buffer, &count);
    std::vector<std::u16string> names;
    // A failed listing also returns an empty vector, so callers need the result code to tell it
    // from an empty folder. The names are copied into strings before the buffer is freed.
    if (result == 0) {
        for (const auto& entry : ParseMachineListBuffer(std::span(buffer, count), platform::CodePage::Cp1252)) {
            names.push_back(entry.name + (entry.IsFolder() ? u"\\" : u""));
        }
        MachineComm().GlobalHeapFree(&buffer);
    }
    return names;
}

} // namespace

// A machine just plugged in, its folder empty, has its built-in memory with the standard
// folders: designs under EMB, patterns under ORD and ORD\(UserST); a USB flash drive in it
// gets EMB and ORD; a storage not plugged in stays missing, and so does an unplugged machine.
TEST(Corvlink, APluggedInMachineHasItsStandardFolders) {
    StandInMachine machine;
    // Only the storage goes, not the machine's folder, so the machine still counts as plugged in
    // and the next listing has to create the storage again.
    std::filesystem::remove_all(machine.Storage(1));
    std::filesystem::create_directories(machine.Storage(2) / "emb");
    CorvlinkDevice d = machine.Device();
    using Names = std::vector<std::u16string>;
    int result = -1;
    // The deepest standard folder is asked for first, so nothing but this one call can have
    // created it and its parents.
    EXPECT_EQ(Listed(d, 1, u"\\\\ORD\\(UserST)", result), Names{});
    EXPECT_EQ(result, 0);
    EXPECT_EQ(Listed(d, 1, u"\\\\", result), (Names{u"EMB\\", u"ORD\\"}));
    EXPECT_EQ(Listed(d, 1, u"\\\\ORD", result), Names{u"(UserST)\\"});
    EXPECT_EQ(Listed(d, 2, u"\\\\ORD", result), Names{});
    EXPECT_EQ(result, 0);
    // The lower-case emb stands in for EMB, so only ORD is added. Capitals sort before small
    // letters here, which puts ORD first.
    EXPECT_EQ(Listed(d, 2, u"\\\\", result), (Names{u"ORD\\", u"emb\\"})) << "a folder there already is kept";
    Listed(d, 3, u"\\\\EMB", result);
    EXPECT_EQ(result, TR::MachineNoUsbDrive);
    EXPECT_FALSE(std::filesystem::exists(machine.Storage(3)));
    const std::uint8_t bytes[] = {1};
    // The test never creates EMB in storage 1 itself, so this write succeeds only if the standard
    // folder is really there.
    EXPECT_EQ(MachineComm().DownloadFile(d, 1, u"\\\\EMB\\Rose.ovm", bytes, 1), 0);
    std::filesystem::remove_all(machine.Folder());
    Listed(d, 1, u"\\\\EMB", result);
    EXPECT_NE(result, 0);
    EXPECT_FALSE(std::filesystem::exists(machine.Folder())) << "an unplugged machine stays unplugged";
}
