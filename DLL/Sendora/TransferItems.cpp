/*
 * Builds the items a machine operation carries, for sending, receiving, deleting and renaming.
 * Send items hold a name and bytes and are refused when there is nothing to send; the others hold
 * names only and are made without checks.
 */
#include "DLL/Sendora/TransferItems.h"

#include <limits>

#include "DLL/Sendora/DrivePaths.h"
#include "DLL/Sendora/EntryNames.h"
#include "DLL/Sendora/TransferTypes.h"
#include "embroidery/EmbFile.h"
#include "platform/FileIO.h"
#include "platform/Paths.h"

static_assert(TRANSFER_FILE_MAX_BYTES == EMB_FILE_MAX_BYTES);

std::optional<CCommunicationData> MakeFileItem(const std::u16string& path) {
    const auto file = SystemPathOf(path);
    auto bytes = platform::ReadWholeFile(file, TRANSFER_FILE_MAX_BYTES);
    // An empty file is refused like an unreadable one, and the size has to fit 32 bits. The bytes
    // are moved into the item only after these checks.
    if (!bytes || bytes->empty() || bytes->size() > std::numeric_limits<std::uint32_t>::max()) {
        return std::nullopt;
    }
    CCommunicationData item;
    item.name = EntryNameText(file.filename().native());
    item.bytes = std::move(*bytes);
    return item;
}

std::optional<CCommunicationData> MakeDataItem(const std::u16string& name, std::span<const std::uint8_t> bytes) {
    if (name.empty() || bytes.empty() || bytes.size() > std::numeric_limits<std::uint32_t>::max()) {
        return std::nullopt;
    }
    CCommunicationData item;
    item.name = name;
    item.bytes.assign(bytes.begin(), bytes.end());
    return item;
}

CCommunicationData MakeNameItem(const std::u16string& name) {
    CCommunicationData item;
    item.name = name;
    return item;
}

CCommunicationData MakeRenameItem(const std::u16string& oldName, const std::u16string& newName) {
    CCommunicationData item;
    // The new name goes into name and the old one into secondName, the reverse of the parameter
    // order.
    item.name = newName;
    item.secondName = oldName;
    return item;
}
