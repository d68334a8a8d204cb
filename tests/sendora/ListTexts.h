#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "DLL/Sendora/FolderListModel.h"
#include "DLL/Sendora/PlacesBox.h"

using Texts = std::vector<std::u16string>;

// The texts of a folder list's rows and of a places box's rows, and the row of a text.
inline Texts ItemTexts(const CFolderListModel& list) {
    Texts texts;
    for (const auto& item : list.items) {
        texts.push_back(item.text);
    }
    return texts;
}
inline Texts PlaceTexts(const PlacesBox& places) {
    Texts texts;
    for (const auto& row : places.rows) {
        texts.push_back(row.text);
    }
    return texts;
}
inline int RowOf(const CFolderListModel& list, std::u16string_view text) {
    for (int i = 0; i < static_cast<int>(list.items.size()); ++i) {
        if (list.items[i].text == text) {
            return i;
        }
    }
    return -1;
}
