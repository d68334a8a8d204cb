#pragma once

#include <filesystem>
#include <vector>

#include "platform/PlacesProvider.h"

// Places of a test: drives, Desktop and Documents as the test sets them.
class FakePlaces : public platform::IPlacesProvider {
public:
    std::vector<platform::tagDriveInfo> GetDrives() override { return drives; }
    std::filesystem::path GetDesktopFolder() override { return desktop; }
    std::filesystem::path GetDocumentsFolder() override { return documents; }

    std::vector<platform::tagDriveInfo> drives;
    std::filesystem::path desktop;
    std::filesystem::path documents;
};
