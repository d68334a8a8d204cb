/*
 * Plays a user at the screen for GUI tests: it sends simulated mouse and keyboard input to wx
 * windows and reads back what the X server shows. Input goes out through wxUIActionSimulator, or
 * the X test extension for the wheel, and the helpers then pump the event loop so that handlers
 * run before the test goes on. Pumping uses wxTheApp directly, so a wx application must exist
 * first. Screen pictures come over a separate X connection, while stacking and message box queries
 * use the toolkit's own. The time and place of the last click are shared state that keeps two
 * clicks from merging into a double click.
 */
#include "tests/support/wx/GuiTest.h"

#include <cstdlib>
#include <dlfcn.h>
#include <filesystem>
#include <thread>

#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/dialog.h>
#include <wx/evtloop.h>
#include <wx/image.h>
#include <wx/uiaction.h>
#include <wx/utils.h>
#include <wx/window.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace guitest {

namespace {

// One pass that does not block: queued wx events, then toolkit events until none are pending, then
// idle work. Idle handlers may queue events of their own, hence the second ProcessPendingEvents.
void PumpOnce() {
    wxTheApp->ProcessPendingEvents();
    while (wxTheApp->Pending()) {
        wxTheApp->Dispatch();
    }
    wxTheApp->ProcessIdle();
    wxTheApp->ProcessPendingEvents();
}

// Waits until the X server has handed this program every event that the simulated input made:
// a round trip on the toolkit's own connection comes back only after the server has queued them.
// A loaded machine then still gets them on the next pump, not after a fixed time.
// The toolkit's own connection to the X server.
Display* ToolkitDisplay() {
    using DefaultDisplay = Display* (*)();
    // Looked up by name among the libraries already loaded, once per process. Where the symbol is
    // absent, callers get a null display and must cope with it.
    static auto defaultDisplay = reinterpret_cast<DefaultDisplay>(dlsym(RTLD_DEFAULT, "gdk_x11_get_default_xdisplay"));
    return defaultDisplay ? defaultDisplay() : nullptr;
}

void Settle() {
    if (Display* display = ToolkitDisplay()) {
        // False keeps the received events in the queue; True would throw away the very input that
        // PumpOnce is about to dispatch.
        XSync(display, False);
    }
    PumpOnce();
}

wxPoint ToScreen(wxWindow* window, const wxPoint& at) {
    return window->ClientToScreen(at);
}

// Counts the zero bits below a colour mask, so 0xff0000 gives 16 and 0xff gives 0. An empty mask
// also gives 0 instead of looping forever.
int ShiftOf(unsigned long mask) {
    int shift = 0;
    while (mask != 0 && (mask & 1) == 0) {
        mask >>= 1;
        ++shift;
    }
    return shift;
}

// What the X server shows in a rectangle of the screen, read with a connection of its own
// (wxScreenDC on GTK 3 keeps answering with what it read the first time).
wxImage CaptureScreen(wxRect rect) {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        return wxImage();
    }
    const Window root = DefaultRootWindow(display);
    // XGetImage fails with an X error when the rectangle leaves the screen, so it is clipped
    // first. The image can therefore be smaller than the area asked for, and an area wholly
    // outside leaves it invalid.
    rect.Intersect(wxRect(0, 0, DisplayWidth(display, DefaultScreen(display)),
                          DisplayHeight(display, DefaultScreen(display))));
    wxImage image;
    XImage* shot = rect.IsEmpty() ? nullptr
                                  : XGetImage(display, root, rect.x, rect.y, static_cast<unsigned>(rect.width),
                                              static_cast<unsigned>(rect.height), AllPlanes, ZPixmap);
    if (shot != nullptr) {
        image.Create(rect.width, rect.height, false);
        const int r = ShiftOf(shot->red_mask), g = ShiftOf(shot->green_mask), b = ShiftOf(shot->blue_mask);
        for (int y = 0; y < rect.height; ++y) {
            for (int x = 0; x < rect.width; ++x) {
                const unsigned long p = XGetPixel(shot, x, y);
                // With a red mask of 0xff0000, pixel 0x336699 gives 0x330000 after masking and
                // 0x33 after the shift by 16.
                image.SetRGB(x, y, (p & shot->red_mask) >> r, (p & shot->green_mask) >> g, (p & shot->blue_mask) >> b);
            }
        }
        XDestroyImage(shot);
    }
    XCloseDisplay(display);
    return image;
}

} // namespace

void Pump(int ms) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    // The test comes last, so Pump(0) still makes one pass, and makes it without sleeping.
    do {
        PumpOnce();
        if (ms > 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    } while (std::chrono::steady_clock::now() < end);
}

// Polls the condition between pumps, so it is called many times and should have no side effects
// that matter. It is tried before the first pump, and a condition already true returns at once.
bool WaitFor(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (!done()) {
        if (std::chrono::steady_clock::now() >= end) {
            // One last try at the deadline, since the condition may have come true after the check
            // in the loop header.
            return done();
        }
        PumpOnce();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

void ShowAndWait(wxWindow* topLevel) {
    topLevel->Show();
    topLevel->Raise();
    topLevel->SetFocus();
    WaitFor([&] { return topLevel->IsShownOnScreen(); });
    Pump(150);  // the window manager-less X server maps and exposes asynchronously
}

void MoveMouse(wxWindow* window, const wxPoint& to) {
    wxUIActionSimulator sim;
    sim.MouseMove(ToScreen(window, to));
    Pump(30);
}

namespace {

constexpr auto kClickApartTime = std::chrono::milliseconds(900);
constexpr int kClickApartDistance = 16;
std::chrono::steady_clock::time_point lastClickTime;
// Far enough from real screen positions that the first click of a run never has to wait.
wxPoint lastClickAt(-10000, -10000);

void RememberClick(const wxPoint& screen) {
    lastClickTime = std::chrono::steady_clock::now();
    lastClickAt = screen;
}

} // namespace

// Call it before a click that must count as a single one. A distance of more than 16 pixels on
// either axis is enough to return at once; otherwise it pumps until 900 ms have passed since the
// last click.
void WaitApartFromLastClick(wxWindow* window, const wxPoint& at) {
    const wxPoint screen = ToScreen(window, at);
    if (std::abs(screen.x - lastClickAt.x) > kClickApartDistance ||
        std::abs(screen.y - lastClickAt.y) > kClickApartDistance) {
        return;
    }
    const auto wait = lastClickTime + kClickApartTime - std::chrono::steady_clock::now();
    if (wait > std::chrono::milliseconds(0)) {
        // The cast drops fractions, so 599.4 ms becomes 599, and the added 1 keeps the wait from
        // ending early.
        Pump(static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(wait).count()) + 1);
    }
}

void ClickOnScreen(const wxPoint& screen) {
    wxUIActionSimulator sim;
    sim.MouseMove(screen);
    Pump(30);
    sim.MouseClick();
    // Recorded before events are pumped, because a handler run by the pump may take long and would
    // make the click look later than it was.
    RememberClick(screen);
    Settle();
    Pump(50);
}

void Click(wxWindow* window, const wxPoint& at) {
    ClickOnScreen(ToScreen(window, at));
}

void DoubleClick(wxWindow* window, const wxPoint& at) {
    wxUIActionSimulator sim;
    sim.MouseMove(ToScreen(window, at));
    Pump(30);
    sim.MouseDblClick();
    RememberClick(ToScreen(window, at));
    Settle();
    Pump(50);
}

// Modifiers go down before the button and come up after it, so that they are held for the press,
// the moves and the release alike.
void Drag(wxWindow* window, const wxPoint& from, const wxPoint& to, int keyModifiers) {
    wxUIActionSimulator sim;
    if (keyModifiers & wxMOD_CONTROL) sim.KeyDown(WXK_CONTROL);
    if (keyModifiers & wxMOD_SHIFT) sim.KeyDown(WXK_SHIFT);
    sim.MouseMove(ToScreen(window, from));
    Pump(30);
    sim.MouseDown();
    RememberClick(ToScreen(window, from));
    Pump(30);
    constexpr int steps = 8;
    for (int i = 1; i <= steps; ++i) {
        // Multiplying before dividing keeps the integer steps even: from 10 to 50 the points are
        // 15, 20 and so on, and the eighth is exactly 50.
        const wxPoint p(from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps);
        sim.MouseMove(ToScreen(window, p));
        Pump(20);
    }
    sim.MouseUp();
    if (keyModifiers & wxMOD_SHIFT) sim.KeyUp(WXK_SHIFT);
    if (keyModifiers & wxMOD_CONTROL) sim.KeyUp(WXK_CONTROL);
    Pump(50);
}

void Key(int keyCode, int modifiers) {
    wxUIActionSimulator sim;
    sim.Char(keyCode, modifiers);
    Settle();
    Pump(30);
}

void Type(const std::string& text) {
    wxUIActionSimulator sim;
    sim.Text(text.c_str());
    Settle();
    Pump(30);
}

// The key stays down across later calls until KeyUp is given the same code.
void KeyDown(int keyCode) {
    wxUIActionSimulator sim;
    sim.KeyDown(keyCode);
    Settle();
    Pump(30);
}

void KeyUp(int keyCode) {
    wxUIActionSimulator sim;
    sim.KeyUp(keyCode);
    Settle();
    Pump(30);
}

namespace {

// The wheel is X buttons 4 (away) and 5 (towards), which the simulator does not offer: they go
// through the X test extension, loaded at run time.
bool WheelAt(const wxPoint& screen, int notches, int keyModifiers) {
    using FakeButton = int (*)(void*, unsigned, int, unsigned long);
    using Flush = int (*)(void*);
    static void* xtst = dlopen("libXtst.so.6", RTLD_NOW | RTLD_GLOBAL);
    static auto fakeButton = xtst ? reinterpret_cast<FakeButton>(dlsym(xtst, "XTestFakeButtonEvent")) : nullptr;
    static auto flush = reinterpret_cast<Flush>(dlsym(RTLD_DEFAULT, "XFlush"));
    void* display = wxGetDisplay();
    // Checked before any input is sent, so a false result means that neither pointer nor modifiers
    // were touched.
    if (!fakeButton || !flush || !display) {
        return false;
    }
    wxUIActionSimulator sim;
    sim.MouseMove(screen);
    Pump(30);
    if (keyModifiers & wxMOD_CONTROL) sim.KeyDown(WXK_CONTROL);
    if (keyModifiers & wxMOD_SHIFT) sim.KeyDown(WXK_SHIFT);
    Pump(30);
    // The sign picks the direction and the size the count: -3 presses and releases button 5 three
    // times, and 0 sends no button event.
    const unsigned button = notches > 0 ? 4 : 5;
    for (int i = 0; i < (notches > 0 ? notches : -notches); ++i) {
        fakeButton(display, button, 1, 0);
        fakeButton(display, button, 0, 0);
        // Xlib buffers requests, so the flush sends the notch out before the pump that should
        // handle its events.
        flush(display);
        Pump(30);
    }
    if (keyModifiers & wxMOD_SHIFT) sim.KeyUp(WXK_SHIFT);
    if (keyModifiers & wxMOD_CONTROL) sim.KeyUp(WXK_CONTROL);
    Pump(50);
    return true;
}

} // namespace

bool WheelOnScreen(const wxPoint& screen, int notches) {
    return WheelAt(screen, notches, 0);
}

bool Wheel(wxWindow* window, const wxPoint& at, int notches, int keyModifiers) {
    return WheelAt(ToScreen(window, at), notches, keyModifiers);
}

std::string ScreenshotDir() {
    const char* env = std::getenv("BRODALINE_SCREENSHOT_DIR");
    std::filesystem::path dir = env && *env ? std::filesystem::path(env) : std::filesystem::path("screenshots");
    std::error_code ec;
    // A failure to create the folder is not reported here; it shows later, when saving a picture
    // returns false.
    std::filesystem::create_directories(dir, ec);
    return dir.string();
}

// The picture is cut from the screen, not drawn by the window, so whatever covers the window
// appears in it too.
wxImage GrabWindow(wxWindow* window) {
    window->Update();
    Pump(100);
    return CaptureScreen(wxRect(window->GetScreenPosition(), window->GetSize()));
}

namespace {

// The X window of a toolkit window (a GtkWidget) once it has one.
Window XWindowOf(void* widget) {
    using WidgetWindow = void* (*)(void*);
    using WindowXid = unsigned long (*)(void*);
    static auto widgetWindow = reinterpret_cast<WidgetWindow>(dlsym(RTLD_DEFAULT, "gtk_widget_get_window"));
    static auto windowXid = reinterpret_cast<WindowXid>(dlsym(RTLD_DEFAULT, "gdk_x11_window_get_xid"));
    void* gdkWindow = widget && widgetWindow ? widgetWindow(widget) : nullptr;
    // Zero stands for no X window, which is the case while the widget is not yet realized. Callers
    // test for it.
    return gdkWindow && windowXid ? windowXid(gdkWindow) : 0;
}

bool SavePng(const wxImage& image, const std::string& name) {
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) {
        // wxImage takes ownership of the handler, and the check above keeps it from being added
        // twice.
        wxImage::AddHandler(new wxPNGHandler);
    }
    const std::string path = (std::filesystem::path(ScreenshotDir()) / (name + ".png")).string();
    return image.IsOk() && image.SaveFile(path, wxBITMAP_TYPE_PNG);
}

} // namespace

namespace {

// The child of the root window that holds an X window (its window manager's frame, if any).
Window TopOfStack(Display* display, Window window) {
    for (;;) {
        Window root = 0, parent = 0, *children = nullptr;
        unsigned count = 0;
        if (!XQueryTree(display, window, &root, &parent, &children, &count)) return 0;
        if (children) XFree(children);
        // Climbs until the parent is the root. A parent of 0 means the window passed in was the
        // root itself.
        if (parent == root || parent == 0) return window;
        window = parent;
    }
}

} // namespace

// Compares the places of both top-level ancestors among the root's children, which X lists from
// bottom to top. False also covers a window not found, and two windows inside the same top-level
// one.
bool IsShownAbove(wxWindow* upper, wxWindow* lower) {
    Display* display = ToolkitDisplay();
    if (!display || !upper || !lower) return false;
    XSync(display, False);
    const Window a = TopOfStack(display, XWindowOf(wxGetTopLevelParent(upper)->GetHandle()));
    const Window b = TopOfStack(display, XWindowOf(wxGetTopLevelParent(lower)->GetHandle()));
    Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    if (!a || !b || !XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) return false;
    int ia = -1, ib = -1;  // bottom to top
    for (unsigned i = 0; i < count; ++i) {
        if (children[i] == a) ia = static_cast<int>(i);
        if (children[i] == b) ib = static_cast<int>(i);
    }
    if (children) XFree(children);
    return ia >= 0 && ib >= 0 && ia > ib;
}

// Meant to be called repeatedly: it returns false until the box has been viewable for 300 ms since
// it was first seen, then sends the key once and returns true. The statics hold one box at a time,
// so a different box restarts the wait.
bool AnswerMessageBox(wxDialog* box, int key, const std::string& screenshot) {
    static const wxDialog* seen = nullptr;  // the box on the screen, and since when
    static std::chrono::steady_clock::time_point seenAt;
    Display* display = ToolkitDisplay();
    const Window window = box ? XWindowOf(box->GetHandle()) : 0;
    XWindowAttributes attributes;
    if (!display || !window || !XGetWindowAttributes(display, window, &attributes) ||
        attributes.map_state != IsViewable) {
        return false;
    }
    const auto now = std::chrono::steady_clock::now();
    if (seen != box) {
        seen = box;
        seenAt = now;
    }
    if (now - seenAt < std::chrono::milliseconds(300)) {
        return false;  // it draws itself first
    }
    // Forgotten once answered, so that a later box allocated at the same address gets a full wait
    // of its own.
    seen = nullptr;
    if (!screenshot.empty()) {
        int x = 0, y = 0;
        Window child;
        // Turns the window's own origin into root coordinates, which SaveScreenArea expects.
        XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &x, &y, &child);
        SaveScreenArea(wxRect(x, y, attributes.width, attributes.height), screenshot);
    }
    // Key events go to the window with the input focus, so the focus is set and synced before the
    // key is sent. No pump follows; the box gets the key when events are next dispatched.
    XSetInputFocus(display, window, RevertToParent, CurrentTime);
    XSync(display, False);
    wxUIActionSimulator().Char(key);
    return true;
}

bool SaveScreenshot(wxWindow* window, const std::string& name) {
    Pump(50);
    return SavePng(GrabWindow(window), name);
}

// Dispatches no events, unlike SaveScreenshot, so AnswerMessageBox can use it without handlers
// running in between.
bool SaveScreenArea(const wxRect& rect, const std::string& name) {
    return SavePng(CaptureScreen(rect), name);
}

} // namespace guitest
