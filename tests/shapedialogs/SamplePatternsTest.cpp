// The sample stitches and templates installed with the program: every stitch converts along
// every gallery shape and every template, in a 100 x 100 mm hoop.
#include <gtest/gtest.h>

#include <set>

#include "Brodaline/shapeconv/OrdShapeGallery.h"
#include "Brodaline/shapeconv/OrdSizedShapeModel.h"
#include "Brodaline/shapeconv/OrdTemplateController.h"
#include "Brodaline/shapeconv/OrdTemplateModel.h"
#include "Brodaline/shapeconv/StxPattern.h"
#include "Brodaline/shapeconv/TemplateFile.h"
#include "shapeconv/ShapeTestSupport.h"
#include "tools/samplepatterns/SamplePatterns.h"

using namespace shapetest;

// A fresh model takes each pair of stitch and shape, so no setting or limit left by one conversion
// can help or spoil the next. A pair passes only when the image can also be read back as a design,
// not merely when it has bytes.
TEST(SamplePatterns, EveryStitchConvertsAlongEveryGalleryShape) {
    const std::vector<SampleFile> stitches = SampleStitches();
    EXPECT_EQ(stitches.size(), 12u);
    std::set<std::string> names;
    for (const SampleFile& stitch : stitches) {
        // insert gives false for a name already in the set, so two samples that share a name fail
        // here.
        EXPECT_TRUE(names.insert(stitch.name).second) << stitch.name;
        ASSERT_TRUE(IsUsableStxImage(stitch.bytes.data(), stitch.bytes.size())) << stitch.name;
        for (int type = 0; type < ORD_GALLERY_ITEMS; ++type) {
            auto model = CreateShapeModel(type, 10);
            // The hoop is given in tenths of a millimetre: 1000 is 100 mm.
            model->SetHoop(1000, 1000);
            ASSERT_TRUE(model->LoadStitchData(stitch.bytes)) << stitch.name;
            // A model of another kind gives null here and skips the step. The measuring comes
            // after the pattern is loaded because the limits depend on the pattern's band.
            if (auto* sized = dynamic_cast<COrdSizedShapeModel*>(model.get())) {
                sized->MeasureLimits();
            }
            const std::vector<std::uint8_t> image = model->ConvertPattern(true);
            CEmbData design;
            EXPECT_TRUE(!image.empty() && DesignFromConvertedImage(image, design))
                << stitch.name << " along " << OrdShapeName(type) << " (message " << model->m_message.id << ")";
        }
    }
}

TEST(SamplePatterns, EveryTemplateTakesEveryStitch) {
    std::vector<SampleFile> stitches = SampleStitches();
    // The built-in numbers must follow one another without a gap for this loop. Each stitch is
    // named by its number, such as 2._st for 2.
    for (int builtin = BUILTIN_STITCH_STRAIGHT; builtin <= BUILTIN_STITCH_ZIGZAG; ++builtin) {
        stitches.push_back({std::to_string(builtin) + "._st", BuiltinStx(builtin)});
    }
    const std::vector<SampleFile> templates = SampleTemplates();
    EXPECT_GE(templates.size(), 3u);
    for (const SampleFile& file : templates) {
        std::vector<TemplateSegment> segments;
        ASSERT_TRUE(ReadTemplateSegments(file.bytes.data(), file.bytes.size(), segments)) << file.name;
        EXPECT_TRUE(IsAcceptedTemplateVersion(file.bytes)) << file.name;
        for (const SampleFile& stitch : stitches) {
            COrdTemplateModel model;
            model.m_stxPath = std::u16string(stitch.name.begin(), stitch.name.end());
            model.LoadTemplate(file.bytes);
            ASSERT_TRUE(model.LoadStitchData(stitch.bytes));
            const std::vector<std::uint8_t> image = model.ConvertPattern(true);
            CEmbData design;
            EXPECT_TRUE(!image.empty() && DesignFromConvertedImage(image, design)) << stitch.name << " along " << file.name;
        }
    }
}
