#pragma once

#include <chrono>
#include <functional>
#include <string>

class wxImage;
class wxDialog;
class wxWindow;
class wxPoint;
class wxRect;

// Helpers for tests that drive real windows under an X server (Xvfb in CI). The test binary
// links GuiTestMain, which starts wxWidgets once for all its tests.
namespace guitest {

// Runs the event loop for at least ms milliseconds, handling everything pending.
void Pump(int ms = 0);

// Runs the event loop until done() holds or the time is up; the last value of done().
bool WaitFor(const std::function<bool()>& done, std::chrono::milliseconds timeout = std::chrono::seconds(10));

// Shows a top-level window, raises it, gives it the focus and waits until it is on screen.
void ShowAndWait(wxWindow* topLevel);

// Real input through the X server (XTest): a left click, a double click, a drag with the
// left button, keys. Points are in the window's client coordinates.
// Waits until a click at `at` cannot count as the next click of a double or triple click with
// the last click made here: only when that one was near (within the toolkit's double-click
// distance, with room to spare) and less than twice the double-click time ago.
void WaitApartFromLastClick(wxWindow* window, const wxPoint& at);
void Click(wxWindow* window, const wxPoint& at);
void DoubleClick(wxWindow* window, const wxPoint& at);
void Drag(wxWindow* window, const wxPoint& from, const wxPoint& to, int keyModifiers = 0);
void MoveMouse(wxWindow* window, const wxPoint& to);
void Key(int keyCode, int modifiers = 0);
// A key pressed (repeatedly, as a held key repeats) or released on its own.
void KeyDown(int keyCode);
void KeyUp(int keyCode);
// Turns the mouse wheel over a client point: notches > 0 away from the user, < 0 towards; the
// modifiers (wxMOD_CONTROL, wxMOD_SHIFT) are held meanwhile. False without the X test extension.
bool Wheel(wxWindow* window, const wxPoint& at, int notches, int keyModifiers = 0);
// The same at a point of the screen, for what the toolkit shows of its own (its page setup).
void ClickOnScreen(const wxPoint& screen);
bool WheelOnScreen(const wxPoint& screen, int notches);
void Type(const std::string& text);

// A message box of the toolkit's own (wx's message dialogs on GTK run the toolkit's loop), as
// a person answers it: once it is on the screen it is given the keyboard (no window manager
// does), a picture of it is saved when a name is given, and the key is pressed. False, with
// nothing done, while it is not on the screen yet.
bool AnswerMessageBox(wxDialog* box, int key, const std::string& screenshot = {});

// The folder screenshots are written to: $BRODALINE_SCREENSHOT_DIR, else "screenshots" in the
// current folder; created when missing.
std::string ScreenshotDir();

// Whether the top-level window of `upper` lies above that of `lower` in the X server's stacking
// order (false when either has no X window yet).
bool IsShownAbove(wxWindow* upper, wxWindow* lower);

// What the screen shows of the window's client area now, read from the window itself.
wxImage GrabWindow(wxWindow* window);

// Writes what the screen shows of the window (decorations excluded) as a PNG file named
// name + ".png" in ScreenshotDir(); false when it could not be written.
bool SaveScreenshot(wxWindow* window, const std::string& name);
// The same for a rectangle of the screen (a popup menu or a message box beside a window).
bool SaveScreenArea(const wxRect& rect, const std::string& name);

} // namespace guitest
