#pragma once

#include <string>
#include <string_view>

#include "DLL/Sendora/TransferTypes.h"
#include "platform/TextCodec.h"

// The transfer library's rules for file and folder names: the one name check of its dialogs,
// the listed extensions of each list kind, the type pictures and the companion files that
// follow a design or pattern when it is renamed or erased.

// 0 when the name may be given to a file or folder, else the id of the message that says why
// not, checked in this order: empty after trimming (13520), starting with a dot after
// trimming (13521), a character that names cannot hold, control characters included (13523),
// a character the machine cannot show (13531), a reserved device name (13524).
int CheckFileName(std::u16string_view name);

// True when every character of the name has a place in the code page (the interface
// language's one when none is given).
bool IsAnsiRepresentable(std::u16string_view name, platform::CodePage page);
bool IsAnsiRepresentable(std::u16string_view name);

// True when the name can stand as one component of a path: not empty, not "." or "..", no
// slash, backslash or control character. Every name joined to a folder path passes it first.
bool IsSafeEntryName(std::u16string_view name);

// The name without blanks and other white space at both ends.
std::u16string TrimBlanks(std::u16string_view name);

// The extension from the last dot on, lower-cased (".ovm"); empty without a dot.
std::u16string GetFileExtension(std::u16string_view name);

// The companion of a design or pattern file ("Rose.OVM" -> "Rose.ovt", ".ovm+" -> ".ovw",
// ".ovz" -> ".ovy", ".stx" -> ".sbx"); empty for any other name.
std::u16string GetCompanionFileName(std::u16string_view name);

// True when the list kind shows files with the name's extension (any case).
bool IsListedFile(int kind, std::u16string_view name);

// The fixed picture of a file's type: 12 ovm, 11 ovm+, 13 ovz, 14 stx, 15 ord+; with checkable
// the unchecked picture of its fixed pair (16, 18, 20, 22, 24); -1 for any other extension.
int GetFileIcon(std::u16string_view name, bool checkable);

// The small type picture a list of the kind shows beside a file name.
int TypePictureOf(int kind, std::u16string_view name);

// The name a renamed file gets: the typed name, with the old extension appended when the
// typed one has none or another one ("Rose" -> "Rose.ovm", "Rose.txt" -> "Rose.txt.ovm").
std::u16string RenamedFileName(std::u16string_view typed, std::u16string_view oldName);
// A typed folder name without its trailing dots.
std::u16string RenamedFolderName(std::u16string_view typed);

// Picture indexes shared by the folder lists.
constexpr int PICTURE_DESKTOP = 0;
constexpr int PICTURE_COMPUTER = 1;
constexpr int PICTURE_OPEN_FOLDER = 2;
constexpr int PICTURE_MACHINE = 3;
constexpr int PICTURE_FOLDER = 4;
constexpr int PICTURE_USB_DRIVE = 5;
constexpr int PICTURE_NOT_CONNECTED = 6;
constexpr int PICTURE_FLOPPY = 7;
constexpr int PICTURE_FIXED_DISK = 8;
constexpr int PICTURE_CD = 9;
constexpr int PICTURE_REMOVABLE = 10;
constexpr int PICTURE_OVMPLUS = 11;
constexpr int PICTURE_OVM = 12;
constexpr int PICTURE_OVZ = 13;
constexpr int PICTURE_STX = 14;
constexpr int PICTURE_ORDPLUS = 15;
constexpr int PICTURE_STRIP_COUNT = 16;
