#pragma once

#include <cstdint>

class wxWindow;

// The preview library's exports, as the program binds them by name from "Peekwell.so" in its
// own folder. Wide strings cross as UTF-16; the path buffer's size is given in bytes.
extern "C" {

// Puts a language in force: 1033 English (1), 1041 Japanese (1 when its module loads, else 0
// with English in force), any other id 0.
using PeekwellChangeLanguageFn = int(int languageId);

// The file dialog with a preview panel. openDialog: 1 open, 0 save. metric: non-zero shows
// designs' sizes in millimetres, 0 in inches. mode: what the panel shows (0 designs with their
// stitch information, 1 stippling designs' properties, 2 pictures only, 3 as 0 and layout
// files, 5 as 2 with the three built-in stitch buttons). pathBuffer: on entry the start folder,
// on OK the chosen full path or the built-in stitch's name ("1._st", "2._st", "3._st"),
// followed by zeros; emptied otherwise. pathBufferBytes: its size in bytes; nothing is written
// past it, and a path that would not fit with its terminating zero is not returned (the result
// is then 2). title, defaultExtension, fileName and filter may be null; the filter is in the
// string table's form ("Text|*.a;*.b|...||"). flags: kPeekwellFileMustExist refuses a name that
// does not exist; the dialog adds kPeekwellOverwritePrompt itself, so a save always asks before
// it replaces a file. parent: the owner window or null. Returns 1 (OK) or 2 (cancelled, or
// nothing could be returned).
using PeekwellDialogFn = int(int openDialog, int metric, int mode, char16_t* pathBuffer,
                             std::uint32_t pathBufferBytes, const char16_t* title, const char16_t* defaultExtension,
                             const char16_t* fileName, std::uint32_t flags, const char16_t* filter,
                             wxWindow* parent);
}

inline constexpr const char* kPeekwellLibraryName = "Peekwell";
inline constexpr const char* kPeekwellChangeLanguageExport = "ChangeLanguage";
inline constexpr const char* kPeekwellDialogExport = "PeekwellDialog";

inline constexpr int kPeekwellOk = 1;
inline constexpr int kPeekwellCancel = 2;

// The flags the dialog reads; others (long names, hide read-only) are accepted and change
// nothing.
inline constexpr std::uint32_t kPeekwellOverwritePrompt = 0x2;
inline constexpr std::uint32_t kPeekwellFileMustExist = 0x1000;
