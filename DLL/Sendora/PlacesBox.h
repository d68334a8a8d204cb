#pragma once

#include <string>
#include <string_view>
#include <vector>

// One row of a folder list's places box: its text, its picture (an index of the strip) and
// how far it is indented.
struct PlaceRow {
    std::u16string text;
    int picture = 0;
    int indent = 0;
    bool operator==(const PlaceRow&) const = default;
};

// The rows of a places box and the one selected (-1 none).
struct PlacesBox {
    std::vector<PlaceRow> rows;
    int selected = -1;

    void Clear() {
        rows.clear();
        selected = -1;
    }
    int Add(PlaceRow row) {
        rows.push_back(std::move(row));
        return static_cast<int>(rows.size()) - 1;
    }
    void Insert(int at, PlaceRow row) { rows.insert(rows.begin() + at, std::move(row)); }
    bool Has(int row) const { return row >= 0 && row < static_cast<int>(rows.size()); }
};

// The folder a path lies in: the path cut at its last separator, never shorter than its
// root ("E:\EMB" -> "E:\", "\\EMB" -> "\", "/home" -> "/"); empty without a separator.
std::u16string ParentFolderOf(std::u16string_view path);

// The names of the last `count` levels of a path, shallowest first (a drive's root
// counts as a level, named as the drive is shown).
std::vector<std::u16string> FolderChain(std::u16string_view path, int count);
