#pragma once

// What GTK shows of its own beside the windows of wx: message boxes, popup menus and tooltips,
// found among its top-level windows. The GTK functions are looked up in the running process,
// so the tests need no GTK headers.

#include <dlfcn.h>

#include <string>
#include <vector>

#include <wx/gdicmn.h>
#include <wx/menu.h>

namespace gtkwindows {

template <typename F>
F Find(const char* name) {
    return reinterpret_cast<F>(dlsym(RTLD_DEFAULT, name));
}

// GTK's responses of a dialog's buttons.
constexpr int kResponseOk = -5;
constexpr int kResponseCancel = -6;
constexpr int kResponseYes = -8;
constexpr int kResponseNo = -9;

// Where a GTK widget's top-level window lies on the screen (empty when it has none).
inline wxRect ScreenRectOf(void* widget) {
    struct GdkRectangle {
        int x, y, width, height;
    };
    const auto toplevel = Find<void* (*)(void*)>("gtk_widget_get_toplevel");
    const auto window = Find<void* (*)(void*)>("gtk_widget_get_window");
    const auto extents = Find<void (*)(void*, GdkRectangle*)>("gdk_window_get_frame_extents");
    void* gdk = toplevel && window && extents ? window(toplevel(widget)) : nullptr;
    if (!gdk) {
        return {};
    }
    GdkRectangle r{};
    extents(gdk, &r);
    return {r.x, r.y, r.width, r.height};
}

// The mapped top-level windows of a GTK type ("GtkMessageDialog", "GtkTooltipWindow").
inline std::vector<void*> Mapped(const char* typeName) {
    struct List {
        void* data;
        List* next;
        List* prev;
    };
    const auto toplevels = Find<List* (*)()>("gtk_window_list_toplevels");
    const auto listFree = Find<void (*)(List*)>("g_list_free");
    const auto typeFromName = Find<unsigned long (*)(const char*)>("g_type_from_name");
    const auto isA = Find<int (*)(void*, unsigned long)>("g_type_check_instance_is_a");
    const auto mapped = Find<int (*)(void*)>("gtk_widget_get_mapped");
    std::vector<void*> found;
    if (!toplevels || !listFree || !typeFromName || !isA || !mapped) {
        return found;
    }
    const unsigned long type = typeFromName(typeName);
    List* windows = toplevels();
    for (List* w = windows; w && type != 0; w = w->next) {
        if (isA(w->data, type) && mapped(w->data)) {
            found.push_back(w->data);
        }
    }
    listFree(windows);
    return found;
}

inline std::vector<void*> MessageBoxes() {
    return Mapped("GtkMessageDialog");
}

inline std::vector<void*> Tooltips() {
    return Mapped("GtkTooltipWindow");
}

// The main text of a message box.
inline std::string MessageText(void* box) {
    const auto get = Find<void (*)(void*, const char*, ...)>("g_object_get");
    const auto release = Find<void (*)(void*)>("g_free");
    char* text = nullptr;
    if (get) {
        get(box, "text", &text, nullptr);
    }
    std::string result = text ? text : "";
    if (release) {
        release(text);
    }
    return result;
}

// Answers a message box as a click on one of its buttons would.
inline void Answer(void* box, int response) {
    if (const auto respond = Find<void (*)(void*, int)>("gtk_dialog_response")) {
        respond(box, response);
    }
}

// Where a popup menu lies on the screen while it is shown.
inline wxRect MenuRect(wxMenu* menu) {
    return menu && menu->m_menu ? ScreenRectOf(menu->m_menu) : wxRect();
}

} // namespace gtkwindows
