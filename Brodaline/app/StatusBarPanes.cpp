/*
 * Holds the status bar's hidden panes as one bit mask in which a set bit means hidden. Load fills
 * the mask, Toggle flips one bit and Widths turns the mask into field widths. A toggle changes
 * memory only, so Save has to follow for it to last.
 */
#include "Brodaline/app/StatusBarPanes.h"

#include "Brodaline/app/ApplicationLook.h"

namespace {

// Five panes give (1 << 5) - 1 = 31, the bits 0 to 4.
constexpr std::uint32_t kAllPanes = (1u << kStatusPanes.size()) - 1;

} // namespace

void CStatusPaneChoice::Load(const platform::SettingsStore& store) {
    m_hidden = store.ReadDword(kWorkspaceKey, kHiddenStatusPanesValue, 0) & kAllPanes;
}

void CStatusPaneChoice::Save(platform::SettingsStore& store) const {
    store.WriteDword(kWorkspaceKey, kHiddenStatusPanesValue, m_hidden);
}

int CStatusPaneChoice::IndexOf(int paneId) {
    for (std::size_t i = 0; i < kStatusPanes.size(); ++i) {
        if (kStatusPanes[i].id == paneId) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

bool CStatusPaneChoice::IsShown(int paneId) const {
    const int index = IndexOf(paneId);
    // The index is tested first because shifting by -1 is undefined; an unknown id counts as not
    // shown.
    return index >= 0 && (m_hidden & (1u << index)) == 0;
}

bool CStatusPaneChoice::Toggle(int paneId) {
    const int index = IndexOf(paneId);
    if (index < 0) {
        return false;
    }
    m_hidden ^= 1u << index;
    return true;
}

std::array<int, kStatusPanes.size()> CStatusPaneChoice::Widths() const {
    std::array<int, kStatusPanes.size()> widths{};
    for (std::size_t i = 0; i < kStatusPanes.size(); ++i) {
        widths[i] = IsShown(kStatusPanes[i].id) ? -kStatusPanes[i].share : 0;
    }
    return widths;
}
