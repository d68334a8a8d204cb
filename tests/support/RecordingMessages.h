#pragma once

#include <string>
#include <vector>

#include "platform/MessageService.h"

// A message service for tests: it records every message and answers with a set result.
// While it lives it is the current service.
class RecordingMessages : public platform::MessageService {
public:
    struct Shown {
        std::u16string text;
        std::u16string caption;
        platform::MessageIcon icon;
        platform::MessageButtons buttons;
    };

    RecordingMessages() { platform::SetCurrentMessages(this); }
    ~RecordingMessages() override { platform::SetCurrentMessages(nullptr); }

    platform::MessageResult Show(std::u16string_view text, std::u16string_view caption, platform::MessageIcon icon,
                                 platform::MessageButtons buttons) override {
        shown.push_back({std::u16string(text), std::u16string(caption), icon, buttons});
        return answer;
    }

    std::vector<Shown> shown;
    platform::MessageResult answer = platform::MessageResult::Ok;
};
