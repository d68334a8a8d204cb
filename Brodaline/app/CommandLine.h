#pragma once

#include <filesystem>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

// The file names of the program's command line (the arguments after the program's name, each
// its bytes as the system handed them over, whatever their encoding). After "--" every argument
// is a file. Before it an argument that begins with "-" is an option of the toolkit (those that
// take a value take the next argument with them) unless it names an existing file (`exists`,
// asked with the argument as it stands, relative to the launch folder); any other argument is a
// file.
std::vector<std::filesystem::path> CommandLineFiles(std::span<const std::string_view> arguments,
                                                    const std::function<bool(const std::filesystem::path&)>& exists);
