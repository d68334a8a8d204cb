#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/FileIO.h"

// Every entry below a folder with what it holds (a file its content, a link where it points):
// what a test compares before and after to see that nothing there was touched.
inline std::map<std::string, std::string> TreeOf(const std::filesystem::path& root) {
    namespace fs = std::filesystem;
    std::map<std::string, std::string> tree;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
        const std::string at = fs::relative(it->path(), root).string();
        if (it->is_symlink()) {
            tree[at] = "-> " + fs::read_symlink(it->path()).string();
        } else if (it->is_regular_file()) {
            const auto bytes = platform::ReadWholeFile(it->path()).value_or(std::vector<std::uint8_t>{});
            tree[at] = std::string(bytes.begin(), bytes.end());
        } else {
            tree[at] = "folder";
        }
    }
    return tree;
}
