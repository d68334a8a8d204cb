/*
 * Takes shape models through the steps of a dialog, from creation, hoop and pattern to
 * ConvertPattern, and inspects the image bytes that come back. OpenItem prepares a model,
 * SetLargest pushes the fitted shapes to their limits, and ExpectValidDesign checks an image's
 * layout, record and extents. ConvertPattern(true) is the interactive conversion, which may ask or
 * refuse and then returns an empty image; ConvertPattern(false) is the preview. Calls write
 * settled values back into the model, so their order within a test matters.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "Brodaline/shapeconv/OrdDiamondModel.h"
#include "Brodaline/shapeconv/OrdEllipseModel.h"
#include "Brodaline/shapeconv/OrdLipsModel.h"
#include "Brodaline/shapeconv/OrdShapeGallery.h"
#include "Brodaline/shapeconv/OrdSizedShapeModel.h"
#include "Brodaline/shapeconv/OrdStraightModel.h"
#include "Brodaline/shapeconv/OrdTaperingModel.h"
#include "ShapeTestSupport.h"

using namespace shapetest;

namespace {

// Width and height are in the unit of the image extents, ten times finer than the sizes in the
// models: a hoop of 1000 takes a shape size of 100.
struct Hoop {
    int code, width, height;
};

// A gallery item's model as its dialog opens it: hoop, pattern, the measured limits. The
// built-in straight stitch has a default width of 0, which the dialogs refuse; the user then
// sets the percentages into 10..120, as done here.
std::unique_ptr<COrdShapeModel> OpenItem(int shapeType, int stitch, const Hoop& hoop) {
    auto model = CreateShapeModel(shapeType, hoop.code);
    model->SetHoop(hoop.width, hoop.height);
    // A function that returns a value cannot use ASSERT_TRUE, so a failed load is recorded here
    // and the model is returned all the same.
    EXPECT_TRUE(model->LoadStitchData(BuiltinStx(stitch)));
    model->m_widthPercent = std::clamp(model->m_widthPercent, 10, 120);
    model->m_lengthPercent = std::clamp(model->m_lengthPercent, 10, 120);
    // Only the sized models have limits to measure; hoop, pattern and percentages are in place by
    // then.
    if (auto* sized = dynamic_cast<COrdSizedShapeModel*>(model.get())) {
        sized->MeasureLimits();
    }
    return model;
}

// Converts interactively and checks the design: its words validate, the record and the STX
// bytes follow them, and (when asked) its extents lie inside the hoop.
void ExpectValidDesign(COrdShapeModel& model, const Hoop& hoop, bool insideHoop, const char* what) {
    SCOPED_TRACE(what);
    const std::vector<std::uint8_t> image = model.ConvertPattern(true);
    ASSERT_FALSE(image.empty()) << "message " << model.m_message.id;
    CEmbData design;
    ASSERT_TRUE(DesignFromConvertedImage(image, design)) << design.m_stitchState;
    EXPECT_EQ(image[30], '@');
    EXPECT_EQ(image[31], 9);
    // The stitch words take two bytes each, so everything behind them moves with their count. With
    // 50 words, the value 2 sits at 196, the joint length of record and pattern at 200, and the
    // record itself at 204.
    const int words = ImageI32(image, 36);
    const int recordSize = OrdRecordSize(model.m_shapeType);
    EXPECT_EQ(ImageI32(image, 96 + 2 * words), 2);
    EXPECT_EQ(ImageI32(image, 100 + 2 * words), recordSize + static_cast<int>(model.m_stxData.size()));
    tagOrdSetting record;
    ASSERT_TRUE(ReadOrdSetting({image.data() + 104 + 2 * words, static_cast<std::size_t>(recordSize)}, record));
    EXPECT_EQ(record.shapeType, model.m_shapeType);
    EXPECT_TRUE(IsValidOrdSetting(record)) << "a record the dialog writes reopens";
    const EmbExtents e = ConvertedImageExtents(image);
    // The extents computed from the design's stitches may not reach beyond those of the image,
    // compared side by side.
    const EmbExtents needles = design.GetLocalExtents(0, false, false, 100);
    EXPECT_LE(needles.left, e.left);
    EXPECT_LE(needles.right, e.right);
    EXPECT_LE(needles.up, e.up);
    EXPECT_LE(needles.down, e.down);
    EXPECT_GT(design.GetStitchCount(), 10);
    // Extents are distances from the origin to each side, so the larger of two opposite ones is
    // held against half the hoop: 500 for a width of 1000.
    if (insideHoop) {
        EXPECT_LE(std::max(e.left, e.right), hoop.width / 2);
        EXPECT_LE(std::max(e.up, e.down), hoop.height / 2);
    }
}

// Sizes at the largest the dialog accepts, for the shapes that are fitted to the hoop.
bool SetLargest(COrdShapeModel& model) {
    // The casts are tried in turn and the first match sets its own size fields. A shape that
    // matches none is not fitted to the hoop; false tells the caller to skip it, and its width
    // percentage stays as it was.
    if (auto* sized = dynamic_cast<COrdSizedShapeModel*>(&model)) {
        // The kind is set along with the length so that the size is given as a length.
        sized->m_sizeKind = ORD_SIZE_LENGTH;
        sized->m_sizeLength = sized->m_hoopLimit / 10;
    } else if (auto* outline = dynamic_cast<COrdDiamondModel*>(&model)) {
        outline->m_sizeWidth = model.m_hoopWidth / 10;
        outline->m_sizeHeight = model.m_hoopHeight / 10;
    } else if (auto* lips = dynamic_cast<COrdLipsModel*>(&model)) {
        lips->m_sizeLength = lips->m_lengthLimit / 10;
    } else if (auto* line = dynamic_cast<COrdLineModel*>(&model)) {
        line->m_totalLength = line->m_hoopLimit / 10;
    } else if (auto* ellipse = dynamic_cast<COrdEllipseModel*>(&model)) {
        ellipse->m_baseLineIndex = 2;
        ellipse->m_sizeWidth = model.m_hoopWidth / 10;
        ellipse->m_sizeHeight = model.m_hoopHeight / 10;
    } else {
        return false;
    }
    // 120 is the top of the accepted range of 10 to 120, giving the widest stitches along with the
    // largest shape.
    model.m_widthPercent = 120;
    return true;
}

}  // namespace

TEST(Gallery, EveryItemWithEveryBuiltinStitchGivesAValidDesign) {
    const Hoop hoops[] = {{5, 1000, 1000}, {9, 2600, 1600}};
    for (const Hoop& hoop : hoops) {
        for (int stitch : {BUILTIN_STITCH_STRAIGHT, BUILTIN_STITCH_TRIPLE, BUILTIN_STITCH_ZIGZAG}) {
            for (int type = 0; type < ORD_GALLERY_ITEMS; ++type) {
                const std::string what = std::string(OrdShapeName(type)) + " stitch " + std::to_string(stitch) +
                                         " hoop " + std::to_string(hoop.width);
                auto model = OpenItem(type, stitch, hoop);
                ASSERT_TRUE(model->Preview()) << what;
                // An ASSERT inside the helper leaves only the helper, so the loop goes on to the
                // next item; the ASSERT on Preview above ends the whole test.
                ExpectValidDesign(*model, hoop, true, what.c_str());
            }
        }
    }
}

TEST(Gallery, FittedShapesAtTheirLargestStayInsideTheHoop) {
    const Hoop hoop{5, 1000, 1000};
    for (int stitch : {BUILTIN_STITCH_TRIPLE, BUILTIN_STITCH_ZIGZAG}) {
        for (int type = 0; type < ORD_GALLERY_ITEMS; ++type) {
            auto model = OpenItem(type, stitch, hoop);
            if (!SetLargest(*model)) {
                continue;
            }
            // SetLargest gives these three a length and no height, so only their left and right
            // extents are held against the hoop.
            const bool widthOnly = type == ORD_SHAPE_LIPS || type == ORD_SHAPE_STRAIGHT || type == ORD_SHAPE_TAPERING;
            const std::string what = std::string(OrdShapeName(type)) + " largest, stitch " + std::to_string(stitch);
            SCOPED_TRACE(what);
            const std::vector<std::uint8_t> image = model->ConvertPattern(true);
            ASSERT_FALSE(image.empty()) << what;
            const EmbExtents e = ConvertedImageExtents(image);
            EXPECT_LE(std::max(e.left, e.right), hoop.width / 2) << what;
            if (!widthOnly) {
                EXPECT_LE(std::max(e.up, e.down), hoop.height / 2) << what;
            }
        }
    }
}

TEST(Gallery, LineOrientationQuestion) {
    const Hoop tall{0, 2000, 3000};
    for (int type : {ORD_SHAPE_STRAIGHT, ORD_SHAPE_TAPERING}) {
        auto model = OpenItem(type, BUILTIN_STITCH_ZIGZAG, tall);
        auto* line = dynamic_cast<COrdLineModel*>(model.get());
        // 250 is 2500 in hoop units: too long for the width of 2000, but within the height of
        // 3000, so the line fits only when turned upright.
        line->m_totalLength = 250;
        int asked = 0;
        bool answer = false;
        // Both variables are captured by reference, so setting answer later changes the reply
        // without installing a new callback.
        model->m_ask = [&](int message) {
            asked = message;
            return answer;
        };
        EXPECT_TRUE(model->ConvertPattern(true).empty());  // Cancel
        EXPECT_EQ(asked, ORD_MSG_TO_PORTRAIT);
        // A cancelled question gives an empty image with message id 0, which tells it apart from a
        // refusal that has a message to show.
        EXPECT_EQ(model->m_message.id, 0);
        EXPECT_EQ(line->m_orientation, 0);
        answer = true;
        const std::vector<std::uint8_t> image = model->ConvertPattern(true);
        ASSERT_FALSE(image.empty());
        EXPECT_EQ(line->m_orientation, 1);
        const EmbExtents e = ConvertedImageExtents(image);
        EXPECT_GT(e.up + e.down, 2000);  // turned upright
        EXPECT_LT(e.left + e.right, 200);
        asked = 0;
        EXPECT_FALSE(model->ConvertPattern(false).empty());  // the preview never asks
        EXPECT_EQ(asked, 0);
    }
}

TEST(Gallery, StraightWriteBackKeepsTheTwoModesInStep) {
    const Hoop hoop{5, 1000, 1000};
    auto model = OpenItem(ORD_SHAPE_STRAIGHT, BUILTIN_STITCH_TRIPLE, hoop);
    auto* line = dynamic_cast<COrdStraightModel*>(model.get());
    line->m_totalLength = 60;
    // The preview fills in the cycle count and its maximum from the length of 60; both are read
    // below.
    ASSERT_TRUE(model->Preview());
    EXPECT_GT(line->m_maxCycles, line->m_cycles);
    const int cycles = line->m_cycles;
    // In mode 1 the cycle count leads and the length is worked out from it. The count is a whole
    // number, so the length may come back somewhat off 60.
    line->m_lengthMode = 1;
    ASSERT_TRUE(model->Preview());
    EXPECT_NEAR(line->m_totalLength, 60, 12);
    line->m_cycles = line->m_maxCycles + 5;
    EXPECT_FALSE(model->ConvertPattern(false).empty());  // a preview lays any count
    EXPECT_TRUE(model->ConvertPattern(true).empty());
    // The refused interactive conversion also puts the count back to the maximum, while the
    // preview before it left the excess of 5 in place.
    EXPECT_EQ(line->m_cycles, line->m_maxCycles);
    EXPECT_GT(cycles, 0);
}

TEST(Gallery, UntaperedTaperingLineEqualsTheCentredStraightLine) {
    const Hoop hoop{5, 1000, 1000};
    auto straight = OpenItem(ORD_SHAPE_STRAIGHT, BUILTIN_STITCH_ZIGZAG, hoop);
    auto tapering = OpenItem(ORD_SHAPE_TAPERING, BUILTIN_STITCH_ZIGZAG, hoop);
    // The reference form of dynamic_cast throws on a wrong type, where the pointer form would give
    // null.
    dynamic_cast<COrdStraightModel&>(*straight).m_baseLineChoice = 1;
    dynamic_cast<COrdStraightModel&>(*straight).m_totalLength = 70;
    auto& taper = dynamic_cast<COrdTaperingModel&>(*tapering);
    taper.m_totalLength = 70;
    taper.m_startTaperChoice = ORD_TAPER_NONE;
    taper.m_endTaperChoice = ORD_TAPER_NONE;
    const std::vector<std::uint8_t> a = straight->ConvertPattern(true);
    const std::vector<std::uint8_t> b = tapering->ConvertPattern(true);
    const int words = ImageI32(a, 36);
    ASSERT_EQ(words, ImageI32(b, 36));
    // The compared range runs from byte 44 through the stitch words and stops before the record,
    // which differs by shape type. The equal word counts asserted above make the range the same
    // length in both images.
    EXPECT_TRUE(std::equal(a.begin() + 44, a.begin() + 88 + 2 * words, b.begin() + 44));
    taper.m_startTaperChoice = ORD_TAPER_CENTER;
    // Tapering the start alone is enough to change the image.
    EXPECT_NE(tapering->ConvertPattern(true), b);
    taper.m_startAngle = 85;  // refused whatever the taper, snapped to 80
    EXPECT_TRUE(tapering->ConvertPattern(true).empty());
    EXPECT_EQ(taper.m_startAngle, 80);
    EXPECT_EQ(tapering->m_message.high, 80);
}
