/*
 * Listens for the start of a composition in a wxWidgets window's GTK input context and keeps the
 * key press that led to it. Connect hooks the signal as soon as the context exists; from then on
 * OnPreeditStart calls the owner back. The owner can take the key with StartKey, clear the
 * composition with EndComposition and replay the key in another window with GiveKeyPress. Toolkit
 * functions are looked up by name, and groups of them are checked before use.
 */
#include "Brodaline/lettering/wx/ImContextLink.h"

#include <wx/window.h>

#include "platform/wx/ToolkitFunction.h"

// The GLib, GDK and GTK functions used here, with the types that GTK 3 documents.
namespace {

using platform::ToolkitFunction;

constexpr int kGdkKeyPress = 8;  // GDK_KEY_PRESS

// A lookup may yield null, so signals and events are tested as separate groups: one can work
// without the other.
struct Toolkit {
    unsigned long (*connect)(void*, const char*, void (*)(), void*, void (*)(void*, void*), int) =
        ToolkitFunction<decltype(connect)>("g_signal_connect_data");
    void (*disconnect)(void*, unsigned long) = ToolkitFunction<decltype(disconnect)>("g_signal_handler_disconnect");
    void (*reset)(void*) = ToolkitFunction<decltype(reset)>("gtk_im_context_reset");
    void* (*currentEvent)() = ToolkitFunction<decltype(currentEvent)>("gtk_get_current_event");
    int (*eventType)(const void*) = ToolkitFunction<decltype(eventType)>("gdk_event_get_event_type");
    void* (*copyEvent)(const void*) = ToolkitFunction<decltype(copyEvent)>("gdk_event_copy");
    void (*freeEvent)(void*) = ToolkitFunction<decltype(freeEvent)>("gdk_event_free");

    bool HasSignals() const { return connect && disconnect && reset; }
    bool HasEvents() const { return currentEvent && eventType && copyEvent && freeEvent; }
};

// The lookups run once, on first use.
const Toolkit& Gtk() {
    static const Toolkit toolkit;
    return toolkit;
}

// Hands ownership of the event to the returned handle, whose deleter frees it.
ImKeyPress Keep(void* event) {
    return ImKeyPress(event, [](void* e) { Gtk().freeEvent(e); });
}

} // namespace

CImContextLink::CImContextLink(wxWindow& window, std::function<void()> compositionStarted)
    : m_window(window), m_started(std::move(compositionStarted)) {
    // The toolkit gives the window its context when the window is realized.
    window.Bind(wxEVT_CREATE, &CImContextLink::OnCreate, this);
    // A window that already has its context is connected at once; otherwise OnCreate tries again.
    Connect();
}

void CImContextLink::OnCreate(wxWindowCreateEvent& event) {
    // Create events of child windows travel up to their parents and must not count here.
    if (event.GetWindow() == &m_window) {
        Connect();
    }
    event.Skip();
}

void CImContextLink::Connect() {
#ifdef __WXGTK3__
    // A handler id of 0 means not connected, so repeated calls never connect twice.
    if (m_handler == 0 && m_window.m_imContext != nullptr && Gtk().HasSignals()) {
        m_context = m_window.m_imContext;
        m_handler = Gtk().connect(m_context, "preedit-start", reinterpret_cast<void (*)()>(&OnPreeditStart), this,
                                  nullptr, 0);
    }
#endif
}

// Both hooks carry a pointer to this object and have to go before it does.
CImContextLink::~CImContextLink() {
    m_window.Unbind(wxEVT_CREATE, &CImContextLink::OnCreate, this);
    if (m_handler != 0) {
        Gtk().disconnect(m_context, m_handler);
    }
}

void CImContextLink::OnPreeditStart(void*, void* link) {
    auto* self = static_cast<CImContextLink*>(link);
    if (self->m_started) {
        self->m_started();
    }
}

void CImContextLink::KeepKeyPress() {
    if (m_context == nullptr || !Gtk().HasEvents()) {
        return;
    }
    // GTK returns a copy that the caller must free: a key press goes into m_lastKey, any other
    // event is freed below.
    void* event = Gtk().currentEvent();
    if (event == nullptr) {
        return;
    }
    if (Gtk().eventType(event) == kGdkKeyPress) {
        m_lastKey = Keep(event);
    } else {
        Gtk().freeEvent(event);
    }
}

ImKeyPress CImContextLink::StartKey() const {
#ifdef __WXGTK3__
    // While wxWidgets is handling a key, its event is the exact one. It still belongs to the
    // toolkit, hence the copy; otherwise the last kept key serves.
    if (m_window.m_imKeyEvent != nullptr && Gtk().HasEvents()) {
        return Keep(Gtk().copyEvent(m_window.m_imKeyEvent));
    }
#endif
    return m_lastKey;
}

void CImContextLink::EndComposition() {
    if (m_handler != 0) {
        Gtk().reset(m_context);
    }
}

bool CImContextLink::GiveKeyPress(wxWindow& target, const ImKeyPress& key) {
#ifdef __WXGTK3__
    // True only if the target's input method took the key; an empty key gives false.
    return key != nullptr && target.GTKIMFilterKeypress(static_cast<GdkEventKey*>(key.get())) != 0;
#else
    return false;
#endif
}
