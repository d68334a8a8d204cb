#include <gtest/gtest.h>

#include <set>

#include "Brodaline/app/CommandLine.h"

// After "--" every argument is a file; before it a dashed argument is a file when it names
// one, else an option of the toolkit (with its value when it takes one).
TEST(CommandLine, DashedNamesAreFilesAfterTheSeparatorOrWhenTheyExist) {
    const std::set<std::string> existing = {"-dash.ovm", "--display", "-"};
    const auto exists = [&](const std::filesystem::path& name) { return existing.count(name.string()) > 0; };
    struct Case {
        std::vector<std::string_view> arguments;
        std::vector<std::filesystem::path> files;
    } cases[] = {
        {{"rose.ovm"}, {"rose.ovm"}},
        {{"--", "-dash.ovm"}, {"-dash.ovm"}},
        {{"--", "-missing.ovm", "--", "rose.ovm"}, {"-missing.ovm", "--", "rose.ovm"}},
        {{"-dash.ovm"}, {"-dash.ovm"}},
        {{"-missing.ovm"}, {}},
        {{"--sync", "rose.ovm"}, {"rose.ovm"}},
        {{"--name", "Brodaline", "rose.ovm"}, {"rose.ovm"}},
        {{"--display"}, {"--display"}},  // a file of that name
        {{"-"}, {"-"}},
        {{"", "rose.ovm"}, {"", "rose.ovm"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CommandLineFiles(c.arguments, exists), c.files) << c.arguments.size() << " " << c.arguments[0];
    }
}
