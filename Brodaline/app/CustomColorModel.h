#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "Brodaline/app/ColorChartList.h"
#include "Brodaline/app/CustomColorFile.h"
#include "embroidery/ColorData.h"

enum class ColorChannel { Red, Green, Blue };

// What became of a change typed into a red, green or blue edit.
struct ChannelEdit {
    bool accepted = false;      // the channel took the value
    bool textReplaced = false;  // the edit must show `text` instead (caret at the end)
    std::u16string text;
};

// The model of the custom colour dialog: the user's colours as the file holds them, the list
// rows, the current colour and name, the selection mark and the file. Every Add, Modify and
// Delete writes the file at once. A file that could not be read is copied aside before the
// first write over it (the user is told where); a write that fails is reported and the
// colours go back to what the file holds.
class CCustomColorModel {
public:
    CCustomColorModel(std::filesystem::path path, platform::CodePage page);

    void Load();
    const std::vector<tagColorData>& Colors() const { return m_colors; }
    int Count() const { return static_cast<int>(m_colors.size()); }
    const CColorChartList& List() const { return m_list; }
    CColorChartList& List() { return m_list; }
    CustomColorFileState FileState() const { return m_state; }
    const std::filesystem::path& Path() const { return m_path; }

    COLORREF CurrentColor() const { return MakeColorRef(m_red, m_green, m_blue); }
    void SetCurrentColor(COLORREF color);
    std::uint8_t Channel(ColorChannel channel) const;

    // The selection mark: the row last chosen or moved to, or -1.
    int Selection() const { return m_selection; }
    // A row chosen in the list: its colour becomes the current colour and its name the name.
    void ChooseRow(int row);
    // The list's selection mark moved to a row without choosing it: Modify and Delete act on it.
    void MarkRow(int row);
    bool CanAdd() const { return Count() < CUSTOM_COLOR_MAX; }
    bool CanModify() const { return Count() > 0 && m_selection >= 0; }
    bool CanDelete() const { return CanModify(); }
    // "   %2d / %2d  " with the count and 80.
    std::u16string CountLabel() const;

    // Each returns the row to show afterwards (-1 for none). Add and Modify take the current
    // colour and the name without its leading and trailing blanks (m_name shows it trimmed).
    int Add();
    int Modify();
    // Asks first (string 10531); the row before the deleted one is the new selection mark.
    int Delete();

    // A red, green or blue edit changed: an empty edit reads as "0"; a text that is not a
    // number 0..255 brings the range message and the channel's previous value back.
    ChannelEdit EditChannel(ColorChannel channel, std::u16string_view text);

    std::u16string m_name;

private:
    tagColorData MakeColor() const;
    // Writes the colours; on failure they go back to `previous`.
    bool Store(const std::vector<tagColorData>& previous);
    // The colours go back to `previous` and the user is told that they were not saved.
    bool NotStored(const std::vector<tagColorData>& previous);
    std::uint8_t& ChannelRef(ColorChannel channel);

    std::filesystem::path m_path;
    platform::CodePage m_codePage;
    CustomColorFileState m_state = CustomColorFileState::Missing;
    std::vector<tagColorData> m_colors;
    CColorChartList m_list;
    std::uint8_t m_red = 255;
    std::uint8_t m_green = 255;
    std::uint8_t m_blue = 255;
    int m_selection = -1;
};
