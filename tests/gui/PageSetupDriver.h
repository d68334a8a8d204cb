#pragma once

// GTK's page setup dialog (what Print Setup's Properties opens), used as a person uses it: the
// wheel over its paper size list until the paper asked for shows, a click on an orientation,
// a click on Apply. The GTK functions are looked up in the running process, so the tests need
// no GTK headers.

#include <string>
#include <vector>

#include <wx/gdicmn.h>

#include "tests/sendora/wx/GtkWindows.h"
#include "tests/support/wx/GuiTest.h"

namespace pagesetup {

using gtkwindows::Find;

// The page setup dialog while it is on the screen (null otherwise).
inline void* Shown() {
    const std::vector<void*> shown = gtkwindows::Mapped("GtkPageSetupUnixDialog");
    return shown.empty() ? nullptr : shown.back();
}

// One of the controls the dialog names: "paper_size_combo", "portrait_radio", "landscape_radio".
inline void* Control(void* dialog, const char* name) {
    const auto typeFromName = Find<unsigned long (*)(const char*)>("g_type_from_name");
    const auto child = Find<void* (*)(void*, unsigned long, const char*)>("gtk_widget_get_template_child");
    return typeFromName && child ? child(dialog, typeFromName("GtkPageSetupUnixDialog"), name) : nullptr;
}

// The button of a response: GTK_RESPONSE_OK (-5) is Apply.
inline void* Button(void* dialog, int response) {
    const auto forResponse = Find<void* (*)(void*, int)>("gtk_dialog_get_widget_for_response");
    return forResponse ? forResponse(dialog, response) : nullptr;
}

// Where a widget lies on the screen.
inline wxRect ScreenRect(void* widget) {
    const auto toplevel = Find<void* (*)(void*)>("gtk_widget_get_toplevel");
    const auto window = Find<void* (*)(void*)>("gtk_widget_get_window");
    const auto origin = Find<int (*)(void*, int*, int*)>("gdk_window_get_origin");
    const auto translate = Find<int (*)(void*, void*, int, int, int*, int*)>("gtk_widget_translate_coordinates");
    const auto width = Find<int (*)(void*)>("gtk_widget_get_allocated_width");
    const auto height = Find<int (*)(void*)>("gtk_widget_get_allocated_height");
    if (!widget || !toplevel || !window || !origin || !translate || !width || !height) {
        return {};
    }
    void* top = toplevel(widget);
    int x = 0, y = 0, left = 0, topY = 0;
    if (!translate(widget, top, 0, 0, &x, &y) || !window(top)) {
        return {};
    }
    origin(window(top), &left, &topY);
    return {left + x, topY + y, width(widget), height(widget)};
}

inline wxPoint Middle(void* widget) {
    const wxRect r = ScreenRect(widget);
    return {r.x + r.width / 2, r.y + r.height / 2};
}

// The paper the dialog shows now (GTK's name of it: "iso_a4", "na_letter") and whether it is
// laid landscape.
inline std::string PaperName(void* dialog) {
    const auto setup = Find<void* (*)(void*)>("gtk_page_setup_unix_dialog_get_page_setup");
    const auto paper = Find<void* (*)(void*)>("gtk_page_setup_get_paper_size");
    const auto name = Find<const char* (*)(void*)>("gtk_paper_size_get_name");
    void* page = setup && paper && name ? setup(dialog) : nullptr;
    const char* text = page && paper(page) ? name(paper(page)) : nullptr;
    return text ? text : "";
}

inline bool Landscape(void* dialog) {
    const auto setup = Find<void* (*)(void*)>("gtk_page_setup_unix_dialog_get_page_setup");
    const auto orientation = Find<int (*)(void*)>("gtk_page_setup_get_orientation");
    void* page = setup && orientation ? setup(dialog) : nullptr;
    constexpr int kLandscape = 1;  // GTK_PAGE_ORIENTATION_LANDSCAPE
    return page && orientation(page) == kLandscape;
}

// The row of the paper list that holds the paper named (-1 when none does), and the row shown.
inline int PaperRow(void* dialog, const std::string& paperName) {
    struct Iter {
        int stamp;
        void* data[3];
    };
    const auto model = Find<void* (*)(void*)>("gtk_combo_box_get_model");
    const auto nth = Find<int (*)(void*, Iter*, void*, int)>("gtk_tree_model_iter_nth_child");
    const auto get = Find<void (*)(void*, Iter*, ...)>("gtk_tree_model_get");
    const auto paper = Find<void* (*)(void*)>("gtk_page_setup_get_paper_size");
    const auto name = Find<const char* (*)(void*)>("gtk_paper_size_get_name");
    const auto unref = Find<void (*)(void*)>("g_object_unref");
    void* combo = Control(dialog, "paper_size_combo");
    if (!combo || !model || !nth || !get || !paper || !name || !unref) {
        return -1;
    }
    Iter iter{};
    for (int row = 0; nth(model(combo), &iter, nullptr, row); ++row) {
        void* setup = nullptr;
        get(model(combo), &iter, 0, &setup, -1);
        const bool found = setup && paper(setup) && name(paper(setup)) == paperName;
        if (setup) {
            unref(setup);
        }
        if (found) {
            return row;
        }
    }
    return -1;
}

inline int ShownPaperRow(void* dialog) {
    const auto active = Find<int (*)(void*)>("gtk_combo_box_get_active");
    void* combo = Control(dialog, "paper_size_combo");
    return combo && active ? active(combo) : -1;
}

// Turns the wheel over the paper list, a notch at a time, until it shows the paper named.
inline bool WheelToPaper(void* dialog, const std::string& paperName) {
    const int wanted = PaperRow(dialog, paperName);
    void* combo = Control(dialog, "paper_size_combo");
    for (int notches = 0; wanted >= 0 && combo && notches < 200; ++notches) {
        const int shown = ShownPaperRow(dialog);
        if (shown == wanted) {
            return true;
        }
        guitest::WheelOnScreen(Middle(combo), shown > wanted ? 1 : -1);
        guitest::WaitFor([&] { return ShownPaperRow(dialog) != shown; }, std::chrono::milliseconds(500));
    }
    return PaperName(dialog) == paperName;
}

} // namespace pagesetup
