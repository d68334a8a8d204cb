// A language module for the Japanese interface in tests: a few of the program's texts, the
// Language Selection dialog with Japanese labels, and pictures of its own in plain colours (the
// program picture red, the Japanese palette's Mincho hiragana page blue, the Font gallery's
// Alphabet strip green), used in place of the built-in ones while the module is in force.
#include "Brodaline/res/LanguageModule.h"
#include "platform/TextEntry.h"

namespace {
const platform::TextEntry kTexts[] = {
    {30702, "\xE3\x83\x9B\xE3\x83\xBC\xE3\x83\xA0"},  // ホーム (Home)
    {10501, "\xE8\xAD\xA6\xE5\x91\x8A"},              // 警告 (Warning)
};

const char kLanguageSelect[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<resource xmlns="http://www.wxwidgets.org/wxxrc" version="2.5.3.0">
  <object class="wxDialog" name="IDD_LANGUAGE_SELECT">
    <title>言語の選択</title>
    <style>wxDEFAULT_DIALOG_STYLE</style>
    <object class="wxBoxSizer">
      <orient>wxVERTICAL</orient>
      <object class="sizeritem">
        <flag>wxALL|wxEXPAND</flag>
        <border>10d</border>
        <object class="wxStaticText" name="IDC_LANGUAGE_NOTE">
          <label>次回の起動から使う言語</label>
        </object>
      </object>
      <object class="sizeritem">
        <flag>wxLEFT|wxRIGHT|wxBOTTOM</flag>
        <border>10d</border>
        <object class="wxRadioButton" name="IDC_JAPANESE">
          <label>日本語</label>
          <style>wxRB_GROUP</style>
        </object>
      </object>
      <object class="sizeritem">
        <flag>wxLEFT|wxRIGHT|wxBOTTOM</flag>
        <border>10d</border>
        <object class="wxRadioButton" name="IDC_ENGLISH">
          <label>英語</label>
        </object>
      </object>
      <object class="sizeritem">
        <flag>wxALL|wxEXPAND</flag>
        <border>7d</border>
        <object class="wxStdDialogButtonSizer">
          <object class="button">
            <object class="wxButton" name="wxID_OK">
              <label>OK</label>
              <default>1</default>
            </object>
          </object>
          <object class="button">
            <object class="wxButton" name="wxID_CANCEL">
              <label>キャンセル</label>
            </object>
          </object>
        </object>
      </object>
    </object>
  </object>
</resource>
)";

const char* const kTemplates[] = {kLanguageSelect};

const char kRedSquare[] = R"(<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32">)"
                          R"(<rect width="32" height="32" fill="#ff0000"/></svg>)";

// The strips are drawn at the built-in strip's size, scaled by its height: a square whose fill
// runs on far to the right covers the strip at any length.
const char kBlueStrip[] = R"(<svg xmlns="http://www.w3.org/2000/svg" width="30" height="30">)"
                          R"(<rect width="30000" height="30" fill="#0000ff"/></svg>)";
const char kGreenStrip[] = R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64">)"
                           R"(<rect width="64000" height="64" fill="#00ff00"/></svg>)";

const unsigned char* Bytes(const char* text) { return reinterpret_cast<const unsigned char*>(text); }

const tagModulePicture kPictures[] = {
    {"program", Bytes(kRedSquare), sizeof kRedSquare - 1},
    {"368", Bytes(kBlueStrip), sizeof kBlueStrip - 1},   // the palette's Mincho hiragana page
    {"375", Bytes(kGreenStrip), sizeof kGreenStrip - 1}, // the Font gallery's Alphabet strip
};
} // namespace

#define MODULE_EXPORT extern "C" __attribute__((visibility("default")))

MODULE_EXPORT const platform::TextEntry* LanguageModuleTexts(std::size_t* count) {
    *count = sizeof kTexts / sizeof kTexts[0];
    return kTexts;
}

MODULE_EXPORT const char* const* LanguageModuleTemplates(std::size_t* count) {
    *count = sizeof kTemplates / sizeof kTemplates[0];
    return kTemplates;
}

MODULE_EXPORT const tagModulePicture* LanguageModulePictures(std::size_t* count) {
    *count = sizeof kPictures / sizeof kPictures[0];
    return kPictures;
}
