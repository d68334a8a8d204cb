// The main frame's commands run from the ribbon on the real frame by real clicks and keys: the
// layout editing with its undo, the view and its settings, the thread colours, the design-select
// screen's commands.
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include <sys/stat.h>
#include <unistd.h>

#include <wx/aui/aui.h>
#include <wx/ribbon/art.h>
#include <wx/ribbon/buttonbar.h>
#include <wx/ribbon/page.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include "Brodaline/app/CommandIds.h"
#include "Brodaline/app/CommandTable.h"
#include "Brodaline/app/DesignSelectCommands.h"
#include "Brodaline/app/DocumentView.h"
#include "Brodaline/app/EditViewDisplay.h"
#include "Brodaline/setup/ShellSettings.h"
#include "Brodaline/app/wx/CustomRibbonBar.h"
#include "Brodaline/app/wx/WxCommandIds.h"
#include "Brodaline/app/wx/colours/ColorChangeDialog.h"
#include "Brodaline/app/wx/colours/ColorLayerListCtrl.h"
#include "Brodaline/lettering/wx/EmbLetter.h"
#include "Brodaline/lettering/wx/MonogramPane.h"
#include "Brodaline/views/FolderEntry.h"
#include "Brodaline/views/wx/DesignListCtrl.h"
#include "Brodaline/views/wx/DesignListPane.h"
#include "Brodaline/views/wx/EmbEditView.h"
#include "Brodaline/views/wx/EmbSelectView.h"
#include "Brodaline/views/wx/LayoutPrinting.h"
#include "embroidery/EmbData.h"
#include "platform/Paths.h"
#include "platform/wx/WxText.h"
#include "tests/app/LayoutFiles.h"
#include "tests/colours/ColorDialogTestSupport.h"
#include "tests/gui/DialogDriver.h"
#include "tests/gui/ShellFixture.h"
#include "tests/views/SampleDesigns.h"

namespace {

// Records, by label, whether the bar draws each of its buttons pressed.
class CDrawnMarks : public wxRibbonMSWArtProvider {
public:
    void DrawButtonBarButton(wxDC& dc, wxWindow* wnd, const wxRect& rect, wxRibbonButtonKind kind, long state,
                             const wxString& label, const wxBitmap& large, const wxBitmap& small) override {
        pressed[label] = (state & wxRIBBON_BUTTONBAR_BUTTON_TOGGLED) != 0;
        wxRibbonMSWArtProvider::DrawButtonBarButton(dc, wnd, rect, kind, state, label, large, small);
    }
    std::map<wxString, bool> pressed;
};

class FrameCommandsTest : public ShellTest {
protected:
    CCustomRibbonBar* Ribbon() { return Frame()->GetRibbonBar(); }

    void ShowPageOf(int id) {
        Ribbon()->SetActivePage(Ribbon()->GetRibbonPage(FindCommand(id)->page));
        guitest::Pump(100);
    }

    // A click on the command's button (on the upper part, where a hybrid button runs itself).
    void Click(int id) {
        ShowPageOf(id);
        wxRibbonButtonBar* bar = Ribbon()->GetButtonBar(id);
        ASSERT_NE(bar, nullptr) << id;
        const wxRect rect = bar->GetItemRect(WxIdOfCommand(id));
        guitest::Click(bar, wxPoint(rect.x + rect.width / 2, rect.y + rect.height / 4));
        guitest::Pump(50);
    }
    void OpenAndClosePreview(const std::function<void()>& whileShown) {
        Click(ID_FILE_PRINT_PREVIEW);
        ASSERT_TRUE(guitest::WaitFor([&] { return Frame()->m_bPrintPreview && ShownPreview() != nullptr; }));
        guitest::Pump(300);
        whileShown();
        ShownPreview()->Close();
        ASSERT_TRUE(guitest::WaitFor([&] { return !Frame()->m_bPrintPreview && Frame()->IsEnabled(); }));
    }

    // Whether the command's button is drawn pressed now: the bar is painted once with a recording
    // art, then gets its own art back.
    bool DrawnPressed(int id) {
        ShowPageOf(id);
        wxRibbonButtonBar* bar = Ribbon()->GetButtonBar(id);
        wxRibbonArtProvider* art = bar->GetArtProvider();
        CDrawnMarks drawn;
        bar->SetArtProvider(&drawn);
        bar->Refresh();
        const wxString label = CommandLabel(FindCommand(id)->textId);
        EXPECT_TRUE(guitest::WaitFor([&] { return drawn.pressed.contains(label); })) << id;
        bar->SetArtProvider(art);
        return drawn.pressed[label];
    }
    // Every button of the group drawn as its rule marks it.
    void ExpectMarksAsTheRulesSay(std::initializer_list<int> group, const char* after) {
        guitest::Pump(100);
        for (int id : group) {
            EXPECT_EQ(DrawnPressed(id), Frame()->GetCommandState(id).checked) << id << " after " << after;
        }
    }
    // Each item of a radio group clicked as a person would: once to choose it, once more when it
    // is already chosen.
    void ClickEveryItemTwice(std::initializer_list<int> group) {
        for (int id : group) {
            for (const char* click : {"choosing", "clicking the chosen one"}) {
                ShowPageOf(id);
                wxRibbonButtonBar* bar = Ribbon()->GetButtonBar(id);
                const wxRect rect = bar->GetItemRect(WxIdOfCommand(id));
                guitest::WaitApartFromLastClick(bar, rect.GetPosition() + wxPoint(rect.width / 2, rect.height / 4));
                Click(id);
                EXPECT_TRUE(Frame()->GetCommandState(id).checked) << id;
                ExpectMarksAsTheRulesSay(group, click);
            }
        }
    }

    // The point of the file list where a person clicks the named row, once the row is listed.
    wxPoint RowPoint(CEmbSelectView& view, std::u16string_view name) {
        int row = -1;
        EXPECT_TRUE(guitest::WaitFor([&] {
            const auto& rows = view.List().Rows();
            for (std::size_t i = 0; i < rows.size(); ++i) {
                row = rows[i].text == name ? static_cast<int>(i) : row;
            }
            return row >= 0;
        }));
        view.FileList().EnsureRowVisible(row);
        guitest::Pump(50);
        const wxRect rect = view.FileList().GetRowRect(row);
        return wxPoint(rect.x + rect.width / 2, rect.y + 60);
    }

    // A click whose effect is a new undo record or a step through the history: waits for it, as a
    // loaded X server may deliver the click late.
    void ClickAndWait(int id) {
        const int before = Doc().m_undo.m_currentRecord;
        Click(id);
        ASSERT_TRUE(guitest::WaitFor([&] { return Doc().m_undo.m_currentRecord != before; })) << id;
    }
    void KeyAndWait(int key) {
        const int before = Doc().m_undo.m_currentRecord;
        guitest::Key(key, wxMOD_CONTROL);
        ASSERT_TRUE(guitest::WaitFor([&] { return Doc().m_undo.m_currentRecord != before; })) << key;
    }

    // Types into a command's edit box and presses Enter; the focus then goes back to the view.
    void Enter(int id, const std::string& text, bool recordsAnEdit = true) {
        ShowPageOf(id);
        wxTextCtrl* edit = Ribbon()->GetEditBox(id);
        const wxSize size = edit->GetClientSize();
        guitest::Click(edit, wxPoint(size.x / 2, size.y / 2));
        edit->SelectAll();
        guitest::Type(text);
        const int before = Doc().m_undo.m_currentRecord;
        guitest::Key(WXK_RETURN);
        if (recordsAnEdit) {
            ASSERT_TRUE(guitest::WaitFor([&] { return Doc().m_undo.m_currentRecord != before; })) << id;
        }
        m_app->ViewEntry(VIEW_EDIT).window->SetFocus();
        guitest::Pump(50);
    }
    std::u16string EditText(int id) { return platform::FromWx(Ribbon()->GetEditBox(id)->GetValue()); }

    std::vector<layouttest::NodeState> Layout() {
        std::vector<layouttest::NodeState> nodes;
        for (CEmbNode* node : Doc().m_layout.m_nodes) {
            nodes.push_back(layouttest::StateOf(*node));
        }
        return nodes;
    }
    CEmbNode& Node(int i) { return *Doc().m_layout.m_nodes.at(static_cast<std::size_t>(i)); }
    int Records() { return Doc().m_undo.GetCount(); }
    int LastOperation() { return Doc().m_undo.m_records.back()->m_operation; }
    IEditViewDisplay& Display() { return *m_app->m_pViews[VIEW_EDIT]->AsEditViewDisplay(); }
};

} // namespace

TEST_F(FrameCommandsTest, LayoutCommandsRunFromTheRibbonAndUndoRestores) {
    StartWithDesigns(2);
    const auto start = Layout();
    const int records = Records();
    ASSERT_TRUE(Node(1).m_selected);

    ClickAndWait(ID_MIRROR_HORIZONTAL);
    EXPECT_EQ(Node(1).m_mirrorH, 1);
    EXPECT_EQ(LastOperation(), UNDO_MIRROR);

    Enter(ID_EDIT_ROTATE, "-1");
    EXPECT_EQ(EditText(ID_EDIT_ROTATE), u"359");
    EXPECT_EQ(Node(1).m_angle, 359);
    EXPECT_EQ(LastOperation(), UNDO_ROTATE);

    Enter(ID_EDIT_RESIZE, "500");
    EXPECT_EQ(EditText(ID_EDIT_RESIZE), u"120");
    EXPECT_EQ(Node(1).m_scalePercent, 120);

    ClickAndWait(ID_EDIT_COPY_PASTE);
    EXPECT_EQ(Doc().m_layout.m_nodes.size(), 3u);
    EXPECT_EQ(LastOperation(), UNDO_COPY_PASTE);

    ClickAndWait(ID_ARRANGE_CENTER);
    EXPECT_EQ(LastOperation(), UNDO_CENTER);
    EXPECT_EQ(Records(), records + 5);
    EXPECT_TRUE(Doc().IsModified());
    EXPECT_TRUE(guitest::SaveScreenshot(Frame(), "frame-commands-edited"));

    // Back through all five: the Undo button and Ctrl+Z.
    for (int step = 0; step < 5; ++step) {
        if (step % 2 == 0) {
            ClickAndWait(ID_EDIT_UNDO_LAYOUT);
        } else {
            KeyAndWait('Z');
        }
    }
    EXPECT_EQ(Layout(), start);
    EXPECT_EQ(Doc().m_undo.m_currentRecord, records - 1);
    KeyAndWait('Y');
    EXPECT_EQ(Node(1).m_mirrorH, 1);
    EXPECT_EQ(Doc().m_undo.m_currentRecord, records);

    for (CEmbNode* node : Doc().m_layout.m_nodes) {
        node->m_selected = node == &Node(0);
    }
    ClickAndWait(ID_EDIT_DELETE);
    EXPECT_EQ(Doc().m_layout.m_nodes.size(), 1u);
    EXPECT_EQ(LastOperation(), UNDO_DELETE);
    ClickAndWait(ID_EDIT_UNDO_LAYOUT);
    EXPECT_EQ(Doc().m_layout.m_nodes.size(), 2u);
}

TEST_F(FrameCommandsTest, SewingOrderAndAlignFollowTheSelection) {
    StartWithDesigns(3);
    EXPECT_FALSE(Frame()->GetCommandState(ID_ALIGN_LEFT).enabled);  // one design selected
    Click(ID_SEWING_ORDER);
    EXPECT_EQ(Frame()->m_bSewingOrderMode, 1);
    EXPECT_FALSE(Node(2).m_selected);
    EXPECT_FALSE(Frame()->GetCommandState(ID_EDIT_COPY_PASTE).enabled);
    Click(ID_SEWING_ORDER);
    EXPECT_EQ(Frame()->m_bSewingOrderMode, 0);

    Node(0).m_selected = Node(2).m_selected = true;
    Node(2).SetPosition(300, 250);
    Node(2).RecalcExtents();
    guitest::Pump(50);
    ASSERT_TRUE(Frame()->GetCommandState(ID_ALIGN_TOP).enabled);
    ASSERT_TRUE(Frame()->ExecuteCommand(ID_ALIGN_TOP));
    EXPECT_EQ(CEmbCtrl::NodeBox(Node(0)).top, CEmbCtrl::NodeBox(Node(2)).top);
    EXPECT_EQ(LastOperation(), UNDO_MOVE);
}

TEST_F(FrameCommandsTest, ViewCommandsChangeTheEditViewAndItsSettings) {
    ASSERT_EQ(Start(), StartResult::Running);
    ASSERT_EQ(Frame()->m_bFitToWindow, 1);
    Click(ID_ZOOM_FIT);
    EXPECT_EQ(Frame()->m_bFitToWindow, 0);
    const int zoom = Display().GetZoom();
    Click(ID_ZOOM_OUT);
    EXPECT_EQ(Display().GetZoom(), std::max(10, zoom - 10));

    ASSERT_TRUE(Display().GetCenterLine());
    Click(ID_VIEW_CENTERLINE);
    EXPECT_FALSE(Display().GetCenterLine());
    EXPECT_EQ(m_settings.ReadDword(kSettingsKey, u"ShowCenterLine", 7), 0u);

    Click(ID_GRID_DOT);
    EXPECT_EQ(Display().GetGridMode(), 1);
    EXPECT_EQ(m_settings.ReadDword(kSettingsKey, u"GridMode", 7), 1u);
    Enter(ID_GRID_SIZE, "45", false);
    guitest::WaitFor([&] { return Display().GetGridInterval() == 300; });
    EXPECT_EQ(EditText(ID_GRID_SIZE), u"30");
    EXPECT_EQ(Display().GetGridInterval(), 300);
    EXPECT_EQ(m_settings.ReadDword(kSettingsKey, u"GridInterval", 7), 300u);
    EXPECT_TRUE(guitest::SaveScreenshot(Frame(), "frame-commands-view"));

    Click(ID_ZOOM_FIT);
    EXPECT_EQ(Frame()->m_bFitToWindow, 1);
}

// The Colors command opens the thread colour dialog for one selected design and refuses several.
TEST_F(FrameCommandsTest, ColorsOpensTheDialogForOneDesign) {
    StartWithDesigns(2);
    m_messages.shown.clear();
    WhenADialogOpens cancel([](wxDialog& dialog) {
        EXPECT_TRUE(guitest::SaveScreenshot(&dialog, "frame-commands-colors"));
        ClickCentre(dialog.FindWindow(wxID_CANCEL));
    });
    const int records = Records();
    Click(ID_EDIT_COLORS);
    EXPECT_TRUE(guitest::WaitFor([&] { return cancel.Done(); }));
    EXPECT_EQ(Records(), records);

    Node(0).m_selected = true;
    guitest::Pump(50);
    Click(ID_EDIT_COLORS);
    EXPECT_EQ(Texts(), std::vector<std::u16string>{u"The color cannot be changed. Multiple designs are selected."});
}

// A chart colour clicked for the selected design's first layer shows at once; OK keeps it as
// one edit of the layout, which undo takes back.
TEST_F(FrameCommandsTest, ColorsOkRecoloursALayerAsOneEdit) {
    StartWithDesigns(1);
    m_messages.shown.clear();
    const int records = Records();
    CEmbData& design = *Node(0).AsData();
    ASSERT_TRUE(Node(0).m_selected);
    ASSERT_FALSE(design.m_layers[0].m_isCustom);
    tagColorData picked;
    WhenADialogOpens ok([&](wxDialog& dialog) {
        auto* colours = dynamic_cast<CColorChangeDialog*>(&dialog);
        ASSERT_NE(colours, nullptr);
        CColorLayerListCtrl* layers = colours->LayerList();
        guitest::Click(layers, layers->GetItemRect(0).GetPosition() + wxPoint(150, 30));
        EXPECT_TRUE(guitest::WaitFor([&] { return layers->GetSelectedRows() == std::vector<int>{0}; }));
        colourtest::ClickRow(colours->ColorList(), 2);
        EXPECT_TRUE(guitest::WaitFor([&] { return design.m_layers[0].m_isCustom; }));
        picked = design.m_layers[0].m_customColor;
        ClickCentre(dialog.FindWindow(wxID_OK));
    });
    Click(ID_EDIT_COLORS);
    ASSERT_TRUE(guitest::WaitFor([&] { return ok.Done(); }));
    EXPECT_EQ(picked.m_brand, 9);
    EXPECT_EQ(Node(0).AsData()->m_layers[0].m_customColor, picked);
    EXPECT_EQ(Records(), records + 1);
    EXPECT_EQ(LastOperation(), UNDO_COLOR);
    EXPECT_TRUE(Doc().IsModified());
    Click(ID_EDIT_UNDO_LAYOUT);
    EXPECT_TRUE(guitest::WaitFor([&] { return !Node(0).AsData()->m_layers[0].m_isCustom; }));
    EXPECT_TRUE(m_messages.shown.empty());
}

// A design clicked on the design-select screen joins the layout, the edit screen returns, and
// one undo takes the design out again.
TEST_F(FrameCommandsTest, ADesignClickedOnTheSelectScreenJoinsTheLayout) {
    ASSERT_EQ(Start(), StartResult::Running);
    m_messages.shown.clear();
    const std::filesystem::path folder = m_temp.Path() / "designs";
    std::filesystem::create_directories(folder);
    ASSERT_TRUE(samples::WriteDesign(folder / "star.ovm", *samples::ShapeDesign(samples::Star, 420, 3, 4), 40));
    Click(ID_DESIGN_SELECT);
    ASSERT_EQ(m_app->m_nScreenMode, ScreenModeSelect);
    auto* view = dynamic_cast<CEmbSelectView*>(m_app->ViewEntry(VIEW_SELECT).window);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->List().SetFolder(FILE_KIND_FIXED, platform::PathToUtf16(folder), 1));
    guitest::Click(&view->FileList(), RowPoint(*view, u"star.ovm"));
    ASSERT_TRUE(guitest::WaitFor([&] { return m_app->m_nScreenMode == ScreenModeEdit; }));
    ASSERT_EQ(Doc().m_layout.m_nodes.size(), 1u);
    EXPECT_EQ(LastOperation(), UNDO_ADD);
    Click(ID_EDIT_UNDO_LAYOUT);
    EXPECT_TRUE(guitest::WaitFor([&] { return Doc().m_layout.m_nodes.empty(); }));
    EXPECT_TRUE(m_messages.shown.empty());
}

// A double click on a folder of the select screen opens that folder once: the second press does
// not open what the folder shows under the pointer (here a design, which would join the layout).
TEST_F(FrameCommandsTest, ADoubleClickedFolderOpensOnce) {
    ASSERT_EQ(Start(), StartResult::Running);
    m_messages.shown.clear();
    const std::filesystem::path folder = m_temp.Path() / "designs";
    std::filesystem::create_directories(folder / "sub");
    ASSERT_TRUE(samples::WriteDesign(folder / "sub" / "star.ovm", *samples::ShapeDesign(samples::Star, 420, 3, 4), 40));
    Click(ID_DESIGN_SELECT);
    ASSERT_EQ(m_app->m_nScreenMode, ScreenModeSelect);
    auto* view = dynamic_cast<CEmbSelectView*>(m_app->ViewEntry(VIEW_SELECT).window);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->List().SetFolder(FILE_KIND_FIXED, platform::PathToUtf16(folder), 1));
    const wxPoint at = RowPoint(*view, u"sub");
    guitest::WaitApartFromLastClick(&view->FileList(), at);
    guitest::DoubleClick(&view->FileList(), at);
    ASSERT_TRUE(guitest::WaitFor([&] { return view->List().GetPath() == platform::PathToUtf16(folder / "sub"); }));
    guitest::Pump(300);
    EXPECT_EQ(view->List().GetPath(), platform::PathToUtf16(folder / "sub"));
    EXPECT_EQ(m_app->m_nScreenMode, ScreenModeSelect);
    EXPECT_TRUE(Doc().m_layout.m_nodes.empty());
    EXPECT_TRUE(guitest::SaveScreenshot(Frame(), "frame-commands-double-clicked-folder"));

    // In the folder a double click on a design adds it once and leaves the screen.
    const wxPoint design = RowPoint(*view, u"star.ovm");
    guitest::WaitApartFromLastClick(&view->FileList(), design);
    guitest::DoubleClick(&view->FileList(), design);
    ASSERT_TRUE(guitest::WaitFor([&] { return m_app->m_nScreenMode == ScreenModeEdit; }));
    guitest::Pump(300);
    EXPECT_EQ(Doc().m_layout.m_nodes.size(), 1u);
    EXPECT_TRUE(m_messages.shown.empty());
}

// A design chosen on the select screen is the one selected design on the edit screen, as after
// Open: the Design List shows its row selected, the commands on a selection take it, and the
// arrows move it. It is chosen by a click, by a double click whose presses both reach the list,
// and by a double click at a person's pace, whose second press comes when the edit screen is
// already shown under the pointer: over the edit view, and over the Design List.
TEST_F(FrameCommandsTest, TheDesignChosenOnTheSelectScreenIsTheSelectedOne) {
    StartWithDesigns(1);
    if (!Frame()->IsPaneVisible(ID_PANE_DESIGN_LIST)) {
        ASSERT_TRUE(Frame()->ExecuteCommand(ID_VIEW_DESIGN_LIST));
    }
    CDesignListCtrl* list = nullptr;
    for (wxWindow* child : Frame()->GetPaneWindow(ID_PANE_DESIGN_LIST)->GetChildren()) {
        if (auto* pane = dynamic_cast<CDesignListPane*>(child)) {
            list = pane->GetList();
        }
    }
    ASSERT_NE(list, nullptr);
    guitest::Pump(100);
    const wxRect listOnScreen = list->GetScreenRect();
    m_messages.shown.clear();
    const std::filesystem::path folder = m_temp.Path() / "designs";
    std::filesystem::create_directories(folder);
    std::vector<std::u16string> names;
    for (int i = 1; i <= 9; ++i) {
        names.push_back(u"star" + platform::PathToUtf16(std::to_string(i)) + u".ovm");
        ASSERT_TRUE(samples::WriteDesign(folder / platform::PathFromUtf16(names.back()),
                                         *samples::ShapeDesign(samples::Star, 420, 3, 4), 40));
    }
    auto* select = dynamic_cast<CEmbSelectView*>(m_app->ViewEntry(VIEW_SELECT).window);
    wxWindow* edit = m_app->ViewEntry(VIEW_EDIT).window;
    ASSERT_NE(select, nullptr);
    for (const char* how : {"click", "double-click", "paced-double-click", "paced-double-click-over-the-list"}) {
        const std::string name = how;
        Click(ID_DESIGN_SELECT);
        ASSERT_EQ(m_app->m_nScreenMode, ScreenModeSelect);
        ASSERT_TRUE(select->List().SetFolder(FILE_KIND_FIXED, platform::PathToUtf16(folder), 1));
        wxPoint at = RowPoint(*select, names.front());
        if (name == "paced-double-click-over-the-list") {
            for (const std::u16string& row : names) {
                at = RowPoint(*select, row);
                if (listOnScreen.Contains(select->FileList().ClientToScreen(at))) {
                    break;
                }
            }
            ASSERT_TRUE(listOnScreen.Contains(select->FileList().ClientToScreen(at))) << "no row where the list shows";
        }
        guitest::WaitApartFromLastClick(&select->FileList(), at);
        const std::size_t before = Doc().m_layout.m_nodes.size();
        if (name == "double-click") {
            guitest::DoubleClick(&select->FileList(), at);
        } else {
            guitest::Click(&select->FileList(), at);
        }
        ASSERT_TRUE(guitest::WaitFor([&] { return m_app->m_nScreenMode == ScreenModeEdit; }));
        if (name.starts_with("paced")) {
            wxUIActionSimulator().MouseClick();  // where the pointer stayed
        }
        guitest::Pump(300);
        const std::vector<CEmbNode*>& nodes = Doc().m_layout.m_nodes;
        ASSERT_EQ(nodes.size(), before + 1) << how;
        const int chosen = static_cast<int>(before);
        for (int i = 0; i < static_cast<int>(nodes.size()); ++i) {
            EXPECT_EQ(nodes[static_cast<std::size_t>(i)]->m_selected, i == chosen) << i << " " << how;
        }
        EXPECT_TRUE(guitest::WaitFor([&] { return list->GetSelectedRows() == std::vector<int>{chosen}; })) << how;
        for (int id : {ID_EDIT_COPY_PASTE, ID_MIRROR_VERTICAL, ID_ARRANGE_CENTER, ID_ARRANGE_CORNER}) {
            EXPECT_TRUE(Frame()->GetCommandState(id).enabled) << id << " " << how;
        }
        EXPECT_TRUE(guitest::WaitFor([&] { return wxWindow::FindFocus() == edit; })) << how;
        CEmbNode* design = nodes.back();
        const double x0 = design->m_posX;
        guitest::Key(WXK_RIGHT);
        EXPECT_TRUE(guitest::WaitFor([&] { return design->m_posX == x0 + 1; })) << how;
        EXPECT_TRUE(guitest::SaveScreenshot(Frame(), "frame-commands-design-chosen-by-" + name));
    }
    EXPECT_TRUE(m_messages.shown.empty());
}

namespace {

// An environment variable set for the length of a test.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::string& value) : m_name(name) {
        const char* old = std::getenv(name);
        m_old = old ? std::optional<std::string>(old) : std::nullopt;
        ::setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        if (m_old) {
            ::setenv(m_name, m_old->c_str(), 1);
        } else {
            ::unsetenv(m_name);
        }
    }

private:
    const char* m_name;
    std::optional<std::string> m_old;
};

} // namespace

// The select screen's Desktop is the desktop's own: the home folder's "Desktop" while the user's
// folders file is missing, the folder the file names once it is there.
TEST_F(FrameCommandsTest, TheDesktopPlaceIsTheFolderTheDesktopNames) {
    const std::filesystem::path home = m_temp.Path() / "home";
    const std::filesystem::path config = m_temp.Path() / "config";
    std::filesystem::create_directories(home / "Desktop");
    std::filesystem::create_directories(home / "Schreibtisch");
    std::filesystem::create_directories(config);
    const auto star = samples::ShapeDesign(samples::Star, 420, 3, 4);
    ASSERT_TRUE(samples::WriteDesign(home / "Desktop" / "desk.ovm", *star, 40));
    ASSERT_TRUE(samples::WriteDesign(home / "Schreibtisch" / "tisch.ovm", *star, 40));
    ASSERT_TRUE(samples::WriteDesign(home / "home.ovm", *star, 40));
    const ScopedEnv useHome("HOME", home.string());
    const ScopedEnv useConfig("XDG_CONFIG_HOME", config.string());
    ASSERT_EQ(Start(), StartResult::Running);
    Click(ID_DESIGN_SELECT);
    ASSERT_EQ(m_app->m_nScreenMode, ScreenModeSelect);
    auto* view = dynamic_cast<CEmbSelectView*>(m_app->ViewEntry(VIEW_SELECT).window);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->List().SetFolder(FILE_KIND_PC, u"", 0));

    struct Case {
        const char* what;
        const char* userDirs;  // nullptr: no file
        std::filesystem::path desktop;
        std::u16string shown;
    } cases[] = {
        {"without the user's folders file", nullptr, home / "Desktop", u"desk.ovm"},
        {"with the file", "# the user's folders\nXDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n", home / "Schreibtisch",
         u"tisch.ovm"},
    };
    for (const Case& c : cases) {
        if (c.userDirs) {
            std::ofstream(config / "user-dirs.dirs") << c.userDirs;
        }
        guitest::Click(&view->FileList(), RowPoint(*view, u"Desktop"));
        EXPECT_TRUE(guitest::WaitFor([&] { return view->List().GetPath() == platform::PathToUtf16(c.desktop); }))
            << c.what;
        RowPoint(*view, c.shown);
        EXPECT_TRUE(guitest::SaveScreenshot(Frame(), std::string("frame-commands-desktop-") +
                                                         (c.userDirs ? "named" : "default")));
        Click(ID_FOLDER_UP);
        ASSERT_TRUE(guitest::WaitFor([&] { return view->List().GetKind() == FILE_KIND_PC; })) << c.what;
    }
}

// A layout opened through a link to the user's own file (only its owner may read it, kept on
// another file system when there is one) is saved by the Save button into that file: the link
// stays, and the file takes the new layout and keeps its mode, replaced whole beside itself.
TEST_F(FrameCommandsTest, ALayoutOpenedThroughALinkIsSavedIntoTheFileItLeadsTo) {
    namespace fs = std::filesystem;
    struct stat shm {};
    struct stat temp {};
    const bool apart = ::stat("/dev/shm", &shm) == 0 && ::stat(m_temp.Path().c_str(), &temp) == 0 &&
                       shm.st_dev != temp.st_dev;
    const fs::path folder = apart ? fs::path("/dev/shm") / ("brodaline-link-" + std::to_string(::getpid()))
                                  : m_temp.Path() / "elsewhere";
    fs::remove_all(folder);
    fs::create_directories(folder);
    const std::shared_ptr<void> removed(nullptr, [folder](void*) {
        std::error_code ec;
        fs::remove_all(folder, ec);
    });
    const fs::path target = layoutfiles::WriteLayout(folder / "Rose.ovm+", EMB_FILE_OVMPLUS, layoutfiles::Boxes(2));
    ASSERT_EQ(::chmod(target.c_str(), 0600), 0);
    struct stat before {};
    ASSERT_EQ(::stat(target.c_str(), &before), 0);
    const fs::path link = m_temp.Path() / "Rose.ovm+";
    fs::create_symlink(target, link);

    ASSERT_EQ(Start(), StartResult::Running);
    ASSERT_TRUE(m_app->OpenDocumentFile(link));
    ASSERT_EQ(Doc().m_layout.m_nodes.size(), 2u);
    const auto image = layoutfiles::LayoutImage(EMB_FILE_OVMPLUS, layoutfiles::Boxes(1, 200, 100));
    ASSERT_TRUE(Doc().InsertDesignImage(image.data(), image.size(), EMB_FILE_OVMPLUS));
    m_messages.shown.clear();
    Click(ID_FILE_SAVE);
    ASSERT_TRUE(guitest::WaitFor([&] { return !Doc().IsModified(); }));
    EXPECT_TRUE(m_messages.shown.empty());
    EXPECT_TRUE(guitest::SaveScreenshot(Frame(), "frame-commands-saved-through-link"));

    std::error_code ec;
    EXPECT_EQ(fs::read_symlink(link, ec), target) << "the link was replaced";
    struct stat after {};
    ASSERT_EQ(::stat(target.c_str(), &after), 0);
    EXPECT_EQ(after.st_mode & 07777, 0600u);
    EXPECT_NE(after.st_ino, before.st_ino) << "written over in place, not replaced whole";
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1) << "a save left files";
    ASSERT_TRUE(m_app->OpenDocumentFile(target));
    EXPECT_EQ(Doc().m_layout.m_nodes.size(), 3u);
}

// Print Preview from the ribbon shows the pages of the layout in the frame, in place of the
// screens and panes and under the ribbon, which stays at work with the commands that work in the
// preview: Print Preview (checked) closes it again.
TEST_F(FrameCommandsTest, PrintPreviewShowsTheLayoutsPagesUntilItIsClosed) {
    StartWithDesigns(2);
    m_messages.shown.clear();
    wxWindow* screens = Frame()->GetViewHost();
    const wxRect screensArea = Frame()->GetViewHost()->GetParent()->GetScreenRect();
    Click(ID_FILE_PRINT_PREVIEW);
    ASSERT_TRUE(guitest::WaitFor([&] { return ShownPreview() != nullptr; }));
    CLayoutPreviewPane* preview = ShownPreview();
    guitest::Pump(300);
    EXPECT_TRUE(Frame()->m_bPrintPreview);
    EXPECT_GE(preview->Preview()->GetMaxPage(), 1);
    EXPECT_EQ(preview->GetScreenRect(), screensArea);
    EXPECT_FALSE(screens->IsShownOnScreen());
    EXPECT_TRUE(Frame()->IsEnabled());
    EXPECT_TRUE(Ribbon()->IsShownOnScreen());
    for (int id : {ID_FILE_PRINT_SETUP, ID_FILE_PRINT, ID_FILE_PRINT_PREVIEW}) {
        EXPECT_TRUE(Frame()->GetCommandState(id).enabled) << id;
    }
    for (int id : {ID_FILE_NEW, ID_FILE_OPEN, ID_MONOGRAM, ID_HOOP_SIZE}) {
        EXPECT_FALSE(Frame()->GetCommandState(id).enabled) << id;
    }
    EXPECT_TRUE(Frame()->GetCommandState(ID_FILE_PRINT_PREVIEW).checked);
    EXPECT_TRUE(DrawnPressed(ID_FILE_PRINT_PREVIEW)) << "the preview shown is marked on its button";
    EXPECT_TRUE(guitest::SaveScreenshot(Frame(), "frame-commands-print-preview"));
    Click(ID_FILE_PRINT_PREVIEW);
    ASSERT_TRUE(guitest::WaitFor([&] { return !Frame()->m_bPrintPreview && ShownPreview() == nullptr; }));
    guitest::Pump(100);
    EXPECT_TRUE(screens->IsShownOnScreen());
    EXPECT_TRUE(m_messages.shown.empty());
}

// Whatever button is clicked, also the one already chosen, the ribbon afterwards draws every mark
// as the rules say: the grid, the looks, the lettering layout, and Print Preview, which is drawn
// pressed while the preview is shown only.
TEST_F(FrameCommandsTest, EveryRibbonClickLeavesTheMarksTheRulesSay) {
    StartWithDesigns(1);
    m_messages.shown.clear();
    ClickEveryItemTwice({ID_GRID_LINE, ID_GRID_DOT, ID_GRID_HIDE});
    ClickEveryItemTwice({ID_VIEW_APPLOOK_OFF_2007_BLUE, ID_VIEW_APPLOOK_OFF_2007_BLACK,
                         ID_VIEW_APPLOOK_OFF_2007_SILVER, ID_VIEW_APPLOOK_WINDOWS_7});
    Click(ID_MONOGRAM);
    ASSERT_TRUE(guitest::WaitFor([&] { return Frame()->IsPaneVisible(ID_PANE_MONOGRAM); }));
    ClickEveryItemTwice({ID_LAYOUT_VERTICAL, ID_LAYOUT_HORIZONTAL});

    OpenAndClosePreview([&] { EXPECT_TRUE(DrawnPressed(ID_FILE_PRINT_PREVIEW)); });
    EXPECT_FALSE(DrawnPressed(ID_FILE_PRINT_PREVIEW));
    EXPECT_EQ(Texts(), std::vector<std::u16string>{});
}

// Printing needs a design: on an empty layout the print commands are greyed and a click on Print
// Preview opens nothing. With a design the preview sets the Monogram pane aside while it is
// shown and gives it back when it closes.
TEST_F(FrameCommandsTest, PrintingNeedsADesignAndThePreviewSetsTheMonogramPaneAside) {
    ASSERT_EQ(Start(), StartResult::Running);
    m_messages.shown.clear();
    for (int id : {ID_FILE_PRINT, ID_FILE_PRINT_DIRECT, ID_FILE_PRINT_PREVIEW}) {
        EXPECT_FALSE(Frame()->GetCommandState(id).enabled) << id;
    }
    Click(ID_FILE_PRINT_PREVIEW);
    guitest::Pump(300);
    EXPECT_FALSE(Frame()->m_bPrintPreview);
    EXPECT_EQ(ShownPreview(), nullptr);

    const auto image = layoutfiles::LayoutImage(EMB_FILE_OVMPLUS, layoutfiles::Boxes(1, 200, 100));
    ASSERT_TRUE(Doc().InsertDesignImage(image.data(), image.size(), EMB_FILE_OVMPLUS));
    Click(ID_MONOGRAM);
    ASSERT_TRUE(guitest::WaitFor([&] { return Frame()->IsPaneVisible(ID_PANE_MONOGRAM); }));
    OpenAndClosePreview([&] {
        EXPECT_FALSE(Frame()->IsPaneVisible(ID_PANE_MONOGRAM));
        EXPECT_TRUE(guitest::SaveScreenshot(ShownPreview(), "frame-commands-preview-without-monogram"));
    });
    EXPECT_TRUE(guitest::WaitFor([&] { return Frame()->IsPaneVisible(ID_PANE_MONOGRAM); }));
    EXPECT_TRUE(m_messages.shown.empty());
}

// The Monogram pane's close button hides it; the focus it held goes to the frame (which hands it
// on to one of its windows outside the pane).
TEST_F(FrameCommandsTest, TheMonogramPanesCloseButtonGivesTheFocusToTheFrame) {
    StartWithDesigns(1);
    Click(ID_MONOGRAM);
    CEmbLetter* letter = Frame()->GetMonogramPane()->GetLetterWindow();
    ASSERT_TRUE(guitest::WaitFor([&] { return Frame()->IsPaneVisible(ID_PANE_MONOGRAM) && letter->HasFocus(); }));
    wxWindow* pane = Frame()->GetPaneWindow(ID_PANE_MONOGRAM);
    wxAuiManager* manager = wxAuiManager::GetManager(pane);
    ASSERT_NE(manager, nullptr);
    // The close button sits at the right end of the caption above the pane.
    wxAuiDockArt* art = manager->GetArtProvider();
    const int caption = art->GetMetric(wxAUI_DOCKART_CAPTION_SIZE);
    const int button = art->GetMetric(wxAUI_DOCKART_PANE_BUTTON_SIZE);
    const wxRect rect = pane->GetRect();
    guitest::Click(manager->GetManagedWindow(), wxPoint(rect.GetRight() - button / 2, rect.y - caption / 2));
    ASSERT_TRUE(guitest::WaitFor([&] { return !Frame()->IsPaneVisible(ID_PANE_MONOGRAM); }));
    guitest::Pump(100);
    wxWindow* focus = wxWindow::FindFocus();
    ASSERT_NE(focus, nullptr);
    EXPECT_TRUE(focus == Frame() || Frame()->IsDescendant(focus));
    EXPECT_FALSE(focus == pane || pane->IsDescendant(focus));
    EXPECT_TRUE(guitest::SaveScreenshot(Frame(), "frame-commands-monogram-closed"));
}

TEST_F(FrameCommandsTest, TheDesignSelectScreensCommandsActOnItsList) {
    ASSERT_EQ(Start(), StartResult::Running);
    Click(ID_DESIGN_SELECT);
    ASSERT_EQ(m_app->m_nScreenMode, ScreenModeSelect);
    IDesignSelectCommands* list = m_app->m_pViews[VIEW_SELECT]->AsDesignSelectCommands();
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(list->IsLargeThumbnails());
    Click(ID_SHOW_LARGE);
    EXPECT_FALSE(list->IsLargeThumbnails());
    EXPECT_EQ(Frame()->m_bLargeThumbnails, 0);
    EXPECT_FALSE(Frame()->GetCommandState(ID_SHOW_LARGE).checked);
    Click(ID_SHOW_INFORMATION);
    EXPECT_TRUE(list->IsShowingAttributes());
    const bool grouped = list->IsGroupedByHoop();
    Click(ID_SHOW_HOOPS);
    EXPECT_EQ(list->IsGroupedByHoop(), !grouped);
    EXPECT_EQ(Frame()->GetCommandState(ID_SHOW_HOOPS).checked, !grouped);
    EXPECT_EQ(Frame()->GetCommandState(ID_HOOP_NEXT).enabled, !grouped);
    EXPECT_TRUE(guitest::SaveScreenshot(Frame(), "frame-commands-select"));
    Click(ID_SELECT_EXIT);
    EXPECT_EQ(m_app->m_nScreenMode, ScreenModeEdit);
}
