#include "platform/MessageService.h"

namespace platform {

namespace {

class SilentMessages : public MessageService {
public:
    MessageResult Show(std::u16string_view, std::u16string_view, MessageIcon, MessageButtons buttons) override {
        return buttons == MessageButtons::YesNo || buttons == MessageButtons::YesNoCancel ? MessageResult::Yes
                                                                                          : MessageResult::Ok;
    }
};

MessageService* g_messages = nullptr;

} // namespace

MessageService& CurrentMessages() {
    static SilentMessages silent;
    return g_messages ? *g_messages : silent;
}

void SetCurrentMessages(MessageService* service) {
    g_messages = service;
}

} // namespace platform
