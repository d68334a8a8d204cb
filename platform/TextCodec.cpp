/*
 * Converts text between UTF-8, UTF-16 and the two code pages, and folds letter case. The UTF
 * conversions walk the input one code point at a time: a decoding step yields a code point and an
 * Append function writes it in the other form. The code pages go through iconv with UTF-16LE bytes
 * as the middle form, so the result does not depend on the byte order of the machine. Each call
 * opens its own converter and closes it on return, so calls share no state. The case functions
 * read one constant table and change single code units, which leaves the length of a text as it
 * was.
 */
#include "platform/TextCodec.h"

#include <algorithm>
#include <cerrno>
#include <iconv.h>
#include <memory>
#include <stdexcept>
#include <vector>

namespace platform {

namespace {

constexpr char16_t kReplacement = 0xFFFD;

// Writes a code point above 0xFFFF as a surrogate pair: U+1F600 less 0x10000 is 0xF600, whose
// upper bits 0x3D give D83D and whose lower ten bits 0x200 give DE00.
void AppendUtf16(std::u16string& out, char32_t cp) {
    if (cp < 0x10000) {
        out.push_back(static_cast<char16_t>(cp));
    } else {
        cp -= 0x10000;
        out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
        out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    }
}

// Expects a code point that is no surrogate and at most 0x10FFFF, as nothing is checked here.
// U+20AC takes the three-byte branch and becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

// Decodes one UTF-8 sequence at text[i]; returns its length (at least 1) and the code point,
// or U+FFFD for a malformed, overlong or surrogate sequence.
std::size_t DecodeUtf8(std::string_view text, std::size_t i, char32_t& cp) {
    const auto b0 = static_cast<unsigned char>(text[i]);
    // The leading bits give the length; 0 stands for a byte that cannot start a sequence, a stray
    // continuation byte or F8 and above.
    std::size_t len = b0 < 0x80 ? 1 : (b0 & 0xE0) == 0xC0 ? 2 : (b0 & 0xF0) == 0xE0 ? 3
                    : (b0 & 0xF8) == 0xF0 ? 4 : 0;
    // Set first, so that every early return for bad input already carries the replacement.
    cp = kReplacement;
    if (len == 0) {
        return 1;
    }
    if (len == 1) {
        cp = b0;
        return 1;
    }
    // Keeps the payload bits of the first byte: the mask is 0x1F for two bytes, 0x0F for three and
    // 0x07 for four.
    char32_t value = b0 & (0x7F >> len);
    for (std::size_t k = 1; k < len; ++k) {
        if (i + k >= text.size() || (static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) {
            // Consumes only the bytes that fitted, so the byte that broke the sequence is decoded
            // again on its own: E2 82 41 gives one U+FFFD and then "A".
            return k;
        }
        value = (value << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    }
    // The smallest value that needs each length, indexed by the length. C0 80 decodes to 0, below
    // 0x80, and is refused as overlong, yet both bytes are consumed.
    static constexpr char32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
    if (value >= kMin[len] && value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF)) {
        cp = value;
    }
    return len;
}

struct IconvCloser {
    void operator()(void* cd) const { iconv_close(static_cast<iconv_t>(cd)); }
};

const char* IconvName(CodePage page) {
    return page == CodePage::Cp932 ? "CP932" : "CP1252";
}

std::unique_ptr<void, IconvCloser> OpenIconv(const char* to, const char* from) {
    iconv_t cd = iconv_open(to, from);
    // iconv_open reports failure with -1 and not with null, so the test must come before the
    // unique_ptr takes the handle, or the deleter would close an invalid one.
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        throw std::runtime_error(std::string("no converter from ") + from + " to " + to);
    }
    return std::unique_ptr<void, IconvCloser>(cd);
}

// Runs iconv over `in`; on an unconvertible or incomplete sequence `onBad` appends its
// substitute to `out` and says how many input bytes to skip.
template <typename OnBad>
void RunIconv(iconv_t cd, std::string_view in, std::string& out, OnBad onBad) {
    // iconv wants a pointer to non-const input, though it only reads the bytes.
    char* src = const_cast<char*>(in.data());
    std::size_t srcLeft = in.size();
    std::vector<char> buffer(4096);
    while (srcLeft > 0) {
        char* dst = buffer.data();
        std::size_t dstLeft = buffer.size();
        std::size_t rc = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
        // Kept before the error is looked at, because iconv may have converted a good part ahead
        // of the bad sequence.
        out.append(buffer.data(), static_cast<std::size_t>(dst - buffer.data()));
        // E2BIG only means that the buffer is full; the loop goes on with the rest of the input
        // and an empty buffer.
        if (rc == static_cast<std::size_t>(-1) && errno != E2BIG) {
            // onBad must return at least 1, or the loop would stay at the same byte. The minimum
            // stops a skip of 2 from running past a single byte that is left.
            std::size_t skip = std::min(onBad(out, std::string_view(src, srcLeft)), srcLeft);
            src += skip;
            srcLeft -= skip;
            // Puts the converter back into its initial state, so the bad sequence does not affect
            // what follows.
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
        }
    }
}

} // namespace

std::u16string Utf8ToUtf16(std::string_view utf8) {
    std::u16string out;
    // Enough for any input, since no sequence gives more UTF-16 units than it has bytes.
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        char32_t cp;
        i += DecodeUtf8(utf8, i, cp);
        AppendUtf16(out, cp);
    }
    return out;
}

std::string Utf16ToUtf8(std::u16string_view utf16) {
    std::string out;
    out.reserve(utf16.size());
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        char32_t cp = utf16[i];
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 &&
            utf16[i + 1] <= 0xDFFF) {
            // Joins the halves, D83D DE00 giving 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. The
            // index moves onto the low half here, so the loop's own step goes past the pair.
            cp = 0x10000 + ((cp - 0xD800) << 10) + (utf16[++i] - 0xDC00);
        } else if (cp >= 0xD800 && cp <= 0xDFFF) {
            cp = kReplacement;
        }
        AppendUtf8(out, cp);
    }
    return out;
}

std::u16string DecodeCodePage(std::string_view bytes, CodePage page) {
    auto cd = OpenIconv("UTF-16LE", IconvName(page));
    std::string le;
    RunIconv(static_cast<iconv_t>(cd.get()), bytes, le, [](std::string& out, std::string_view) {
        // Appends U+FFFD as the bytes FD FF, low byte first like the rest of the output, and skips
        // one byte so that decoding resumes at the next.
        out.push_back(static_cast<char>(kReplacement & 0xFF));
        out.push_back(static_cast<char>(kReplacement >> 8));
        return std::size_t{1};
    });
    std::u16string text;
    text.reserve(le.size() / 2);
    for (std::size_t i = 0; i + 1 < le.size(); i += 2) {
        // The casts to unsigned char keep a byte such as FD from being sign-extended and filling
        // the high half with ones.
        text.push_back(static_cast<char16_t>(static_cast<unsigned char>(le[i]) |
                                             (static_cast<unsigned char>(le[i + 1]) << 8)));
    }
    return text;
}

std::string EncodeCodePage(std::u16string_view text, CodePage page) {
    std::string le;
    le.reserve(text.size() * 2);
    for (char16_t c : text) {
        // Low byte first whatever the machine's order is: 0x3042 becomes 42 30.
        le.push_back(static_cast<char>(c & 0xFF));
        le.push_back(static_cast<char>(c >> 8));
    }
    auto cd = OpenIconv(IconvName(page), "UTF-16LE");
    std::string out;
    RunIconv(static_cast<iconv_t>(cd.get()), le, out, [](std::string& o, std::string_view rest) {
        o.push_back('?');
        // A surrogate pair is one character; an odd trailing byte is dropped.
        if (rest.size() >= 4) {
            // In UTF-16LE the high byte of each unit comes second, at 1 and 3. The bytes 3D D8 00
            // DE are thus seen as one pair and give a single "?".
            unsigned hi = static_cast<unsigned char>(rest[1]);
            unsigned lo = static_cast<unsigned char>(rest[3]);
            if (hi >= 0xD8 && hi <= 0xDB && lo >= 0xDC && lo <= 0xDF) {
                return std::size_t{4};
            }
        }
        return std::size_t{2};
    });
    return out;
}

namespace {

// The capitals that FoldCase and UpperCase know, each range with the distance to its small
// letters and the one character inside it that is no letter (0 for none).
struct CaseRange {
    char16_t first;
    char16_t last;
    char16_t except;
    char16_t offset;
};

constexpr CaseRange kCaseRanges[] = {
    {u'A', u'Z', 0, 0x20},          // ASCII
    {0xC0, 0xDE, 0xD7, 0x20},       // Latin-1, without the multiplication sign
    {0x391, 0x3AB, 0x3A2, 0x20},    // Greek, without the unassigned place of the final sigma
    {0x410, 0x42F, 0, 0x20},        // Cyrillic
    {0x400, 0x40F, 0, 0x50},        // Cyrillic letters with marks
    {0xFF21, 0xFF3A, 0, 0x20},      // full-width Latin
};

bool IsCapital(const CaseRange& range, char16_t c) {
    // An exception of 0 excludes nothing, as no range in the table contains 0.
    return c >= range.first && c <= range.last && c != range.except;
}

} // namespace

char16_t FoldCase(char16_t c) {
    for (const CaseRange& range : kCaseRanges) {
        if (IsCapital(range, c)) {
            return static_cast<char16_t>(c + range.offset);
        }
    }
    return c;
}

char16_t UpperCase(char16_t c) {
    for (const CaseRange& range : kCaseRanges) {
        // The first test keeps the subtraction from wrapping below zero. The excluded character
        // also stays fixed in this direction: 0xF7 less 0x20 is 0xD7, so the division sign is
        // returned unchanged.
        if (c >= range.offset && IsCapital(range, static_cast<char16_t>(c - range.offset))) {
            return static_cast<char16_t>(c - range.offset);
        }
    }
    return c;
}

std::u16string FoldCase(std::u16string_view text) {
    std::u16string out(text);
    for (auto& c : out) {
        c = FoldCase(c);
    }
    return out;
}

bool EqualsNoCase(std::u16string_view a, std::u16string_view b) {
    // Folding keeps the length, so texts of different lengths cannot be equal.
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (FoldCase(a[i]) != FoldCase(b[i])) {
            return false;
        }
    }
    return true;
}

} // namespace platform
