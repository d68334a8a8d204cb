#pragma once

class wxMouseEvent;
class wxWindow;

// The click whose release opened a row of a list, which may change what lies under the pointer:
// the design-select screen gives way to the edit screen. The second press of a double click
// begun with that click belongs to the click, not to the window that now lies under the
// pointer, which the toolkit tells only of a single press.
class COpeningClick {
public:
    // The release of a click that opens something, in `window`.
    static void Remember(const wxMouseEvent& release, const wxWindow& window);
    // Whether a press in `window` is the second press of a double click begun with the remembered
    // click: within the toolkit's double-click time and distance of it. A press answers for the
    // click only once.
    static bool TakeSecondPress(const wxMouseEvent& press, const wxWindow& window);
};
