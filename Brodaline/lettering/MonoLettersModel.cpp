/*
 * Keeps the monogram as a short row of codes and derives the two nodes from it: inserting or
 * deleting a code reads the letters back, rewrites the slots, rebuilds both nodes and leaves the
 * layer colours to SetCaret. Glyphs come from the index that LoadFont fills, so it has to run
 * before a build can succeed. MeasureReference belongs before the first letter, because it borrows
 * the slots and ends by emptying the model. Drawing, the caret line and clicks share PreviewOrigin
 * and the same scale, which keeps them in step. Sending works on a copy of the real-size node.
 */
#include "Brodaline/lettering/MonoLettersModel.h"

#include <algorithm>
#include <cmath>

#include "Brodaline/setup/ShellSettings.h"
#include "Brodaline/lettering/LetterFontTypes.h"
#include "Brodaline/lettering/LetterWidths.h"
#include "Brodaline/lettering/LetteringFrame.h"
#include "Brodaline/lettering/LetteringMessages.h"
#include "Brodaline/lettering/LetteringPlacement.h"
#include "embroidery/ScaledCanvas.h"
#include "Brodaline/res/Resource.h"
#include "embroidery/RasterCanvas.h"
#include "platform/TextCodec.h"

namespace {

constexpr int kDisplayPercent = 300;
constexpr int kRealPercent = 100;
// In the units of the display node, like the letter widths, so it shrinks with the preview zoom.
constexpr int kEndCaretWidth = 120;
constexpr int kLetterColor = 1;
constexpr int kPlaceholderColor = 2;
constexpr int kCaretColor = 10;

// The base itself is no frame: the codes run from 0x841 to 0x84A.
bool IsFrameCode(char16_t code) {
    return code > MONOGRAM_FRAME_BASE && code <= MONOGRAM_FRAME_BASE + MONOGRAM_FRAMES;
}

// The frame flag is cleared by hand, so that a rebuild without a frame does not keep the flag of
// the one before.
void EmptyNode(CEmbCompData& node) {
    node.RemoveAllChars();
    node.Regenerate();
    node.m_hasFrame = 0;
    node.RecalcExtents();
}

} // namespace

// Every kind other than two letters is taken as three, so font type and kind always match.
CMonoLettersModel::CMonoLettersModel(int kind)
    : m_nFontType(kind == MONOGRAM_TWO_LETTERS ? LETTER_FONT_TWO_LETTERS : LETTER_FONT_THREE_LETTERS),
      m_nKind(kind == MONOGRAM_TWO_LETTERS ? MONOGRAM_TWO_LETTERS : MONOGRAM_THREE_LETTERS),
      m_dataFolder(GetDataFilesFolder) {
    m_displayMonogram.m_monogramKind = m_nKind;
    m_realMonogram.m_monogramKind = m_nKind;
}

bool CMonoLettersModel::LoadFont() {
    std::filesystem::path folder;
    if (!m_dataFolder || !m_dataFolder(folder) || folder.empty()) {
        ShowLetteringMessage(IDS_DATA_FOLDER_MISSING);
        return false;
    }
    const char* file = MainFontFileName(m_nFontType);
    if (!LoadFontFile(m_glyphIndex, folder / file, false)) {
        ShowLetteringTextMessage(IDS_FONT_FILE_UNREADABLE, platform::Utf8ToUtf16(file));
        return false;
    }
    return true;
}

std::vector<char16_t> CMonoLettersModel::Letters() const {
    std::vector<char16_t> letters;
    // With a frame, slot 0 holds its code and is skipped. The first zero ends the row.
    for (std::size_t i = m_bFrame ? 1 : 0; i < m_codes.size() && m_codes[i] != 0; ++i) {
        if (m_codes[i] != MONOGRAM_PLACEHOLDER) {
            letters.push_back(static_cast<char16_t>(m_codes[i]));
        }
    }
    return letters;
}

int CMonoLettersModel::RealCodeCount() const {
    return static_cast<int>(Letters().size()) + (m_bFrame ? 1 : 0);
}

// Placeholders fill up to the letter target only once a letter is there: "A" of three gives A and
// two placeholders, while a frame alone stays alone. The frame and three letters take four of the
// five slots, which leaves the closing zero in place.
void CMonoLettersModel::WriteSlots(char16_t frame, const std::vector<char16_t>& letters) {
    m_codes.fill(0);
    m_bFrame = frame != 0 ? 1 : 0;
    std::size_t used = 0;
    // The last slot always ends the codes.
    const auto put = [&](std::uint32_t code) {
        if (used + 1 < m_codes.size()) m_codes[used++] = code;
    };
    if (frame != 0) {
        put(frame);
    }
    for (char16_t letter : letters) {
        put(letter);
    }
    m_nPlaceholders = 0;
    if (!letters.empty()) {
        for (int n = static_cast<int>(letters.size()); n < LetterTarget(); ++n) {
            put(MONOGRAM_PLACEHOLDER);
            ++m_nPlaceholders;
        }
    }
}

char16_t CMonoLettersModel::PositionOffset(int position) const {
    if (position == 0) {
        return 0;
    }
    // For two letters position 1 is already the last, so the middle offset serves the three letter
    // kind only. A three letter "AAA" asks for the glyphs 0x41, 0x801 and 0x821.
    return position == LetterTarget() - 1 ? MONOGRAM_LAST_OFFSET : MONOGRAM_MIDDLE_OFFSET;
}

// Starts from an emptied node, so nothing of the previous build remains. A failure returns at once
// and can leave the letters inserted so far in the node; the caller has to go by the result.
int CMonoLettersModel::BuildComposite(CEmbCompData& node, int sizePercent, bool report) {
    EmptyNode(node);
    int position = 0;
    for (std::size_t i = 0; i < m_codes.size() && m_codes[i] != 0; ++i) {
        const bool frameSlot = m_bFrame && i == 0;
        char16_t code = m_codes[i] == MONOGRAM_PLACEHOLDER ? u'Z' : static_cast<char16_t>(m_codes[i]);
        if (!frameSlot) {
            // The position counts letters only, so a frame in slot 0 does not push the first
            // letter onto the middle glyphs.
            code = static_cast<char16_t>(code + PositionOffset(position++));
        }
        std::vector<std::uint8_t> glyph;
        if (!m_glyphIndex.ReadGlyph(code, glyph)) {
            if (report) ShowLetteringCharMessage(IDS_CHARACTER_NOT_CONVERTED, code);
            return -1;
        }
        CEmbCompChar letter;
        letter.SetGlyph(std::move(glyph));
        letter.m_sizePercent = sizePercent;
        letter.m_fontType = m_nFontType;
        node.InsertChar(static_cast<int>(i), letter);
        node.m_layoutType = 1;
    }
    if (m_bFrame) {
        node.m_hasFrame = 1;
        node.m_layoutType = 3;
        // The spacing must grow with the glyphs: for three letters it is -300 at 100 percent and
        // -900 at 300. The whole-number division is exact for these two sizes.
        node.m_rowSpacing = (sizePercent / 100) * (m_nKind == MONOGRAM_TWO_LETTERS ? -221 : -300);
    }
    if (!node.Regenerate()) {
        return -1;
    }
    // SetCaret colours by layer number and counts on one layer per slot, so the split has to come
    // before it.
    node.SplitLayersAtMarks();
    node.RecalcExtents();
    return 0;
}

// The real node is built first and does the reporting; the display node is built silently from the
// same codes, so a missing glyph is named once. If the real one fails, the preview is emptied too.
void CMonoLettersModel::RebuildBoth() {
    if (BuildComposite(m_realMonogram, kRealPercent) == 0) {
        BuildComposite(m_displayMonogram, kDisplayPercent, false);
    } else {
        EmptyNode(m_displayMonogram);
    }
    if (m_bFrame) {
        MeasureFrame();
    }
}

void CMonoLettersModel::MeasureFrame() {
    CEmbCompData& node = m_displayMonogram;
    // Without stitches there is no box to take, and the last measured one stays.
    if (node.m_chars.empty() || !node.HasValidStitches()) {
        return;
    }
    const EmbRect box = LetteringBox(node);
    m_rcFrame = {0, box.top, LetterSpan(node, 0, true, true) + node.m_spacing + node.m_chars.front().m_gap, box.bottom};
}

// A frame code ignores the index and replaces the frame already there. A letter counts its index
// with the frame slot: with a frame and "AC", index 2 puts B between them and the caret goes to 3.
int CMonoLettersModel::InsertLetter(int index, char16_t code) {
    const bool frame = IsFrameCode(code);
    // Lower case has to be raised before the offsets are added: 'a' in the middle would be 0x61 +
    // 0x7C0 = 0x821, which is the 'A' of the last position.
    const char16_t upper = !frame && code >= u'a' && code <= u'z' ? static_cast<char16_t>(code - 0x20) : code;
    // Only capitals have monogram glyphs at every position; anything else would land on the
    // codes of another letter.
    if (!frame && (upper < u'A' || upper > u'Z')) {
        return -1;
    }
    if (!m_glyphIndex.FindGlyph(upper, nullptr)) {
        ShowLetteringCharMessage(IDS_CHARACTER_NOT_CONVERTED, code);
        return -1;
    }
    std::vector<char16_t> letters = Letters();
    char16_t frameCode = m_bFrame ? static_cast<char16_t>(m_codes[0]) : 0;
    int slot = 0;
    if (frame) {
        frameCode = upper;
    } else {
        if (static_cast<int>(letters.size()) >= LetterTarget()) {
            ShowLetteringNumberMessage(IDS_CHARACTER_LIMIT, LetterTarget());
            return -1;
        }
        const int offset = m_bFrame ? 1 : 0;
        // An index on the frame slot gives -1 here and is clamped to 0, so a letter never lands
        // before the frame; an index on a placeholder appends.
        const int at = std::clamp(index - offset, 0, static_cast<int>(letters.size()));
        letters.insert(letters.begin() + at, upper);
        slot = at + offset;
    }
    WriteSlots(frameCode, letters);
    RebuildBoth();
    // Comes after the rebuild, because that makes the layers anew and their caret colour with
    // them.
    SetCaret(slot + 1);
    return m_nCaret;
}

// Placeholders lie beyond RealCodeCount and cannot be deleted. The caret is returned unmoved and
// the new layers are not coloured yet, so the callers in this class follow up with SetCaret.
int CMonoLettersModel::DeleteSlot(int index) {
    if (index < 0 || index >= RealCodeCount()) {
        return m_nCaret;
    }
    std::vector<char16_t> letters = Letters();
    char16_t frameCode = m_bFrame ? static_cast<char16_t>(m_codes[0]) : 0;
    if (m_bFrame && index == 0) {
        frameCode = 0;
        m_realMonogram.m_hasFrame = 0;
    } else {
        letters.erase(letters.begin() + (index - (m_bFrame ? 1 : 0)));
    }
    WriteSlots(frameCode, letters);
    RebuildBoth();
    return m_nCaret;
}

void CMonoLettersModel::SetCaret(int index) {
    CEmbCompData& node = m_displayMonogram;
    const int layers = std::min<int>(node.m_layerCount, static_cast<int>(node.m_layers.size()));
    for (int i = 0; i < layers; ++i) {
        // The caret colour wins over the placeholder colour. With "A" of three and the caret at 1,
        // layer 0 is a letter, layer 1 the caret and layer 2 a placeholder; behind a complete
        // monogram no layer matches the caret.
        node.m_layers[static_cast<std::size_t>(i)].m_colorIndex =
            i == index ? kCaretColor : i >= layers - m_nPlaceholders ? kPlaceholderColor : kLetterColor;
    }
    m_nCaret = index;
}

LetterKeyResult CMonoLettersModel::Key(LetterKey key) {
    const int count = RealCodeCount();
    switch (key) {
    case LetterKey::Back:
        // At the ends Back, Left and Right are swallowed, while Home and End are passed on.
        if (m_nCaret <= 0) return LetterKeyResult::Swallowed;
        DeleteSlot(m_nCaret - 1);
        SetCaret(m_nCaret - 1);
        return LetterKeyResult::Handled;
    case LetterKey::End:
        if (m_nCaret >= count) return LetterKeyResult::Passed;
        SetCaret(count);
        return LetterKeyResult::Handled;
    case LetterKey::Home:
        if (m_nCaret <= 0) return LetterKeyResult::Passed;
        SetCaret(0);
        return LetterKeyResult::Handled;
    case LetterKey::Left:
        if (m_nCaret <= 0) return LetterKeyResult::Swallowed;
        SetCaret(m_nCaret - 1);
        return LetterKeyResult::Handled;
    case LetterKey::Right:
        if (m_nCaret >= count) return LetterKeyResult::Swallowed;
        SetCaret(m_nCaret + 1);
        return LetterKeyResult::Handled;
    case LetterKey::Up:
    case LetterKey::Down:
    case LetterKey::Return:
        return LetterKeyResult::Swallowed;
    case LetterKey::Delete:
        // The limit takes in the placeholders (and one more with a frame); deleting one of them
        // changes nothing, but the key is the dialog's.
        if (m_nCaret < 0 || m_nCaret >= static_cast<int>(m_displayMonogram.m_chars.size()) + (m_bFrame ? 1 : 0)) {
            return LetterKeyResult::Passed;
        }
        DeleteSlot(m_nCaret);
        // Deleting the last letter leaves the caret at the new end; elsewhere it stays and the
        // next letter moves under it.
        SetCaret(std::min(m_nCaret, RealCodeCount()));
        return LetterKeyResult::Handled;
    }
    return LetterKeyResult::Passed;
}

void CMonoLettersModel::TypeChar(char16_t ch) {
    if (ch != u' ') {
        InsertLetter(m_nCaret, ch);
    }
}

void CMonoLettersModel::ChooseFrame(int frame) {
    if (frame < 1 || frame > MONOGRAM_FRAMES) {
        return;
    }
    for (std::size_t i = 0; i < m_displayMonogram.m_layers.size(); ++i) {
        m_displayMonogram.m_layers[i].m_colorIndex = kLetterColor;
    }
    // The caret ends at 1, behind the frame, wherever it stood before.
    InsertLetter(0, static_cast<char16_t>(MONOGRAM_FRAME_BASE + frame));
}

void CMonoLettersModel::DeleteFrame() {
    if (!m_bFrame) {
        return;
    }
    DeleteSlot(0);
    // The letters move one slot to the left, so the caret goes with them and stays at the same
    // letter.
    SetCaret(std::max(0, m_nCaret - 1));
}

// Sets the caret directly, since the emptied nodes have no letters to colour. The measured boxes
// and the zoom are kept.
void CMonoLettersModel::DeleteAll() {
    m_codes.fill(0);
    m_bFrame = 0;
    m_nPlaceholders = 0;
    EmptyNode(m_displayMonogram);
    EmptyNode(m_realMonogram);
    m_nCaret = 0;
}

bool CMonoLettersModel::CanSend() const { return static_cast<int>(Letters().size()) >= LetterTarget(); }

bool CMonoLettersModel::SendMonogram() {
    if (!CanSend() || m_realMonogram.m_chars.empty() || m_frame == nullptr) {
        return false;
    }
    // Trimming, gaps and centring change the node, so they are done on a copy; a refusal at any
    // step leaves the real node as it was.
    auto node = std::make_unique<CEmbCompData>();
    if (!node->CopyFrom(m_realMonogram) || !TrimSpaceLetters(*node)) {
        return false;
    }
    ApplyLetterGaps(*node, false);
    node->m_dirX = 1;
    node->m_dirY = 0;
    if (!FinishLettering(*node)) {
        return false;
    }
    node->SetPosition(0.0, 0.0);
    // Centred on the hoop centre, the monogram must lie within the hoop's extents: a hoop whose
    // centre is off its middle refuses what sticks out of its short side.
    if (!SendLetteringToFrame(std::move(node), *m_frame, LETTERS_FROM_MONOGRAM_DIALOG, m_nHoopWidth, m_nHoopHeight,
                              true)) {
        return false;
    }
    // Reached only after the frame has taken the node.
    DeleteAll();
    return true;
}

// The flag is needed for more than speed: the zoom is computed from its own old value. At 96
// pixels per inch, 30 becomes 22, and a second run would make it 16.
void CMonoLettersModel::MeasureReference() {
    if (m_bMeasured) {
        return;
    }
    const std::vector<char16_t> reference(static_cast<std::size_t>(LetterTarget()), u'A');
    WriteSlots(0, reference);
    if (BuildComposite(m_displayMonogram, kDisplayPercent, false) == 0) {
        int width = 0;
        for (int i = 0; i < static_cast<int>(m_displayMonogram.m_chars.size()); ++i) {
            width += LetterWidth(m_displayMonogram, i);
        }
        const EmbRect box = LetteringBox(m_displayMonogram);
        m_rcReference = {0, box.top, width, box.bottom};
    }
    // The frame box is measured with frame 1 and a full set of letters, so it is known before a
    // frame is chosen.
    WriteSlots(MONOGRAM_FRAME_BASE + 1, reference);
    if (BuildComposite(m_displayMonogram, kDisplayPercent, false) == 0) {
        MeasureFrame();
    }
    DeleteAll();
    // The pixels of 100 units (10 mm) on the screen.
    const double pixelsPer100 = m_pixelsPerMm * 10.0;
    if (pixelsPer100 > 0) {
        m_nZoom = static_cast<int>(2800.0 / pixelsPer100 * m_nZoom / 100);
    }
    m_bMeasured = true;
}

// A framed node is laid out around its origin, which goes to the middle of the area. Without a
// frame the origin is the left edge of the text, placed so that the full reference would be
// centred; typed letters therefore do not shift as more are added. Vertically the middle of the
// box lies 4 pixels above the middle of the area.
void CMonoLettersModel::PreviewOrigin(int width, int height, double& x, double& y) const {
    const double s = PixelsPerUnit();
    const EmbRect& box = m_bFrame ? m_rcFrame : m_rcReference;
    x = m_bFrame ? width / 2.0 : (width - (box.right - box.left) * s) / 2.0;
    y = height / 2.0 + (box.top + box.bottom) / 2.0 * s - 4;
}

// A letter slot measured as the lettering lays it out: its advance, with its extra before it
// when it opens its row and after it when it ends the text.
double CMonoLettersModel::LetterSlotWidth(int slot) const {
    const int first = m_bFrame ? 1 : 0;
    const int last = static_cast<int>(m_displayMonogram.m_chars.size()) - 1;
    return LetterSpan(m_displayMonogram, slot, slot == first, slot == last);
}

// The letters of a framed monogram are centred in their own row: the frame slot reaches from
// the frame's left edge to the first letter.
double CMonoLettersModel::FrameSlotWidth() const {
    const int count = static_cast<int>(m_displayMonogram.m_chars.size());
    double row = 0;
    for (int slot = 1; slot < count; ++slot) {
        // The gap and spacing count between letters only, not after the last one.
        row += LetterSlotWidth(slot) + (slot + 1 < count ? m_displayMonogram.m_chars[static_cast<std::size_t>(slot)].m_gap +
                                                               m_displayMonogram.m_spacing
                                                         : 0);
    }
    // With a frame 900 wide and a row of 600, 150 is left on each side. A row wider than the frame
    // gives 0, so the caret never runs backwards.
    return std::max(0.0, (m_rcFrame.right - row) / 2.0);
}

double CMonoLettersModel::SlotDistance(int slot) const {
    if (m_bFrame && slot == 0) {
        return FrameSlotWidth();
    }
    const std::size_t at = static_cast<std::size_t>(slot);
    const int gap = at < m_displayMonogram.m_chars.size() ? m_displayMonogram.m_chars[at].m_gap : 0;
    return LetterSlotWidth(slot) + gap + m_displayMonogram.m_spacing;
}

tagPreviewSpan CMonoLettersModel::CaretSpan(int index, int width, int height) const {
    double ox = 0, oy = 0;
    PreviewOrigin(width, height, ox, oy);
    const double s = PixelsPerUnit();
    // With a frame the walk starts at the frame's left edge, half its width left of the origin.
    double x = m_bFrame ? -m_rcFrame.right / 2.0 : 0.0;
    for (int slot = 0; slot < index; ++slot) {
        x += SlotDistance(slot);
    }
    double span = kEndCaretWidth;
    // Behind the last typed letter the line has the fixed width, even when a placeholder stands
    // there.
    if (index < RealCodeCount()) {
        span = m_bFrame && index == 0 ? FrameSlotWidth() : LetterSlotWidth(index);
    }
    const int bottom = m_bFrame ? m_rcFrame.bottom : m_rcReference.bottom;
    // Three pixels under the letters, but no lower than the last two pixel rows, which Paint needs
    // for its line.
    const int y = std::min(static_cast<int>(std::lround(oy - bottom * s)) + 3, height - 2);
    return {static_cast<int>(std::lround(ox + x * s)), std::max(1, static_cast<int>(std::lround(span * s))), y};
}

// Takes the first slot whose right end lies beyond x, so a click in a gap chooses the letter after
// it, one left of the text gives 0 and one behind it gives the end.
int CMonoLettersModel::CaretAtPoint(int x, int width, int height) const {
    const int count = RealCodeCount();
    for (int slot = 0; slot < count; ++slot) {
        const tagPreviewSpan span = CaretSpan(slot, width, height);
        if (span.left + span.width > x) {
            return slot;
        }
    }
    return count;
}

void CMonoLettersModel::Paint(CRasterCanvas& canvas) {
    canvas.Fill(0xFFFFFF);
    const int width = canvas.Width(), height = canvas.Height();
    if (m_displayMonogram.HasValidStitches()) {
        double ox = 0, oy = 0;
        PreviewOrigin(width, height, ox, oy);
        canvas.SetYUp(true);
        canvas.SetOrigin(static_cast<int>(std::lround(ox)), static_cast<int>(std::lround(oy)));
        // The canvas scale and the zoom passed to DrawData are the two factors of PixelsPerUnit,
        // so the caret computed from it fits the drawn letters.
        CScaledCanvas scaled(canvas, m_pixelsPerMm / 10.0);
        m_drawCtrl.DrawData(&m_displayMonogram, &scaled, m_nZoom, 0, 0);
    }
    const tagPreviewSpan caret = CaretSpan(m_nCaret, width, height);
    // CaretSpan gives pixels from the top left with y down, so the axis and origin set for the
    // stitches must be undone first.
    canvas.SetYUp(false);
    canvas.SetOrigin(0, 0);
    const tagCanvasPen previous = canvas.SelectPen({0x000000, 1, CANVAS_PEN_SOLID});
    for (int row = caret.y; row < caret.y + 2; ++row) {
        canvas.MoveTo(caret.left, row);
        canvas.LineTo(caret.left + caret.width, row);
    }
    canvas.SelectPen(previous);
}
