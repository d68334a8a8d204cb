// The transfer library's Japanese language module: the texts the library shows, under the
// ids of its built-in English table. It has no behaviour of its own.
#include "platform/TextEntry.h"

namespace {

const platform::TextEntry kJapanese[] = {
    {12502, "接続されたミシンには対応していません。"},
    {13010, "名前"},
    {13030, "削除の確認"},
    {13031, "名前を付けて保存"},
    {13032, "エラー"},
    {13033, "確認"},
    {13040, "New Folder"},
    {13520, "ファイル/フォルダー名を入力してください。"},
};

} // namespace

extern "C" __attribute__((visibility("default"))) const platform::TextEntry* LanguageModuleTexts(std::size_t* count) {
    *count = sizeof(kJapanese) / sizeof(kJapanese[0]);
    return kJapanese;
}
