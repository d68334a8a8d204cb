/*
 * Keeps one click for the whole program, in screen coordinates, so that a press in a different
 * window can be compared with it. Remember overwrites that click; TakeSecondPress tests a press
 * against it and forgets it whatever the answer.
 */
#include "Brodaline/views/wx/OpeningClick.h"

#include <cstdint>
#include <cstdlib>
#include <optional>

#include <wx/event.h>
#include <wx/settings.h>
#include <wx/window.h>

namespace {

struct Click {
    wxPoint screen;
    std::uint32_t time = 0;  // the toolkit's event time in milliseconds, which wraps round
};

std::optional<Click>& Remembered() {
    static std::optional<Click> click;
    return click;
}

int Metric(wxSystemMetric metric, int fallback) {
    const int value = wxSystemSettings::GetMetric(metric);
    return value > 0 ? value : fallback;
}

} // namespace

void COpeningClick::Remember(const wxMouseEvent& release, const wxWindow& window) {
    Remembered() = Click{window.ClientToScreen(release.GetPosition()), static_cast<std::uint32_t>(release.GetTimestamp())};
}

bool COpeningClick::TakeSecondPress(const wxMouseEvent& press, const wxWindow& window) {
    std::optional<Click>& click = Remembered();
    if (!click) {
        return false;
    }
    const wxPoint at = window.ClientToScreen(press.GetPosition());
    // Unsigned subtraction carries the difference across the wrap: a release at 0xFFFFFF00 and a
    // press at 0x64 give 0x164, which is 356 ms and within the fallback of 400.
    const std::uint32_t elapsed = static_cast<std::uint32_t>(press.GetTimestamp()) - click->time;
    const bool second = elapsed <= static_cast<std::uint32_t>(Metric(wxSYS_DCLICK_MSEC, 400)) &&
                        std::abs(at.x - click->screen.x) <= Metric(wxSYS_DCLICK_X, 4) &&
                        std::abs(at.y - click->screen.y) <= Metric(wxSYS_DCLICK_Y, 4);
    click.reset();
    return second;
}
