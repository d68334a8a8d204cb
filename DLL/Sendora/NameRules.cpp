/*
 * Decides which names may be given to files and folders, and derives extensions, companion names
 * and pictures from them. CheckFileName runs the name tests in a fixed order and returns the first
 * message id that applies. The lookups by type go through GetFileExtension, whose folded result is
 * compared with lower-case tables, so new table entries must be lower case too. Apart from the
 * code page, which one overload takes from the application object, the results depend on the
 * arguments alone.
 */
#include "DLL/Sendora/NameRules.h"

#include <algorithm>
#include <array>

#include "DLL/Sendora/SendoraApp.h"
#include "DLL/Sendora/SendoraResource.h"

namespace {

constexpr std::u16string_view kForbidden = u"\"*/:<>?\\|";

// 0x3000 is the ideographic space, so a name made only of these counts as empty after trimming.
bool IsWhite(char16_t c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f' || c == 0x3000;
}

bool IsControl(char16_t c) {
    return c < 0x20 || c == 0x7F;
}

char16_t Upper(char16_t c) {
    return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - u'a' + u'A') : c;
}

bool IsReservedDeviceName(std::u16string_view name) {
    // Only the part before the first dot matters: "con.ovm" gives "con", which is upper-cased and
    // refused. Without a dot, find returns npos and the whole name is taken.
    const std::u16string_view stem = name.substr(0, name.find(u'.'));
    std::u16string upper(stem);
    std::transform(upper.begin(), upper.end(), upper.begin(), Upper);
    if (upper == u"AUX" || upper == u"CON" || upper == u"NUL" || upper == u"PRN") {
        return true;
    }
    // COM1 to COM9 and LPT1 to LPT9 are reserved; COM0 fails the digit range and COM10 the length.
    return upper.size() == 4 && (upper.starts_with(u"COM") || upper.starts_with(u"LPT")) && upper[3] >= u'1' &&
           upper[3] <= u'9';
}

struct Companion {
    std::u16string_view extension;
    std::u16string_view companion;
};
constexpr std::array<Companion, 4> kCompanions{{
    {u".ovm", u".ovt"},
    {u".ovm+", u".ovw"},
    {u".ovz", u".ovy"},
    {u".stx", u".sbx"},
}};

struct TypeIcon {
    std::u16string_view extension;
    int picture;
    int checkable;
};
// The checkable indexes start at 16, just past the PICTURE_ constants that share the fixed strip.
constexpr std::array<TypeIcon, 5> kTypeIcons{{
    {u".ovm", PICTURE_OVM, 16},
    {u".ovm+", PICTURE_OVMPLUS, 18},
    {u".ovz", PICTURE_OVZ, 20},
    {u".stx", PICTURE_STX, 22},
    {u".ord+", PICTURE_ORDPLUS, 24},
}};

bool EndsWithNoCase(std::u16string_view name, std::u16string_view tail) {
    return name.size() >= tail.size() && platform::EqualsNoCase(name.substr(name.size() - tail.size()), tail);
}

} // namespace

std::u16string TrimBlanks(std::u16string_view name) {
    std::size_t first = 0;
    std::size_t last = name.size();
    while (first < last && IsWhite(name[first])) {
        ++first;
    }
    while (last > first && IsWhite(name[last - 1])) {
        --last;
    }
    return std::u16string(name.substr(first, last - first));
}

int CheckFileName(std::u16string_view name) {
    const std::u16string trimmed = TrimBlanks(name);
    if (trimmed.empty()) {
        return IDS_NAME_EMPTY;
    }
    if (trimmed.front() == u'.') {
        return IDS_NAME_STARTS_WITH_DOT;
    }
    // From here on the tests see the name as given, not the trimmed copy, so a tab at its end is
    // refused here as a control character.
    const bool badCharacter = std::any_of(name.begin(), name.end(), [](char16_t c) {
        return IsControl(c) || kForbidden.find(c) != std::u16string_view::npos;
    });
    if (badCharacter) {
        return IDS_NAME_BAD_CHARACTER;
    }
    if (!IsAnsiRepresentable(name)) {
        return IDS_NAME_NOT_ON_MACHINE;
    }
    if (IsReservedDeviceName(name)) {
        return IDS_NAME_RESERVED;
    }
    return 0;
}

bool IsAnsiRepresentable(std::u16string_view name, platform::CodePage page) {
    if (name.empty()) {
        return false;
    }
    const std::string converted = platform::EncodeCodePage(name, page);
    if (converted.empty()) {
        return false;
    }
    // The encoder puts a question mark where a character has no place; a question mark of
    // the name itself counts the same (CheckFileName refuses it before).
    return converted.find('?') == std::string::npos;
}

bool IsAnsiRepresentable(std::u16string_view name) {
    return IsAnsiRepresentable(name, CSendoraApp::Get().CodePage());
}

// A narrower test than CheckFileName: it trims nothing and looks only at what could change the
// path the name is joined to.
bool IsSafeEntryName(std::u16string_view name) {
    if (name.empty() || name == u"." || name == u"..") {
        return false;
    }
    return std::none_of(name.begin(), name.end(), [](char16_t c) { return c == u'/' || c == u'\\' || IsControl(c); });
}

std::u16string GetFileExtension(std::u16string_view name) {
    // The last dot counts, so "a.b.ovm" gives ".ovm", and a name ending in a dot gives just ".".
    const std::size_t dot = name.rfind(u'.');
    if (dot == std::u16string_view::npos) {
        return {};
    }
    return platform::FoldCase(name.substr(dot));
}

std::u16string GetCompanionFileName(std::u16string_view name) {
    const std::size_t dot = name.rfind(u'.');
    if (dot == std::u16string_view::npos) {
        return {};
    }
    const std::u16string extension = GetFileExtension(name);
    for (const Companion& c : kCompanions) {
        if (extension == c.extension) {
            // The stem is cut from the name as given, which keeps its case; only the extension is
            // replaced by the table's spelling.
            return std::u16string(name.substr(0, dot)) + std::u16string(c.companion);
        }
    }
    return {};
}

bool IsListedFile(int kind, std::u16string_view name) {
    const std::u16string extension = GetFileExtension(name);
    switch (kind) {
    case FOLDER_LIST_DESIGNS: return extension == u".ovm" || extension == u".ovm+" || extension == u".ovz";
    case FOLDER_LIST_STX: return extension == u".stx";
    case FOLDER_LIST_ORDPLUS: return extension == u".ord+";
    default: return false;
    }
}

int GetFileIcon(std::u16string_view name, bool checkable) {
    const std::u16string extension = GetFileExtension(name);
    for (const TypeIcon& t : kTypeIcons) {
        if (extension == t.extension) {
            return checkable ? t.checkable : t.picture;
        }
    }
    return -1;
}

int TypePictureOf(int kind, std::u16string_view name) {
    switch (kind) {
    case FOLDER_LIST_DESIGNS:
        // Anything in a design list that ends in neither tail gets the ovm picture. For the other
        // kinds the name is not looked at.
        return EndsWithNoCase(name, u"ovz") ? PICTURE_OVZ : EndsWithNoCase(name, u"ovm+") ? PICTURE_OVMPLUS : PICTURE_OVM;
    case FOLDER_LIST_STX: return PICTURE_STX;
    default: return PICTURE_ORDPLUS;
    }
}

std::u16string RenamedFileName(std::u16string_view typed, std::u16string_view oldName) {
    const std::u16string oldExtension = GetFileExtension(oldName);
    const std::u16string newExtension = GetFileExtension(typed);
    std::u16string name(typed);
    // Both extensions are folded, so typing "Rose.OVM" for "Lily.ovm" adds nothing. When one is
    // added it is copied from the old name in its own case: "Rose" for "Lily.OVM" becomes
    // "Rose.OVM". An old name without a dot leaves the typed one as it is.
    if (newExtension.empty() || newExtension != oldExtension) {
        const std::size_t dot = oldName.rfind(u'.');
        if (dot != std::u16string_view::npos) {
            name += oldName.substr(dot);
        }
    }
    return name;
}

std::u16string RenamedFolderName(std::u16string_view typed) {
    std::u16string name(typed);
    // "Roses.." becomes "Roses"; a name of dots alone ends up empty.
    while (!name.empty() && name.back() == u'.') {
        name.pop_back();
    }
    return name;
}
