#pragma once

// The toolkit's own connection to the X server, for the window benchmarks to wait until the
// server is done with what a step sent (XSync). Include it after the toolkit's headers: the X
// headers' macros clash with names in them.
#include <dlfcn.h>

#include <X11/Xlib.h>

inline Display* ToolkitDisplay() {
    using DefaultDisplay = Display* (*)();
    static auto defaultDisplay = reinterpret_cast<DefaultDisplay>(dlsym(RTLD_DEFAULT, "gdk_x11_get_default_xdisplay"));
    return defaultDisplay ? defaultDisplay() : nullptr;
}
