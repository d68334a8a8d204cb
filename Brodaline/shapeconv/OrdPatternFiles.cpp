/*
 * Helpers that check and split UTF-16 paths, read a file under a size limit and bring a settings
 * record into range. They share no state, and all but the file read work on their arguments alone.
 * Both path splitters cut after the last slash or backslash, so folder plus name gives the path
 * back.
 */
#include "Brodaline/shapeconv/OrdPatternFiles.h"

#include <algorithm>

#include "Brodaline/shapeconv/StxPattern.h"
#include "platform/FileIO.h"
#include "platform/Paths.h"

namespace {

char16_t Lower(char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c; }

std::size_t LastSeparator(std::u16string_view path) { return path.find_last_of(u"/\\"); }

// Taking the array by reference fixes its length at compile time. A zero earlier in the path still
// ends it first.
void TerminatePath(char16_t (&path)[ORD_PATH_UNITS]) { path[ORD_PATH_UNITS - 1] = 0; }

int Clamp(int value, int low, int high) { return std::clamp(value, low, high); }

}  // namespace

bool FitsOrdPath(std::u16string_view path) {
    // A zero unit inside the path would end it early once it is stored as a zero-terminated array.
    return !path.empty() && path.size() <= ORD_MAX_PATH_LENGTH && path.find(u'\0') == std::u16string_view::npos;
}

bool IsStxFileName(std::u16string_view path) {
    if (path.size() < 4) {
        return false;
    }
    const std::u16string_view tail = path.substr(path.size() - 4);
    return tail[0] == u'.' && Lower(tail[1]) == u's' && Lower(tail[2]) == u't' && Lower(tail[3]) == u'x';
}

std::u16string OrdFolderOf(std::u16string_view path) {
    const std::size_t slash = LastSeparator(path);
    return slash == std::u16string_view::npos ? std::u16string() : std::u16string(path.substr(0, slash + 1));
}

std::u16string OrdFileNameOf(std::u16string_view path) {
    const std::size_t slash = LastSeparator(path);
    return std::u16string(slash == std::u16string_view::npos ? path : path.substr(slash + 1));
}

std::optional<std::vector<std::uint8_t>> ReadOrdFile(std::u16string_view path, std::size_t maxBytes) {
    if (path.empty()) {
        return std::nullopt;
    }
    return platform::ReadWholeFile(platform::PathFromUtf16(path), maxBytes);
}

tagOrdSetting SanitizeReeditRecord(const tagOrdSetting& record) {
    // Works on a copy, so the caller's record keeps its original values.
    tagOrdSetting r = record;
    TerminatePath(r.stxPath);
    TerminatePath(r.templatePath);
    r.spaceIndex = Clamp(r.spaceIndex, 0, STX_SPACE_INDEX_MAX);
    r.baseLineIndex = Clamp(r.baseLineIndex, 0, 2);
    r.baseLineChoice = Clamp(r.baseLineChoice, 0, 2);
    r.sizeKind = Clamp(r.sizeKind, 0, 2);
    return r;
}
