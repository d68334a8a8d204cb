#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/SystemPlaces.h"

// One line of a mount table: a device "major:minor" mounted at a folder.
inline std::string MountLine(const std::string& device, const std::filesystem::path& mountPoint,
                             const std::string& type) {
    return "30 22 " + device + " / " + mountPoint.string() + " rw - " + type + " /dev/x rw\n";
}

// Drives played by folders under a temporary folder: a mount table and a sysfs of block
// devices there (/sys/dev/block/M:m links to the device's folder, a partition's folder lies
// inside its disk's folder). Use() makes them the drives of the whole process, so that a
// library loaded by the test sees them too, until the object goes.
class FakeMounts {
public:
    explicit FakeMounts(const std::filesystem::path& root) : m_root(root) {}
    ~FakeMounts() {
        if (m_used) {
            ::unsetenv("BRODALINE_MOUNT_TABLE");
            ::unsetenv("BRODALINE_SYS_ROOT");
        }
    }

    void AddDisk(const std::string& name, const std::string& device, bool removable) {
        std::filesystem::create_directories(m_root / "sys/devices" / name);
        std::ofstream(m_root / "sys/devices" / name / "removable") << (removable ? "1\n" : "0\n");
        Link(device, m_root / "sys/devices" / name);
    }
    void AddPartition(const std::string& disk, const std::string& name, const std::string& device) {
        std::filesystem::create_directories(m_root / "sys/devices" / disk / name);
        std::ofstream(m_root / "sys/devices" / disk / name / "partition") << "1\n";
        Link(device, m_root / "sys/devices" / disk / name);
    }
    std::filesystem::path Mount(const std::string& name) {
        std::filesystem::create_directories(m_root / "mnt-points" / name);
        return m_root / "mnt-points" / name;
    }
    void Table(const std::string& text) { std::ofstream(m_root / "mountinfo") << text; }

    // A USB stick (a removable disk with one partition) mounted at a folder named `label`;
    // its mount line, to be put into the table.
    std::string Stick(const std::string& label, int number) {
        const std::string disk = "sd" + std::string(1, static_cast<char>('b' + number));
        AddDisk(disk, "8:" + std::to_string(16 * (number + 1)), true);
        const std::string device = "8:" + std::to_string(16 * (number + 1) + 1);
        AddPartition(disk, disk + "1", device);
        return MountLine(device, Mount(label), "vfat");
    }
    std::filesystem::path MountOf(const std::string& label) const { return m_root / "mnt-points" / label; }

    platform::CSystemPlaces Places(std::filesystem::path desktop, std::filesystem::path documents) const {
        return platform::CSystemPlaces(std::move(desktop), std::move(documents), m_root / "mountinfo", m_root / "sys");
    }
    void Use() {
        ::setenv("BRODALINE_MOUNT_TABLE", (m_root / "mountinfo").c_str(), 1);
        ::setenv("BRODALINE_SYS_ROOT", (m_root / "sys").c_str(), 1);
        m_used = true;
    }

private:
    void Link(const std::string& device, const std::filesystem::path& target) {
        std::filesystem::create_directories(m_root / "sys/dev/block");
        std::filesystem::create_directory_symlink(target, m_root / "sys/dev/block" / device);
    }
    std::filesystem::path m_root;
    bool m_used = false;
};
