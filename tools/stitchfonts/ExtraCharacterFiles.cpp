/*
 * Turns the extra characters into two parallel files: an index of fixed-size records and a run of
 * length-prefixed stitch words. WriteExtraCharacterFiles sorts the characters by reading, packs
 * the texts with GaijiRecord and sews the glyph alone through StitchGlyph, PictureStitches and
 * InsidePicture. Both files grow in the same loop, so entry n of one belongs to entry n of the
 * other. They are built in memory and written only when no character has failed.
 */
#include "tools/stitchfonts/ExtraCharacterFiles.h"

#include <algorithm>
#include <memory>

#include "embroidery/Expand.h"
#include "embroidery/StitchData.h"
#include "embroidery/StitchFontWriter.h"
#include "platform/BinaryWriter.h"
#include "platform/FileIO.h"
#include "platform/TextCodec.h"
#include "tools/stitchfonts/JapaneseSet.h"

namespace stitchfonts {

namespace {

// The first kana of each row, hiragana.
constexpr char16_t kRowStarts[] = {0x3042, 0x304B, 0x3055, 0x305F, 0x306A, 0x306F, 0x307E, 0x3084, 0x3089, 0x308F};

// Katakana from 0x30A1 to 0x30F6 sits 0x60 above its hiragana, so 0x30AB becomes 0x304B; other
// characters pass unchanged.
char16_t AsHiragana(char16_t c) { return c >= 0x30A1 && c <= 0x30F6 ? static_cast<char16_t>(c - 0x60) : c; }

// The picker draws a character from the start of its stitch words, near the bottom-left corner of
// a picture 208 units high: a character that reaches below or left of its start is moved in by a
// leading move, so that nothing of it is cut off.
constexpr int kPictureInset = 6;

// Follows the needle from (0, 0) and keeps the lowest x and y it reaches. If either falls below 0,
// both axes get the inset: minX = -20 with minY = 0 gives a leading move of (26, 6).
// STITCH_MAX_STEP caps each part.
std::vector<std::uint8_t> InsidePicture(const std::vector<std::uint8_t>& words) {
    long long x = 0, y = 0, minX = 0, minY = 0;
    for (std::size_t at = 0; at + 1 < words.size(); at += 2) {
        const std::uint16_t word = static_cast<std::uint16_t>(words[at] | words[at + 1] << 8);
        if (IsCommandWord(word)) {
            if (CommandOf(word) == STITCH_CMD_END) break;
            if (!CommandTakesOperand(CommandOf(word)) || at + 3 >= words.size()) continue;
            // The next pair is the command's operand. A move's operand counts as travel, like a
            // plain stitch; another command's is stepped over, or it would be taken for a stitch.
            at += 2;
            if (!IsMoveCommand(CommandOf(word))) continue;
        }
        x += static_cast<std::int8_t>(words[at]);
        y += static_cast<std::int8_t>(words[at + 1]);
        minX = std::min(minX, x);
        minY = std::min(minY, y);
    }
    const long long dx = std::clamp<long long>(kPictureInset - minX, 0, STITCH_MAX_STEP);
    const long long dy = std::clamp<long long>(kPictureInset - minY, 0, STITCH_MAX_STEP);
    if (minX >= 0 && minY >= 0) return words;
    std::vector<std::uint8_t> placed = {STITCH_ESCAPE, STITCH_CMD_MOVE, static_cast<std::uint8_t>(dx),
                                        static_cast<std::uint8_t>(dy)};
    placed.insert(placed.end(), words.begin(), words.end());
    return placed;
}

std::u16string SortKey(const std::u16string& reading) {
    std::u16string key;
    for (char16_t c : reading) key.push_back(AsHiragana(c));
    return key;
}

} // namespace

int KanaRow(const std::u16string& reading) {
    if (reading.empty()) return -1;
    const char16_t c = AsHiragana(reading.front());
    if (c < 0x3041 || c > 0x3096) return -1;
    int row = 0;
    // kRowStarts ascends, so the last start not above c wins: 0x304D passes rows 0 and 1 but not
    // 0x3055, which gives row 1.
    for (int r = 0; r < 10; ++r) {
        if (c >= kRowStarts[r] - (r == 0 ? 1 : 0)) row = r;
    }
    return row;
}

bool GaijiRecord(std::uint16_t code, const std::u16string& reading, const std::u16string& secondReading,
                 std::vector<std::uint8_t>& record) {
    const std::string first = platform::EncodeCodePage(reading, platform::CodePage::Cp932);
    const std::string second = platform::EncodeCodePage(secondReading, platform::CodePage::Cp932);
    if (first.size() >= GAIJI_TEXT_BYTES || second.size() >= GAIJI_TEXT_BYTES) return false;
    platform::BinaryWriter w;
    w.U16(code);
    w.Zeros(14);
    w.AnsiString(first, GAIJI_TEXT_BYTES);
    w.AnsiString(second, GAIJI_TEXT_BYTES);
    // 2 + 14 + 16 + 16 = 48 bytes are written by now, so 32 zeros fill the record to its 80.
    w.Zeros(GAIJI_RECORD_BYTES - w.Size());
    record = w.Take();
    return true;
}

std::vector<std::uint8_t> PictureStitches(const std::vector<std::uint8_t>& block, double sizePercent) {
    tagExpandParam param;
    // param holds a bare pointer into block, so block must stay alive and unchanged until Expand
    // returns.
    param.glyphs[0][0] = block.data();
    param.glyphLengths[0][0] = static_cast<std::int32_t>(block.size());
    param.size[0][0] = sizePercent;
    auto expand = std::make_unique<CExpand>();
    if (expand->Expand(&param) != EXPAND_OK) return {};
    return std::vector<std::uint8_t>(expand->GetOutput(), expand->GetOutput() + expand->GetOutputLength());
}

bool WriteExtraCharacterFiles(const std::filesystem::path& folder, const GlyphSet& glyphs, const StitchStyle& style,
                              std::string& error) {
    std::vector<ExtraCharacter> chars = ExtraCharacters();
    // Readings that differ only in hiragana or katakana compare equal; the stable sort keeps those
    // in the order of ExtraCharacters().
    std::stable_sort(chars.begin(), chars.end(), [](const ExtraCharacter& a, const ExtraCharacter& b) {
        return SortKey(a.reading) < SortKey(b.reading);
    });
    platform::BinaryWriter index, stitches;
    for (const ExtraCharacter& c : chars) {
        std::vector<std::uint8_t> record;
        if (KanaRow(c.reading) < 0 || !GaijiRecord(c.code, c.reading, c.secondReading, record)) {
            error = "an extra character's reading does not fit its record";
            return false;
        }
        index.Bytes(record);
        auto glyph = glyphs.find(c.code);
        if (glyph == glyphs.end()) {
            error = "no glyph for an extra character";
            return false;
        }
        // 208 units span a picture: the character is sewn about 180 units high.
        const std::vector<std::uint8_t> words =
            InsidePicture(PictureStitches(StitchGlyph(glyph->second, style).Bytes(), 160));
        // The length goes into a 16-bit field below, hence the upper limit.
        if (words.empty() || words.size() > 0xFFFF) {
            error = "an extra character cannot be sewn";
            return false;
        }
        // The code is stored high byte first here, unlike in the index record: 0xF040 is F0 40
        // here and 40 F0 there.
        stitches.U8(static_cast<std::uint8_t>(c.code >> 8));
        stitches.U8(static_cast<std::uint8_t>(c.code & 0xFF));
        stitches.U16(static_cast<std::uint16_t>(words.size()));
        stitches.Bytes(words);
    }
    if (!CStitchFontWriter::WriteBytes(folder / "gaiji.idx", index.Take()) ||
        !CStitchFontWriter::WriteBytes(folder / "minchou.exd", stitches.Take())) {
        error = "cannot write the extra-character files";
        return false;
    }
    return true;
}

} // namespace stitchfonts
