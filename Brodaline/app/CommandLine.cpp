/*
 * Picks the file names out of the command line in one pass, dropping toolkit options together with
 * their separate values.
 */
#include "Brodaline/app/CommandLine.h"

#include <algorithm>

namespace {

// The toolkit's options that take the next argument as their value.
bool TakesValue(std::string_view option) {
    // Matches whole arguments, so an option written with its value after "=" is not found here and
    // takes nothing else with it.
    static constexpr std::string_view withValue[] = {"--display", "--screen", "--class", "--name", "--gtk-module",
                                                     "--gdk-debug", "--gdk-no-debug", "--gtk-debug", "--gtk-no-debug"};
    return std::find(std::begin(withValue), std::end(withValue), option) != std::end(withValue);
}

} // namespace

std::vector<std::filesystem::path> CommandLineFiles(std::span<const std::string_view> arguments,
                                                    const std::function<bool(const std::filesystem::path&)>& exists) {
    std::vector<std::filesystem::path> files;
    bool onlyFiles = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (!onlyFiles && argument == "--") {
            // The first "--" is dropped itself; a second one counts as a file name.
            onlyFiles = true;
        } else if (onlyFiles || argument.empty() || argument.front() != '-' || exists(argument)) {
            files.emplace_back(argument);
        } else if (TakesValue(argument)) {
            // Skips the value: "--name", "x", "a" yields only "a".
            ++i;
        }
    }
    return files;
}
