#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Folder paths of the design browser: UTF-16 texts with "/" between the components and no
// separator at the end except for the root "/". Paths and names keep the bytes they have on
// the disk (platform::PathToEntryText); they are shown with platform::ShownEntryName.
namespace folderpath {

inline constexpr char16_t kSeparator = u'/';

// parent + "/" + name with exactly one separator between them; name alone when parent is empty.
std::u16string Join(std::u16string_view parent, std::u16string_view name);

// The path one level up, cut at the last separator; a path directly below the root gives the
// root "/" itself, never an empty path. nullopt for a path without a separator.
std::optional<std::u16string> Parent(std::u16string_view path);

// The last `count` components of the path joined by "/" ("Designs/Flowers" for depth 2 of
// ".../Desktop/Designs/Flowers"); fewer when the path has fewer; empty for 0.
std::u16string LastComponentsText(std::u16string_view path, int count);
// The same as a list, first component first.
std::vector<std::u16string> LastComponents(std::u16string_view path, int count);

// True when `path` is `root` or lies below it, component by component.
bool IsAtOrBelow(std::u16string_view path, std::u16string_view root);

// Names beginning with "." are hidden.
bool IsHiddenName(std::u16string_view name);

// The visible sub-folders of a folder in the order the system lists them (none when the
// folder cannot be read).
std::vector<std::u16string> ListSubFolders(std::u16string_view path);
// True when the folder has at least one visible sub-folder.
bool HasSubFolder(std::u16string_view path);
// True when the path names an existing folder.
bool IsFolder(std::u16string_view path);

std::filesystem::path ToPath(std::u16string_view path);

// Text order of the browser: without regard to case, then by code units.
bool TextLess(std::u16string_view a, std::u16string_view b);
bool EqualsNoCase(std::u16string_view a, std::u16string_view b);

} // namespace folderpath
