/*
 * Checks the two decisions behind refreshing a folder tree: which drive items to take out or add,
 * and whether a folder's child items still match its folders. Both are worked out from plain
 * lists.
 */
#include <gtest/gtest.h>

#include "Brodaline/views/FolderTreeRules.h"

using foldertree::PlanDriveRefresh;

TEST(FolderTreeRules, DriveItemsFollowTheDrivesThatAreListed) {
    const std::vector<tagFolderEntry> children = {
        {FILE_KIND_DESKTOP, 0},        // 0 stays
        {FILE_KIND_DOCUMENTS, 0},      // 1 stays
        {FILE_KIND_FIXED, u'C'},       // 2 stays (fixed: also when not ready)
        {FILE_KIND_REMOVABLE, u'E'},   // 3 pulled out
        {FILE_KIND_CDROM, u'F'},       // 4 disc taken out: not ready
        {FILE_KIND_FIXED, u'G'},       // 5 gone
    };
    const std::vector<tagDriveInfo> drives = {
        {u'H', DRIVE_TYPE_REMOVABLE, true, u"NEW STICK", "/media/stick"},
        {u'C', DRIVE_TYPE_FIXED, false, u"/", "/"},
        {u'F', DRIVE_TYPE_CDROM, false, u"", "/media/cd"},
        {u'D', DRIVE_TYPE_FIXED, true, u"data", "/mnt/data"},
        {u'B', DRIVE_TYPE_REMOVABLE, true, u"FLOPPY", "/media/b"},
        {u'I', DRIVE_TYPE_CDROM, false, u"EMPTY", "/media/i"},
    };
    const foldertree::tagDrivePlan plan = PlanDriveRefresh(children, drives);
    // Positions in children before any removal, so removing from the highest down keeps the others
    // valid.
    EXPECT_EQ(plan.remove, (std::vector<int>{3, 4, 5}));
    // D comes before H although the drives list H first.
    EXPECT_EQ(plan.insert, (std::vector<tagFolderEntry>{{FILE_KIND_FIXED, u'D'}, {FILE_KIND_REMOVABLE, u'H'}}));
    // Texts pair with the inserted entries by index.
    EXPECT_EQ(plan.insertTexts, (std::vector<std::u16string>{u"data", u"NEW STICK"}));
}

TEST(FolderTreeRules, ChildrenAreRebuiltOnlyWhenTheyDifferFromTheFolders) {
    using foldertree::ChildrenMatchFolders;
    // Order does not count.
    EXPECT_TRUE(ChildrenMatchFolders({u"b", u"a"}, {u"a", u"b"}));
    EXPECT_FALSE(ChildrenMatchFolders({u"a"}, {u"a", u"b"}));
    // Equal counts are not enough: the names must agree.
    EXPECT_FALSE(ChildrenMatchFolders({u"a", u"gone"}, {u"a", u"b"}));
}
