#pragma once

// Answers GTK's print dialog: once the dialog has selected the printer its settings name, it is
// told to print (as a click on its Print button would), or, for a driver that cancels, it is
// cancelled as soon as it shows. The GTK functions are looked up in the running process, so the
// tests need no GTK headers.

#include <dlfcn.h>

#include <wx/timer.h>

namespace printdialog {

enum class Answer { Print, Cancel };

class Driver : public wxTimer {
public:
    explicit Driver(Answer answer = Answer::Print) : m_answer(answer) { Start(100); }
    ~Driver() override { Stop(); }

    void Notify() override {
        using Toplevels = void* (*)();
        using ListFree = void (*)(void*);
        using TypeOf = unsigned long (*)();
        using IsA = int (*)(void*, unsigned long);
        using Selected = void* (*)(void*);
        using Respond = void (*)(void*, int);
        struct List {
            void* data;
            List* next;
            List* prev;
        };
        const auto toplevels = Find<Toplevels>("gtk_window_list_toplevels");
        const auto listFree = Find<ListFree>("g_list_free");
        const auto dialogType = Find<TypeOf>("gtk_print_unix_dialog_get_type");
        const auto isA = Find<IsA>("g_type_check_instance_is_a");
        const auto selected = Find<Selected>("gtk_print_unix_dialog_get_selected_printer");
        const auto respond = Find<Respond>("gtk_dialog_response");
        if (!toplevels || !listFree || !dialogType || !isA || !selected || !respond) {
            return;
        }
        auto* windows = static_cast<List*>(toplevels());
        for (List* w = windows; w; w = w->next) {
            if (isA(w->data, dialogType()) && (m_answer == Answer::Cancel || selected(w->data))) {
                constexpr int kResponseOk = -5;      // GTK_RESPONSE_OK: the Print button
                constexpr int kResponseCancel = -6;  // GTK_RESPONSE_CANCEL
                respond(w->data, m_answer == Answer::Print ? kResponseOk : kResponseCancel);
                ++answered;
            }
        }
        listFree(windows);
    }

    int answered = 0;

private:
    Answer m_answer;
    template <typename F>
    static F Find(const char* name) {
        return reinterpret_cast<F>(dlsym(RTLD_DEFAULT, name));
    }
};

} // namespace printdialog
