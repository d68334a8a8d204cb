// A language module holding two texts, one of them Japanese.
#include "platform/TextEntry.h"

namespace {
const platform::TextEntry kTexts[] = {
    {10501, "\xE8\xAD\xA6\xE5\x91\x8A"},  // 警告
    {7, "seven"},
};
} // namespace

extern "C" __attribute__((visibility("default"))) const platform::TextEntry* LanguageModuleTexts(std::size_t* count) {
    *count = sizeof kTexts / sizeof kTexts[0];
    return kTexts;
}
