// The preview dialog's model: which files it previews in which mode, what the panel then
// holds, and the dialog's events.
#include <gtest/gtest.h>

#include <algorithm>
#include <malloc.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "DLL/Peekwell/DibImage.h"
#include "DLL/Peekwell/PeekwellModel.h"
#include "DLL/Peekwell/PreviewPictures.h"
#include "platform/FileIO.h"
#include "tests/peekwell/PeekwellSamples.h"
#include "tests/support/RecordingMessages.h"
#include "tests/support/TempFolder.h"

using peekwelltest::Bytes;

namespace {

constexpr int kFrame = 205;  // a 200 x 200 panel
constexpr COLORREF kWhite = 0xFFFFFF;

// Each call builds a new design, so a test may change its attribute or colours without touching
// another's.
std::unique_ptr<CEmbData> Flower() {
    return samples::ShapeDesign(samples::Flower, 300, 2, 9);
}

// A stippling (attribute 3) ovz design with its editing-area block.
void WriteStippling(const std::filesystem::path& path) {
    // The caller gets no result from this helper: a failed ASSERT_TRUE below records the failure
    // and returns from here, while the calling test goes on.
    auto design = Flower();
    design->m_attribute = DESIGN_ATTR_STIPPLING;
    CEmbFile file(EMB_FILE_OVZ);
    file.SetClock(samples::SampleClock());
    file.m_hoopCode = 15;
    // The area numbers agree with each other: 2 columns of 50 make the edit width of 100, and 3
    // rows of 50 make the height of 150. The text expected in AStipplingDesignShowsByMode repeats
    // them, so they have to be changed together.
    file.m_areaColumns = 2;
    file.m_areaRows = 3;
    file.m_areaUnit = 1;
    file.m_editWidth = 100;
    file.m_editHeight = 150;
    file.m_singleWidth = 50;
    file.m_singleHeight = 50;
    CEmbNode* nodes[] = {design.get()};
    ASSERT_TRUE(file.WriteFile(path, design.get(), nodes));
}

// How many pixels of the first panel band are neither the cleared grey nor the background.
int InkPixels(const CPeekwellModel& model, COLORREF background = kWhite) {
    // Thread of exactly the background colour is not counted, so a test with another backdrop has
    // to pass that colour, or the whole backdrop would count as ink.
    int count = 0;
    for (int y = 0; y < model.PreviewHeight(); ++y) {
        for (int x = 0; x < model.PreviewWidth(); ++x) {
            const COLORREF c = model.Bitmap().Pixel(x, y);
            count += c != kClearedPanelColor && c != background ? 1 : 0;
        }
    }
    return count;
}

// Stricter than InkPixels() == 0: the text has to be the empty "Information" one, and the pixels
// of the whole bitmap, below the first band too, have to be the cleared grey. A white background
// without any ink fails here.
bool ShowsNothing(const CPeekwellModel& model) {
    const auto& pixels = model.Bitmap().Pixels();
    return model.Text() == tagPreviewText{u"Information", u""} &&
           std::all_of(pixels.begin(), pixels.end(), [](std::uint32_t c) { return c == kClearedPanelColor; });
}

// Both stay -1 when there is no ink.
struct Columns {
    int left = -1;
    int right = -1;
};
Columns InkColumns(const CPeekwellModel& model) {
    Columns c;
    for (int x = 0; x < model.PreviewWidth(); ++x) {
        for (int y = 0; y < model.PreviewHeight(); ++y) {
            const COLORREF p = model.Bitmap().Pixel(x, y);
            if (p != kWhite && p != kClearedPanelColor) {
                // Columns are visited from left to right, so the first inked one fixes left and
                // each later one moves right along. Ink in columns 73 to 127 gives left 73 and
                // right 127, a difference of 54.
                c.left = c.left < 0 ? x : c.left;
                c.right = x;
            }
        }
    }
    return c;
}

long MinorFaults() {
    // Minor faults are pages supplied without reading from disk, such as fresh heap memory. The
    // count covers the whole process and keeps growing, so a caller needs the difference of two
    // readings.
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

class PeekwellModelTest : public ::testing::Test {
protected:
    std::filesystem::path Path(const char* name) const { return m_folder.Path() / name; }
    TempFolder m_folder;
};

} // namespace

TEST_F(PeekwellModelTest, EachKindOfFileGetsItsPreview) {
    const auto samples = peekwelltest::WriteSampleFolder(m_folder.Path());
    // The copies named OVM+, clf and txt hold the same bytes as the sample design, so a different
    // outcome in the same mode comes from the name and not from the content.
    std::filesystem::copy_file(samples.design, Path("SHOUT.OVM+"));
    std::filesystem::copy_file(samples.design, Path("design.clf"));
    std::filesystem::copy_file(samples.design, Path("design.txt"));
    // Names that are not UTF-8 (Latin-1 bytes) are previewed by their extension's bytes.
    std::filesystem::copy_file(samples.pattern, Path("caf\xe9.stx"));
    // Here the extension itself is not UTF-8. It matches no known kind, and the panel has to stay
    // empty without the conversion of the name failing.
    std::filesystem::copy_file(samples.design, Path("design.\xe9\xe9"));
    struct Case {
        std::filesystem::path path;
        int mode;
        const char16_t* caption;
        const char16_t* textStart;  // nullptr: the panel shows nothing
    };
    const Case cases[] = {
        {samples.design, PEEKWELL_MODE_STITCH_INFO, u"Stitch Information", u"Total Stitches\n"},
        {Path("SHOUT.OVM+"), PEEKWELL_MODE_STITCH_INFO, u"Stitch Information", u"Total Stitches\n"},
        {samples.pattern, PEEKWELL_MODE_STITCH_INFO, u"Information", u"Total Stitches\n126 stitches\n\n"},
        {samples.pattern, PEEKWELL_MODE_STITCHES, u"Information", u"Total Stitches\n126 stitches\n\n"},
        {samples.outline, PEEKWELL_MODE_THUMBNAIL, u"Information", u"Template Size\n"},
        {samples.layout, PEEKWELL_MODE_LAYOUTS, u"Layout Information",
         u"\nLayout Mode\n\nSheet Size 297 x 210\n\n2 designs"},
        {samples.layout, PEEKWELL_MODE_STITCH_INFO, u"Information", nullptr},
        {Path("design.clf"), PEEKWELL_MODE_LAYOUTS, u"Information", nullptr},
        {Path("design.txt"), PEEKWELL_MODE_STITCH_INFO, u"Information", nullptr},
        {Path("caf\xe9.stx"), PEEKWELL_MODE_STITCH_INFO, u"Information", u"Total Stitches\n126 stitches\n\n"},
        {Path("design.\xe9\xe9"), PEEKWELL_MODE_STITCH_INFO, u"Information", nullptr},
        {Path("missing.txt"), PEEKWELL_MODE_STITCH_INFO, u"Information", nullptr},
    };
    for (const Case& c : cases) {
        // A new model for each case, so an earlier preview cannot pass for this one's.
        CPeekwellModel model(1, c.mode, kFrame, kFrame);
        model.OnFileNameChange(c.path);
        const std::string name = c.path.filename().string() + " in mode " + std::to_string(c.mode);
        // The path is remembered even when the file gets no preview.
        EXPECT_EQ(model.LastPath(), c.path) << name;
        if (c.textStart == nullptr) {
            EXPECT_TRUE(ShowsNothing(model)) << name;
            continue;
        }
        EXPECT_EQ(model.Text().caption, c.caption) << name;
        // Searching backwards from position 0 can match at the very start only, which makes this a
        // test for a prefix.
        EXPECT_EQ(model.Text().text.rfind(c.textStart, 0), 0u) << name;
        EXPECT_GT(InkPixels(model), 50) << name;
    }
}

TEST_F(PeekwellModelTest, AStipplingDesignShowsByMode) {
    WriteStippling(Path("stipple.ovz"));
    struct Case {
        int mode;
        const char16_t* caption;  // nullptr: nothing at all
        bool picture;
    };
    const Case cases[] = {
        {PEEKWELL_MODE_STITCH_INFO, nullptr, false},
        {PEEKWELL_MODE_MULTIPLE, u"Multiple Design Property", true},
        {PEEKWELL_MODE_THUMBNAIL, u"Information", true},
        {PEEKWELL_MODE_LAYOUTS, nullptr, false},
        {PEEKWELL_MODE_STITCHES, u"Information", true},
    };
    for (const Case& c : cases) {
        CPeekwellModel model(1, c.mode, kFrame, kFrame);
        model.OnFileNameChange(Path("stipple.ovz"));
        // Cases without a caption expect an empty panel, which ShowsNothing checks in full, so the
        // picture flag is read for the others only.
        if (c.caption == nullptr) {
            EXPECT_TRUE(ShowsNothing(model)) << c.mode;
            continue;
        }
        EXPECT_EQ(model.Text().caption, c.caption) << c.mode;
        EXPECT_EQ(InkPixels(model) > 0, c.picture) << c.mode;
    }
    CPeekwellModel multiple(1, PEEKWELL_MODE_MULTIPLE, kFrame, kFrame);
    multiple.OnFileNameChange(Path("stipple.ovz"));
    // The actual size is the single editing size times the grid: 2 x 50 = 100 wide and 3 x 50 =
    // 150 high. Numbers are padded to four places, hence the two spaces before 50.
    EXPECT_EQ(multiple.Text().text, u"Editing Size\n 100 x  150 mm\n\nActual Size\n 100 x  150 mm : 2 x 3\n\n"
                                    u"Single Editing Size\n  50 x   50 mm\n\n");
    // Mode 1 shows nothing of an ordinary design; no mode shows a cutwork design.
    auto ordinary = Flower();
    ASSERT_TRUE(samples::WriteDesign(Path("plain.ovz"), *ordinary, 15));
    // The model still holds the stippling preview, so this also checks that a design without a
    // preview in this mode clears the one before it.
    multiple.OnFileNameChange(Path("plain.ovz"));
    EXPECT_TRUE(ShowsNothing(multiple));
    auto cutwork = Flower();
    cutwork->m_attribute = DESIGN_ATTR_CUTWORK;
    ASSERT_TRUE(samples::WriteDesign(Path("cut.ovz"), *cutwork, 15));
    for (int mode : {0, 1, 2, 3, 5}) {
        CPeekwellModel model(1, mode, kFrame, kFrame);
        model.OnFileNameChange(Path("cut.ovz"));
        EXPECT_TRUE(ShowsNothing(model)) << mode;
    }
}

TEST_F(PeekwellModelTest, ADstDesignIsDrawnInTheHoopItsReachChooses) {
    samples::WriteDst(Path("small.dst"), samples::Circle, 150);  // reaches 150 each way: hoop 30
    // The file is read directly first, to pin down the hoop and its size that the pixel check
    // further down relies on.
    CEmbFile reader(EMB_FILE_DST, EMB_LIBRARY_PREVIEW);
    CEmbData design;
    ASSERT_TRUE(reader.ReadFile(Path("small.dst"), &design));
    EXPECT_EQ(reader.m_hoopCode, 30);
    // Half sizes are in tenths of a millimetre: 500 by 200 stands for a hoop of 100 x 40 mm.
    EXPECT_EQ(DesignHalfSize(design, reader.m_hoopCode), (tagHalfSize{500, 200}));

    CPeekwellModel model(1, PEEKWELL_MODE_STITCH_INFO, kFrame, kFrame);
    model.OnFileNameChange(Path("small.dst"));
    // The circle's 30 mm at 45 % of the 100 mm-wide hoop's picture: 27 % of the panel.
    const Columns ink = InkColumns(model);
    // The reach of 150 is 0.3 of the half width 500. At 45 % of the 200 pixels that is 27 to
    // either side of the centre, so about 54 in all; the 2 pixels of tolerance leave room for
    // rounding and the thread's width.
    EXPECT_NEAR(ink.right - ink.left, 0.27 * 200, 2);
    // The middle of the ink lies at column 100, so the circle is centred in the panel.
    EXPECT_NEAR((ink.right + ink.left) / 2.0, 100, 2);
}

TEST_F(PeekwellModelTest, DesignsWithoutAHoopShowTheirOwnReach) {
    auto design = samples::ShapeDesign(samples::Square, 600);
    design->RecalcExtents();
    // Without a hoop the half width is the design's own reach to the right, unscaled and without a
    // margin.
    EXPECT_EQ(DesignHalfSize(*design, EMB_HOOP_NONE).width, design->m_extents.right);
    auto tiny = samples::ShapeDesign(samples::Square, 20);
    // A reach of 20 would blow a tiny design up to fill the panel, so the half size has a lower
    // bound of 140 each way. Codes 50 and -1 give the same result and so count as no hoop.
    EXPECT_EQ(DesignHalfSize(*tiny, 50), (tagHalfSize{140, 140}));
    EXPECT_EQ(DesignHalfSize(*tiny, -1), (tagHalfSize{140, 140}));
    // Whatever a file says of its reach, the picture is the panel's size.
    design->m_extents = {2'000'000'000, 2'000'000'000, 2'000'000'000, 2'000'000'000};
    // With the flag cleared, the extents set by hand are used as they are. 2,000,000,000 still
    // fits a 32-bit int, but twice that does not, so a full width computed in int would overflow.
    design->m_dirty = false;
    EXPECT_EQ(DesignHalfSize(*design, EMB_HOOP_NONE).width, 2'000'000'000);
    // The panel is taller than the 200 x 200 picture, so that drawing past the picture's lower
    // edge shows up: row 200 is the first one below it.
    CPreviewBitmap panel(200, 600, kClearedPanelColor);
    DrawDesignPicture(*design, EMB_HOOP_NONE, panel, 200, 200);
    EXPECT_EQ(panel.Pixel(0, 0), kWhite);
    EXPECT_EQ(panel.Pixel(0, 200), kClearedPanelColor);
}

TEST_F(PeekwellModelTest, APipeIsNeverWaitedOn) {
    // The name has a design's extension, so the model cannot dismiss the pipe by its name. Opening
    // a pipe for reading normally blocks until a writer opens it, so a mistake here shows as a
    // test that hangs, not one that fails.
    const auto pipe = Path("waiting.ovm+");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    CPeekwellModel model(1, PEEKWELL_MODE_STITCH_INFO, kFrame, kFrame);
    model.OnFileNameChange(pipe);  // returns at once: nothing writes to the pipe
    EXPECT_TRUE(ShowsNothing(model));
}

TEST_F(PeekwellModelTest, VqsFilesReadAsOvzAndLightDesignsLieOnGrey) {
    auto light = Flower();
    for (auto& layer : light->m_layers) {
        layer.m_isCustom = true;
        // 250 in all three channels is almost white and would hardly show on the usual white
        // background.
        layer.m_customColor.m_red = layer.m_customColor.m_green = layer.m_customColor.m_blue = 250;
    }
    ASSERT_TRUE(samples::WriteDesign(Path("light.ovz"), *light, 15));
    // The same bytes under the other extension, so the preview depends on vqs being read in the
    // ovz format.
    std::filesystem::copy_file(Path("light.ovz"), Path("light.vqs"));
    CPeekwellModel model(1, PEEKWELL_MODE_STITCH_INFO, kFrame, kFrame);
    model.OnFileNameChange(Path("light.vqs"));
    EXPECT_EQ(model.Text().caption, u"Stitch Information");
    // The corner lies outside the flower and so shows the backdrop itself.
    EXPECT_EQ(model.Bitmap().Pixel(1, 1), kLightDesignBackdrop);
    EXPECT_GT(InkPixels(model, kLightDesignBackdrop), 50);
}

TEST_F(PeekwellModelTest, InchesForTheDesignsSizeWhenNotMetric) {
    auto square = samples::ShapeDesign(samples::Square, 707);  // 100 mm wide
    ASSERT_TRUE(samples::WriteDesign(Path("square.ovm"), *square, 15));
    // The first argument is 0 here and 1 in the other tests; 0 selects inches. 100 mm are 3.94
    // inches, shown with one decimal as 3.9.
    CPeekwellModel model(0, PEEKWELL_MODE_STITCH_INFO, kFrame, kFrame);
    model.OnFileNameChange(Path("square.ovm"));
    EXPECT_NE(model.Text().text.find(u"Size of Design\n3.9 x 3.9 inch\n\n"), std::u16string::npos) << std::string(
        model.Text().text.begin(), model.Text().text.end());
}

// A file the panel cannot read leaves it cleared: no text, no picture and no message.
TEST_F(PeekwellModelTest, UnreadableFilesLeaveThePanelClearedWithoutAMessage) {
    // Has to exist before the models run, since it collects the messages that the check on
    // messages.shown looks at.
    RecordingMessages messages;
    auto design = Flower();
    ASSERT_TRUE(samples::WriteDesign(Path("whole.ovm+"), *design, 15));
    Bytes cut = *platform::ReadWholeFile(Path("whole.ovm+"));
    // The cut leaves the start of a genuine file, unlike the zero-filled ones below, so reading
    // can begin well and fail later.
    cut.resize(100);
    peekwelltest::WriteFile(Path("cut.ovm+"), cut);
    peekwelltest::EldBuilder refused;
    // LayoutFileTest checks that a word 2 of 2 is refused; the rest of this layout is valid.
    refused.word2 = 2;
    refused.designs.push_back(design.get());
    peekwelltest::WriteFile(Path("refused.eld"), refused.Build());
    peekwelltest::WriteFile(Path("broken.stx"), Bytes(60, 0));
    peekwelltest::WriteFile(Path("broken.vrw"), Bytes(20, 0));
    for (const char* name : {"cut.ovm+", "refused.eld", "broken.stx", "broken.vrw"}) {
        // The layouts mode is needed for refused.eld: in the stitch information mode even a good
        // layout shows nothing, so its reader would not be put to the test.
        CPeekwellModel model(1, PEEKWELL_MODE_LAYOUTS, kFrame, kFrame);
        model.OnFileNameChange(Path(name));
        EXPECT_TRUE(ShowsNothing(model)) << name;
    }
    EXPECT_TRUE(messages.shown.empty());
    // A companion file holds no design: nothing at all.
    peekwelltest::WriteFile(Path("design.ovk"), Bytes(100, 1));
    CPeekwellModel model(1, PEEKWELL_MODE_STITCH_INFO, kFrame, kFrame);
    model.OnFileNameChange(Path("design.ovk"));
    EXPECT_TRUE(ShowsNothing(model));
}

// A layout whose picture is not a bitmap, or one too large to draw, shows one "Read error" box
// and then its text without a picture; a picture cut short shows what its bytes hold.
TEST_F(PeekwellModelTest, ALayoutShowsItsOwnPictureOrSaysItCannot) {
    RecordingMessages messages;
    auto designs = peekwelltest::LayoutDesigns();
    peekwelltest::EldBuilder eld;
    eld.designs.push_back(designs[0].get());
    // A COLORREF keeps red in its lowest byte, so the left two columns are red and the right two
    // blue.
    eld.picture = peekwelltest::BitmapBytes(4, 2, 24, [](int x, int) { return x < 2 ? 0x0000FFu : 0xFF0000u; });
    peekwelltest::WriteFile(Path("red-blue.eld"), eld.Build());
    const auto whole = eld.picture;
    // Four pixels of 3 bytes make a row of 12, already a multiple of 4 and so without padding. The
    // last 12 bytes are thus exactly one row.
    eld.picture.resize(eld.picture.size() - 12);  // the top row is missing (rows go bottom up)
    peekwelltest::WriteFile(Path("cut-picture.eld"), eld.Build());
    eld.picture = whole;
    // Overwrites the first letter of the "BM" signature that starts a bitmap file.
    eld.picture[0] = 'X';  // not a bitmap
    peekwelltest::WriteFile(Path("bad-picture.eld"), eld.Build());
    // One pixel wider than the decoder accepts, but otherwise a complete bitmap, so its size is
    // what gets it refused.
    eld.picture = peekwelltest::BitmapBytes(kMaxDibSide + 1, 1, 24, [](int, int) { return 0x00FF00u; });
    peekwelltest::WriteFile(Path("too-wide.eld"), eld.Build());

    CPeekwellModel model(1, PEEKWELL_MODE_LAYOUTS, kFrame, kFrame);
    model.OnFileNameChange(Path("red-blue.eld"));
    EXPECT_EQ(model.Text().text, u"\nLayout Mode\n\nSheet Size 297 x 210\n\n1 design\n\n");
    // The 4 x 2 picture is stretched over 200 x 200, so each of its pixels covers 50 x 100. Point
    // 10,10 falls in its top left pixel and 190,190 in its bottom right one.
    EXPECT_EQ(model.Bitmap().Pixel(10, 10), 0x0000FFu);
    EXPECT_EQ(model.Bitmap().Pixel(190, 190), 0xFF0000u);
    EXPECT_EQ(model.Bitmap().Pixel(10, 210), kClearedPanelColor);  // below the first band
    EXPECT_TRUE(messages.shown.empty());

    // The same model is used again on purpose: it has just shown the whole picture, so a missing
    // row left unfilled could still show that picture's red and blue instead of black.
    model.OnFileNameChange(Path("cut-picture.eld"));
    EXPECT_EQ(model.Text().text, u"\nLayout Mode\n\nSheet Size 297 x 210\n\n1 design\n\n");
    EXPECT_EQ(model.Bitmap().Pixel(10, 10), 0x000000u);  // the missing row is black
    EXPECT_EQ(model.Bitmap().Pixel(190, 10), 0x000000u);
    EXPECT_EQ(model.Bitmap().Pixel(10, 190), 0x0000FFu);
    EXPECT_EQ(model.Bitmap().Pixel(190, 190), 0xFF0000u);
    EXPECT_TRUE(messages.shown.empty());

    for (const char* name : {"bad-picture.eld", "too-wide.eld"}) {
        // The recorder keeps adding to its list, so it is emptied to count the boxes of one file
        // at a time.
        messages.shown.clear();
        model.OnFileNameChange(Path(name));
        EXPECT_EQ(model.Text().text, u"\nLayout Mode\n\nSheet Size 297 x 210\n\n1 design\n\n") << name;
        // InkPixels passes over both the grey and the white, so this holds whether or not a
        // background was painted.
        EXPECT_EQ(InkPixels(model), 0) << name;
        // ASSERT rather than EXPECT, because the lines below read the first entry.
        ASSERT_EQ(messages.shown.size(), 1u) << name;
        EXPECT_EQ(messages.shown[0].text, u"Read error") << name;
        EXPECT_EQ(messages.shown[0].buttons, platform::MessageButtons::Ok) << name;
    }
}

// A selection of a large layout again, on a heap that hands large blocks back to the system as
// soon as they are freed (as the C library does for a while after start-up, and again after
// other work has moved its thresholds): the preview reads and decodes into what it kept from the
// first selection, so no page has to be faulted in again. Run in a child process, whose heap
// settings die with it.
TEST_F(PeekwellModelTest, ALargeLayoutSelectedAgainFaultsInNoPages) {
    auto designs = peekwelltest::LayoutDesigns();
    peekwelltest::EldBuilder eld;
    eld.designs.push_back(designs[0].get());
    // 1024 x 768 x 3 bytes are 2,359,296, or 576 pages of 4 KiB. Fetching just the file's bytes
    // into new memory would cost about 1,728 faults over three selections, far above the limit of
    // 100 below.
    eld.picture = peekwelltest::BitmapBytes(1024, 768, 24, [](int x, int y) { return 0x010101u * ((x ^ y) & 0xFF); });
    peekwelltest::WriteFile(Path("large.eld"), eld.Build());
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child has to leave through _exit and not return from the test: otherwise it would run
    // the rest of the test program a second time, and its copy of the fixture would delete the
    // folder the parent is still using.
    if (child == 0) {
        ::mallopt(M_MMAP_THRESHOLD, 128 * 1024);
        ::mallopt(M_TRIM_THRESHOLD, 128 * 1024);
        CPeekwellModel model(1, PEEKWELL_MODE_LAYOUTS, kFrame, kFrame);
        // The first selection comes before the first reading, since it has to allocate the buffers
        // that the later ones reuse.
        model.OnFileNameChange(Path("large.eld"));
        const long before = MinorFaults();
        for (int i = 0; i < 3; ++i) {
            model.OnFileNameChange(Path("large.eld"));
        }
        const long faults = MinorFaults() - before;
        // An exit status holds 8 bits, so the child reports tens of faults, capped at 254, and
        // keeps 255 for a picture that was not shown. 57 faults arrive as 5 and 1,728 as 172. The
        // parent multiplies by ten again, so 99 faults pass as 90 and 100 fail.
        const bool shown = model.Bitmap().Pixel(100, 100) != kClearedPanelColor;
        ::_exit(!shown ? 255 : static_cast<int>(std::min(faults / 10, 254L)));
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // False when a signal ended the child, in which case its exit status would mean nothing.
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_NE(WEXITSTATUS(status), 255) << "the layout's picture was not shown";
    // A few faults for the stack or lazily bound calls, never the megabytes of a file.
    EXPECT_LT(WEXITSTATUS(status) * 10, 100) << "page faults in three selections";
}

TEST_F(PeekwellModelTest, UncheckingPreviewClearsAndStopsPreviewing) {
    const auto samples = peekwelltest::WriteSampleFolder(m_folder.Path());
    CPeekwellModel model(1, PEEKWELL_MODE_STITCH_INFO, kFrame, kFrame);
    model.OnFileNameChange(samples.design);
    // Makes sure there is a picture to clear; otherwise the check after unchecking would prove
    // nothing.
    ASSERT_GT(InkPixels(model), 0);
    model.OnPreviewClicked(false, samples.design);
    EXPECT_FALSE(model.PreviewOn());
    EXPECT_TRUE(ShowsNothing(model));
    // With the preview off, choosing another file must not bring the panel back.
    model.OnFileNameChange(samples.pattern);
    EXPECT_TRUE(ShowsNothing(model));
    // Checking the box previews the file passed along with it at once, without waiting for another
    // file name change.
    model.OnPreviewClicked(true, samples.pattern);
    EXPECT_EQ(model.Text().caption, u"Information");
    EXPECT_GT(InkPixels(model), 0);
}

TEST_F(PeekwellModelTest, AFolderChangeClearsOnlyForAnotherFolder) {
    const auto samples = peekwelltest::WriteSampleFolder(m_folder.Path());
    CPeekwellModel model(1, PEEKWELL_MODE_STITCH_INFO, kFrame, kFrame);
    // Makes this the current folder first, so that the second call with the same path is no
    // change.
    model.OnFolderChange(m_folder.Path());
    model.OnFileNameChange(samples.design);
    // The generation tells whether the panel was touched at all, which comparing pixels could not:
    // clearing and drawing the same picture again would look alike.
    const unsigned drawn = model.Generation();
    model.OnFolderChange(m_folder.Path());
    EXPECT_EQ(model.Generation(), drawn);
    EXPECT_EQ(model.LastPath(), samples.design);
    // This folder is not created, so the comparison works on the path alone.
    model.OnFolderChange(m_folder.Path() / "other");
    EXPECT_TRUE(ShowsNothing(model));
    EXPECT_TRUE(model.LastPath().empty());
    EXPECT_EQ(model.LastFolder(), m_folder.Path() / "other");
}

TEST_F(PeekwellModelTest, TheResultIsTheChosenPathOrTheBuiltInStitch) {
    CPeekwellModel model(1, PEEKWELL_MODE_STITCHES, kFrame, kFrame);
    EXPECT_TRUE(model.ShowsStitchButtons());
    // No button has been pressed yet, and a chosen path comes back unchanged.
    EXPECT_EQ(model.ResultText(u"/a/b.stx"), u"/a/b.stx");
    const std::pair<int, const char16_t*> buttons[] = {{STITCH_CHOICE_STRAIGHT, u"1._st"},
                                                       {STITCH_CHOICE_TRIPLE, u"2._st"},
                                                       {STITCH_CHOICE_ZIGZAG, u"3._st"}};
    for (auto [choice, name] : buttons) {
        // The model is shared by the three rounds, so each press has to replace the choice before
        // it. The empty path is what lets the built-in name through.
        model.OnStitchButton(choice);
        EXPECT_EQ(model.ResultText(u""), name);
    }
    for (int mode : {0, 1, 2, 3, 4, 6}) {
        EXPECT_FALSE(CPeekwellModel(1, mode, kFrame, kFrame).ShowsStitchButtons()) << mode;
    }
}
