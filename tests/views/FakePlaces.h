#pragma once

#include <filesystem>
#include <vector>

#include "Brodaline/views/PlacesProvider.h"

// Places of a test: drives, Desktop and Documents as the test sets them.
class FakePlaces : public IPlacesProvider {
public:
    std::vector<tagDriveInfo> GetDrives() override { return drives; }
    std::filesystem::path GetDesktopFolder() override { return desktop; }
    std::filesystem::path GetDocumentsFolder() override { return documents; }

    std::vector<tagDriveInfo> drives;
    std::filesystem::path desktop;
    std::filesystem::path documents;
};
