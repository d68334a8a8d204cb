// Every drop-down of every ribbon page opened by a real click on the real frame: each lists the
// commands the command table puts under it (the recent files under Recent Files) without a
// toolkit assertion, and the item chosen there runs its command.
#include <set>

#include <wx/menu.h>
#include <wx/ribbon/buttonbar.h>
#include <wx/ribbon/page.h>

#include "Brodaline/app/CommandIds.h"
#include "Brodaline/app/CommandTable.h"
#include "Brodaline/app/wx/CustomRibbonBar.h"
#include "Brodaline/app/wx/WxCommandIds.h"
#include "embroidery/EmbCtrl.h"
#include "platform/FileIO.h"
#include "platform/FileSettingsStore.h"
#include "platform/Paths.h"
#include "platform/wx/WxText.h"
#include "tests/app/LayoutFiles.h"
#include "tests/gui/PopupChoice.h"
#include "tests/gui/ShellFixture.h"

namespace {

class RibbonDropDownTest : public ShellTest {
protected:
    CCustomRibbonBar* Ribbon() { return Frame()->GetRibbonBar(); }

    // A click on the part of the command's button that opens its list (the lower part of a large
    // hybrid button, the arrow of a small one), its page shown first. `choose` picks the n-th
    // enabled item of the list once it is up, 0 closes it with Escape; what the list showed is
    // recorded.
    std::vector<wxString> OpenDropDown(int id, int choose) {
        Ribbon()->SetActivePage(Ribbon()->GetRibbonPage(FindCommand(id)->page));
        guitest::Pump(100);
        wxRibbonButtonBar* bar = Ribbon()->GetButtonBar(id);
        EXPECT_NE(bar, nullptr) << id;
        if (!bar) {
            return {};
        }
        std::vector<wxString> shown;
        auto record = [&](wxMenuEvent& event) {
            if (event.GetMenu()) {
                shown.clear();
                for (const wxMenuItem* item : event.GetMenu()->GetMenuItems()) {
                    shown.push_back(item->GetItemLabelText());
                }
            }
            event.Skip();
        };
        bar->Bind(wxEVT_MENU_OPEN, record);
        const wxRect rect = bar->GetItemRect(WxIdOfCommand(id));
        EXPECT_FALSE(rect.IsEmpty()) << id;
        wxTimer close;
        close.Bind(wxEVT_TIMER, [this, id](wxTimerEvent&) {
            guitest::SaveScreenshot(Frame(), "ribbon-dropdown-" + std::to_string(id));
            wxUIActionSimulator().Char(WXK_ESCAPE);
        });
        std::unique_ptr<PopupChoice> pick;
        if (choose > 0) {
            pick = std::make_unique<PopupChoice>(Frame(), choose);
        } else {
            close.StartOnce(700);
        }
        guitest::WaitApartFromLastClick(bar, rect.GetBottomRight() - wxPoint(4, 4));
        guitest::Click(bar, rect.GetBottomRight() - wxPoint(4, 4));
        guitest::WaitFor([&] { return !shown.empty(); }, std::chrono::seconds(3));
        guitest::Pump(1000);
        bar->Unbind(wxEVT_MENU_OPEN, record);
        return shown;
    }

    static std::vector<wxString> LabelsUnder(int id) {
        std::vector<wxString> labels;
        for (const CommandInfo* item : CCustomRibbonBar::MenuItemsOf(id)) {
            labels.push_back(CommandLabel(item->textId));
        }
        return labels;
    }

    // A layout file saved in the sample folder and listed among the recent files.
    std::filesystem::path RecentLayout() {
        const std::filesystem::path path = layoutfiles::WriteLayout(m_temp.Path() / "Recent.ovm+", EMB_FILE_OVMPLUS,
                                                                    layoutfiles::Boxes(3, 150, 100));
        Frame()->AddToRecentFileList(path);
        return path;
    }

    CEmbNode& Node(int i) { return *Doc().m_layout.m_nodes.at(static_cast<std::size_t>(i)); }
};

} // namespace

// Recent Files, Delete, Colors, Align, Background Color and Keyboard: each opens its list by a
// click; a list item with a number above the toolkit's range failed an assertion per item.
TEST_F(RibbonDropDownTest, EveryDropDownOfEveryPageListsItsCommands) {
    StartWithDesigns(2);
    const std::filesystem::path recent = RecentLayout();
    Frame()->ShowPane(ID_PANE_MONOGRAM, true);  // the Style page and its Keyboard button
    guitest::Pump(200);
    int opened = 0;
    for (const CommandInfo& command : CommandTable()) {
        if (command.control != CommandControl::Menu && command.control != CommandControl::Hybrid) {
            continue;
        }
        ASSERT_TRUE(Frame()->GetCommandState(command.id).enabled) << command.id;
        const std::vector<wxString> shown = OpenDropDown(command.id, 0);
        if (command.id == ID_FILE_MRU_FIRST) {
            ASSERT_EQ(shown.size(), 1u);
            EXPECT_TRUE(shown[0].EndsWith(platform::ToWx(platform::PathToUtf16(recent)))) << shown[0];
        } else {
            EXPECT_EQ(shown, LabelsUnder(command.id)) << command.id;
        }
        ++opened;
    }
    EXPECT_EQ(opened, 6);
    EXPECT_EQ(Doc().m_layout.m_nodes.size(), 2u);  // closing a list runs nothing
}

// The item chosen in a list reaches its command: Delete All, Align Left, Default background and
// a recent file.
TEST_F(RibbonDropDownTest, TheItemChosenRunsItsCommand) {
    StartWithDesigns(2);
    Node(0).m_selected = Node(1).m_selected = true;
    Node(1).SetPosition(300, 250);
    Node(1).RecalcExtents();
    guitest::Pump(100);
    OpenDropDown(ID_ALIGN, 1);
    EXPECT_TRUE(guitest::WaitFor(
        [&] { return CEmbCtrl::NodeBox(Node(0)).left == CEmbCtrl::NodeBox(Node(1)).left; }));

    Doc().m_bUserBackground = true;
    OpenDropDown(ID_BACKGROUND_COLOR, 1);
    EXPECT_TRUE(guitest::WaitFor([&] { return !Doc().m_bUserBackground; }));

    OpenDropDown(ID_EDIT_DELETE, 1);
    EXPECT_TRUE(guitest::WaitFor([&] { return Doc().m_layout.m_nodes.empty(); }));

    Doc().SetModifiedFlag(false);
    RecentLayout();
    OpenDropDown(ID_FILE_MRU_FIRST, 1);
    EXPECT_TRUE(guitest::WaitFor([&] { return Doc().m_layout.m_nodes.size() == 3u; }));
}

// A layout whose name is not UTF-8 opens again from Recent Files, also after a restart, and not
// the look-alike beside it whose name is UTF-8: the list and the settings file keep the bytes.
TEST_F(RibbonDropDownTest, ARecentFileWhoseNameIsNotUtf8OpensItselfAlsoAfterARestart) {
    namespace fs = std::filesystem;
    const fs::path latin1 = layoutfiles::WriteLayout(m_temp.Path() / "r\xF6ngs.ovm+", EMB_FILE_OVMPLUS,
                                                     layoutfiles::Boxes(3, 150, 100));
    const fs::path lookAlike = layoutfiles::WriteLayout(m_temp.Path() / "r\xEF\xBF\xBDngs.ovm+", EMB_FILE_OVMPLUS,
                                                        layoutfiles::Boxes(1, 150, 100));
    const fs::path settingsFile = m_temp.Path() / "settings";
    for (const char* run : {"first start", "after a restart"}) {
        platform::FileSettingsStore settings(settingsFile);
        StartupOptions options = Options();
        options.settings = &settings;
        ASSERT_EQ(Start(options), StartResult::Running) << run;
        int item = 1;
        if (std::string_view(run) == "first start") {
            ASSERT_TRUE(m_app->OpenDocumentFile(latin1));
            ASSERT_TRUE(m_app->OpenDocumentFile(lookAlike));
            item = 2;
        }
        OpenDropDown(ID_FILE_MRU_FIRST, 0);
        m_messages.shown.clear();
        OpenDropDown(ID_FILE_MRU_FIRST, item);
        EXPECT_TRUE(guitest::WaitFor([&] { return Doc().GetPathName() == latin1; })) << run;
        EXPECT_EQ(Doc().m_layout.m_nodes.size(), 3u) << run;
        EXPECT_TRUE(m_messages.shown.empty()) << run;
        Stop();
    }
    const auto text = platform::ReadWholeFile(settingsFile);
    ASSERT_TRUE(text.has_value());
    EXPECT_NE(std::string(text->begin(), text->end()).find("\"File1\"=sz:\"" + (m_temp.Path() / "r\\xf6ngs.ovm+").string()),
              std::string::npos);
}

// Every command number the frame hands to the toolkit (buttons, list items, accelerators, the
// recent files) lies in the toolkit's range, apart from its own stock ids, and comes back as
// itself.
TEST(WxCommandIds, EveryCommandFitsTheToolkitsRangeAndComesBack) {
    std::vector<int> commands;
    for (const CommandInfo& command : CommandTable()) {
        commands.push_back(command.id);
    }
    for (const AcceleratorInfo& accelerator : AcceleratorTable()) {
        commands.push_back(accelerator.commandId);
    }
    for (int id = ID_FILE_MRU_FIRST; id <= ID_FILE_MRU_LAST; ++id) {
        commands.push_back(id);
    }
    std::set<int> ids;
    for (int command : commands) {
        const int id = WxIdOfCommand(command);
        EXPECT_GT(id, 0) << command;
        EXPECT_LT(id, 0x7FFF) << command;
        EXPECT_TRUE(id < wxID_LOWEST || id > wxID_HIGHEST) << command;
        EXPECT_EQ(CommandOfWxId(id), command);
        ids.insert(id);
    }
    EXPECT_EQ(ids.size(), std::set<int>(commands.begin(), commands.end()).size());
}
