// The shape dialog family without its window: start, preview, Convert, Change, drops, zoom,
// re-edit and the fine-tune edit, with their messages.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "Brodaline/shapeconv/OrdCircleModel.h"
#include "Brodaline/shapeconv/OrdDiamondModel.h"
#include "Brodaline/shapeconv/OrdPatternFiles.h"
#include "Brodaline/shapeconv/OrdPolygonModel.h"
#include "Brodaline/shapeconv/OrdRadialModel.h"
#include "Brodaline/shapeconv/OrdStraightModel.h"
#include "ControllerSupport.h"
#include "embroidery/EmbData.h"

using namespace shapetest;

namespace {

using Diamond = DialogHarness<COrdDiamondModel>;

// The space index whose negative space cancels the built-in zigzag's body.
constexpr int kBodyCancellingSpace = 24;

// Builds the text a range check is expected to show: 10 and 120 give "Enter an integer between 10
// and 120." Widening one char at a time is right because the text is plain ASCII.
std::u16string RangeText(int low, int high) {
    std::string text = "Enter an integer between " + std::to_string(low) + " and " + std::to_string(high) + ".";
    return std::u16string(text.begin(), text.end());
}

// A pattern that parses but whose body has no length: no shape can be laid with it.
std::vector<std::uint8_t> FlatPattern() {
    // All three stitches lie at the origin, so whatever part of the pattern is measured, it spans
    // no distance.
    return MakeStx({Mark(3), St(0, 0), Mark(4), St(0, 0), Mark(0), St(0, 0)});
}

// The stitch words of a converted design image.
std::vector<std::uint8_t> WordsOf(const std::vector<std::uint8_t>& image) {
    // The count at byte 36 is in words of two bytes, and the words start at byte 88: a count of 10
    // covers bytes 88 to 107. Nothing is checked here, so the image must not be empty or cut
    // short.
    const int words = ImageI32(image, 36);
    return {image.begin() + 88, image.begin() + 88 + 2 * words};
}

}  // namespace

TEST(ShapeDialogController, StartsOnlyWithADocumentAndAConvertiblePattern) {
    Diamond noDocument(ORD_SHAPE_DIAMOND);
    // Without a hoop there is no document to convert into. The start then fails quietly, unlike
    // the pattern failures below, which show one message each.
    noDocument.host.hoop.reset();
    EXPECT_FALSE(noDocument.Open(noDocument.Zigzag()));
    EXPECT_TRUE(noDocument.messages.shown.empty());

    Diamond missing(ORD_SHAPE_DIAMOND);
    EXPECT_FALSE(missing.Open(u"/no/such/folder/zig.stx"));
    ASSERT_EQ(missing.messages.shown.size(), 1u);
    EXPECT_EQ(missing.messages.shown[0].text, u"Failed to open the file.");
    EXPECT_EQ(missing.messages.shown[0].caption, u"Warning");

    // This file can be read, so the failure comes later, when the first conversion finds no length
    // to repeat, and the message is a different one.
    Diamond flat(ORD_SHAPE_DIAMOND);
    EXPECT_FALSE(flat.Open(flat.Write("flat.stx", FlatPattern())));
    ASSERT_EQ(flat.messages.shown.size(), 1u);
    EXPECT_EQ(flat.messages.shown[0].text, u"This stitch data cannot be converted to embroidery data.");

    Diamond good(ORD_SHAPE_DIAMOND);
    ASSERT_TRUE(good.Open(good.Zigzag()));
    EXPECT_TRUE(good.controller.CanConvert());
    EXPECT_TRUE(good.controller.PreviewDesign().HasValidStitches());
    EXPECT_EQ(good.controller.FileNameText(), u"zigzag.stx");
    EXPECT_EQ(good.controller.FolderText(), platform::PathToUtf16(good.folder.Path()) + u"/");
    // The English title loses the space before its parenthesis. The Japanese caption below keeps
    // one and is built without any title being passed in.
    EXPECT_EQ(good.controller.Caption(u"Convert STX File (Diamond)"), u"Convert STX File(Diamond)");
    good.host.japanese = true;
    EXPECT_EQ(good.controller.Caption(u""), u"\u901A\u5E38\u306C\u3044\u523A\u3057\u3085\u3046\u5909\u63DB (Diamond)");
}

TEST(ShapeDialogController, PatternsWithoutAWidthOrLengthBaseAreRefused) {
    // The two offsets hold the 16-bit bases that the default width and length are divided by. With
    // both bytes cleared the base is 0 and no percentage can be worked out, so the pattern must be
    // refused while it is loaded, before any layout.
    for (const std::size_t divisor : {std::size_t{0x30}, std::size_t{0x36}}) {
        std::vector<std::uint8_t> stx = BuiltinStx(BUILTIN_STITCH_ZIGZAG);
        stx[divisor] = stx[divisor + 1] = 0;
        Diamond d(ORD_SHAPE_DIAMOND);
        EXPECT_FALSE(d.Open(d.Write("zero.stx", stx))) << divisor;
        EXPECT_EQ(d.Texts(), std::vector<std::u16string>{u"Failed to open the file."});
    }
}

TEST(ShapeDialogController, AnotherPatternMeasuresTheSizeLimitsAgain) {
    // The tripoint's tilted arms reach further with a wider band.
    std::vector<std::uint8_t> wide = BuiltinStx(BUILTIN_STITCH_ZIGZAG);
    // The value is stored low byte first: 0x58 + 0x02 * 256 = 600.
    wide[0x2E] = 0x58;  // 600 of 700: a band twice as wide
    wide[0x2F] = 0x02;
    // Opening the wide pattern directly gives the limits to compare with. The second dialog
    // reaches the same pattern by a drop and must end with the same four numbers.
    DialogHarness<COrdRadialModel> fresh(ORD_SHAPE_TRIPOINT);
    ASSERT_TRUE(fresh.Open(fresh.Write("wide.stx", wide)));
    const auto limits = [](const COrdRadialModel& m) {
        return std::vector<int>{m.m_minWidth, m.m_minHeight, m.m_maxWidth, m.m_maxHeight};
    };

    DialogHarness<COrdRadialModel> p(ORD_SHAPE_TRIPOINT);
    ASSERT_TRUE(p.Open(p.Zigzag()));
    // Without this difference the comparison after the drop would also pass if the limits were
    // never measured again.
    EXPECT_NE(limits(p.model), limits(fresh.model));
    ASSERT_TRUE(p.controller.OnDropFiles({p.Write("wide.stx", wide)}));
    EXPECT_EQ(limits(p.model), limits(fresh.model));
}

TEST(ShapeDialogController, SpaceComboStepsAreFeedUnits) {
    // The list runs from -30 to 30 feed units with zero at index 30, and 30 units are 5 mm. Index
    // 29 is therefore -1 unit, or -5 / 30 = -0.167 mm, which is shown rounded as -0.2. The index
    // is what gives the exact space; the shown text does not.
    const std::vector<std::u16string> items = COrdDialogController::SpaceItems();
    ASSERT_EQ(items.size(), 61u);
    EXPECT_EQ(items[0], u" -5.0");
    EXPECT_EQ(items[29], u" -0.2");
    EXPECT_EQ(items[30], u"  0.0");
    EXPECT_EQ(items[60], u"  5.0");

    // Index 29, 30 and 0 lay the diamond with a space of -1, 0 and -30 feed units.
    for (const auto& [index, space] : {std::pair{29, -1}, {30, 0}, {0, -30}}) {
        Diamond d(ORD_SHAPE_DIAMOND);
        ASSERT_TRUE(d.Open(d.Zigzag()));
        d.model.m_spaceIndex = index;
        const std::vector<std::uint8_t> image = d.model.ConvertPattern(false);
        // A second engine is set up from the same pattern, percentages and index but without the
        // dialog's model, so its stitches can confirm what the model made.
        PreparedEngine prepared(BuiltinStx(BUILTIN_STITCH_ZIGZAG), d.model.m_widthPercent, d.model.m_lengthPercent,
                                index);
        EXPECT_EQ(prepared.engine.Settings().space, space);
        // The diamond opens at 80 x 40, so both ways lay the same outline. A length of 0 or less
        // means that nothing could be laid, and the model must then return an empty image.
        const int length = prepared.engine.LayoutDiamond(80, 40);
        ASSERT_EQ(image.empty(), length <= 0) << index;  // -5 mm leaves no room for a repeat
        if (length > 0) {
            const std::vector<std::uint8_t>& engine = prepared.engine.Image();
            // Just the stitch words are compared, because they start at byte 124 in the engine's
            // image and at byte 88 in the converted one.
            EXPECT_EQ(WordsOf(image), std::vector<std::uint8_t>(engine.begin() + 124, engine.end())) << index;
        }
    }
}

TEST(ShapeDialogController, ConvertSnapsAValueOutOfRangeAndSendsNothing) {
    // One value lies below the range and one above it, and each goes to the nearer end: 5 becomes
    // 10 and 130 becomes 120.
    for (const auto& [entered, snapped] : {std::pair{5, 10}, {130, 120}}) {
        Diamond d(ORD_SHAPE_DIAMOND);
        ASSERT_TRUE(d.Open(d.Zigzag()));
        // The hook puts the entered value into the model at the moment the controller reads the
        // view, just as typing in the edit would. Setting the model beforehand would not show that
        // Convert reads the controls first.
        d.view.onRead = [&d, value = entered] { d.model.m_widthPercent = value; };
        d.controller.OnConvert();
        d.view.onRead = nullptr;
        // The check stops the conversion altogether: the snapped value is previewed but not sent,
        // so the user has to press Convert again.
        EXPECT_TRUE(d.host.sink.images.empty());
        ASSERT_EQ(d.messages.shown.size(), 1u);
        EXPECT_EQ(d.messages.shown[0].text, RangeText(10, 120));
        EXPECT_EQ(d.messages.shown[0].caption, u"Error");
        EXPECT_EQ(d.messages.shown[0].icon, platform::MessageIcon::Warning);
        EXPECT_EQ(d.model.m_widthPercent, snapped);
        EXPECT_EQ(d.view.focused, 1160);
        EXPECT_TRUE(d.controller.CanConvert());  // the preview was run again with the snapped value
    }
}

TEST(ShapeDialogController, ARefinementWithoutARepeatIsToldAtThePreviewAndBeforeTheConvertFailure) {
    // A tripoint by its height refines the arm length; a space that cancels the body leaves
    // no repeat for the estimate.
    DialogHarness<COrdRadialModel> d(ORD_SHAPE_TRIPOINT);
    ASSERT_TRUE(d.Open(d.Zigzag()));
    ASSERT_TRUE(d.messages.shown.empty());
    // The settings are put back at each read of the view, so the preview and the later Convert
    // meet the same state. Index 24 is 24 - 30 = -6 feed units, or -1.0 mm per repeat, which uses
    // up the whole body of the zigzag.
    const auto noRepeat = [&d] {
        d.model.m_sizeKind = ORD_SIZE_HEIGHT;
        d.model.m_spaceIndex = kBodyCancellingSpace;
    };
    d.view.onRead = noRepeat;
    // The preview tells just what the refinement found. That no design came of it shows in the
    // disabled Convert and not in a second message.
    d.controller.OnPreview();
    EXPECT_EQ(d.Texts(), std::vector<std::u16string>{u"Internal format STX does not exist."});
    EXPECT_FALSE(d.controller.CanConvert());

    d.messages.shown.clear();
    // Convert runs the refinement again, so its message comes first and the failure of the
    // conversion follows. The order matters to the user, as the first message gives the cause of
    // the second.
    d.controller.OnConvert();
    EXPECT_TRUE(d.host.sink.images.empty());
    EXPECT_EQ(d.Texts(), (std::vector<std::u16string>{u"Internal format STX does not exist.",
                                                       u"Failed to convert embroidery data."}));
    EXPECT_EQ(d.messages.shown[1].caption, u"Error");
}

TEST(ShapeDialogController, EveryConvertSendsTheSameDesignAndTheDialogStays) {
    Diamond d(ORD_SHAPE_DIAMOND);
    ASSERT_TRUE(d.Open(d.Zigzag()));
    d.controller.OnConvert();
    // Equal bytes from the second call show that a conversion leaves the settings and the pattern
    // as they were, so nothing adds up from one Convert to the next.
    d.controller.OnConvert();
    ASSERT_EQ(d.host.sink.images.size(), 2u);
    EXPECT_EQ(d.host.sink.images[0], d.host.sink.images[1]);
    // The sent image carries its own settings and pattern. They are read back from the bytes here,
    // because re-editing a design later depends on them.
    const StoredConversion stored = StoredIn(d.host.sink.images[0]);
    ASSERT_TRUE(stored.ok);
    EXPECT_EQ(stored.record.shapeType, ORD_SHAPE_DIAMOND);
    EXPECT_EQ(stored.record.width, 80);
    EXPECT_TRUE(d.messages.shown.empty());

    // A refusal by the frame is the frame's to tell: the dialog says nothing more.
    d.host.sink.answer = false;
    d.controller.OnConvert();
    // The third image is counted although it was refused: the controller did hand it over, and the
    // refusal came back as the answer.
    EXPECT_EQ(d.host.sink.images.size(), 3u);
    EXPECT_TRUE(d.messages.shown.empty());
}

TEST(ShapeDialogController, SettingsWithoutADesignDisableConvertChangeAndZoom) {
    Diamond d(ORD_SHAPE_DIAMOND);
    ASSERT_TRUE(d.Open(d.Zigzag()));
    d.view.onRead = [&d] { d.model.m_sizeWidth = 5; };  // below 10: no preview
    // A failed preview must drop the design shown before. If the old one stayed, Convert and zoom
    // would remain enabled for settings that give no design.
    d.controller.OnPreview();
    EXPECT_FALSE(d.controller.CanConvert());
    EXPECT_FALSE(d.controller.CanZoomIn());
    EXPECT_FALSE(d.controller.CanZoomOut());
    EXPECT_FALSE(d.controller.PreviewDesign().HasValidStitches());
    EXPECT_EQ(d.controller.SizeText(), u"");
    d.view.onRead = [&d] { d.model.m_sizeWidth = 60; };
    // One preview with a legal width brings everything back, so the failure leaves no lasting
    // state behind.
    d.controller.OnPreview();
    EXPECT_TRUE(d.controller.CanConvert());
    // The number is right-aligned in three columns, so 60 gets one more space in front of it. The
    // height follows after these ten characters and is left out of the comparison.
    EXPECT_EQ(d.controller.SizeText().substr(0, 10), u"W :  60 x ");
}

TEST(ShapeDialogController, ZoomStopsAtBothEnds) {
    Diamond d(ORD_SHAPE_DIAMOND);
    ASSERT_TRUE(d.Open(d.Zigzag()));
    EXPECT_EQ(d.controller.Zoom().Index(), 3);
    // The index starts at 3 and ends at 10, so seven of the twelve steps count and the other five
    // must do nothing. On the way back ten steps reach 0 and two are spare.
    for (int i = 0; i < 12; ++i) {
        d.controller.OnZoomIn();
    }
    EXPECT_EQ(d.controller.Zoom().Index(), 10);
    EXPECT_FALSE(d.controller.CanZoomIn());
    EXPECT_TRUE(d.controller.CanZoomOut());
    // The number of refreshes tells a step that was ignored from one that converted again and
    // arrived at the same index.
    const int refreshes = d.view.refreshes;
    d.controller.OnZoomIn();
    EXPECT_EQ(d.view.refreshes, refreshes);  // nothing converted again
    for (int i = 0; i < 12; ++i) {
        d.controller.OnZoomOut();
    }
    EXPECT_EQ(d.controller.Zoom().Index(), 0);
    EXPECT_FALSE(d.controller.CanZoomOut());
}

TEST(ShapeDialogController, DropRules) {
    Diamond d(ORD_SHAPE_DIAMOND);
    ASSERT_TRUE(d.Open(d.Zigzag()));
    const std::vector<std::uint8_t> other = Diamond::OtherPattern();
    const std::u16string capital = d.Write("OTHER.STX", other);
    const std::u16string broken = d.Write("broken.stx", {1, 2, 3});

    // Several files: only the last one, whatever the case of its extension.
    EXPECT_TRUE(d.controller.OnDropFiles({broken, capital}));
    EXPECT_EQ(d.model.m_stxData, other);
    // The dropped pattern brings its own width of 50 and space index of 30, which replace those of
    // the zigzag.
    EXPECT_EQ(d.model.m_widthPercent, 50);
    EXPECT_EQ(d.model.m_spaceIndex, 30);
    EXPECT_EQ(d.controller.FileNameText(), u"OTHER.STX");

    // A further extension after stx is not a pattern: passed on, nothing changes.
    EXPECT_FALSE(d.controller.OnDropFiles({d.Write("zig.stx.bak", BuiltinStx(BUILTIN_STITCH_ZIGZAG))}));
    // The bytes of that file are a good zigzag, so its name alone decides. The false result tells
    // the caller that the drop was not taken, which is not the same as a pattern that was taken
    // and then refused.
    EXPECT_EQ(d.model.m_stxData, other);
    EXPECT_TRUE(d.messages.shown.empty());
}

TEST(ShapeDialogController, AFailedDropOrChangeLoadsThePatternInUseAgainWithItsDefaults) {
    Diamond d(ORD_SHAPE_DIAMOND);
    ASSERT_TRUE(d.Open(d.Zigzag()));
    // The defaults are noted before anything is changed, since the model itself holds just the
    // current values.
    const int defaultWidth = d.model.m_widthPercent, defaultLength = d.model.m_lengthPercent;
    const int defaultSpace = d.model.m_spaceIndex;
    const std::vector<std::uint8_t> before = d.model.m_stxData;
    // Each pattern setting gets a value other than its default, so that a reload can be seen. The
    // width is 77 unless that happens to be the default, and then 78.
    const auto userSettings = [&d, defaultWidth] {  // the user's own settings
        d.model.m_widthPercent = defaultWidth == 77 ? 78 : 77;
        d.model.m_lengthPercent = 61;
        d.model.m_spaceIndex = 40;
        d.model.m_widthMirror = 1;
        d.model.m_lengthMirror = 1;
        d.model.m_sizeWidth = 66;
    };
    const auto expectReloaded = [&] {
        EXPECT_EQ(d.model.m_stxData, before);
        EXPECT_EQ(d.model.m_widthPercent, defaultWidth);
        EXPECT_EQ(d.model.m_lengthPercent, defaultLength);
        EXPECT_EQ(d.model.m_spaceIndex, defaultSpace);
        EXPECT_EQ(d.model.m_widthMirror, 0);
        EXPECT_EQ(d.model.m_lengthMirror, 0);
        EXPECT_EQ(d.model.m_sizeWidth, 66);  // the shape's own size is no pattern default
        EXPECT_EQ(d.controller.FileNameText(), u"zigzag.stx");
        EXPECT_TRUE(d.controller.CanConvert());
    };
    std::vector<std::uint8_t> broken = BuiltinStx(BUILTIN_STITCH_ZIGZAG);
    broken[0x26] = 99;
    const std::filesystem::path pipe = d.folder.Path() / "pipe.stx";
    // Opening a pipe for reading normally waits until something opens it for writing. Nobody does
    // here, so a loader that opened it without care would hang the test instead of failing it.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);

    struct Case {
        std::u16string path;
        const char16_t* message;
    };
    const Case cases[] = {
        {d.Write("broken.stx", broken), u"Failed to open the file."},
        {d.Write("flat.stx", FlatPattern()), u"This stitch data cannot be converted to embroidery data."},
        {std::u16string(260, u'a') + u".stx", u"Failed to open the file."},  // longer than a record holds
        {platform::PathToUtf16(pipe), u"Failed to open the file."},          // refused without waiting
    };
    for (const Case& c : cases) {
        // The case before has ended with the defaults in place, so the user's settings are entered
        // again for each path. Otherwise the reload would have nothing to undo.
        userSettings();
        d.messages.shown.clear();
        // The drop counts as handled even though the pattern is refused: the extension was right,
        // and the user has been told.
        EXPECT_TRUE(d.controller.OnDropFiles({c.path}));
        ASSERT_EQ(d.messages.shown.size(), 1u);
        EXPECT_EQ(d.messages.shown[0].text, c.message);
        expectReloaded();
    }

    // Change: each refused file brings the chooser back, starting in the pattern's folder;
    // cancelling it then loads the pattern in use again.
    userSettings();
    d.messages.shown.clear();
    // The answers are used up in order: two refused files and then a cancel, which makes three
    // calls of the chooser but just two messages.
    d.host.answers = {cases[0].path, cases[1].path, std::nullopt};
    d.controller.OnChangeFile();
    EXPECT_EQ(d.Texts(), (std::vector<std::u16string>{u"Failed to open the file.",
                                                       u"This stitch data cannot be converted to embroidery data."}));
    ASSERT_EQ(d.host.openCalls.size(), 3u);
    EXPECT_EQ(d.host.openCalls[0].start, d.controller.FolderText());
    EXPECT_EQ(d.host.openCalls[0].mode, ORD_OPEN_PATTERN);
    EXPECT_EQ(d.host.openCalls[0].filter, u"Created Stitch (*.stx)|*.stx||");
    expectReloaded();

    // A cancel without a refused file changes nothing.
    userSettings();
    d.host.answers = {std::nullopt};
    d.controller.OnChangeFile();
    // The cancel alone does not reload: 61 and the mirror are still the user's own values. It is
    // the refused file that makes the reload necessary.
    EXPECT_EQ(d.model.m_lengthPercent, 61);
    EXPECT_EQ(d.model.m_widthMirror, 1);

    // A pattern in use whose file is gone since stays with the settings it had.
    std::filesystem::remove(d.folder.Path() / "zigzag.stx");
    // After the refusal the controller tries to read zigzag.stx again and cannot. The pattern
    // already in memory must then stay together with its settings, or the dialog would be left
    // with no pattern at all.
    d.controller.OnDropFiles({cases[1].path});
    EXPECT_EQ(d.model.m_stxData, before);
    EXPECT_EQ(d.model.m_lengthPercent, 61);
    EXPECT_EQ(d.model.m_widthMirror, 1);
    EXPECT_EQ(d.controller.FileNameText(), u"zigzag.stx");

    // A good file takes over with its own defaults.
    d.host.answers = {d.Write("other.stx", Diamond::OtherPattern())};
    d.controller.OnChangeFile();
    EXPECT_EQ(d.model.m_stxData, Diamond::OtherPattern());
    EXPECT_EQ(d.model.m_widthPercent, 50);
    EXPECT_EQ(d.model.m_widthMirror, 0);
    EXPECT_EQ(d.controller.FileNameText(), u"other.stx");
}

TEST(ShapeDialogController, ReeditOpensTheStoredSettingsAndPatternAndNeverLosesThem) {
    Diamond first(ORD_SHAPE_DIAMOND);
    ASSERT_TRUE(first.Open(first.Zigzag()));
    const int defaultWidth = first.model.m_widthPercent;
    first.model.m_sizeWidth = 66;
    first.model.m_widthPercent = 90;
    first.controller.OnConvert();
    ASSERT_EQ(first.host.sink.images.size(), 1u);
    // This refers into the list held by the first harness. That harness must outlive it and must
    // not convert again, as a growing list could move the image.
    const std::vector<std::uint8_t>& image = first.host.sink.images[0];
    const StoredConversion conversion = StoredIn(image);
    ASSERT_TRUE(conversion.ok);
    const tagOrdSetting& record = conversion.record;
    const std::vector<std::uint8_t>& stored = conversion.stx;
    std::filesystem::remove(first.folder.Path() / "zigzag.stx");  // the file is gone

    Diamond again(ORD_SHAPE_DIAMOND);
    // StartReedit takes the stored record and pattern, and Initialise then opens the dialog with
    // them. The order cannot be turned round.
    again.controller.StartReedit(record, stored);
    ASSERT_TRUE(again.controller.Initialise(again.area));
    EXPECT_EQ(again.model.m_sizeWidth, 66);
    EXPECT_EQ(again.model.m_widthPercent, 90);
    EXPECT_TRUE(again.model.m_isReedit);
    EXPECT_EQ(again.controller.FileNameText(), u"zigzag.stx");
    again.controller.OnConvert();
    ASSERT_EQ(again.host.sink.images.size(), 1u);
    // The same bytes again mean that the record holds all the settings the conversion used; one
    // that was lost on the way would change the design.
    EXPECT_EQ(again.host.sink.images[0], image);

    // A failed drop leaves the stored pattern in place while its file is gone ...
    again.controller.OnDropFiles({again.Write("flat.stx", FlatPattern())});
    // The reload looks for the path in the record, whose file was removed above. The pattern from
    // the design is now the last copy, so it stays, and with it the width of 90 from the record.
    EXPECT_EQ(again.model.m_stxData, stored);
    EXPECT_TRUE(again.model.m_isReedit);
    EXPECT_EQ(again.model.m_widthPercent, 90);

    // ... and loads it again from the stored path, with the file's defaults, once it is back.
    first.Zigzag();
    again.controller.OnDropFiles({again.Write("flat.stx", FlatPattern())});
    EXPECT_EQ(again.model.m_stxData, stored);
    // The reload now succeeds, and it counts as a fresh load: the width of 90 gives way to the
    // default from the file, while the size of 66 belongs to the shape and stays.
    EXPECT_EQ(again.model.m_widthPercent, defaultWidth);
    EXPECT_NE(defaultWidth, 90);
    EXPECT_EQ(again.model.m_sizeWidth, 66);
    EXPECT_TRUE(again.controller.CanConvert());
}

TEST(ShapeDialogController, ReeditRefusesDamagedPatternsAndClampsTheRecord) {
    Diamond d(ORD_SHAPE_DIAMOND);
    std::vector<std::uint8_t> stx = BuiltinStx(BUILTIN_STITCH_ZIGZAG);
    tagOrdSetting record;
    record.shapeType = ORD_SHAPE_DIAMOND;
    record.width = 80;
    record.height = 40;
    record.widthPercent = 42;
    record.lengthPercent = 20;
    record.spaceIndex = 99;
    // With no terminator in the array, the path can end only at the array's own limit. Reading on
    // to the next zero would run past the record.
    std::fill(std::begin(record.stxPath), std::end(record.stxPath), u'p');  // no terminator

    // Bytes shorter than their stored length are refused like a file.
    const std::vector<std::uint8_t> cut(stx.begin(), stx.end() - 4);
    // The last four bytes are missing, so the length stored in the pattern is greater than what is
    // there. The pattern is refused and the dialog does not open, although the record itself could
    // be used.
    d.controller.StartReedit(record, cut);
    EXPECT_FALSE(d.controller.Initialise(d.area));
    ASSERT_EQ(d.messages.shown.size(), 1u);
    EXPECT_EQ(d.messages.shown[0].text, u"Failed to open the file.");

    Diamond whole(ORD_SHAPE_DIAMOND);
    whole.controller.StartReedit(record, stx);
    ASSERT_TRUE(whole.controller.Initialise(whole.area));
    // The record asks for index 99, but the list has 61 entries, so the last one, 60, is taken. A
    // bad setting is pulled into range, whereas a bad pattern stops the start.
    EXPECT_EQ(whole.model.m_spaceIndex, 60);
    EXPECT_EQ(whole.model.m_stxPath.size(), ORD_MAX_PATH_LENGTH);
}

TEST(ShapeDialogController, FineTuneMessagesAreShownOnceAndTheTextGoesBack) {
    DialogHarness<COrdCircleModel> c;
    ASSERT_TRUE(c.Open(c.Zigzag()));
    ASSERT_NE(c.controller.FineTune(), nullptr);
    // The value is kept in tenths: "1.5" becomes 15, which avoids fractions in the comparisons.
    c.controller.OnFineTuneChange("1.5");
    EXPECT_EQ(c.model.m_fine.m_fineTune, 15);
    // An empty text has a message of its own. "05" is refused for the way it is written, though 5
    // would be in range, and "10.1" is 101 tenths, one past the limit of 100.
    const struct {
        const char* text;
        const char16_t* message;
    } refused[] = {{"", u"Enter a value to set the connection point."},
                   {"05", u"Enter a value from -10.0 to 10.0.\nYou can enter data up to the first decimal place."},
                   {"10.1", u"Enter a value from -10.0 to 10.0.\nYou can enter data up to the first decimal place."}};
    for (const auto& r : refused) {
        c.messages.shown.clear();
        // The focus is cleared for each text, so that the check below cannot pass on a focus left
        // by the text before.
        c.view.focused = 0;
        c.controller.OnFineTuneChange(r.text);
        ASSERT_EQ(c.messages.shown.size(), 1u) << r.text;
        EXPECT_EQ(c.messages.shown[0].text, r.message);
        EXPECT_EQ(c.model.m_fine.m_fineTune, 15);
        EXPECT_EQ(c.model.m_fine.m_fineTuneText, "1.5");  // what the edit gets back
        EXPECT_EQ(c.view.focused, 1266);
    }
    // The step starts from the last accepted value and not from the refused text: 15 + 1 = 16, and
    // the text is written anew to match.
    c.controller.OnFineTuneSpin(1);
    EXPECT_EQ(c.model.m_fine.m_fineTune, 16);
    EXPECT_EQ(c.model.m_fine.m_fineTuneText, "1.6");
}

TEST(ShapeDialogController, OrientationQuestionOfTheLine) {
    DialogHarness<COrdStraightModel> s;
    // A line of 250 mm is too long for the 200 mm width but fits the 300 mm height, so it can be
    // laid only when turned upright. That is what brings up the question.
    s.host.hoop = OrdHoop{5, 2000, 3000};  // 200 x 300 mm
    ASSERT_TRUE(s.Open(s.Zigzag()));
    s.model.m_totalLength = 250;
    // Cancel must leave things as they were: nothing is sent and the orientation is still 0, so
    // the next Convert asks again.
    s.messages.answer = platform::MessageResult::Cancel;
    s.controller.OnConvert();
    EXPECT_TRUE(s.host.sink.images.empty());
    ASSERT_EQ(s.messages.shown.size(), 1u);
    EXPECT_EQ(s.messages.shown[0].caption, u"Confirm");
    EXPECT_EQ(s.messages.shown[0].buttons, platform::MessageButtons::OkCancel);
    EXPECT_EQ(s.model.m_orientation, 0);

    s.messages.answer = platform::MessageResult::Ok;
    // Ok turns the line and carries on with the same Convert, so one press is enough to send the
    // design.
    s.controller.OnConvert();
    ASSERT_EQ(s.host.sink.images.size(), 1u);
    EXPECT_EQ(s.model.m_orientation, 1);
    // The size text follows the layout: the line now stands upright.
    EXPECT_EQ(s.controller.SizeText().substr(0, 10), u"W :   4 x ");
}
