/*
 * Pins down how UTF-16 folder paths are joined, cut and compared, above all at the edges: the
 * root, an empty path and a path without a separator.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "Brodaline/views/FolderPath.h"

using namespace folderpath;

TEST(FolderPath, JoinPutsExactlyOneSeparatorBetweenParentAndName) {
    struct Case {
        std::u16string parent, name, joined;
    } cases[] = {
        {u"/", u"Designs", u"/Designs"},  // the root: no second separator
        {u"/home/u", u"Designs", u"/home/u/Designs"},
        {u"/home/u/", u"Designs", u"/home/u/Designs"},
        {u"/home/u", u"/Designs", u"/home/u/Designs"},
        {u"", u"Designs", u"Designs"},
    };
    for (const Case& c : cases) {
        // Narrowing each UTF-16 unit to a char keeps the message readable only because these paths
        // are plain ASCII.
        EXPECT_EQ(Join(c.parent, c.name), c.joined) << std::string(c.parent.begin(), c.parent.end());
    }
}

TEST(FolderPath, ParentKeepsTheRootFormAndRefusesAPathWithoutSeparator) {
    struct Case {
        std::u16string path;
        // Empty when there is no parent to name, which differs from the root, whose parent is
        // itself.
        std::optional<std::u16string> parent;
    } cases[] = {
        {u"/media/usb/A/B", u"/media/usb/A"},
        {u"/A", u"/"},  // never an empty path
        {u"/", u"/"},
        {u"Designs", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Parent(c.path), c.parent) << std::string(c.path.begin(), c.path.end());
    }
}

TEST(FolderPath, LastComponentsFollowTheDepth) {
    EXPECT_EQ(LastComponentsText(u"/home/u/Desktop/Designs/Flowers", 2), u"Designs/Flowers");
    EXPECT_EQ(LastComponentsText(u"/home/u/Desktop", 0), u"");
    EXPECT_EQ(LastComponentsText(u"/A", 3), u"A");  // fewer components than asked for
    EXPECT_EQ(LastComponents(u"/media/usb/A/B", 2), (std::vector<std::u16string>{u"A", u"B"}));
}

TEST(FolderPath, AtOrBelowComparesWholeComponents) {
    EXPECT_TRUE(IsAtOrBelow(u"/media/usb", u"/media/usb"));
    EXPECT_TRUE(IsAtOrBelow(u"/media/usb/A", u"/media/usb"));
    // The text begins with the folder's path, but usb2 is another component than usb.
    EXPECT_FALSE(IsAtOrBelow(u"/media/usb2/A", u"/media/usb"));
    EXPECT_TRUE(IsAtOrBelow(u"/anything", u"/"));
    // An empty folder contains nothing, unlike the root, which contains every absolute path.
    EXPECT_FALSE(IsAtOrBelow(u"/anything", u""));
}
