// A language module for the Japanese interface in tests: a few of the program's texts.
#include "platform/TextEntry.h"

namespace {
const platform::TextEntry kTexts[] = {
    {30702, "\xE3\x83\x9B\xE3\x83\xBC\xE3\x83\xA0"},  // ホーム (Home)
    {10501, "\xE8\xAD\xA6\xE5\x91\x8A"},              // 警告 (Warning)
};
} // namespace

extern "C" __attribute__((visibility("default"))) const platform::TextEntry* LanguageModuleTexts(std::size_t* count) {
    *count = sizeof kTexts / sizeof kTexts[0];
    return kTexts;
}
