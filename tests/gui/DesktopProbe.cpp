/*
 * Counts the visible tooltip windows through a separate X connection, and reads or sets the theme
 * through the toolkit's settings object. GTK and GDK functions are looked up by name at run time,
 * so their headers are not needed here. Without a settings object, reading gives an empty name and
 * setting does nothing.
 */
#include "tests/gui/DesktopProbe.h"

#include <dlfcn.h>

#include <glib-object.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {

// The toolkit's settings object, looked up in the toolkit the program runs on.
GObject* ToolkitSettings() {
    using SettingsFn = void* (*)();
    // Looked up on the first call and kept; a missing symbol stays null, which callers must
    // expect.
    static const auto settings = reinterpret_cast<SettingsFn>(dlsym(RTLD_DEFAULT, "gtk_settings_get_default"));
    return settings ? static_cast<GObject*>(settings()) : nullptr;
}

bool IsTooltip(Display* display, Window window) {
    const Atom type = XInternAtom(display, "_NET_WM_WINDOW_TYPE", False);
    const Atom tooltip = XInternAtom(display, "_NET_WM_WINDOW_TYPE_TOOLTIP", False);
    Atom actual = 0;
    int format = 0;
    unsigned long items = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    bool found = false;
    if (XGetWindowProperty(display, window, type, 0, 16, False, XA_ATOM, &actual, &format, &items, &after, &data) ==
            Success &&
        data) {
        for (unsigned long i = 0; i < items; ++i) {
            // Xlib hands back 32-bit format items as an array of longs, so indexing by Atom is
            // right even where a long has 64 bits. A window may list several types, and a match at
            // any position counts.
            found = found || reinterpret_cast<const Atom*>(data)[i] == tooltip;
        }
        XFree(data);
    }
    return found;
}

} // namespace

unsigned long XWindowOf(void* widget) {
    using WindowFn = void* (*)(void*);
    using XidFn = unsigned long (*)(void*);
    static const auto window = reinterpret_cast<WindowFn>(dlsym(RTLD_DEFAULT, "gtk_widget_get_window"));
    static const auto xid = reinterpret_cast<XidFn>(dlsym(RTLD_DEFAULT, "gdk_x11_window_get_xid"));
    // A missing function, a null widget or a widget without a window all end as id 0.
    void* gdkWindow = window && widget ? window(widget) : nullptr;
    return gdkWindow && xid ? xid(gdkWindow) : 0;
}

int ShownTooltips(void* topLevelWidget) {
    const unsigned long owner = topLevelWidget ? XWindowOf(topLevelWidget) : 0;
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        return 0;
    }
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    int shown = 0;
    if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) {
        for (unsigned i = 0; i < count; ++i) {
            XWindowAttributes attributes;
            Window transientFor = 0;
            // The checks run cheapest first: hidden windows drop out before their properties are
            // fetched. With owner 0 the transient hint is not asked for.
            if (XGetWindowAttributes(display, children[i], &attributes) && attributes.map_state == IsViewable &&
                IsTooltip(display, children[i]) &&
                (owner == 0 || (XGetTransientForHint(display, children[i], &transientFor) && transientFor == owner))) {
                ++shown;
            }
        }
        XFree(children);
    }
    XCloseDisplay(display);
    return shown;
}

std::string ToolkitTheme() {
    std::string name;
    if (GObject* settings = ToolkitSettings()) {
        gchar* theme = nullptr;
        g_object_get(settings, "gtk-theme-name", &theme, nullptr);
        name = theme ? theme : "";
        // g_object_get returns a newly allocated copy of the string, which the caller must free;
        // g_free accepts null.
        g_free(theme);
    }
    return name;
}

void SetToolkitTheme(const std::string& name) {
    if (GObject* settings = ToolkitSettings()) {
        g_object_set(settings, "gtk-theme-name", name.c_str(), nullptr);
    }
}
