#pragma once

#include <string>
#include <string_view>

namespace platform {

// Names of folder entries (and paths) as lists hold them from listing to opening. A name on the
// disk is bytes; it is kept as UTF-16 text that turns back into the very same bytes, so each
// row acts on its own entry: a byte that is not part of UTF-8 becomes U+DC00 plus the byte,
// and a backslash, which separates the parts of the transfer library's drive paths, becomes
// U+DC5C, so that a name is always one part. Shown, the first reads U+FFFD and the second "\".

std::u16string EntryNameText(std::string_view bytes);
std::string EntryNameBytes(std::u16string_view text);
// Any text kept as bytes (a setting, a path as a whole): only the bytes that are not part of
// UTF-8 become U+DC00 plus the byte; a backslash stays itself. EntryNameBytes turns it back.
std::u16string BytesKeptText(std::string_view bytes);
// The length of the well-formed UTF-8 character that starts at `at`, or 0 when the byte there
// is not part of one.
std::size_t Utf8CharacterLength(std::string_view bytes, std::size_t at);
// The text a person sees for a name (or a path) held this way.
std::u16string ShownEntryName(std::u16string_view text);

} // namespace platform
