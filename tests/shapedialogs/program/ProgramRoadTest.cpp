// The road of the conversion on the real program: a shape of the ribbon's gallery asks for an
// STX file and opens its dialog; Convert puts the design into the layout with undo record 101;
// undo takes it away; a converted design reopens in its dialog with its settings and adds a
// second design; the layout is saved as ovz and opened again; the template command runs its
// road the same way.
#include <wx/ribbon/gallery.h>

#include "Brodaline/app/CommandIds.h"
#include "Brodaline/app/wx/CustomRibbonBar.h"
#include "Brodaline/shapeconv/wx/OrdShapeDialog.h"
#include "embroidery/EmbData.h"
#include "embroidery/OrdSetting.h"
#include "embroidery/RecordList.h"
#include "platform/FileIO.h"
#include "platform/Paths.h"
#include "tests/app/ShellFakes.h"
#include "tests/gui/ShellFixture.h"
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

    ScriptedFileDialogs m_files;
};

// The dialog that shows next: a new pattern length under Advanced setting, Convert, Close.
WhenShown<COrdShapeDialog> ConvertWithLength(const std::string& percent) {
    return WhenShown<COrdShapeDialog>([percent](COrdShapeDialog& dialog) {
        ClickControl(&dialog, 1151);
        TypeInto(&dialog, 1149, percent);
        guitest::WaitFor([&] { return dialog.Controller().Model().m_lengthPercent == std::stoi(percent); });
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
        WhenShown<COrdShapeDialog> convert = ConvertWithLength("90");
        guitest::Click(gallery, wxPoint(20, 20));
        ASSERT_TRUE(guitest::WaitFor([&] { return convert.Done(); }));
    }
    ASSERT_EQ(Doc().m_layout.m_nodes.size(), 1u);
    EXPECT_EQ(RecordOf(0).shapeType, ORD_SHAPE_CIRCLE);
    EXPECT_EQ(RecordOf(0).lengthPercent, 90);
    EXPECT_EQ(Doc().m_undo.m_records.back()->m_operation, UNDO_ADD);
    EXPECT_TRUE(Doc().IsModified());
    EXPECT_TRUE(Design(0).m_selected);
    EXPECT_EQ(Frame()->GetRibbonBar()->GetShapeSelection(), -1);
    EXPECT_EQ(m_files.openFilters.back(), u"Created Stitch (*.stx)|*.stx||");
    EXPECT_EQ(m_settings.ReadString(u"software\\orvane\\Brodaline\\Settings", u"STX DesignFolder"),
              platform::PathToUtf16(zigzag.parent_path()) + u"/");

    // Every other item of the gallery, chosen as the gallery chooses.
    const std::vector<SampleFile> samples = SampleStitches();
    for (int item = 1; item < 20; ++item) {
        const std::string name = samples[static_cast<std::size_t>(item) % samples.size()].name;
        m_files.openAnswers = {Sample(samples, name)};
        WhenShown<COrdShapeDialog> convert = ConvertWithLength("80");
        gallery->SetSelection(gallery->GetItem(static_cast<unsigned>(item)));
        ASSERT_TRUE(Frame()->ExecuteCommand(ID_CONVERT_STX)) << item;
        ASSERT_TRUE(convert.Done()) << item;
        ASSERT_EQ(Doc().m_layout.m_nodes.size(), static_cast<std::size_t>(item + 1)) << item;
        EXPECT_EQ(RecordOf(static_cast<std::size_t>(item)).shapeType, item);
    }
    EXPECT_TRUE(m_messages.shown.empty());

    // Undo takes the last design away.
    ASSERT_TRUE(Doc().m_undo.Undo());
    EXPECT_EQ(Doc().m_layout.m_nodes.size(), 19u);
    ASSERT_TRUE(Doc().m_undo.Redo());

    // The star reopens with its settings; its Convert adds a design and leaves it unchanged.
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
        ASSERT_TRUE(Frame()->ReeditShapeDesign(Design(ORD_SHAPE_STAR)));
        ASSERT_TRUE(again.Done());
    }
    EXPECT_EQ(reopenedLength, 80);
    ASSERT_EQ(Doc().m_layout.m_nodes.size(), 21u);
    EXPECT_EQ(WordsOf(ORD_SHAPE_STAR), star);
    EXPECT_EQ(Design(ORD_SHAPE_STAR).m_settings, starSettings);
    EXPECT_EQ(WordsOf(20), star);

    // Saved as ovz and opened again, the layout has its designs; an ovz layout keeps no
    // conversion settings with its designs, so they no longer reopen in a dialog.
    const std::filesystem::path saved = m_temp.Path() / "shapes.ovz";
    ASSERT_TRUE(Doc().DoSave(saved));
    EXPECT_FALSE(Doc().IsModified());
    ASSERT_TRUE(m_app->OpenDocumentFile(saved));
    ASSERT_EQ(Doc().m_layout.m_nodes.size(), 21u);
    EXPECT_EQ(WordsOf(ORD_SHAPE_STAR), star);
    EXPECT_FALSE(Frame()->ReeditShapeDesign(Design(ORD_SHAPE_STAR)));
    ASSERT_TRUE(guitest::SaveScreenshot(Frame(), "program-after-conversions"));
}

TEST_F(ProgramRoad, TemplateCommandConvertsAlongATemplate) {
    ASSERT_EQ(StartScripted(), StartResult::Running);
    m_messages.shown.clear();
    m_files.openAnswers = {Sample(SampleTemplates(), "oval-frame.vrw"), Sample(SampleStitches(), "scallop.stx")};
    WhenShown<COrdShapeDialog> convert([](COrdShapeDialog& dialog) {
        EXPECT_TRUE(guitest::SaveScreenshot(&dialog, "program-template-oval"));
        ClickControl(&dialog, 1000);
        guitest::WaitFor([&] { return dialog.Controller().ConvertedCount() == 1; });
        ClickControl(&dialog, wxID_CANCEL);
    });
    ASSERT_TRUE(Frame()->ExecuteCommand(ID_TEMPLATE_CONVERT));
    ASSERT_TRUE(convert.Done());
    ASSERT_EQ(Doc().m_layout.m_nodes.size(), 1u);
    EXPECT_EQ(RecordOf(0).shapeType, ORD_SHAPE_TEMPLATE);
    EXPECT_EQ(m_files.openFilters.front(), u"Rodidur Irevi Zadi (*.vrw)|*.vrw||");
    EXPECT_TRUE(m_messages.shown.empty());
}
