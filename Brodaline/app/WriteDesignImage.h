#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CBrodalineDoc;

// Write a Design without its windows: the name it proposes and the layout as the one file
// image that the transfer library is handed.
struct CWriteDesignImage {
    std::u16string fileName;  // with its extension
    int fileType = 0;         // EMB_FILE_OVMPLUS or EMB_FILE_OVZ
    std::vector<std::uint8_t> bytes;
};

// The document title up to its last "." when that lies after the first character; otherwise
// the title whole.
std::u16string WriteDesignName(std::u16string_view title);

// The layout flattened into one design and written with its edit items and the document's
// hoop: as ovz with the picture when the document holds the picture of an opened ovz file,
// as ovm+ otherwise. Nothing after "Failed to save the file." when the layout cannot be
// flattened, after the limit message when the flattened design breaks a limit, and silently
// when the image cannot be written.
std::optional<CWriteDesignImage> MakeWriteDesignImage(const CBrodalineDoc& doc, int stitchLimit);

// The deep-folders flag handed with the image: machine types 1, 13 and 14 take only the
// shallow folders of a drive.
bool WriteDesignDeepFolders(int machineType);
