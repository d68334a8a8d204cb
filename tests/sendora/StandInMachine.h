/*
 * Plays a sewing machine with a temporary folder, so that tests can run the real transfer code
 * without hardware. The constructor makes the storage folders, names their parent in an
 * environment variable and loads the machine library. Tests then place files and settings there,
 * connect once, and look at the folders to see what the library did. The remaining helpers record
 * a worker's progress as short texts and build the items for sending and renaming.
 */
#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DLL/Sendora/CommunicationThread.h"
#include "DLL/Sendora/MachineComm.h"
#include "platform/FileIO.h"
#include "tests/support/TempFolder.h"

// A machine played by a temporary folder: storages 1 (built-in) and 2 (USB flash drive 1),
// reached through the machine library stand-in in the test binary's folder.
class StandInMachine {
public:
    // The storage folders exist and the variable is set before the library is loaded, so it cannot
    // start without a machine folder to find.
    StandInMachine() : m_machine(m_temp.Path() / "machine") {
        std::filesystem::create_directories(m_machine / "1");
        std::filesystem::create_directories(m_machine / "2");
        ::setenv("BRODALINE_MACHINE_FOLDER", m_machine.c_str(), 1);
        EXPECT_TRUE(LoadMachineCommLibrary());
    }
    // The connection is closed while the variable and the folder still exist; the temporary folder
    // goes only after this body, with the members.
    ~StandInMachine() {
        if (m_device) {
            MachineComm().CloseDevice(m_device);
        }
        ::unsetenv("BRODALINE_MACHINE_FOLDER");
    }

    const std::filesystem::path& Folder() const { return m_machine; }
    std::filesystem::path Storage(int location = 1) const { return m_machine / std::to_string(location); }
    const std::filesystem::path& Temp() const { return m_temp.Path(); }

    // Writes the settings file: lines of the settings store's form below the key "machine".
    void Settings(const std::string& values, const std::string& failures = {}) {
        // Opening the file empties it, so each call replaces all earlier settings. Calling with
        // empty values and one failure also drops any values set before.
        std::ofstream out(m_machine / "machine.settings");
        out << "[machine]\n" << values << "\n";
        if (!failures.empty()) {
            out << "[machine\\fail]\n" << failures << "\n";
        }
    }
    void Put(const std::filesystem::path& relative, const std::string& text = "data", int location = 1) {
        const auto path = Storage(location) / relative;
        // Missing parents are made first, since opening a file for writing does not create
        // folders.
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }
    void Folders(const std::filesystem::path& relative, int location = 1) {
        std::filesystem::create_directories(Storage(location) / relative);
    }
    bool Has(const std::filesystem::path& relative, int location = 1) const {
        return std::filesystem::exists(Storage(location) / relative);
    }
    std::string Read(const std::filesystem::path& relative, int location = 1) const {
        const auto bytes = platform::ReadWholeFile(Storage(location) / relative);
        // A file that cannot be read and an empty file both give an empty text; use Has to tell
        // them apart.
        return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
    }

    // A connection, made once.
    CorvlinkDevice Device() {
        // Later calls return the same connection, which the destructor closes. After a failed try
        // the pointer is still null, so the next call tries again.
        if (!m_device) {
            int status = -1;
            m_device = MachineComm().GetConnectedDevice(0, -1, &status);
            EXPECT_NE(m_device, nullptr);
        }
        return m_device;
    }

private:
    // Declared before the machine path, which is built from it in the constructor.
    TempFolder m_temp;
    std::filesystem::path m_machine;
    CorvlinkDevice m_device = nullptr;
};

// Remembers the progress a worker reports, in order.
struct RecordingSink : ITransferSink {
    // Each report becomes one text, such as "start 3" or "step 0", so a test can compare the whole
    // order at once.
    void TransferStarted(int steps) override { news.push_back("start " + std::to_string(steps)); }
    void TransferStepDone(int index) override { news.push_back("step " + std::to_string(index)); }
    void TransferFinished(int result) override { news.push_back("done " + std::to_string(result)); }
    std::vector<std::string> news;
};

inline CCommunicationData NameItem(std::u16string name) {
    CCommunicationData item;
    item.name = std::move(name);
    return item;
}

inline CCommunicationData SendItem(std::u16string name, const std::string& text) {
    CCommunicationData item;
    item.name = std::move(name);
    item.bytes.assign(text.begin(), text.end());
    return item;
}

// The new name goes into name and the old one into secondName, the reverse of the argument order.
inline CCommunicationData RenameItem(std::u16string oldName, std::u16string newName) {
    CCommunicationData item;
    item.name = std::move(newName);
    item.secondName = std::move(oldName);
    return item;
}
