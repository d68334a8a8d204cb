#pragma once
// A function of the toolkit the program runs on, found by its name: the build has no GTK
// headers, so the few GTK and GLib calls the windows need are looked up in the loaded toolkit.
// Null when the toolkit lacks the function.
#include <dlfcn.h>

namespace platform {

template <typename F>
F ToolkitFunction(const char* name) {
    return reinterpret_cast<F>(dlsym(RTLD_DEFAULT, name));
}

}  // namespace platform
