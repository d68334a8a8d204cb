// The Design List of the real program: clicks on a row that the list must scroll to select the
// same designs in the edit view and in the ribbon's commands, and the list fills its pane at a
// start with a file and while a message box of the start is shown.
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <sys/stat.h>

#include <wx/image.h>

#include "Brodaline/app/ApplicationLook.h"
#include "Brodaline/app/CommandIds.h"
#include "Brodaline/app/wx/CustomRibbonBar.h"
#include "Brodaline/views/wx/DesignListCtrl.h"
#include "Brodaline/views/wx/DesignListPane.h"
#include "Brodaline/res/BrodalineTexts.h"
#include "platform/Paths.h"
#include "tests/app/ShellFakes.h"
#include "tests/gui/RibbonClick.h"
#include "tests/gui/ShellFixture.h"
#include "tests/peekwell/wx/PeekwellHost.h"

namespace fs = std::filesystem;

namespace {

CDesignListPane* DesignListPane(CMainFrame& frame) {
    for (wxWindow* child : frame.GetPaneWindow(ID_PANE_DESIGN_LIST)->GetChildren()) {
        if (auto* pane = dynamic_cast<CDesignListPane*>(child)) {
            return pane;
        }
    }
    return nullptr;
}

std::vector<int> SelectedDesigns(const CEmbCtrl& layout) {
    std::vector<int> selected;
    for (std::size_t i = 0; i < layout.m_nodes.size(); ++i) {
        if (layout.m_nodes[i]->m_selected) {
            selected.push_back(static_cast<int>(i));
        }
    }
    return selected;
}

// The pane's list covers the window of its dock, less the one-pixel frame around the list.
testing::AssertionResult TheListFillsItsPane(CMainFrame& frame) {
    const wxSize dock = frame.GetPaneWindow(ID_PANE_DESIGN_LIST)->GetClientSize();
    const CDesignListPane* pane = DesignListPane(frame);
    const wxRect list = pane->GetList()->GetRect();
    if (dock.y > 300 && pane->GetSize() == dock && list == pane->GetClientRect().Deflate(1)) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "the dock's window " << dock.x << "x" << dock.y << " holds a pane of "
                                       << pane->GetSize().x << "x" << pane->GetSize().y << " and a list of "
                                       << list.width << "x" << list.height;
}

} // namespace

// A layout with one design more than the list shows whole: the last row is half visible at the
// bottom. A click on it, plain, with Ctrl and with Shift, scrolls the list to it and selects in
// the edit view exactly the rows the list shows selected, and the ribbon's commands follow; so
// do the keys that move the list's selection, and Delete in the list deletes what it shows.
TEST_F(ShellTest, AClickOnTheHalfVisibleLastRowSelectsItsDesignInTheView) {
    ASSERT_EQ(Start(), StartResult::Running);
    if (!Frame()->IsPaneVisible(ID_PANE_DESIGN_LIST)) {
        ASSERT_TRUE(Frame()->ExecuteCommand(ID_VIEW_DESIGN_LIST));
    }
    CDesignListCtrl& list = *DesignListPane(*Frame())->GetList();
    guitest::Pump(100);
    const int rowHeight = list.MeasureItem();
    const int shownWhole = list.GetClientSize().y / rowHeight;
    const auto image = layoutfiles::LayoutImage(EMB_FILE_OVMPLUS, layoutfiles::Boxes(shownWhole + 1, 200, 100));
    ASSERT_TRUE(Doc().InsertDesignImage(image.data(), image.size(), EMB_FILE_OVMPLUS));
    ASSERT_TRUE(guitest::WaitFor([&] { return list.GetItemCount() == shownWhole + 1; }));
    const int last = shownWhole;
    ASSERT_LT(last * rowHeight + 20, list.GetClientSize().y) << "the last row shows too little to be clicked";
    const wxPoint onLast(list.GetClientSize().x / 2, (last * rowHeight + list.GetClientSize().y) / 2);
    const wxPoint onRow(list.GetClientSize().x / 2 + 20, rowHeight / 2);  // row 0 at the top, row 1 below
    CCustomRibbonBar& ribbon = *Frame()->GetRibbonBar();

    struct Case {
        const char* name;
        int firstRow;  // clicked plainly before
        int modifiers;
        std::vector<int> selected;
    };
    std::vector<int> fromRow1;
    for (int row = 1; row <= last; ++row) {
        fromRow1.push_back(row);
    }
    const Case cases[] = {
        {"plain", 0, 0, {last}},
        {"ctrl", 0, wxMOD_CONTROL, {0, last}},
        {"shift", 1, wxMOD_SHIFT, fromRow1},
    };
    for (const Case& c : cases) {
        // The list is scrolled to its top, as a person does with the wheel.
        guitest::Wheel(&list, onRow, 5);
        ASSERT_TRUE(guitest::WaitFor([&] { return list.GetVisibleRowsBegin() == 0u; })) << c.name;
        const wxPoint first = onRow + wxPoint(0, c.firstRow * rowHeight);
        guitest::WaitApartFromLastClick(&list, first);
        guitest::Click(&list, first);
        ASSERT_TRUE(guitest::WaitFor([&] { return SelectedDesigns(Doc().m_layout) == std::vector<int>{c.firstRow}; }))
            << c.name;
        guitest::WaitApartFromLastClick(&list, onLast);
        guitest::Drag(&list, onLast, onLast, c.modifiers);
        ASSERT_TRUE(guitest::WaitFor([&] { return list.GetSelectedRows() == c.selected; })) << c.name;
        EXPECT_TRUE(guitest::WaitFor([&] { return SelectedDesigns(Doc().m_layout) == c.selected; })) << c.name;
        EXPECT_EQ(list.GetVisibleRowsEnd(), static_cast<std::size_t>(last + 1)) << c.name;  // scrolled to it

        const bool one = c.selected.size() == 1;
        EXPECT_TRUE(guitest::WaitFor([&] { return ribbon.GetEditBox(ID_EDIT_RESIZE)->IsEnabled() == one; })) << c.name;
        EXPECT_EQ(ribbon.GetEditBox(ID_EDIT_ROTATE)->IsEnabled(), one) << c.name;
        for (int id : {ID_EDIT_COPY_PASTE, ID_MIRROR_VERTICAL, ID_MIRROR_HORIZONTAL, ID_ARRANGE_CENTER, ID_ARRANGE_CORNER}) {
            EXPECT_TRUE(Frame()->GetCommandState(id).enabled) << c.name << " " << id;
        }
        EXPECT_EQ(Frame()->GetCommandState(ID_ALIGN_LEFT).enabled, !one) << c.name;
        EXPECT_TRUE(guitest::SaveScreenshot(Frame(), std::string("design-list-last-row-") + c.name));
    }

    // Keys that move the selection in the list move it in the view too; Delete in the list then
    // deletes the design shown selected there.
    for (const auto& [key, row] : {std::pair{WXK_HOME, 0}, std::pair{WXK_END, last}}) {
        guitest::Key(key);
        ASSERT_TRUE(guitest::WaitFor([&] { return list.GetSelectedRows() == std::vector<int>{row}; })) << key;
        EXPECT_TRUE(guitest::WaitFor([&] { return SelectedDesigns(Doc().m_layout) == std::vector<int>{row}; })) << key;
    }
    const std::vector<CEmbNode*> kept(Doc().m_layout.m_nodes.begin(), Doc().m_layout.m_nodes.end() - 1);
    guitest::Key(WXK_DELETE);
    ASSERT_TRUE(guitest::WaitFor([&] { return list.GetItemCount() == last; }));
    EXPECT_EQ(Doc().m_layout.m_nodes, kept);
}

// A start with a layout on the command line after a start that kept the pane layout, without a
// window manager: the list fills the Design List's pane, also while the start's message boxes
// are shown (the program's folder holds no transfer library, so the start tells of it), and
// the toolkit reports nothing (a list laid out below its scroll bar's size would).
TEST_F(ShellTest, TheDesignListFillsItsPaneAtAStartWithAFile) {
    ASSERT_EQ(Start(), StartResult::Running);
    Stop();
    ASSERT_TRUE(m_settings.ReadString(kWorkspaceKey, u"PaneLayout").has_value());

    const fs::path sample = fs::path(BRODALINE_HELP_DIR) / ".." / "share" / "Orvane" / "Brodaline" / "Garden Layout.ovm+";
    for (const fs::path& file : {sample, m_temp.Path() / "gone.ovm+"}) {
        SCOPED_TRACE(file.filename().string());
        StartupOptions options = Options();
        options.arguments = {platform::PathToUtf16(file)};
        options.messages = nullptr;         // the toolkit's message boxes
        options.enterSampleFolder = false;  // the test's working folder stays
        wxImage whileShown;
        testing::AssertionResult filledWhileShown = testing::AssertionSuccess();
        peekwellhost::MessageBoxes boxes;  // answered as a person does
        boxes.whileOpen = [&] {
            if (Frame() && DesignListPane(*Frame()) && Frame()->IsPaneVisible(ID_PANE_DESIGN_LIST)) {
                if (filledWhileShown) {
                    filledWhileShown = TheListFillsItsPane(*Frame());
                }
                whileShown = guitest::GrabWindow(Frame());
            }
        };
        ASSERT_EQ(Start(options), StartResult::Running);
        EXPECT_TRUE(whileShown.IsOk()) << "no message box was shown beside the Design List";
        EXPECT_TRUE(filledWhileShown) << "while a message box was shown";
        if (file == sample) {
            ASSERT_EQ(Doc().m_layout.m_nodes.size(), 3u);
            ASSERT_TRUE(Frame()->IsPaneVisible(ID_PANE_DESIGN_LIST));
        }
        guitest::Pump(200);
        if (Frame()->IsPaneVisible(ID_PANE_DESIGN_LIST)) {
            EXPECT_TRUE(TheListFillsItsPane(*Frame())) << "after the start";
        }
        EXPECT_TRUE(guitest::SaveScreenshot(Frame(), "design-list-start-" + file.stem().string()));
        if (whileShown.IsOk()) {
            whileShown.SaveFile(guitest::ScreenshotDir() + "/design-list-start-" + file.stem().string() + "-box.png",
                                wxBITMAP_TYPE_PNG);
        }
        Stop();
    }
}

namespace {

// Recorded messages that let the test look at the program while each one is shown, as a modal
// message box lets the program paint meanwhile.
class LookingMessages : public RecordingMessages {
public:
    platform::MessageResult Show(std::u16string_view text, std::u16string_view caption, platform::MessageIcon icon,
                                 platform::MessageButtons buttons) override {
        if (whileShown) {
            whileShown(text);
        }
        return RecordingMessages::Show(text, caption, icon, buttons);
    }
    std::function<void(std::u16string_view)> whileShown;
};

} // namespace

// File > Open of a file that fails (a FIFO, a file of odd bytes) over a layout of three designs:
// while "Failed to open the file." is shown, the Design List already shows what the edit view
// shows, the empty layout.
TEST_F(ShellTest, TheDesignListAgreesWithTheViewWhileAFailedOpenIsTold) {
    const fs::path fifo = m_temp.Path() / "pipe.ovm+";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const fs::path odd = m_temp.Path() / "odd.ovm";
    std::ofstream(odd, std::ios::binary) << std::string(200, '\xEE');
    ScriptedFileDialogs files;
    LookingMessages messages;
    messages.answer = platform::MessageResult::No;  // the layout's changes are not saved
    StartupOptions options = Options();
    options.fileDialogs = &files;
    options.messages = &messages;
    ASSERT_EQ(Start(std::move(options)), StartResult::Running);
    if (!Frame()->IsPaneVisible(ID_PANE_DESIGN_LIST)) {
        ASSERT_TRUE(Frame()->ExecuteCommand(ID_VIEW_DESIGN_LIST));
    }
    CDesignListCtrl& list = *DesignListPane(*Frame())->GetList();
    const std::u16string failed = LoadResString(IDS_OPEN_FAILED);
    for (const fs::path& file : {fifo, odd}) {
        SCOPED_TRACE(file.filename().string());
        const auto image = layoutfiles::LayoutImage(EMB_FILE_OVMPLUS, layoutfiles::Boxes(3, 200, 100));
        ASSERT_TRUE(Doc().InsertDesignImage(image.data(), image.size(), EMB_FILE_OVMPLUS));
        ASSERT_TRUE(guitest::WaitFor([&] { return list.GetItemCount() == Doc().m_layout.m_nodes.size(); }));
        ASSERT_GE(list.GetItemCount(), 3u);
        files.openAnswers.push_back(file);
        int told = 0;
        messages.whileShown = [&](std::u16string_view text) {
            if (text != failed) {
                return;
            }
            ++told;
            guitest::Pump(200);
            EXPECT_TRUE(Doc().m_layout.m_nodes.empty());
            EXPECT_EQ(list.GetItemCount(), 0u) << "rows while the message is shown";
            guitest::GrabWindow(Frame()).SaveFile(
                guitest::ScreenshotDir() + "/design-list-failed-open-" + file.stem().string() + ".png",
                wxBITMAP_TYPE_PNG);
        };
        ClickRibbonCommand(Frame(), ID_FILE_OPEN);
        ASSERT_TRUE(guitest::WaitFor([&] { return told == 1; }));
        messages.whileShown = nullptr;
        EXPECT_TRUE(guitest::WaitFor([&] { return list.GetItemCount() == 0; }));
    }
}
