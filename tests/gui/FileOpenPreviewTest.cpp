// File Open on the real program with the preview library built beside it: the ribbon's Open
// button shows the library's dialog in the sample folder with the program's own filter (whose
// patterns are written with blanks after their ';'), a design file selected there shows its
// picture and stitch information, and OK opens it as the layout. On a first start every file
// dialog starts in the sample folder.
#include <wx/ribbon/buttonbar.h>
#include <wx/ribbon/gallery.h>
#include <wx/ribbon/page.h>

#include "Brodaline/app/CommandIds.h"
#include "Brodaline/app/CommandTable.h"
#include "Brodaline/app/wx/CustomRibbonBar.h"
#include "Brodaline/app/wx/WxCommandIds.h"
#include "platform/Paths.h"
#include "platform/wx/WxText.h"
#include "tests/gui/ShellFixture.h"
#include "tests/peekwell/wx/PeekwellHost.h"
#include "tests/views/SampleDesigns.h"

namespace {

// The working folder of the test program, given back when the test ends.
struct KeepWorkingFolder {
    std::filesystem::path folder = std::filesystem::current_path();
    ~KeepWorkingFolder() { std::filesystem::current_path(folder); }
};

// A click on the ribbon's Open button, as a person opens a layout.
void ClickFileOpen(CMainFrame* frame) {
    CCustomRibbonBar* ribbon = frame->GetRibbonBar();
    ribbon->SetActivePage(ribbon->GetRibbonPage(FindCommand(ID_FILE_OPEN)->page));
    guitest::Pump(100);
    wxRibbonButtonBar* bar = ribbon->GetButtonBar(ID_FILE_OPEN);
    ASSERT_NE(bar, nullptr);
    const wxRect rect = bar->GetItemRect(WxIdOfCommand(ID_FILE_OPEN));
    guitest::Click(bar, wxPoint(rect.x + rect.width / 2, rect.y + rect.height / 4));
}

}  // namespace

TEST_F(ShellTest, FileOpenPreviewsADesignAndOpensIt) {
    const KeepWorkingFolder keep;
    StartupOptions options = Options();
    options.enterSampleFolder = true;
    options.programFolder = BRODALINE_HELP_DIR;  // the program's own folder in the build
    // The program starts in its sample folder, where the dialog opens.
    std::filesystem::create_directories(options.sampleFolder);
    const std::filesystem::path file = options.sampleFolder / "flower.ovm+";
    ASSERT_TRUE(samples::WriteDesign(file, *samples::ShapeDesign(samples::Flower, 400, 3, 9), 15));
    ASSERT_EQ(Start(options), StartResult::Running);
    ASSERT_NE(m_app->m_libraries.Preview().peekwellDialog, nullptr);

    bool shown = false;
    peekwellhost::WhenShown([&](wxDialog& dialog) {
        peekwellhost::ClickFile(dialog, "flower.ovm+");
        EXPECT_TRUE(guitest::WaitFor([&] { return peekwellhost::Caption(dialog) == "Stitch Information"; }))
            << peekwellhost::Caption(dialog);
        EXPECT_NE(peekwellhost::InfoText(dialog).find("Total Colors\n3 colors"), std::string::npos)
            << peekwellhost::InfoText(dialog);
        EXPECT_GT(peekwellhost::PictureInk(dialog), 100);
        EXPECT_TRUE(guitest::SaveScreenshot(&dialog, "program-file-open"));
        shown = true;
        peekwellhost::ClickButton(dialog.FindWindow(wxID_OK));
    });
    ClickFileOpen(Frame());
    ASSERT_TRUE(guitest::WaitFor([&] { return Doc().GetPathName() == file; }));
    EXPECT_TRUE(shown);
    EXPECT_FALSE(Doc().m_layout.m_nodes.empty());
    EXPECT_TRUE(m_messages.shown.empty());
}

// A layout whose name is not UTF-8 is previewed in the dialog and opened, not a look-alike named
// with the replacement character itself beside it.
TEST_F(ShellTest, FileOpenOpensALayoutNamedInBytesThatAreNotUtf8) {
    const KeepWorkingFolder keep;
    StartupOptions options = Options();
    options.enterSampleFolder = true;
    options.programFolder = BRODALINE_HELP_DIR;
    std::filesystem::create_directories(options.sampleFolder);
    const std::filesystem::path file = options.sampleFolder / "r\xE9sum\xE9.ovm+";
    const std::filesystem::path lookAlike = options.sampleFolder / "r\xEF\xBF\xBDsum\xEF\xBF\xBD.ovm+";
    ASSERT_TRUE(samples::WriteDesign(file, *samples::ShapeDesign(samples::Flower, 400, 3, 9), 15));
    ASSERT_TRUE(samples::WriteDesign(lookAlike, *samples::ShapeDesign(samples::Square, 300, 1, 4), 15));
    ASSERT_EQ(Start(options), StartResult::Running);

    peekwellhost::WhenShown([&](wxDialog& dialog) {
        peekwellhost::ClickFile(dialog, file.filename().native());
        EXPECT_TRUE(guitest::WaitFor([&] { return peekwellhost::Caption(dialog) == "Stitch Information"; }))
            << peekwellhost::Caption(dialog);
        EXPECT_NE(peekwellhost::InfoText(dialog).find("Total Colors\n3 colors"), std::string::npos)
            << peekwellhost::InfoText(dialog);
        peekwellhost::ClickButton(dialog.FindWindow(wxID_OK));
    });
    ClickFileOpen(Frame());
    ASSERT_TRUE(guitest::WaitFor([&] { return Doc().GetPathName() == file; })) << Doc().GetPathName();
    ASSERT_EQ(Doc().m_layout.m_nodes.size(), 1u);
    EXPECT_EQ(Doc().m_layout.m_nodes[0]->GetLayerCount(), 3);
    EXPECT_TRUE(m_messages.shown.empty());
}

// A first start: the sample folder does not exist yet and the program was started from another
// folder. The open dialogs without a folder of their own (File Open, the STX chooser of Convert
// STX File) start in the sample folder all the same.
TEST_F(ShellTest, AFirstStartsFileDialogsStartInTheSampleFolder) {
    const KeepWorkingFolder keep;
    const std::filesystem::path launch = m_temp.Path() / "launch";
    std::filesystem::create_directories(launch);
    std::filesystem::current_path(launch);
    StartupOptions options = Options();
    options.enterSampleFolder = true;
    options.programFolder = BRODALINE_HELP_DIR;
    const std::filesystem::path sampleFolder = options.sampleFolder;
    ASSERT_FALSE(std::filesystem::exists(sampleFolder));
    ASSERT_EQ(Start(options), StartResult::Running);
    ASSERT_NE(m_app->m_libraries.Preview().peekwellDialog, nullptr);

    std::vector<std::filesystem::path> starts;
    const auto cancelPreviewDialog = [&](wxDialog& dialog) {
        starts.push_back(platform::PathFromUtf16(platform::FromWx(peekwellhost::Files(dialog)->GetFileList()->GetDir())));
        peekwellhost::ClickButton(dialog.FindWindow(wxID_CANCEL));
    };
    peekwellhost::WhenShown(cancelPreviewDialog);
    ClickFileOpen(Frame());
    ASSERT_TRUE(guitest::WaitFor([&] { return starts.size() == 1; }));

    peekwellhost::WhenShown(cancelPreviewDialog);
    CCustomRibbonBar* ribbon = Frame()->GetRibbonBar();
    ribbon->GetShapeGallery()->SetSelection(ribbon->GetShapeGallery()->GetItem(0));
    EXPECT_TRUE(Frame()->ExecuteCommand(ID_CONVERT_STX));
    ASSERT_TRUE(guitest::WaitFor([&] { return starts.size() == 2; }));

    ASSERT_EQ(starts.size(), 2u);
    for (const std::filesystem::path& start : starts) {
        std::error_code ec;
        EXPECT_TRUE(std::filesystem::equivalent(start, sampleFolder, ec)) << start;
    }
    EXPECT_TRUE(m_messages.shown.empty());
}
