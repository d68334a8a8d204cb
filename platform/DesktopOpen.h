#pragma once

#include <chrono>
#include <filesystem>
#include <string>

namespace platform {

// How a document is handed to the desktop: the opener program, found on PATH, is run with the
// document's path as its one argument (no shell). Tests name an opener of their own.
struct DesktopOpener {
    std::string program = "xdg-open";
    // How long to wait for the opener's answer. An opener still running after it is taken to
    // be showing the document (some run the viewer in the foreground); it is left to run.
    std::chrono::milliseconds wait{2000};
};

struct DesktopOpenResult {
    bool opened = false;
    // No application is known for the document's type, or there is no opener at all.
    bool noApplication = false;
    // Otherwise the system error that stopped it (errno).
    int error = 0;
};

// Opens a file with the desktop's default application for its type. A missing file gives
// ENOENT without running anything; the opener's exit codes 3 and 4 (no application, the
// action failed) and a missing opener give noApplication, its code 2 ENOENT.
DesktopOpenResult OpenWithDesktop(const std::filesystem::path& file, const DesktopOpener& opener = {});

// The system's own text for an error number.
std::u16string SystemErrorText(int error);

} // namespace platform
