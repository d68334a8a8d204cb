#pragma once

#include <chrono>
#include <string>
#include <vector>

#include <wx/timer.h>

#include "tests/sendora/wx/GtkWindows.h"
#include "tests/support/wx/GuiTest.h"

// Answers the toolkit's message boxes that show while it lives, as a click on one of their
// buttons does, once each has been on screen for a while; meanwhile it looks at each box: its
// text, where it lies, a screenshot when one is asked for, and whether a tooltip showed
// while the box was up.
class MessageBoxAnswers : public wxTimer {
public:
    struct Seen {
        std::string text;
        wxRect rect;
        bool tooltipShown = false;
    };

    explicit MessageBoxAnswers(int response, std::chrono::milliseconds upFor = std::chrono::milliseconds(600))
        : m_response(response), m_upFor(upFor) {
        Start(50);
    }
    ~MessageBoxAnswers() override { Stop(); }

    std::vector<Seen> seen;
    // Screenshot names for the boxes, in the order they show.
    std::vector<std::string> screenshots;

    void Notify() override {
        const auto boxes = gtkwindows::MessageBoxes();
        void* box = nullptr;
        for (void* b : boxes) {
            if (!Answered(b)) {
                box = b;
            }
        }
        if (!box) {
            m_box = nullptr;
            return;
        }
        if (box != m_box) {
            m_box = box;
            m_since = std::chrono::steady_clock::now();
            seen.push_back({gtkwindows::MessageText(box), {}, false});
        }
        Seen& now = seen.back();
        now.tooltipShown = now.tooltipShown || !gtkwindows::Tooltips().empty();
        if (std::chrono::steady_clock::now() - m_since < m_upFor) {
            return;
        }
        now.rect = gtkwindows::ScreenRectOf(box);
        if (seen.size() <= screenshots.size()) {
            guitest::SaveScreenArea(now.rect, screenshots[seen.size() - 1]);
        }
        MarkAnswered(box);
        m_box = nullptr;
        gtkwindows::Answer(box, m_response);
    }

private:
    static bool Answered(void* box) {
        const auto get = gtkwindows::Find<void* (*)(void*, const char*)>("g_object_get_data");
        return get && get(box, "answered-by-test") != nullptr;
    }
    static void MarkAnswered(void* box) {
        if (const auto set = gtkwindows::Find<void (*)(void*, const char*, void*)>("g_object_set_data")) {
            set(box, "answered-by-test", box);
        }
    }

    int m_response;
    std::chrono::milliseconds m_upFor;
    void* m_box = nullptr;
    std::chrono::steady_clock::time_point m_since;
};
