#pragma once

#include <filesystem>
#include <string>
#include <vector>

class IFileDialogs;

namespace platform {
class MessageService;
class SettingsStore;
} // namespace platform

// What a start of the program may be given besides its command line. The program uses the
// defaults; tests, the screenshot tool and the benchmark run the same start-up with their own
// settings store, message service, file dialogs and folders.
struct StartupOptions {
    std::vector<std::filesystem::path> arguments; // the command line after the program's name, its bytes
    platform::SettingsStore* settings = nullptr;  // null: the user's settings file
    platform::MessageService* messages = nullptr; // null: message boxes on the frame
    IFileDialogs* fileDialogs = nullptr;          // null: the system's file dialogs
    std::filesystem::path programFolder;          // libraries, language module, help; empty: the program's
    std::filesystem::path runtimeFolder;          // the single-instance channel; empty: the user's
    bool singleInstance = true;
    bool enterSampleFolder = true;                // make the sample folder the current directory
    std::filesystem::path sampleSourceFolder;     // empty: the installation's
    std::filesystem::path sampleFolder;           // empty: the user's
};

enum class StartResult {
    Running,          // the main window is up
    AnotherInstance,  // the program already runs: it was brought to the front, this start ends
    Failed,
};
