// The machine stand-in tells a window when its machine comes and goes, as a wx event.
#include <filesystem>

#include <gtest/gtest.h>
#include <wx/frame.h>

#include "DLL/Corvlink/CorvlinkApi.h"
#include "DLL/Sendora/MachineComm.h"
#include "tests/sendora/StandInMachine.h"
#include "tests/support/wx/GuiTest.h"

TEST(DeviceNotification, ArrivalAndRemovalReachTheWindow) {
    StandInMachine machine;
    auto* frame = new wxFrame(nullptr, wxID_ANY, "device");
    std::vector<int> changes;
    // Bound before the registration, so that a change told right after it is not lost.
    frame->Bind(
        wxEVT_THREAD,
        [&](wxThreadEvent& e) {
            EXPECT_EQ(e.GetExtraLong(), CORVLINK_DEVICE_TYPE_INTERFACE);
            changes.push_back(e.GetInt());
        },
        CORVLINK_DEVICE_CHANGE_ID);
    void* notification = MachineComm().RegisterMachineDeviceNotification(frame);
    ASSERT_NE(notification, nullptr);
    const auto kept = machine.Temp() / "kept";
    // Moving the machine's folder away plays the removal; moving it back below plays the arrival.
    std::filesystem::rename(machine.Folder(), kept);
    // Waiting for the first event keeps the two renames apart, so the folder is not back before
    // its absence is noticed.
    EXPECT_TRUE(guitest::WaitFor([&] { return changes.size() == 1; }));
    std::filesystem::rename(kept, machine.Folder());
    EXPECT_TRUE(guitest::WaitFor([&] { return changes.size() == 2; }));
    // Unregistered while the frame, which receives the events, still exists.
    MachineComm().UnregisterMachineDeviceNotification(notification);
    EXPECT_EQ(changes, (std::vector<int>{CORVLINK_DEVICE_REMOVAL, CORVLINK_DEVICE_ARRIVAL}));
    frame->Destroy();
    // wxWidgets defers the deletion of a top-level window, so the loop runs briefly to finish it.
    guitest::Pump(20);
}
