// The transfer library's name rules: the name check in its order, extensions, listed files,
// type pictures, companion files and the names renames produce.
#include <gtest/gtest.h>

#include "DLL/Sendora/FolderListModel.h"
#include "DLL/Sendora/NameRules.h"
#include "DLL/Sendora/SendoraResource.h"

// A result of 0 accepts the name; otherwise the first broken rule decides. The order is empty,
// leading dot, bad character, not in the code page, reserved name.
TEST(NameRules, CheckFileNameAppliesItsRulesInOrder) {
    // Leading spaces are skipped for the empty and dot rules, so " .abc" is refused, but not for
    // reserved names, so " con" passes. Reserved names match in any case and with any extension,
    // yet only as a whole: CON.ovm is refused and CONX.ovm is not.
    const struct {
        std::u16string name;
        int expected;
    } cases[] = {
        {u"", IDS_NAME_EMPTY},
        {u"   ", IDS_NAME_EMPTY},
        {u" .abc", IDS_NAME_STARTS_WITH_DOT},
        {u"a:b", IDS_NAME_BAD_CHARACTER},
        {u"a?b", IDS_NAME_BAD_CHARACTER},  // not 13531: the question mark is caught first
        {u"a/b", IDS_NAME_BAD_CHARACTER},
        {u"a\\b", IDS_NAME_BAD_CHARACTER},
        {u"a\tb", IDS_NAME_BAD_CHARACTER},  // control characters are refused too
        {std::u16string(u"a\0b", 3), IDS_NAME_BAD_CHARACTER},
        {u"a\x7F", IDS_NAME_BAD_CHARACTER},
        {u"\u3042.ovm", IDS_NAME_NOT_ON_MACHINE},  // not in CP1252
        {u"con", IDS_NAME_RESERVED},
        {u"CON.ovm", IDS_NAME_RESERVED},
        {u"Lpt9.stx", IDS_NAME_RESERVED},
        {u"NUL", IDS_NAME_RESERVED},
        {u"lpt1", IDS_NAME_RESERVED},
        {u"COM0", 0},
        {u"CONX.ovm", 0},
        {u"console", 0},
        {u" con", 0},  // the reserved-name rule looks at the name as given
        {u"Rose.ovm", 0},
        {u"Caf\u00e9.stx", 0},
        {u"name.", 0},  // trailing dots are left to the folder rename
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CheckFileName(c.name), c.expected) << std::string(c.name.begin(), c.name.end());
    }
}

// The same letter passes or fails by code page: the kana is in CP932 but not in CP1252. Empty text
// counts as not representable.
TEST(NameRules, AnsiRepresentableFollowsTheCodePage) {
    EXPECT_TRUE(IsAnsiRepresentable(u"\u3042", platform::CodePage::Cp932));
    EXPECT_FALSE(IsAnsiRepresentable(u"\u3042", platform::CodePage::Cp1252));
    EXPECT_TRUE(IsAnsiRepresentable(u"\u00e9", platform::CodePage::Cp1252));
    EXPECT_FALSE(IsAnsiRepresentable(u"", platform::CodePage::Cp1252));
}

TEST(NameRules, SafeEntryNamesAreSinglePathComponents) {
    for (const std::u16string name : {u"", u".", u"..", u"a/b", u"a\\b", u"a\nb"}) {
        EXPECT_FALSE(IsSafeEntryName(name)) << std::string(name.begin(), name.end());
    }
    // Only "." and ".." have a special meaning in a path, so three dots and a leading dot make
    // ordinary names.
    for (const std::u16string name : {u"a", u"...", u".hidden", u"Rose (2).ovm"}) {
        EXPECT_TRUE(IsSafeEntryName(name)) << std::string(name.begin(), name.end());
    }
}

TEST(NameRules, ExtensionsCompanionsAndPictures) {
    // The extension starts at the last dot and is returned in small letters, with a trailing plus
    // sign kept. Callers can then compare it directly.
    EXPECT_EQ(GetFileExtension(u"Rose.OVM"), u".ovm");
    EXPECT_EQ(GetFileExtension(u"a.b.Ovm+"), u".ovm+");
    EXPECT_EQ(GetFileExtension(u"Rose"), u"");

    // The companion keeps the stem as written but always has a small-letter extension: Rose.OVM
    // gives Rose.ovt. An empty result means that the type has no companion.
    const struct {
        std::u16string name;
        std::u16string companion;
    } companions[] = {
        {u"Rose.OVM", u"Rose.ovt"}, {u"Rose.ovm+", u"Rose.ovw"}, {u"Rose.ovz", u"Rose.ovy"},
        {u"a.b.stx", u"a.b.sbx"},   {u"Rose", u""},              {u"Rose.dst", u""},
    };
    for (const auto& c : companions) {
        EXPECT_EQ(GetCompanionFileName(c.name), c.companion);
    }

    EXPECT_TRUE(IsListedFile(FOLDER_LIST_DESIGNS, u"a.OVZ"));
    EXPECT_TRUE(IsListedFile(FOLDER_LIST_DESIGNS, u"a.ovm+"));
    EXPECT_FALSE(IsListedFile(FOLDER_LIST_DESIGNS, u"a.stx"));
    EXPECT_TRUE(IsListedFile(FOLDER_LIST_STX, u"a.Stx"));
    EXPECT_TRUE(IsListedFile(FOLDER_LIST_ORDPLUS, u"a.ord+"));
    // A kind that is not known lists no file at all.
    EXPECT_FALSE(IsListedFile(7, u"a.ovm"));

    EXPECT_EQ(GetFileIcon(u"a.ovm", false), PICTURE_OVM);
    // The flag chooses another set of pictures for the same types; a type without a picture gives
    // -1.
    EXPECT_EQ(GetFileIcon(u"a.OVM+", true), 18);
    EXPECT_EQ(GetFileIcon(u"a.stx", true), 22);
    EXPECT_EQ(GetFileIcon(u"a.dst", true), -1);
    EXPECT_EQ(TypePictureOf(FOLDER_LIST_DESIGNS, u"a.ovz"), PICTURE_OVZ);
    EXPECT_EQ(TypePictureOf(FOLDER_LIST_DESIGNS, u"a.ovm+"), PICTURE_OVMPLUS);
    EXPECT_EQ(TypePictureOf(FOLDER_LIST_STX, u"a.stx"), PICTURE_STX);
}

TEST(NameRules, RenamesKeepTheOldExtensionAndTrimTheTypedName) {
    // Only the old extension counts as one. "Rose.txt" typed for Rose.ovm becomes Rose.txt.ovm,
    // while "Tulip.OVM" already ends in it, ignoring case, and is kept as typed. Folders have no
    // extension and lose trailing dots, so "Summer..." becomes "Summer".
    const struct {
        std::u16string oldName;
        std::u16string typed;
        bool isFile;
        RenamePlan expected;
    } cases[] = {
        {u"Rose.ovm", u"Tulip", true, {false, 0, u"Tulip.ovm"}},
        {u"Rose.ovm", u"Rose.txt", true, {false, 0, u"Rose.txt.ovm"}},
        {u"Rose.ovm", u"Tulip.OVM", true, {false, 0, u"Tulip.OVM"}},
        {u"Rose.ovm", u"  Tulip  ", true, {false, 0, u"Tulip.ovm"}},
        {u"Rose.ovm", u"Rose.ovm", true, {true, 0, u""}},
        {u"Rose.ovm", u"a|b", true, {false, IDS_NAME_BAD_CHARACTER, u""}},
        {u"Spring", u"Summer...", false, {false, 0, u"Summer"}},
        {u"Spring", u"   ", false, {false, IDS_NAME_EMPTY, u""}},
    };
    for (const auto& c : cases) {
        const RenamePlan plan = PlanRename(c.oldName, c.typed, c.isFile);
        EXPECT_EQ(plan.unchanged, c.expected.unchanged);
        EXPECT_EQ(plan.messageId, c.expected.messageId);
        // The new name is empty when the plan is unchanged or carries a message, so a caller must
        // look at those two first.
        EXPECT_EQ(plan.newName, c.expected.newName);
    }
}
