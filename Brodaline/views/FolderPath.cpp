/*
 * Joins, cuts and compares paths as plain text, and goes to the disk only to test for a folder or
 * walk its sub-folders. The disk calls take error codes, so a folder that cannot be read counts as
 * empty or absent instead of throwing. One case-folding comparison serves both ordering and
 * equality, and one directory walk serves both sub-folder queries.
 */
#include "Brodaline/views/FolderPath.h"

#include <algorithm>
#include <system_error>

#include "platform/Paths.h"

namespace fs = std::filesystem;

namespace folderpath {

namespace {

// Folds only A to Z, so the order does not depend on the locale; accented capitals stay different
// from their small letters.
char16_t Fold(char16_t c) {
    return (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c - u'A' + u'a') : c;
}

int CompareNoCase(std::u16string_view a, std::u16string_view b) {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const char16_t x = Fold(a[i]), y = Fold(b[i]);
        if (x != y) {
            return x < y ? -1 : 1;
        }
    }
    // When the common part is equal the shorter text comes first: Rose before rose2.
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

template <typename Visit>
void ForEachVisibleSubFolder(std::u16string_view path, Visit visit) {
    std::error_code ec;
    for (fs::directory_iterator it(ToPath(path), ec), end; !ec && it != end; it.increment(ec)) {
        const std::u16string name = platform::PathToEntryText(it->path().filename());
        // Kept apart from ec, which the loop tests: an entry whose type cannot be read is passed
        // over without ending the walk. A visitor returning false does end it.
        std::error_code typeError;
        if (!IsHiddenName(name) && it->is_directory(typeError) && !visit(name)) {
            return;
        }
    }
}

} // namespace

std::u16string Join(std::u16string_view parent, std::u16string_view name) {
    std::u16string out(parent);
    if (!out.empty() && out.back() != kSeparator) {
        out += kSeparator;
    }
    std::size_t skip = 0;
    // Leading separators are dropped only behind a parent: /a and /b give /a/b, while an empty
    // parent leaves /b absolute.
    while (!out.empty() && skip < name.size() && name[skip] == kSeparator) {
        ++skip;
    }
    out += name.substr(skip);
    return out;
}

std::optional<std::u16string> Parent(std::u16string_view path) {
    const std::size_t cut = path.rfind(kSeparator);
    if (cut == std::u16string_view::npos) {
        return std::nullopt;
    }
    // /a gives /, and / gives itself again, so a caller climbing upwards needs its own limit, such
    // as a depth.
    if (cut == 0) {
        return std::u16string(1, kSeparator);
    }
    return std::u16string(path.substr(0, cut));
}

std::vector<std::u16string> LastComponents(std::u16string_view path, int count) {
    std::vector<std::u16string> parts;
    while (count-- > 0) {
        const std::size_t cut = path.rfind(kSeparator);
        if (cut == std::u16string_view::npos) {
            break;
        }
        // An empty component, as after a separator at the end, uses up one count but adds nothing.
        // Text before the first separator is not taken: a/b with count 2 gives only b.
        if (cut + 1 < path.size()) {
            parts.insert(parts.begin(), std::u16string(path.substr(cut + 1)));
        }
        path = path.substr(0, cut);
    }
    return parts;
}

std::u16string LastComponentsText(std::u16string_view path, int count) {
    std::u16string text;
    for (const std::u16string& part : LastComponents(path, count)) {
        text = text.empty() ? part : Join(text, part);
    }
    return text;
}

bool IsAtOrBelow(std::u16string_view path, std::u16string_view root) {
    if (root.empty() || path.substr(0, root.size()) != root) {
        return false;
    }
    // The character after the root must be a separator, so /media/usb2 is not below /media/usb.
    // The size test comes first and keeps that index in range; a root ending in a separator, such
    // as /, needs no further check.
    return path.size() == root.size() || root.back() == kSeparator || path[root.size()] == kSeparator;
}

bool IsHiddenName(std::u16string_view name) {
    return !name.empty() && name.front() == u'.';
}

std::vector<std::u16string> ListSubFolders(std::u16string_view path) {
    std::vector<std::u16string> names;
    ForEachVisibleSubFolder(path, [&](const std::u16string& name) {
        names.push_back(name);
        return true;
    });
    return names;
}

bool HasSubFolder(std::u16string_view path) {
    bool found = false;
    ForEachVisibleSubFolder(path, [&](const std::u16string&) {
        found = true;
        // Stops the walk at the first hit, so a large folder is not read to its end.
        return false;
    });
    return found;
}

bool IsFolder(std::u16string_view path) {
    std::error_code ec;
    return !path.empty() && fs::is_directory(ToPath(path), ec);
}

fs::path ToPath(std::u16string_view path) {
    return platform::PathFromUtf16(path);
}

bool TextLess(std::u16string_view a, std::u16string_view b) {
    const int c = CompareNoCase(a, b);
    // Names differing only in case are ordered by code units, A before a, so sorting gives the
    // same result whatever order the disk lists them in.
    return c != 0 ? c < 0 : a < b;
}

bool EqualsNoCase(std::u16string_view a, std::u16string_view b) {
    return CompareNoCase(a, b) == 0;
}

} // namespace folderpath
