// The frame's conversion commands and the re-edit dispatch, with a recording dialog runner.
#include <gtest/gtest.h>

#include "Brodaline/shapeconv/OrdConvertCommands.h"
#include "Brodaline/shapeconv/OrdShapeModel.h"
#include "Brodaline/shapeconv/OrdTemplateController.h"
#include "ControllerSupport.h"
#include "embroidery/EmbData.h"
#include "shapeconv/TemplateBuilder.h"

namespace {

// Stands where the real dialogs would open and keeps the arguments of each call. The template
// dialog also answers from a script, so a test can drive the command's loop of asking again
// without a window.
struct RecordingRunner : IOrdDialogRunner {
    void RunShapeDialog(int shapeType, const std::u16string& stxPath) override {
        shapes.push_back({shapeType, stxPath});
    }
    bool RunTemplateDialog(const std::u16string& templatePath, const std::u16string& stxPath) override {
        templates.push_back({templatePath, stxPath});
        // The answer is read before the entry is erased, so run n gets entry n. Once the script is
        // used up, or if none was set, the answer is false, which the command takes as a stitch
        // that was laid.
        const bool cannot = !cannotConvert.empty() && cannotConvert.front();
        if (!cannotConvert.empty()) {
            cannotConvert.erase(cannotConvert.begin());
        }
        return cannot;
    }
    void RunReeditDialog(const tagOrdSetting& record, std::span<const std::uint8_t> stx) override {
        // The span only views the caller's bytes, so they are copied to stay valid for checks made
        // after the command returns.
        reedits.push_back({record.shapeType, std::vector<std::uint8_t>(stx.begin(), stx.end())});
    }

    std::vector<std::pair<int, std::u16string>> shapes;
    std::vector<std::pair<std::u16string, std::u16string>> templates;
    std::vector<std::pair<int, std::vector<std::uint8_t>>> reedits;
    // One entry for each template dialog run, front first; true reports a stitch that cannot be
    // laid and brings the pattern chooser back.
    std::vector<bool> cannotConvert;
};

struct CommandHarness {
    // Writes a template holding a single line, so that the version is the only thing that differs
    // between the files of a test. The path comes back as UTF-16, ready to be an answer of the
    // open dialog.
    std::u16string Template(const std::string& name, int version) {
        TemplateBuilder builder;
        builder.version = version;
        builder.Line(0, 0, 40, 0);
        const std::filesystem::path path = folder.Path() / name;
        // EXPECT rather than ASSERT, because ASSERT returns without a value and this function has
        // to return a path.
        EXPECT_TRUE(platform::WriteFileAtomic(path, builder.Build()));
        return platform::PathToUtf16(path);
    }

    UniqueFolder folder;
    RecordingMessages messages;
    FakeDialogHost host;
    RecordingRunner runner;
};

}  // namespace

TEST(ConvertStxFile, AsksForAPatternAndRunsTheGalleryItemsDialog) {
    CommandHarness c;
    c.host.folders[u"STX DesignFolder"] = u"/last/";
    // The fake notes a call before it looks at the answer, so even this cancelled question shows
    // the start folder and the mode it was asked with.
    c.host.answers = {std::nullopt};
    EXPECT_FALSE(OrdConvertStxFile(c.host, c.runner, 7, nullptr));
    EXPECT_TRUE(c.runner.shapes.empty());
    ASSERT_EQ(c.host.openCalls.size(), 1u);
    EXPECT_EQ(c.host.openCalls[0].start, u"/last/");
    EXPECT_EQ(c.host.openCalls[0].mode, ORD_OPEN_PATTERN);

    // The cancel used up the only answer, so a new list is set for the second try. The 7 must
    // arrive at the dialog unchanged as the shape type.
    c.host.answers = {u"/patterns/scallop.stx"};
    EXPECT_TRUE(OrdConvertStxFile(c.host, c.runner, 7, nullptr));
    ASSERT_EQ(c.runner.shapes.size(), 1u);
    EXPECT_EQ(c.runner.shapes[0], (std::pair<int, std::u16string>{7, u"/patterns/scallop.stx"}));
    EXPECT_EQ(c.host.folders[u"STX DesignFolder"], u"/patterns/");
}

TEST(TemplateConvert, RefusesOtherVersionsAndAsksAgain) {
    CommandHarness c;
    // Versions 99 and 110 lie just outside the accepted 100 to 109, so each costs one message and
    // one more question. The third answer passes as the template and the fourth goes to the
    // pattern question, which is why openCalls[3] is checked below.
    c.host.answers = {c.Template("old.vrw", 99), c.Template("new.vrw", 110), c.Template("first.vrw", 100),
                      u"3._st"};
    OrdTemplateConvert(c.host, c.runner, nullptr);
    const std::u16string version = u"This file version is not supported, so the file cannot be read.";
    EXPECT_EQ(c.messages.shown.size(), 2u);
    for (const auto& shown : c.messages.shown) {
        EXPECT_EQ(shown.text, version);
        EXPECT_EQ(shown.caption, u"Confirm");
    }
    ASSERT_EQ(c.runner.templates.size(), 1u);
    EXPECT_TRUE(c.runner.templates[0].first.ends_with(u"first.vrw"));
    EXPECT_EQ(c.runner.templates[0].second, u"3._st");
    EXPECT_EQ(c.host.openCalls[3].mode, ORD_OPEN_PATTERN_BUILTIN);
    EXPECT_EQ(c.host.folders[u"Vrw DesignFolder"], platform::PathToUtf16(c.folder.Path()) + u"/");
    // count is used because operator[] would insert the missing key and so hide what is being
    // checked.
    EXPECT_EQ(c.host.folders.count(u"STX DesignFolder"), 0u);  // a built-in stitch leaves it alone

    CommandHarness last;
    // 109 is the highest accepted version. Here the pattern has a folder in its path, so the
    // folder setting is written, unlike with the built-in name above.
    last.host.answers = {last.Template("last.vrw", 109), u"/stitches/a.stx"};
    OrdTemplateConvert(last.host, last.runner, nullptr);
    EXPECT_EQ(last.runner.templates.size(), 1u);
    EXPECT_EQ(last.host.folders[u"STX DesignFolder"], u"/stitches/");
}

// The version is read only from a file long enough to hold it (bytes 28 and 29, signed).
TEST(TemplateConvert, TheVersionIsReadOnlyFromAFileThatHoldsIt) {
    struct Case {
        std::size_t size;
        std::uint8_t low, high;
        bool accepted;
    };
    // The sizes 28, 29 and 30 step over the two version bytes, low byte first; at 29 the low byte
    // is there but the high one is not. With 100 as the low byte, a high byte of 0x80 gives -32668
    // and 0x40 gives 16484, so a check of the low byte alone would wrongly accept both.
    const Case cases[] = {
        {0, 0, 0, false},      {28, 0, 0, false},      {29, 100, 0, false}, {30, 100, 0, true},
        {30, 109, 0, true},    {30, 99, 0, false},     {30, 110, 0, false}, {64, 100, 0x80, false},
        {64, 100, 0x40, false}, {64, 105, 0, true},
    };
    for (const Case& c : cases) {
        std::vector<std::uint8_t> bytes(c.size, 0);
        if (c.size > 28) bytes[28] = c.low;
        if (c.size > 29) bytes[29] = c.high;
        EXPECT_EQ(IsAcceptedTemplateVersion(bytes), c.accepted) << c.size << " " << int(c.low) << " " << int(c.high);
    }
}

TEST(TemplateConvert, AStitchThatCannotBeLaidBringsTheChooserBack) {
    CommandHarness c;
    const std::u16string tpl = c.Template("path.vrw", 100);
    // Two refusals and then a success make three runs. The template is answered once and the
    // patterns three times, so the third run still has to carry the first template path.
    c.runner.cannotConvert = {true, true, false};
    c.host.answers = {tpl, u"/a/bad.stx", u"/a/worse.stx", u"/a/good.stx"};
    OrdTemplateConvert(c.host, c.runner, nullptr);
    ASSERT_EQ(c.runner.templates.size(), 3u);
    EXPECT_EQ(c.runner.templates[2], (std::pair<std::u16string, std::u16string>{tpl, u"/a/good.stx"}));

    CommandHarness cancel;
    cancel.runner.cannotConvert = {true};
    cancel.host.answers = {cancel.Template("path.vrw", 100), u"/a/bad.stx", std::nullopt};
    OrdTemplateConvert(cancel.host, cancel.runner, nullptr);
    EXPECT_EQ(cancel.runner.templates.size(), 1u);
    // The template, the bad stitch and the cancelled question make three; the cancel ends the
    // command without another dialog run.
    EXPECT_EQ(cancel.host.openCalls.size(), 3u);

    // A template that cannot be read ends the command silently.
    CommandHarness unreadable;
    unreadable.host.answers = {u"/no/such/file.vrw"};
    OrdTemplateConvert(unreadable.host, unreadable.runner, nullptr);
    EXPECT_TRUE(unreadable.runner.templates.empty());
    EXPECT_TRUE(unreadable.messages.shown.empty());
}

TEST(ReeditDesign, OpensTheDialogOfTheStoredShapeWithTheStoredPattern) {
    RecordingRunner runner;
    // A design without a stored settings record has nothing to reopen, so the call returns false.
    CEmbData plain;
    EXPECT_FALSE(OrdReeditDesign(plain, runner));

    tagOrdSetting record;
    record.shapeType = ORD_SHAPE_STAR;
    // The record goes through its written byte form, so the dispatch has to read the shape type
    // back from the design.
    const std::vector<std::uint8_t> bytes = WriteOrdSetting(record);
    CEmbData converted;
    converted.SetSettings(bytes.data(), bytes.size());
    const std::vector<std::uint8_t> stx = shapetest::BuiltinStx(BUILTIN_STITCH_ZIGZAG);
    converted.SetStxBytes(stx.data(), stx.size());
    EXPECT_TRUE(OrdReeditDesign(converted, runner));
    ASSERT_EQ(runner.reedits.size(), 1u);
    EXPECT_EQ(runner.reedits[0].first, ORD_SHAPE_STAR);
    EXPECT_EQ(runner.reedits[0].second, stx);
}
