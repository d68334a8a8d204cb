// The road of the conversion on the real program: a shape of the ribbon's gallery asks for an
// STX file and opens its dialog, whose preview follows the typed settings; Convert puts the
// design into the layout and the Design List with undo record 101; undo takes it away; a double
// click in the Design List or in the edit view reopens a converted design in its dialog with its
// settings, and its Convert adds a second design; the layout is saved as ovz and opened again;
// the template command runs its road the same way.
#include <wx/ribbon/buttonbar.h>
#include <wx/ribbon/gallery.h>
#include <wx/ribbon/page.h>

#include "Brodaline/app/CommandIds.h"
#include "Brodaline/app/CommandTable.h"
#include "Brodaline/app/wx/CustomRibbonBar.h"
#include "Brodaline/app/wx/WxCommandIds.h"
#include "Brodaline/shapeconv/wx/OrdShapeDialog.h"
#include "Brodaline/shapeconv/wx/OrdTemplateDialog.h"
#include "Brodaline/views/wx/DesignListCtrl.h"
#include "Brodaline/views/wx/DesignListPane.h"
#include "Brodaline/views/wx/EmbEditView.h"
#include "embroidery/EmbData.h"
#include "embroidery/OrdSetting.h"
#include "embroidery/RecordList.h"
#include "platform/FileIO.h"
#include "platform/Paths.h"
#include "platform/TextCodec.h"
#include "tests/app/ShellFakes.h"
#include "tests/gui/ShellFixture.h"
#include "tests/lettering/wx/ToolkitMessageBoxes.h"
#include "tests/shapedialogs/wx/DialogDriving.h"
#include "tools/samplepatterns/SamplePatterns.h"

namespace {

class ProgramRoad : public ShellTest {
protected:
    // The sample stitches and templates, written where a user keeps them.
    std::filesystem::path Sample(const std::vector<SampleFile>& files, const std::string& name) {
        const std::filesystem::path folder = m_temp.Path() / "patterns";
        std::filesystem::create_directories(folder);
        for (const SampleFile& file : files) {
            if (file.name == name) {
                EXPECT_TRUE(platform::WriteFileAtomic(folder / name, file.bytes));
            }
        }
        return folder / name;
    }
    // The program started with the scripted file dialogs.
    StartResult StartScripted() {
        StartupOptions options = Options();
        options.fileDialogs = &m_files;
        return Start(std::move(options));
    }
    CEmbData& Design(std::size_t i) { return *Doc().m_layout.m_nodes.at(i)->AsData(); }
    tagOrdSetting RecordOf(std::size_t i) {
        tagOrdSetting record;
        EXPECT_TRUE(ReadOrdSetting(Design(i).m_settings, record));
        return record;
    }
    std::vector<std::uint16_t> WordsOf(std::size_t i) {
        return {Design(i).Words().begin(), Design(i).Words().end()};
    }
    CEmbEditView& EditView() { return *dynamic_cast<CEmbEditView*>(m_app->ViewEntry(VIEW_EDIT).window); }
    // The Design List, its pane shown.
    CDesignListCtrl* DesignList() {
        if (!Frame()->IsPaneVisible(ID_PANE_DESIGN_LIST)) {
            Frame()->ExecuteCommand(ID_VIEW_DESIGN_LIST);
        }
        for (wxWindow* child : Frame()->GetPaneWindow(ID_PANE_DESIGN_LIST)->GetChildren()) {
            if (auto* pane = dynamic_cast<CDesignListPane*>(child)) {
                return pane->GetList();
            }
        }
        return nullptr;
    }
    // A real double click in the edit view on the middle of design i.
    void DoubleClickDesign(std::size_t i) {
        const ViewPoint at = EditView().Model().DesignToClient(static_cast<int>(Design(i).m_posX),
                                                               static_cast<int>(Design(i).m_posY));
        guitest::DoubleClick(&EditView(), wxPoint(at.x, at.y));
    }

    // A real click on a command's ribbon button, its page shown first.
    void ClickRibbonButton(int id) {
        CCustomRibbonBar* ribbon = Frame()->GetRibbonBar();
        ribbon->SetActivePage(ribbon->GetRibbonPage(FindCommand(id)->page));
        guitest::Pump(100);
        wxRibbonButtonBar* bar = ribbon->GetButtonBar(id);
        ASSERT_NE(bar, nullptr) << id;
        const wxRect rect = bar->GetItemRect(WxIdOfCommand(id));
        guitest::Click(bar, wxPoint(rect.x + rect.width / 2, rect.y + rect.height / 4));
    }

    ScriptedFileDialogs m_files;
};

// The preview's stitches.
std::vector<std::uint16_t> PreviewWords(COrdShapeDialog& dialog) {
    const auto words = dialog.Controller().PreviewDesign().Words();
    return {words.begin(), words.end()};
}

// The dialog that shows next: a new pattern length typed under Advanced setting (the preview
// follows it), Convert, Close; the length it showed first is kept in `shown` when asked for.
WhenShown<COrdShapeDialog> ConvertWithLength(const std::string& percent, int* shown = nullptr,
                                             const char* screenshot = nullptr) {
    return WhenShown<COrdShapeDialog>([percent, shown, screenshot](COrdShapeDialog& dialog) {
        if (shown) {
            *shown = dialog.Controller().Model().m_lengthPercent;
        }
        const std::vector<std::uint16_t> before = PreviewWords(dialog);
        EXPECT_FALSE(before.empty());
        ClickControl(&dialog, 1151);
        TypeInto(&dialog, 1149, percent);
        EXPECT_TRUE(guitest::WaitFor([&] {
            return dialog.Controller().Model().m_lengthPercent == std::stoi(percent) && PreviewWords(dialog) != before;
        })) << dialog.GetTitle() << " " << dialog.Controller().Model().m_lengthPercent;
        if (screenshot) {
            EXPECT_TRUE(guitest::SaveScreenshot(&dialog, screenshot));
        }
        ClickControl(&dialog, 1000);
        guitest::WaitFor([&] { return dialog.Controller().ConvertedCount() == 1; });
        ClickControl(&dialog, wxID_CANCEL);
    });
}

}  // namespace

TEST_F(ProgramRoad, GalleryShapesConvertIntoTheLayoutAndReopenWithTheirSettings) {
    ASSERT_EQ(StartScripted(), StartResult::Running);
    m_messages.shown.clear();
    const std::filesystem::path zigzag = Sample(SampleStitches(), "wide-zigzag.stx");
    wxRibbonGallery* gallery = Frame()->GetRibbonBar()->GetShapeGallery();
    ASSERT_NE(gallery, nullptr);

    // A real click on the gallery's first item: the circle.
    m_files.openAnswers = {zigzag};
    {
        WhenShown<COrdShapeDialog> convert = ConvertWithLength("93", nullptr, "program-circle-typed");
        guitest::Click(gallery, wxPoint(20, 20));
        ASSERT_TRUE(guitest::WaitFor([&] { return convert.Done(); }));
    }
    ASSERT_EQ(Doc().m_layout.m_nodes.size(), 1u);
    EXPECT_EQ(RecordOf(0).shapeType, ORD_SHAPE_CIRCLE);
    EXPECT_EQ(RecordOf(0).lengthPercent, 93);
    EXPECT_EQ(Doc().m_undo.m_records.back()->m_operation, UNDO_ADD);
    EXPECT_TRUE(Doc().IsModified());
    EXPECT_TRUE(Design(0).m_selected);
    // The gallery shows no item afterwards, neither chosen nor under the pointer.
    EXPECT_EQ(Frame()->GetRibbonBar()->GetShapeSelection(), -1);
    EXPECT_EQ(gallery->GetHoveredItem(), nullptr);
    EXPECT_EQ(m_files.openFilters.back(), u"Created Stitch (*.stx)|*.stx||");
    EXPECT_EQ(m_settings.ReadString(u"software\\orvane\\Brodaline\\Settings", u"STX DesignFolder"),
              platform::PathToUtf16(zigzag.parent_path()) + u"/");

    // Every other item of the gallery, chosen as the gallery chooses.
    const std::vector<SampleFile> samples = SampleStitches();
    for (int item = 1; item < 20; ++item) {
        const std::string name = samples[static_cast<std::size_t>(item) % samples.size()].name;
        m_files.openAnswers = {Sample(samples, name)};
        WhenShown<COrdShapeDialog> convert = ConvertWithLength("55");
        gallery->SetSelection(gallery->GetItem(static_cast<unsigned>(item)));
        ASSERT_TRUE(Frame()->ExecuteCommand(ID_CONVERT_STX)) << item;
        ASSERT_TRUE(convert.Done()) << item;
        ASSERT_EQ(Doc().m_layout.m_nodes.size(), static_cast<std::size_t>(item + 1)) << item;
        EXPECT_EQ(RecordOf(static_cast<std::size_t>(item)).shapeType, item);
    }
    EXPECT_TRUE(m_messages.shown.empty());

    // The Design List shows every design; undo takes the last one away.
    CDesignListCtrl* list = DesignList();
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(guitest::WaitFor([&] { return list->GetItemCount() == 20; }));
    ASSERT_TRUE(Doc().m_undo.Undo());
    EXPECT_EQ(Doc().m_layout.m_nodes.size(), 19u);
    ASSERT_TRUE(Doc().m_undo.Redo());
    ASSERT_EQ(Doc().m_layout.m_nodes.size(), 20u);

    // A double click on the star's row reopens it with its settings; its Convert adds a design
    // and leaves the star unchanged.
    const std::vector<std::uint16_t> star = WordsOf(ORD_SHAPE_STAR);
    const std::vector<std::uint8_t> starSettings = Design(ORD_SHAPE_STAR).m_settings;
    int reopenedLength = 0;
    {
        WhenShown<COrdShapeDialog> again([&](COrdShapeDialog& dialog) {
            reopenedLength = dialog.Controller().Model().m_lengthPercent;
            EXPECT_TRUE(guitest::SaveScreenshot(&dialog, "program-reedit-star"));
            ClickControl(&dialog, 1000);
            guitest::WaitFor([&] { return dialog.Controller().ConvertedCount() == 1; });
            ClickControl(&dialog, wxID_CANCEL);
        });
        list->ScrollToRow(ORD_SHAPE_STAR);
        guitest::Pump(60);
        const int row = ORD_SHAPE_STAR - static_cast<int>(list->GetVisibleRowsBegin());
        guitest::DoubleClick(list, wxPoint(list->GetClientSize().x / 2, row * list->MeasureItem() + list->MeasureItem() / 2));
        ASSERT_TRUE(guitest::WaitFor([&] { return again.Done(); }));
    }
    EXPECT_EQ(reopenedLength, 55);
    ASSERT_EQ(Doc().m_layout.m_nodes.size(), 21u);
    EXPECT_EQ(WordsOf(ORD_SHAPE_STAR), star);
    EXPECT_EQ(Design(ORD_SHAPE_STAR).m_settings, starSettings);
    EXPECT_EQ(WordsOf(20), star);

    // A double click in the edit view on the new star (the topmost design there) reopens it; a
    // longer pattern typed in gives a third star and leaves the second as it was.
    int shownLength = 0;
    {
        WhenShown<COrdShapeDialog> third = ConvertWithLength("90", &shownLength, "program-reedit-typed");
        DoubleClickDesign(20);
        ASSERT_TRUE(guitest::WaitFor([&] { return third.Done(); }));
    }
    EXPECT_EQ(shownLength, 55);
    ASSERT_EQ(Doc().m_layout.m_nodes.size(), 22u);
    EXPECT_EQ(WordsOf(20), star);
    EXPECT_EQ(RecordOf(21).shapeType, ORD_SHAPE_STAR);
    EXPECT_EQ(RecordOf(21).lengthPercent, 90);
    EXPECT_NE(WordsOf(21), star);
    EXPECT_TRUE(m_messages.shown.empty());

    // Saved as ovz and opened again, the layout has its designs; an ovz layout keeps no
    // conversion settings with its designs, so a double click only selects them.
    const std::filesystem::path saved = m_temp.Path() / "shapes.ovz";
    ASSERT_TRUE(Doc().DoSave(saved));
    EXPECT_FALSE(Doc().IsModified());
    ASSERT_TRUE(m_app->OpenDocumentFile(saved));
    ASSERT_EQ(Doc().m_layout.m_nodes.size(), 22u);
    EXPECT_EQ(WordsOf(ORD_SHAPE_STAR), star);
    WhenShown<COrdShapeDialog> none([](COrdShapeDialog& dialog) { ClickControl(&dialog, wxID_CANCEL); });
    DoubleClickDesign(21);
    ASSERT_TRUE(guitest::WaitFor([&] { return Design(21).m_selected; }));
    guitest::Pump(300);
    EXPECT_FALSE(none.Done());
    EXPECT_EQ(Doc().m_layout.m_nodes.size(), 22u);
    ASSERT_TRUE(guitest::SaveScreenshot(Frame(), "program-after-conversions"));
}

TEST_F(ProgramRoad, TemplateCommandConvertsAlongATemplateAndReopens) {
    ASSERT_EQ(StartScripted(), StartResult::Running);
    m_messages.shown.clear();
    m_files.openAnswers = {Sample(SampleTemplates(), "oval-frame.vrw"), Sample(SampleStitches(), "scallop.stx")};
    {
        // A smaller template typed in: the preview follows it before Convert.
        WhenShown<COrdTemplateDialog> convert([](COrdTemplateDialog& dialog) {
            const std::vector<std::uint16_t> before = PreviewWords(dialog);
            EXPECT_FALSE(before.empty());
            TypeInto(&dialog, 1288, "77");
            EXPECT_TRUE(guitest::WaitFor(
                [&] { return dialog.GetModel().m_templateSizePercent == 77 && PreviewWords(dialog) != before; }));
            EXPECT_TRUE(guitest::SaveScreenshot(&dialog, "program-template-oval"));
            ClickControl(&dialog, 1000);
            guitest::WaitFor([&] { return dialog.Controller().ConvertedCount() == 1; });
            ClickControl(&dialog, wxID_CANCEL);
        });
        ClickRibbonButton(ID_TEMPLATE_CONVERT);
        ASSERT_TRUE(guitest::WaitFor([&] { return convert.Done(); }));
    }
    ASSERT_EQ(Doc().m_layout.m_nodes.size(), 1u);
    EXPECT_EQ(RecordOf(0).shapeType, ORD_SHAPE_TEMPLATE);
    EXPECT_EQ(Doc().m_undo.m_records.back()->m_operation, UNDO_ADD);
    EXPECT_EQ(m_files.openFilters.front(), u"Rodidur Irevi Zadi (*.vrw)|*.vrw||");
    const std::vector<std::uint16_t> first = WordsOf(0);

    // A double click on the design reopens the template dialog with the stored size; Convert
    // adds the same design again.
    int shownSize = 0;
    {
        WhenShown<COrdTemplateDialog> again([&](COrdTemplateDialog& dialog) {
            shownSize = dialog.GetModel().m_templateSizePercent;
            EXPECT_TRUE(guitest::SaveScreenshot(&dialog, "program-template-reedit"));
            ClickControl(&dialog, 1000);
            guitest::WaitFor([&] { return dialog.Controller().ConvertedCount() == 1; });
            ClickControl(&dialog, wxID_CANCEL);
        });
        DoubleClickDesign(0);
        ASSERT_TRUE(guitest::WaitFor([&] { return again.Done(); }));
    }
    EXPECT_EQ(shownSize, 77);
    ASSERT_EQ(Doc().m_layout.m_nodes.size(), 2u);
    EXPECT_EQ(WordsOf(0), first);
    EXPECT_EQ(WordsOf(1), first);
    EXPECT_TRUE(m_messages.shown.empty());
}

// The converted sample designs (the single designs: a layout's file keeps no conversion settings),
// copied into the sample folder at the first start as a user gets them: each reopens with a double click in its dialog showing the name of the sample stitch it
// was made from; its path, from the sample folder (the program's folder from the next start on),
// names the sample stitch file that holds the pattern the design keeps.
TEST_F(ProgramRoad, EveryConvertedSampleReopensShowingItsStitchFilesName) {
    StartupOptions options = Options();
    options.fileDialogs = &m_files;
    options.sampleSourceFolder = BRODALINE_SAMPLES_DIR;
    ASSERT_EQ(Start(std::move(options)), StartResult::Running);
    const std::filesystem::path samples = m_temp.Path() / "samples";
    const std::pair<const char*, std::vector<const char*>> files[] = {
        {"Circle Zigzag.ovz", {"wide-zigzag.stx"}},
        {"Spiral Three-step Zigzag.ovz", {"three-step-zigzag.stx"}},
    };
    int reopened = 0;
    for (const auto& [file, stitches] : files) {
        ASSERT_TRUE(m_app->OpenDocumentFile(samples / file)) << file;
        ASSERT_EQ(Doc().m_layout.m_nodes.size(), stitches.size()) << file;
        for (std::size_t i = 0; i < stitches.size(); ++i) {
            SCOPED_TRACE(std::string(file) + " #" + std::to_string(i));
            std::string shown;
            WhenShown<COrdShapeDialog> reedit([&](COrdShapeDialog& dialog) {
                shown = dynamic_cast<wxTextCtrl*>(dialog.FindWindow(1169))->GetValue().utf8_string();
                EXPECT_TRUE(guitest::SaveScreenshot(&dialog, "program-sample-" + std::filesystem::path(file).stem().string()));
                ClickControl(&dialog, wxID_CANCEL);
            });
            DoubleClickDesign(i);
            ASSERT_TRUE(guitest::WaitFor([&] { return reedit.Done(); }));
            ++reopened;
            EXPECT_EQ(shown, stitches[i]);
            const std::u16string stored(RecordOf(i).stxPath);
            const auto kept = platform::ReadWholeFile(samples / platform::PathFromUtf16(stored));
            ASSERT_TRUE(kept.has_value()) << platform::Utf16ToUtf8(stored);
            EXPECT_EQ(*kept, Design(i).m_stxBytes);
        }
    }
    EXPECT_EQ(reopened, 2);
}

// A message the template dialog shows while it runs is its own: with the toolkit's message boxes
// and no window manager, the dialog stays in front of the main window after it and answers
// clicks (so every shape dialog, which runs the same way).
TEST_F(ProgramRoad, TheTemplateDialogsMessageLeavesItInFrontAndAnswering) {
    ASSERT_EQ(StartScripted(), StartResult::Running);
    const std::filesystem::path notATemplate = m_temp.Path() / "patterns" / "not-a-template.vrw";
    m_files.openAnswers = {Sample(SampleTemplates(), "oval-frame.vrw"), Sample(SampleStitches(), "scallop.stx"),
                           notATemplate};
    ASSERT_TRUE(platform::WriteFileAtomic(notATemplate, std::vector<std::uint8_t>(64, 'x')));
    ToolkitMessageBoxes boxes(Frame());
    WhenShown<COrdTemplateDialog> run([&](COrdTemplateDialog& dialog) {
        ClickControl(&dialog, 1273);  // Change the template: the file is refused with a message
        EXPECT_EQ(boxes.owners, (std::vector<wxWindow*>{&dialog}));
        guitest::Pump(200);
        EXPECT_TRUE(guitest::IsShownAbove(&dialog, Frame()));
        EXPECT_TRUE(guitest::SaveScreenshot(Frame(), "program-template-after-message"));
        TypeInto(&dialog, 1288, "77");
        EXPECT_TRUE(guitest::WaitFor([&] { return dialog.GetModel().m_templateSizePercent == 77; }));
        ClickControl(&dialog, wxID_CANCEL);
    });
    ClickRibbonButton(ID_TEMPLATE_CONVERT);
    ASSERT_TRUE(guitest::WaitFor([&] { return run.Done(); }));
    EXPECT_TRUE(Doc().m_layout.m_nodes.empty());
}
