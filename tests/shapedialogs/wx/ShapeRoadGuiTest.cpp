// The road of a conversion from end to end in a stand-in main frame: the gallery command asks
// for a pattern and runs the item's dialog modally, Convert adds the design to the layout with
// its undo record, the layout is saved and reopened, and a converted design reopens in its
// dialog with its settings and adds a second design.
#include "DialogTestSupport.h"

#include <wx/frame.h>

#include "Brodaline/shapeconv/OrdConvertCommands.h"
#include "Brodaline/shapeconv/OrdShapeGallery.h"
#include "embroidery/EmbConvert.h"
#include "embroidery/EmbData.h"
#include "embroidery/EmbFile.h"
#include "embroidery/LayoutFakes.h"
#include "embroidery/RecordList.h"
#include "shapeconv/TemplateBuilder.h"
#include "tools/samplepatterns/SamplePatterns.h"

namespace {

// The main frame's part of WM_ORD_CONVERTED: the image is read as an ovz design, appended as
// the only selected design and recorded as undo operation 101.
class RoadFrame : public wxFrame, public IConvertedDesignSink {
public:
    RoadFrame() : wxFrame(nullptr, wxID_ANY, "Brodaline", wxPoint(0, 0), wxSize(300, 200)), m_history(&m_document, 101) {
        m_document.m_hoops[10] = {1000, 1000, 1000, 1000};
        m_document.m_layout.SetHoopExtents(m_document.HoopExtents(10));
        m_history.Push(UNDO_INITIAL);
    }
    bool OnOrdConverted(const std::uint8_t* image, std::size_t length) override {
        CEmbFile reader(EMB_FILE_OVZ);
        auto node = std::make_unique<CEmbData>();
        if (!reader.ReadMemory(image, length, node.get())) {
            return false;
        }
        for (CEmbNode* placed : Designs().m_nodes) {
            placed->m_selected = false;
        }
        node->m_selected = true;
        Designs().Append(node.release());
        Designs().m_current = nullptr;
        m_history.Push(UNDO_ADD);
        return true;
    }
    CEmbCtrl& Designs() { return m_document.m_layout; }
    CEmbData& Design(int i) { return *Designs().m_nodes.at(i)->AsData(); }

    FakeLayoutDocument m_document{10};
    CRecordList m_history;
};

std::vector<std::uint16_t> WordsOf(const CEmbData& design) { return {design.Words().begin(), design.Words().end()}; }

// Converts with the dialog that shows next: the action changes a setting, then Convert and Close.
class ConvertAndClose {
public:
    explicit ConvertAndClose(std::function<void(COrdShapeDialog&)> change = nullptr)
        : m_shown([change](COrdShapeDialog& dialog) {
              if (change) {
                  change(dialog);
              }
              ClickControl(&dialog, 1000);
              guitest::WaitFor([&] { return dialog.Controller().ConvertedCount() == 1; });
              ClickControl(&dialog, wxID_CANCEL);
          }) {}
    bool Done() const { return m_shown.Done(); }

private:
    WhenShown<COrdShapeDialog> m_shown;
};

}  // namespace

TEST_F(DialogTest, ConvertStxFileRoadForEveryGalleryItem) {
    RoadFrame frame;
    guitest::ShowAndWait(&frame);
    m_host.frame = &frame;
    COrdWxDialogRunner runner(m_host, &frame);
    const std::vector<SampleFile> samples = SampleStitches();
    for (int item = 0; item < ORD_GALLERY_ITEMS; ++item) {
        const SampleFile& sample = samples[item % samples.size()];
        m_host.answers = {WriteStx(sample.name, sample.bytes)};
        ConvertAndClose convert([&](COrdShapeDialog& dialog) {
            ClickControl(&dialog, 1151);
            TypeInto(&dialog, 1149, "90");  // the pattern length of Advanced setting
            guitest::WaitFor([&] { return dialog.Controller().Model().m_lengthPercent == 90; });
        });
        ASSERT_TRUE(OrdConvertStxFile(m_host, runner, item, &frame));
        ASSERT_TRUE(convert.Done()) << item;
        ASSERT_EQ(frame.Designs().m_nodes.size(), static_cast<std::size_t>(item + 1)) << item;
        tagOrdSetting record;
        ASSERT_TRUE(ReadOrdSetting(frame.Design(item).m_settings, record));
        EXPECT_EQ(record.shapeType, item);
        EXPECT_EQ(record.lengthPercent, 90) << item;
        EXPECT_EQ(frame.Design(item).m_stxBytes, sample.bytes);
        EXPECT_TRUE(frame.Design(item).m_selected);
    }
    EXPECT_TRUE(m_messages.shown.empty());
    EXPECT_EQ(m_host.folders[u"STX DesignFolder"], platform::PathToUtf16(m_folder.Path()) + u"/");

    // Undo takes the last design away, redo brings it back.
    ASSERT_TRUE(frame.m_history.Undo());
    EXPECT_EQ(frame.Designs().m_nodes.size(), 19u);
    ASSERT_TRUE(frame.m_history.Redo());
    ASSERT_EQ(frame.Designs().m_nodes.size(), 20u);

    // A converted design reopens with its stored settings; its Convert adds a new design and
    // leaves the reopened one as it was.
    const CEmbData& star = frame.Design(ORD_SHAPE_STAR);
    const std::vector<std::uint16_t> starWords = WordsOf(star);
    const std::vector<std::uint8_t> starSettings = star.m_settings;
    int reopenedLength = 0;
    ConvertAndClose reconvert([&](COrdShapeDialog& dialog) {
        reopenedLength = dialog.Controller().Model().m_lengthPercent;
        EXPECT_EQ(dialog.GetTitle(), "Convert STX File(Star)");
        EXPECT_TRUE(guitest::SaveScreenshot(&dialog, "road-reedit-star"));
    });
    ASSERT_TRUE(OrdReeditDesign(star, runner));
    ASSERT_TRUE(reconvert.Done());
    EXPECT_EQ(reopenedLength, 90);
    ASSERT_EQ(frame.Designs().m_nodes.size(), 21u);
    EXPECT_EQ(WordsOf(frame.Design(ORD_SHAPE_STAR)), starWords);
    EXPECT_EQ(frame.Design(ORD_SHAPE_STAR).m_settings, starSettings);
    EXPECT_EQ(WordsOf(frame.Design(20)), starWords);
    EXPECT_EQ(frame.Design(20).m_settings, starSettings);

    // Saved as ovz and reopened, the layout keeps its designs; the format keeps no conversion
    // settings with the designs of a layout, so a reopened design only selects on a double click.
    CEmbConvert flattener;
    CEmbData flat;
    ASSERT_TRUE(flattener.Convert(&flat, frame.Designs().m_nodes));
    const std::filesystem::path saved = m_folder.Path() / "layout.ovz";
    CEmbFile writer(EMB_FILE_OVZ);
    ASSERT_TRUE(writer.WriteFile(saved, &flat, frame.Designs().m_nodes));
    CEmbFile reader(EMB_FILE_OVZ);
    CEmbData whole;
    ASSERT_TRUE(reader.ReadFile(saved, &whole));
    ASSERT_EQ(reader.m_itemCount, 21);
    std::unique_ptr<CEmbData> reopened = reader.CreateItemData(ORD_SHAPE_STAR);
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(WordsOf(*reopened), starWords);
    EXPECT_FALSE(OrdReeditDesign(*reopened, runner));
    frame.Hide();
}

TEST_F(DialogTest, TemplateRoadOffersAnotherStitchWhenTheFirstCannotBeLaid) {
    RoadFrame frame;
    guitest::ShowAndWait(&frame);
    m_host.frame = &frame;
    COrdWxDialogRunner runner(m_host, &frame);
    const SampleFile heart = SampleTemplates()[0];
    const std::filesystem::path tpl = m_folder.Path() / heart.name;
    ASSERT_TRUE(platform::WriteFileAtomic(tpl, heart.bytes));
    const std::u16string flat = WriteStx("flat.stx", shapetest::MakeStx({shapetest::Mark(3), shapetest::St(0, 0),
                                                                         shapetest::Mark(4), shapetest::St(0, 0),
                                                                         shapetest::Mark(0), shapetest::St(0, 0)}));
    m_host.answers = {platform::PathToUtf16(tpl), flat, u"3._st"};
    ConvertAndClose convert([](COrdShapeDialog& dialog) {
        EXPECT_TRUE(guitest::SaveScreenshot(&dialog, "road-template-heart"));
    });
    OrdTemplateConvert(m_host, runner, &frame);
    ASSERT_TRUE(convert.Done());
    EXPECT_EQ(m_messages.shown.size(), 1u);  // the flat stitch: "cannot be converted", then the chooser again
    ASSERT_EQ(frame.Designs().m_nodes.size(), 1u);
    tagOrdSetting record;
    ASSERT_TRUE(ReadOrdSetting(frame.Design(0).m_settings, record));
    EXPECT_EQ(record.shapeType, ORD_SHAPE_TEMPLATE);
    EXPECT_EQ(std::u16string(record.stxPath), u"3._st");
    frame.Hide();
}
