// A folder read in steps, as the design list's window does it: the rows of each step show at
// once, and the last step leaves the rows a reading at once gives.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>

#include "tests/views/BrowserFixture.h"

namespace fs = std::filesystem;

namespace {

// What a row shows and where: its text, group, picture, kind and item.
std::vector<std::tuple<std::u16string, int, int, int, int>> Shown(const CEmbFileListModel& list) {
    std::vector<std::tuple<std::u16string, int, int, int, int>> rows;
    for (const tagListRow& row : list.Rows()) {
        rows.emplace_back(row.text, row.group, row.image, row.entry.kind, row.fileItem);
    }
    return rows;
}

class FolderReading : public BrowserFixture {
protected:
    // One entry a step.
    void StepByEntry() {
        view.stepReading = true;
        list->SetReadBudget(std::chrono::nanoseconds::zero());
    }
    // Runs the asked-for steps; how many there were.
    int ReadToTheEnd() {
        int steps = 0;
        while (view.readPosts > steps) {
            ++steps;
            list->ContinueReading();
        }
        return steps;
    }
    // Designs of every hoop of the machine, sub-folders, and entries that are not listed.
    fs::path MixedFolder() {
        const fs::path f = Folder("Mixed");
        const int hoops[] = {40, 47, 46, 48, 49, 12};
        for (int i = 0; i < 12; ++i) {
            const std::string name = std::string(i < 10 ? "d0" : "d") + std::to_string(i) + (i % 2 ? ".ovm" : ".ovz");
            Design(f / name, hoops[i % 6], 200 + 40 * i);
        }
        Design(f / ".hidden.ovm");
        std::ofstream(f / "notes.txt") << "x";
        samples::WriteDst(f / "m.DST", samples::Circle, 200);
        fs::create_directories(f / "Zeta");
        fs::create_directories(f / "alpha");
        return f;
    }
};

} // namespace

TEST_F(FolderReading, StepsShowTheRowsReadSoFarAndEndWithTheRowsOfAWholeReading) {
    MixedFolder();
    OpenDesktopFolder("Mixed", 1);
    const auto whole = Shown(*list);
    const unsigned presentPages = list->GetPresentPages();
    ASSERT_EQ(whole.size(), 15u);

    StepByEntry();
    OpenDesktopFolder("Mixed", 1);
    EXPECT_EQ(list->Rows().size(), 1u);  // "alpha", the first entry by name
    EXPECT_TRUE(list->IsReading());
    std::size_t before = list->Rows().size();
    int steps = 0;
    while (view.readPosts > steps) {
        ++steps;
        list->ContinueReading();
        EXPECT_GE(list->Rows().size(), before);
        before = list->Rows().size();
    }
    EXPECT_EQ(steps, 15);  // one an entry after the first (the text file too)
    EXPECT_EQ(view.rowsAdded, steps);
    EXPECT_FALSE(list->IsReading());
    EXPECT_EQ(Shown(*list), whole);
    EXPECT_EQ(list->GetPresentPages(), presentPages);
}

TEST_F(FolderReading, AWindowThatCannotWaitGetsTheWholeFolderAtOnce) {
    MixedFolder();
    list->SetReadBudget(std::chrono::nanoseconds::zero());
    OpenDesktopFolder("Mixed", 1);
    EXPECT_EQ(list->Rows().size(), 15u);
    EXPECT_FALSE(list->IsReading());
    EXPECT_EQ(view.rowsAdded, 0);
}

TEST_F(FolderReading, TheSelectionAndTheFocusStayOnTheirRowsWhileMoreAreRead) {
    MixedFolder();
    StepByEntry();
    OpenDesktopFolder("Mixed", 1);
    list->ContinueReading();  // alpha, d00.ovz
    list->ContinueReading();  // d01.ovm
    ASSERT_EQ(RowIndex(u"d01.ovm"), 2);
    list->SelectOnly(2);
    list->SetFocusRow(2);
    ReadToTheEnd();
    const int row = RowIndex(u"d01.ovm");
    ASSERT_GE(row, 0);
    EXPECT_TRUE(list->Rows()[static_cast<std::size_t>(row)].selected);
    EXPECT_EQ(list->GetFocusRow(), row);
    int selected = 0;
    for (const tagListRow& r : list->Rows()) {
        selected += r.selected ? 1 : 0;
    }
    EXPECT_EQ(selected, 1);
}

TEST_F(FolderReading, AFolderThatVanishesOrChangesWhileBeingReadListsWhatCouldStillBeRead) {
    const fs::path f = MixedFolder();
    StepByEntry();
    OpenDesktopFolder("Mixed", 1);
    list->ContinueReading();  // alpha, d00.ovz
    fs::remove(f / "d01.ovm");
    Design(f / "d05a.ovm");  // came after the folder was listed
    ReadToTheEnd();
    EXPECT_EQ(RowIndex(u"d01.ovm"), -1);
    EXPECT_EQ(RowIndex(u"d05a.ovm"), -1);
    EXPECT_GE(RowIndex(u"d11.ovm"), 0);

    OpenDesktopFolder("Mixed", 1);
    list->ContinueReading();
    fs::remove_all(f);
    ReadToTheEnd();
    EXPECT_FALSE(list->IsReading());
    EXPECT_GE(RowIndex(u"d00.ovz"), 0);
    EXPECT_EQ(list->FileItems().size(), 1u);
}

TEST_F(FolderReading, AnotherFolderOpenedWhileOneIsReadIsListedAlone) {
    MixedFolder();
    Design(Folder("Other") / "z.ovm");
    StepByEntry();
    OpenDesktopFolder("Mixed", 1);
    list->ContinueReading();
    OpenDesktopFolder("Other", 1);
    ReadToTheEnd();
    EXPECT_EQ(Texts(), std::vector<std::u16string>{u"z.ovm"});
    EXPECT_FALSE(list->IsReading());
}
