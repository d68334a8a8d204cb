// Stand-ins for the transfer and preview libraries, built in several forms by the test's CMake
// file: with every export, or without the second one. They record their calls in exported
// variables that the tests read.
#include <cstdint>

class wxWindow;

extern "C" {

__attribute__((visibility("default"))) int FakeLastLanguage = 0;
__attribute__((visibility("default"))) int FakeLastMode = -1;
__attribute__((visibility("default"))) char16_t FakeLastTitle[64] = {};

__attribute__((visibility("default"))) int ChangeLanguage(int languageId) {
    FakeLastLanguage = languageId;
    return languageId == 1033;
}

#if defined(FAKE_TRANSFER)
__attribute__((visibility("default"))) int WriteSendDialog(const std::uint8_t*, int length, const char16_t*, int,
                                                           char16_t*, int, int*, int*, int mode, std::uint8_t,
                                                           wxWindow*) {
    FakeLastMode = mode;
    return length > 0 ? 1 : -1;
}
#endif

#if defined(FAKE_PREVIEW)
// Answers OK with "/chosen/<mode>.ovm+" in the path buffer.
__attribute__((visibility("default"))) int PeekwellDialog(int, int, int mode, char16_t* path, std::uint32_t,
                                                          const char16_t* title, const char16_t*, const char16_t*,
                                                          std::uint32_t, const char16_t*, wxWindow*) {
    FakeLastMode = mode;
    for (int i = 0; i < 63 && title && (FakeLastTitle[i] = title[i]) != 0; ++i) {
    }
    const char16_t chosen[] = u"/chosen/0.ovm+";
    for (int i = 0; i < 15; ++i) {
        path[i] = chosen[i];
    }
    path[8] = static_cast<char16_t>(u'0' + mode);
    return 1;
}
#endif
}
