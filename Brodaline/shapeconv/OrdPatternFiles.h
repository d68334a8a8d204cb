#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "embroidery/OrdSetting.h"

// Longest path a settings record holds: 259 units and the terminating zero.
constexpr std::size_t ORD_MAX_PATH_LENGTH = ORD_PATH_UNITS - 1;
// Largest pattern and template files read (a pattern has at most 65535 records, a template
// at most 32767 segments).
constexpr std::size_t ORD_MAX_STX_FILE = 1u << 20;
constexpr std::size_t ORD_MAX_TEMPLATE_FILE = 2u << 20;

// A path a settings record can hold whole: not empty, at most 259 units, no zero unit. Longer
// paths are refused, never cut.
bool FitsOrdPath(std::u16string_view path);
// The last four characters are ".stx" in any case.
bool IsStxFileName(std::u16string_view path);
// The folder of a path up to and including its last separator ("drive and folder"), and the
// name with its extension after it.
std::u16string OrdFolderOf(std::u16string_view path);
std::u16string OrdFileNameOf(std::u16string_view path);

// The whole file, when it is a regular file of at most maxBytes that can be read; a FIFO, a
// device, a folder or a larger file is refused without waiting.
std::optional<std::vector<std::uint8_t>> ReadOrdFile(std::u16string_view path, std::size_t maxBytes);

// The settings record of a converted design as a dialog may use it: every path ends by unit
// 259 at the latest, and the space index, the base line and the size kind are clamped to the
// ranges of their controls. (The shape model then checks the other fields whole and refuses a
// damaged record.)
tagOrdSetting SanitizeReeditRecord(const tagOrdSetting& record);
