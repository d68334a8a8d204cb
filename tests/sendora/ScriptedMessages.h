#pragma once

#include <deque>

#include "tests/support/RecordingMessages.h"

// Records every message and answers the questions in the order the test gives; once the
// answers run out, with the set answer.
class ScriptedMessages : public RecordingMessages {
public:
    platform::MessageResult Show(std::u16string_view text, std::u16string_view caption, platform::MessageIcon icon,
                                 platform::MessageButtons buttons) override {
        RecordingMessages::Show(text, caption, icon, buttons);
        if (buttons != platform::MessageButtons::Ok && !answers.empty()) {
            const auto next = answers.front();
            answers.pop_front();
            return next;
        }
        return answer;
    }
    std::vector<std::u16string> Texts() const {
        std::vector<std::u16string> texts;
        for (const auto& s : shown) {
            texts.push_back(s.text);
        }
        return texts;
    }

    std::deque<platform::MessageResult> answers;
};
