#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/SettingsStore.h"

// The five value panes of the status bar on the two screens (StatusPane 221..225), each with
// the label the status bar's right-click list shows, and which of them the user has hidden there.
// The choice is kept in the workspace settings across starts.
struct StatusPaneInfo {
    int id;                 // StatusPane
    std::uint32_t labelId;  // "Hoop size", "Dimensions", ...
    int share;              // the pane's share of the bar's width when shown
};

inline constexpr std::array<StatusPaneInfo, 5> kStatusPanes = {{
    {221, 10301, 4},
    {222, 10302, 4},
    {223, 10303, 2},
    {224, 10304, 2},
    {225, 10311, 5},
}};

// The value under the workspace key that keeps the hidden panes: bit n for the n-th pane.
inline constexpr std::u16string_view kHiddenStatusPanesValue = u"HiddenStatusPanes";

class CStatusPaneChoice {
public:
    // The panes hidden at the last exit (none when nothing is stored; unknown bits are dropped).
    void Load(const platform::SettingsStore& store);
    void Save(platform::SettingsStore& store) const;

    // The position of a pane id in kStatusPanes, or -1.
    static int IndexOf(int paneId);
    bool IsShown(int paneId) const;
    // Shows a hidden pane or hides a shown one; false for an id that is no status pane.
    bool Toggle(int paneId);

    // The field widths of the status bar, as the toolkit takes them: -share (a share of the
    // width) for a shown pane, 0 pixels for a hidden one.
    std::array<int, kStatusPanes.size()> Widths() const;

private:
    std::uint32_t m_hidden = 0;
};
