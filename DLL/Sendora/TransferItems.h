#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "DLL/Sendora/CommunicationData.h"

// The items of the machine operations, made before a run.

// A send item of a whole PC file (a path of the library): its name and bytes; nullopt when
// the file cannot be read, is empty or is too large for the machine.
std::optional<CCommunicationData> MakeFileItem(const std::u16string& path);
// A send item of bytes held in memory; nullopt for an empty name or image.
std::optional<CCommunicationData> MakeDataItem(const std::u16string& name, std::span<const std::uint8_t> bytes);
// A receive, erase or delete item: a name in the operation's folder.
CCommunicationData MakeNameItem(const std::u16string& name);
// A rename item: the old name and the new one.
CCommunicationData MakeRenameItem(const std::u16string& oldName, const std::u16string& newName);
