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
// The text a person sees for a name (or a path) held this way.
std::u16string ShownEntryName(std::u16string_view text);

} // namespace platform
