#pragma once

#include <string_view>

namespace platform {

enum class MessageIcon { Information, Warning, Error, Question };
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MessageResult { Ok, Cancel, Yes, No };

// Shows a message box: the text and caption come from the caller's string table. The
// program sets a display-backed service; tests use one that records what was shown.
class MessageService {
public:
    virtual ~MessageService() = default;
    virtual MessageResult Show(std::u16string_view text, std::u16string_view caption, MessageIcon icon,
                               MessageButtons buttons) = 0;
};

// The service the program's routines use; until one is set, messages are dropped and
// answered with the first button's result (Ok or Yes).
MessageService& CurrentMessages();
// Sets the current service (not owned); null returns to the silent default.
void SetCurrentMessages(MessageService* service);

} // namespace platform
