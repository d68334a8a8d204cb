/*
 * Keeps the custom colours in memory, the list rows and the file in step. Load fills all three
 * states from the file; ChooseRow, SetCurrentColor and EditChannel then set the current colour
 * that Add and Modify turn into a record. Add, Modify and Delete each copy the old colours, change
 * m_colors and call Store, which either writes the file and refills the rows or hands the copy to
 * NotStored to undo the change.
 */
#include "Brodaline/app/CustomColorModel.h"

#include <cstdio>

#include "Brodaline/app/ColorNames.h"
#include "Brodaline/res/BrodalineTexts.h"
#include "platform/Paths.h"

namespace {

constexpr int kChannelMax = 255;

// The edit's number when it holds only digits (blanks around them allowed) up to 255.
bool ParseChannel(std::u16string_view text, int& value) {
    // The three-digit limit keeps the sum at 999 or less, so it cannot overflow; "007" gives 7,
    // while "256" fails the last test and "0255" is refused for its length. The value may be
    // changed even when the result is false, so callers pass a scratch variable.
    const std::u16string digits = TrimBlanks(text);
    if (digits.empty() || digits.size() > 3) {
        return false;
    }
    value = 0;
    for (char16_t c : digits) {
        if (c < u'0' || c > u'9') {
            return false;
        }
        value = value * 10 + (c - u'0');
    }
    return value <= kChannelMax;
}

std::u16string NumberText(int value) {
    const std::string digits = std::to_string(value);
    return std::u16string(digits.begin(), digits.end());
}

} // namespace

CCustomColorModel::CCustomColorModel(std::filesystem::path path, platform::CodePage page)
    : m_path(std::move(path)), m_codePage(page), m_list(page) {}

void CCustomColorModel::Load() {
    // ReadCustomColorFile appends, so a second Load would double the colours without this.
    m_colors.clear();
    m_state = ReadCustomColorFile(m_path, m_colors);
    m_list.FillFromColors(m_colors);
    m_selection = -1;
}

void CCustomColorModel::SetCurrentColor(COLORREF color) {
    m_red = static_cast<std::uint8_t>(ColorRefRed(color));
    m_green = static_cast<std::uint8_t>(ColorRefGreen(color));
    m_blue = static_cast<std::uint8_t>(ColorRefBlue(color));
}

std::uint8_t& CCustomColorModel::ChannelRef(ColorChannel channel) {
    return channel == ColorChannel::Red ? m_red : channel == ColorChannel::Green ? m_green : m_blue;
}

std::uint8_t CCustomColorModel::Channel(ColorChannel channel) const {
    return channel == ColorChannel::Red ? m_red : channel == ColorChannel::Green ? m_green : m_blue;
}

void CCustomColorModel::ChooseRow(int row) {
    if (row < 0 || row >= Count()) {
        return;
    }
    const tagColorData& color = m_colors[static_cast<std::size_t>(row)];
    m_selection = row;
    m_red = color.m_red;
    m_green = color.m_green;
    m_blue = color.m_blue;
    m_name = ColorNameText(color, m_codePage);
}

// Leaves the current colour and name alone, so a following Modify puts them on the marked row,
// whichever row they came from.
void CCustomColorModel::MarkRow(int row) {
    if (row >= 0 && row < Count()) {
        m_selection = row;
    }
}

std::u16string CCustomColorModel::CountLabel() const {
    char text[32];
    // Five colours give "    5 / 80  "; two-digit counts make 12 characters, well within the
    // buffer.
    std::snprintf(text, sizeof text, "   %2d / %2d  ", Count(), CUSTOM_COLOR_MAX);
    return std::u16string(text, text + std::char_traits<char>::length(text));
}

tagColorData CCustomColorModel::MakeColor() const {
    tagColorData color;
    color.m_red = m_red;
    color.m_green = m_green;
    color.m_blue = m_blue;
    color.m_brand = 0;
    color.m_threadCode = -1;
    SetColorName(color, m_name, m_codePage);
    return color;
}

int CCustomColorModel::Add() {
    if (!CanAdd()) {
        return m_selection;
    }
    m_name = TrimBlanks(m_name);
    // Taken before the change, since Store needs the old colours to go back to if the file cannot
    // be written.
    const std::vector<tagColorData> previous = m_colors;
    m_colors.push_back(MakeColor());
    if (!Store(previous)) {
        return m_selection;
    }
    m_selection = Count() - 1;
    return m_selection;
}

int CCustomColorModel::Modify() {
    if (!CanModify() || m_selection >= Count()) {
        return m_selection;
    }
    m_name = TrimBlanks(m_name);
    const std::vector<tagColorData> previous = m_colors;
    tagColorData& color = m_colors[static_cast<std::size_t>(m_selection)];
    // Only the channels and the name are taken over from the new record; the brand and thread code
    // already in the row stay, where MakeColor would set 0 and -1.
    const tagColorData made = MakeColor();
    color.m_red = made.m_red;
    color.m_green = made.m_green;
    color.m_blue = made.m_blue;
    std::copy(std::begin(made.m_name), std::end(made.m_name), std::begin(color.m_name));
    Store(previous);
    return m_selection;
}

int CCustomColorModel::Delete() {
    if (!CanDelete() || m_selection >= Count()) {
        return m_selection;
    }
    if (ShowResMessage(IDS_DELETE_CUSTOM_COLOR, IDS_CONFIRM_DELETING, platform::MessageIcon::Question,
                       platform::MessageButtons::YesNo) != platform::MessageResult::Yes) {
        return m_selection;
    }
    const std::vector<tagColorData> previous = m_colors;
    m_colors.erase(m_colors.begin() + m_selection);
    if (Store(previous)) {
        // Deleting row 3 marks row 2; deleting row 0 gives -1 even if rows remain, and Modify and
        // Delete then do nothing until a row is chosen or marked.
        m_selection -= 1;
    }
    return m_selection;
}

bool CCustomColorModel::Store(const std::vector<tagColorData>& previous) {
    // The unreadable file has to be out of the way before anything is written under its name. If
    // it cannot be moved, nothing is written and the state stays Damaged, so the next change tries
    // again.
    if (m_state == CustomColorFileState::Damaged) {
        const std::filesystem::path kept = KeepDamagedCustomColorFile(m_path);
        if (kept.empty()) {
            return NotStored(previous);
        }
        // Set before the write: should that fail, the next attempt must not try to move aside a
        // file that has already gone.
        m_state = CustomColorFileState::Read;
        ShowResMessageText(platform::FormatText(LoadResString(IDS_CUSTOM_COLOR_FILE_KEPT),
                                      {platform::PathToUtf16(m_path), platform::PathToUtf16(kept)}),
                           IDS_WARNING, platform::MessageIcon::Warning);
    }
    if (WriteCustomColorFile(m_path, m_colors) != 0) {
        return NotStored(previous);
    }
    m_state = CustomColorFileState::Read;
    m_list.FillFromColors(m_colors);
    return true;
}

bool CCustomColorModel::NotStored(const std::vector<tagColorData>& previous) {
    m_colors = previous;
    m_list.FillFromColors(m_colors);
    ShowResMessageText(
        platform::FormatText(LoadResString(IDS_CUSTOM_COLOR_NOT_SAVED), {platform::PathToUtf16(m_path)}), IDS_ERROR,
        platform::MessageIcon::Error);
    return false;
}

ChannelEdit CCustomColorModel::EditChannel(ColorChannel channel, std::u16string_view text) {
    ChannelEdit edit;
    std::uint8_t& value = ChannelRef(channel);
    // Only a truly empty text becomes 0; one made of blanks goes on to ParseChannel and is
    // refused.
    if (text.empty()) {
        value = 0;
        edit = {true, true, u"0"};
        return edit;
    }
    int parsed = 0;
    if (ParseChannel(text, parsed)) {
        value = static_cast<std::uint8_t>(parsed);
        edit.accepted = true;
        return edit;
    }
    ShowResMessageText(platform::FormatText(LoadResString(IDS_INTEGER_RANGE), {NumberText(0), NumberText(kChannelMax)}),
                       IDS_APP_TITLE, platform::MessageIcon::Warning);
    edit.textReplaced = true;
    // The channel has not been touched, so typing 300 over 120 puts "120" back in the edit.
    edit.text = NumberText(value);
    return edit;
}
