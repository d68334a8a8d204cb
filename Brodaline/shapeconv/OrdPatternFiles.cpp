#include "Brodaline/shapeconv/OrdPatternFiles.h"

#include <algorithm>
#include <cmath>

#include "Brodaline/shapeconv/StxPattern.h"
#include "platform/FileIO.h"
#include "platform/Paths.h"

namespace {

char16_t Lower(char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c; }

std::size_t LastSeparator(std::u16string_view path) { return path.find_last_of(u"/\\"); }

void TerminatePath(char16_t (&path)[ORD_PATH_UNITS]) { path[ORD_PATH_UNITS - 1] = 0; }

int Clamp(int value, int low, int high) { return std::clamp(value, low, high); }

// A stored angle or length in degrees or mm that a dialog can show as a whole number: finite
// and within +-1000 (the checks refuse what lies outside their ranges), else the fallback.
double Finite(double value, double fallback) {
    return std::isfinite(value) ? std::clamp(value, -1000.0, 1000.0) : fallback;
}

}  // namespace

bool FitsOrdPath(std::u16string_view path) {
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
    tagOrdSetting r = record;
    TerminatePath(r.stxPath);
    TerminatePath(r.templatePath);
    r.spaceIndex = Clamp(r.spaceIndex, 0, STX_SPACE_INDEX_MAX);
    r.baseLineIndex = Clamp(r.baseLineIndex, 0, 2);
    r.baseLineChoice = Clamp(r.baseLineChoice, 0, 2);
    r.sizeKind = Clamp(r.sizeKind, 0, 2);
    r.lengthMode = Clamp(r.lengthMode, 0, 1);
    r.orientation = Clamp(r.orientation, 0, 1);
    r.startTaperChoice = Clamp(r.startTaperChoice, 0, 3);
    r.endTaperChoice = Clamp(r.endTaperChoice, 0, 3);
    r.fineTune = Finite(r.fineTune, 0.0);
    r.startAngle = Finite(r.startAngle, 30.0);
    r.endAngle = Finite(r.endAngle, 30.0);
    r.widthMirror = r.widthMirror != 0 ? 1 : 0;
    r.lengthMirror = r.lengthMirror != 0 ? 1 : 0;
    r.taperedTip = r.taperedTip != 0 ? 1 : 0;
    r.lockStitch = r.lockStitch != 0 ? 1 : 0;
    return r;
}
