// The template dialog without its window: its defaults, checks, the cannot-convert flag, and
// changing the template and the stitch.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cmath>

#include "Brodaline/shapeconv/OrdTemplateController.h"
#include "Brodaline/shapeconv/OrdTemplateModel.h"
#include "ControllerSupport.h"
#include "shapeconv/TemplateBuilder.h"

using namespace shapetest;

namespace {

// Opens the template dialog on real files in the harness's own folder. StartNewTemplate takes the
// two paths and Initialise loads and converts them, so it is the result of Initialise that tells
// whether the dialog can open.
struct TemplateHarness : DialogHarness<COrdTemplateModel, COrdTemplateController> {
    bool OpenTemplate(const std::u16string& templatePath, const std::u16string& stxPath) {
        controller.StartNewTemplate(templatePath, stxPath);
        return controller.Initialise(area);
    }
    std::u16string Template(const std::string& name, int version = 100) {
        TemplateBuilder builder;
        builder.version = version;
        // The path is open and lies on its side like a U: from (-30, 20) to (30, 20), round the
        // centre (30, 0) with radius 20 through (50, 0) to (30, -20), and back to (-30, -20). Each
        // piece starts where the one before it ends.
        builder.Line(-30, 20, 30, 20).Arc(30, 0, 20, 1.5707963267948966, 0).Arc(30, 0, 20, 0, -1.5707963267948966)
            .Line(30, -20, -30, -20);
        return Write(name, builder.Build());
    }
};

// Gives the zigzag another default width, as a value and its base, both stored low byte first. 720
// of 900 is 80 %: 720 is 0x02D0, so 0xD0 goes to 0x2E and 0x02 to 0x2F.
std::vector<std::uint8_t> WithDefaultWidth(int defaultWidth, int widthBase) {
    std::vector<std::uint8_t> stx = BuiltinStx(BUILTIN_STITCH_ZIGZAG);
    stx[0x2E] = static_cast<std::uint8_t>(defaultWidth);
    stx[0x2F] = static_cast<std::uint8_t>(defaultWidth >> 8);
    stx[0x30] = static_cast<std::uint8_t>(widthBase);
    stx[0x31] = static_cast<std::uint8_t>(widthBase >> 8);
    return stx;
}

}  // namespace

TEST(TemplateDialog, StartingValuesOfEachStitch) {
    struct Case {
        std::string stitch;  // a built-in name, or a file name written with an 80 % width
        int width;
        int tip;
        const char16_t* shown;
    };
    // The file's 80 % is not taken over: the dialog starts at 55, while the zigzag's 42 stands.
    // The straight and triple stitches have no width, and with a width of 0 the tapered tip starts
    // switched off.
    const Case cases[] = {{"wide.stx", 55, 1, u"wide.stx"},
                          {"1._st", 0, 0, u"Straight stitch"},
                          {"2._st", 0, 0, u"Triple stitch"},
                          {"3._st", 42, 1, u"Zigzag stitch"}};
    for (const Case& c : cases) {
        TemplateHarness t;
        // A folder is set beforehand so that the test can tell whether it was overwritten.
        t.host.folders[u"STX DesignFolder"] = u"/patterns/";
        // The name decides how the case is opened: one ending in .stx is written to disk and
        // opened by its full path, and the others are passed on as built-in names with no file
        // behind them.
        const std::u16string stitch = c.stitch.ends_with(".stx")
                                          ? t.Write(c.stitch, WithDefaultWidth(720, 900))
                                          : std::u16string(c.stitch.begin(), c.stitch.end());
        ASSERT_TRUE(t.OpenTemplate(t.Template("path.vrw"), stitch)) << c.stitch;
        EXPECT_EQ(t.model.m_widthPercent, c.width) << c.stitch;
        EXPECT_EQ(t.model.m_taperedTipCheck, c.tip) << c.stitch;
        EXPECT_EQ(t.model.m_lockStitchCheck, 0);
        EXPECT_EQ(t.model.m_templateSizePercent, 100);
        EXPECT_EQ(t.controller.FileNameText(), c.shown);
        EXPECT_EQ(t.controller.TemplateText(), u"path.vrw");
        EXPECT_EQ(t.host.folders[u"Vrw DesignFolder"], t.controller.TemplateFolder());
        // A built-in stitch is chosen from the last pattern folder, which stays as it was.
        const bool file = c.stitch.ends_with(".stx");
        EXPECT_EQ(t.host.folders[u"STX DesignFolder"], file ? t.controller.FolderText() : u"/patterns/");
        EXPECT_EQ(t.controller.FolderText(), file ? platform::PathToUtf16(t.folder.Path()) + u"/" : u"/patterns/");
    }
}

TEST(TemplateDialog, ChecksWidthFromZeroAndTheTemplateSize) {
    TemplateHarness t;
    ASSERT_TRUE(t.OpenTemplate(t.Template("path.vrw"), u"1._st"));
    EXPECT_EQ(t.controller.WidthLabel(t.model.m_widthPercent), u"(0.0 mm)");
    // The shape dialogs refuse a width below 10 %, but a straight stitch has no width, so the
    // lower limit has to be 0 here.
    t.controller.OnConvert();  // width 0 % is allowed here
    EXPECT_EQ(t.host.sink.images.size(), 1u);
    // The values lie one step outside each end: 49 goes up to 50 and 201 comes down to 200.
    for (const auto& [size, snapped] : {std::pair{49, 50}, {201, 200}}) {
        t.messages.shown.clear();
        t.view.onRead = [&t, value = size] { t.model.m_templateSizePercent = value; };
        t.controller.OnConvert();
        ASSERT_EQ(t.messages.shown.size(), 1u);
        EXPECT_EQ(t.messages.shown[0].text, u"Enter an integer between 50 and 200.");
        EXPECT_EQ(t.model.m_templateSizePercent, snapped);
        EXPECT_EQ(t.view.focused, 1288);
    }
    // The one image is still the one from the convert at 0 %. Neither of the two refused sizes has
    // sent anything.
    EXPECT_EQ(t.host.sink.images.size(), 1u);

    const StoredConversion stored = StoredIn(t.host.sink.images[0]);
    ASSERT_TRUE(stored.ok);
    const tagOrdSetting& record = stored.record;
    EXPECT_EQ(record.shapeType, ORD_SHAPE_TEMPLATE);
    // A built-in stitch is stored under its short name without a folder, and a template by its
    // full path, because it has to be found again when the design is re-edited.
    EXPECT_EQ(std::u16string(record.stxPath), u"1._st");
    EXPECT_EQ(std::u16string(record.templatePath), t.model.m_templatePath);
}

TEST(TemplateDialog, TheFirstConversionTellsTheCommandItCannotConvert) {
    TemplateHarness flat;
    const std::u16string stitch =
        flat.Write("flat.stx", MakeStx({Mark(3), St(0, 0), Mark(4), St(0, 0), Mark(0), St(0, 0)}));
    EXPECT_FALSE(flat.OpenTemplate(flat.Template("path.vrw"), stitch));
    // The flag separates two failures that both keep the dialog closed. It is set when the files
    // were read but gave no design, so that another stitch can be offered. A file that could not
    // be opened leaves it clear.
    EXPECT_TRUE(flat.controller.CannotConvert());
    EXPECT_EQ(flat.Texts(), std::vector<std::u16string>{u"This stitch data cannot be converted to embroidery data."});

    TemplateHarness missing;
    // The added ending names a file that was never written, while the stitch is a good one, so the
    // template alone is at fault.
    EXPECT_FALSE(missing.OpenTemplate(missing.Template("path.vrw") + u".gone", u"3._st"));
    EXPECT_FALSE(missing.controller.CannotConvert());
    EXPECT_EQ(missing.Texts(), std::vector<std::u16string>{u"Failed to open the file."});
}

TEST(TemplateDialog, ATemplateTheLayoutRefusesIsAConversionThatFailed) {
    // A template is read as it is; one that cannot be laid gives no first design, and the
    // command offers another stitch. Nothing of it is laid or read beyond its end.
    const auto build = [](auto change) {
        // The builder begins with one sound line, so whatever the change adds or spoils is the
        // sole reason for a refusal.
        TemplateBuilder builder;
        builder.Line(-30, 0, 30, 0);
        change(builder);
        return builder.Build();
    };
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
    };
    std::vector<Case> cases = {
        {"far.vrw", build([](TemplateBuilder& b) { b.Line(0, 0, 1e6, 0); })},
        {"nan.vrw", build([](TemplateBuilder& b) { b.Last().v[0] = std::nanf(""); })},
        {"radius.vrw", build([](TemplateBuilder& b) { b.Arc(0, 0, 0, 0, 1); })},
        {"short.vrw", build([](TemplateBuilder& b) { b.countDelta = 40; })},
        {"unended.vrw", build([](TemplateBuilder& b) { b.endRecord = false; })},
        {"header.vrw", std::vector<std::uint8_t>(20, 0)},
    };
    std::vector<std::uint8_t> unended = build([](TemplateBuilder& b) { b.Line(30, 0, 40, 0, 3); });
    // The last 32 bytes are the end record. Cutting them and filling up with 0xFF keeps the size
    // and the count right, so the layout has to look at the record itself to notice that the end
    // is not there.
    unended.resize(unended.size() - 32);
    unended.resize(unended.size() + 32, 0xFF);  // a record where the end record belongs
    cases.push_back({"noend.vrw", unended});
    for (Case& c : cases) {
        TemplateHarness t;
        EXPECT_FALSE(t.OpenTemplate(t.Write(c.name, c.bytes), u"3._st")) << c.name;
        EXPECT_TRUE(t.controller.CannotConvert()) << c.name;
        EXPECT_EQ(t.Texts(), std::vector<std::u16string>{u"This stitch data cannot be converted to embroidery data."})
            << c.name;
        // The bytes are kept just as they were read: loading does not judge them, and it is the
        // layout that turns them down.
        EXPECT_EQ(t.model.m_templateData, c.bytes) << c.name;
        // A second try must fail in the same way, which shows that the first one left nothing half
        // laid to be picked up.
        EXPECT_TRUE(t.model.ConvertPattern(true).empty()) << c.name;
    }
}

TEST(TemplateDialog, ReeditReadsTheTemplateAgain) {
    // Both stitches are run because a width of 0 % is a legal value that a re-edit has to keep. If
    // it were taken for a missing setting and replaced, the second image would differ.
    for (const char16_t* stitch : {u"3._st", u"1._st"}) {  // the straight stitch has a width of 0 %
        TemplateHarness first;
        const std::u16string tpl = first.Template("path.vrw");
        ASSERT_TRUE(first.OpenTemplate(tpl, stitch));
        first.controller.OnConvert();
        ASSERT_EQ(first.host.sink.images.size(), 1u);
        const std::vector<std::uint8_t>& image = first.host.sink.images[0];
        const StoredConversion stored = StoredIn(image);
        ASSERT_TRUE(stored.ok);
        const tagOrdSetting& record = stored.record;
        const std::vector<std::uint8_t>& stx = stored.stx;

        TemplateHarness again;
        again.controller.StartReedit(record, stx);
        ASSERT_TRUE(again.controller.Initialise(again.area));
        again.controller.OnConvert();
        ASSERT_EQ(again.host.sink.images.size(), 1u);
        // The template is read from its path and the stitch from the design. Both together must
        // give the first image byte for byte.
        EXPECT_EQ(again.host.sink.images[0], image);

        // The design holds the template's path but not its contents. Once the file is moved the
        // re-edit cannot start, although the stitch is still at hand in the design.
        std::filesystem::rename(first.folder.Path() / "path.vrw", first.folder.Path() / "moved.vrw");
        TemplateHarness moved;
        moved.controller.StartReedit(record, stx);
        EXPECT_FALSE(moved.controller.Initialise(moved.area));
        EXPECT_EQ(moved.Texts(), std::vector<std::u16string>{u"Failed to open the file."});
    }
}

TEST(TemplateDialog, ATemplatePathOfADesignIsOpenedOnlyWhenItIsARegularTemplateFile) {
    TemplateHarness first;
    ASSERT_TRUE(first.OpenTemplate(first.Template("path.vrw"), u"3._st"));
    first.controller.OnConvert();
    const StoredConversion stored = StoredIn(first.host.sink.images.at(0));
    ASSERT_TRUE(stored.ok);
    const tagOrdSetting& record = stored.record;
    const std::vector<std::uint8_t>& stx = stored.stx;

    const std::filesystem::path pipe = first.folder.Path() / "pipe.vrw";
    // A pipe has a path like any file, but opening it for reading normally waits for a writer. The
    // kind of file must therefore be known before it is read.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const std::filesystem::path unsound = first.folder.Path() / "unsound.vrw";
    TemplateBuilder builder;
    builder.Line(0, 0, 1e6, 0);  // beyond the template's limits
    ASSERT_TRUE(platform::WriteFileAtomic(unsound, builder.Build()));
    // Three paths that exist but cannot serve: a pipe, a regular file that cannot be laid, and a
    // folder. A check for existence alone would let all of them through.
    for (const std::filesystem::path& path : {pipe, unsound, first.folder.Path()}) {
        tagOrdSetting moved = record;
        const std::u16string text = platform::PathToUtf16(path);
        // The field is cleared first, so a shorter path leaves no tail of the old one behind it
        // and ends with a zero. The copy does not check the length, so the path has to fit the
        // field.
        std::fill(std::begin(moved.templatePath), std::end(moved.templatePath), u'\0');
        std::copy(text.begin(), text.end(), moved.templatePath);
        TemplateHarness again;
        again.controller.StartReedit(moved, stx);
        EXPECT_FALSE(again.controller.Initialise(again.area)) << path;  // never waits on the pipe
        // A template that is read but cannot be laid is a conversion that failed.
        EXPECT_EQ(again.Texts(), std::vector<std::u16string>{path == unsound
                                                                 ? u"This stitch data cannot be converted to embroidery data."
                                                                 : u"Failed to open the file."});
    }

    std::vector<std::uint8_t> zeroBase = BuiltinStx(BUILTIN_STITCH_ZIGZAG);
    // The template is good here, so the refusal comes from the stitch: its width base is 0 and
    // cannot be divided by.
    zeroBase[0x30] = zeroBase[0x31] = 0;
    TemplateHarness zero;
    EXPECT_FALSE(zero.OpenTemplate(zero.Template("path.vrw"), zero.Write("zero.stx", zeroBase)));
    EXPECT_EQ(zero.Texts(), std::vector<std::u16string>{u"Failed to open the file."});
}

TEST(TemplateDialog, ATemplateWithSegmentsOfLengthZeroOpensAndConverts) {
    TemplateHarness t;
    TemplateBuilder builder;  // a point of a line and a point of an arc inside a run
    // The two points fit the path: the line begins and ends at (30, 20), and the arc stays at a
    // quarter turn on radius 20, which is again (30, 20). Their direction cannot be worked out
    // from their length, so the layout has to get past them without dividing by it.
    builder.Line(-30, 20, 30, 20, 1).Line(30, 20, 30, 20, 0).Arc(30, 0, 20, 1.5707963267948966, 1.5707963267948966, 0)
        .Arc(30, 0, 20, 1.5707963267948966, 0, 3);
    ASSERT_TRUE(t.OpenTemplate(t.Write("points.vrw", builder.Build()), u"3._st"));
    EXPECT_TRUE(t.messages.shown.empty());
    t.controller.OnConvert();
    EXPECT_EQ(t.host.sink.images.size(), 1u);
}

TEST(TemplateDialog, ChangingTheTemplate) {
    TemplateHarness t;
    ASSERT_TRUE(t.OpenTemplate(t.Template("path.vrw"), u"3._st"));
    const std::vector<std::uint8_t> before = t.model.m_templateData;
    TemplateBuilder unsound;  // a supported version whose segment count does not fit
    // The count claims 40 more segments than were written. The version is fine, so this file
    // passes the version check and fails at the next one.
    unsound.countDelta = 40;
    unsound.Line(0, 0, 10, 0);
    // The two versions lie on either side of the accepted ones: 99 is too low and 110 too high,
    // while 100 opened above and 109 is taken below. Each refusal brings the chooser back for the
    // next answer.
    t.host.answers = {t.Template("v99.vrw", 99), t.Template("v110.vrw", 110), t.Write("unsound.vrw", unsound.Build())};
    t.controller.OnChangeTemplate();
    const std::u16string version = u"This file version is not supported, so the file cannot be read.";
    EXPECT_EQ(t.Texts(), (std::vector<std::u16string>{version, version, u"Failed to open the file."}));
    EXPECT_EQ(t.messages.shown[0].caption, u"Confirm");
    EXPECT_EQ(t.host.openCalls.back().filter, u"Rodidur Irevi Zadi (*.vrw)|*.vrw||");
    // The new template must be read and checked before it replaces the old one; otherwise the
    // refused files would have left the dialog without a path to lay.
    EXPECT_EQ(t.model.m_templateData, before);  // the template in use stays
    EXPECT_EQ(t.controller.TemplateText(), u"path.vrw");

    t.messages.shown.clear();
    t.host.answers = {t.Template("v109.vrw", 109)};
    t.controller.OnChangeTemplate();
    EXPECT_TRUE(t.messages.shown.empty());
    EXPECT_EQ(t.controller.TemplateText(), u"v109.vrw");
}

TEST(TemplateDialog, ChangingTheStitchOffersTheChooserUntilOneConverts) {
    TemplateHarness t;
    ASSERT_TRUE(t.OpenTemplate(t.Template("path.vrw"), u"3._st"));
    const int defaultWidth = t.model.m_widthPercent, defaultLength = t.model.m_lengthPercent;
    const int defaultSpace = t.model.m_spaceIndex;
    // The user's own settings; a cancel after a refused stitch loads the stitch in use again
    // with its defaults.
    t.model.m_lengthPercent = 60;
    // The settings are all moved away from their defaults, the tip and lock checks included, so
    // that each one shows whether the reload has set it back.
    t.model.m_widthPercent = 20;
    t.model.m_spaceIndex = 40;
    t.model.m_taperedTipCheck = 0;
    t.model.m_lockStitchCheck = 1;
    t.model.m_widthMirror = t.model.m_lengthMirror = 1;
    t.model.m_templateSizePercent = 150;
    const std::u16string flat = t.Write("flat.stx", MakeStx({Mark(3), St(0, 0), Mark(4), St(0, 0), Mark(0), St(0, 0)}));
    // One refused stitch and then a cancel: it is this pair that causes the reload. A cancel alone
    // would not tell whether the defaults come back.
    t.host.answers = {flat, std::nullopt};
    t.controller.OnChangeStitch();
    EXPECT_EQ(t.Texts(), std::vector<std::u16string>{u"This stitch data cannot be converted to embroidery data."});
    // This chooser is opened in the mode that offers the built-in stitches besides files. The
    // shape dialogs open theirs for pattern files alone.
    EXPECT_EQ(t.host.openCalls[0].mode, ORD_OPEN_PATTERN_BUILTIN);
    EXPECT_EQ(t.model.m_stitchChoice, ORD_STITCH_ZIGZAG);
    EXPECT_EQ(t.model.m_lengthPercent, defaultLength);
    EXPECT_EQ(t.model.m_widthPercent, defaultWidth);
    EXPECT_EQ(t.model.m_spaceIndex, defaultSpace);
    EXPECT_EQ(t.model.m_taperedTipCheck, 1);
    EXPECT_EQ(t.model.m_lockStitchCheck, 0);
    EXPECT_EQ(t.model.m_widthMirror, 0);
    EXPECT_EQ(t.model.m_lengthMirror, 0);
    EXPECT_EQ(t.model.m_templateSizePercent, 150);  // the template's size is no stitch default
    EXPECT_EQ(t.controller.FileNameText(), u"Zigzag stitch");

    t.host.answers = {u"1._st"};
    // The built-in name goes the same way as a chosen file. The width drops to 0 because the
    // straight stitch brings its own defaults.
    t.controller.OnChangeStitch();
    EXPECT_EQ(t.model.m_stitchChoice, ORD_STITCH_STRAIGHT);
    EXPECT_EQ(t.model.m_widthPercent, 0);
    EXPECT_EQ(t.controller.FileNameText(), u"Straight stitch");
}

TEST(TemplateDialog, AdvancedControlsFollowTheStitch) {
    // The flags are listed in one fixed order here and in the function below, so a whole set can
    // be compared at once. The two orders must stay the same.
    const auto on = [](bool space, bool width, bool length, bool invert, bool tip, bool lock) {
        return std::vector<bool>{space, width, length, invert, tip, lock};
    };
    const auto of = [](const OrdTemplateEnables& e) {
        return std::vector<bool>{e.space, e.width, e.length, e.invert, e.taperedTip, e.lockStitch};
    };
    // With the advanced part switched off the stitch makes no difference: all six controls are
    // disabled for the choices 0 to 3.
    for (int choice = 0; choice <= 3; ++choice) {
        EXPECT_EQ(of(TemplateAdvancedEnables(false, choice)), on(0, 0, 0, 0, 0, 0));
    }
    // Straight and triple stitches have no band, so width, tip and lock stitch stay disabled and
    // just space and length can be set. Inverting is left to patterns from a file, as the last
    // case shows.
    EXPECT_EQ(of(TemplateAdvancedEnables(true, ORD_STITCH_STRAIGHT)), on(1, 0, 1, 0, 0, 0));
    EXPECT_EQ(of(TemplateAdvancedEnables(true, ORD_STITCH_TRIPLE)), on(1, 0, 1, 0, 0, 0));
    EXPECT_EQ(of(TemplateAdvancedEnables(true, ORD_STITCH_ZIGZAG)), on(1, 1, 1, 0, 1, 1));
    EXPECT_EQ(of(TemplateAdvancedEnables(true, ORD_STITCH_FILE)), on(1, 1, 1, 1, 1, 1));
    // The last part of the path decides, so a folder in front does not matter. The number must
    // belong to a built-in stitch and the ending must be in small letters; 4._st and 1._ST
    // therefore count as ordinary files.
    EXPECT_EQ(StitchChoiceOfPath(u"/x/2._st"), ORD_STITCH_TRIPLE);
    EXPECT_EQ(StitchChoiceOfPath(u"4._st"), ORD_STITCH_FILE);
    EXPECT_EQ(StitchChoiceOfPath(u"1._ST"), ORD_STITCH_FILE);
}
