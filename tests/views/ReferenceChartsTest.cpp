// Opening the reference charts with the desktop's default application, through opener
// stand-ins: what is run, and the message of each failure.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "Brodaline/res/BrodalineTexts.h"
#include "Brodaline/views/ReferenceCharts.h"
#include "tests/support/RecordingMessages.h"
#include "tests/support/TempFolder.h"

namespace {

// The members are set up in the order they stand here: temp has to stay first, as the two paths
// after it are made from its folder. The messages a test causes collect in messages until the test
// clears them.
struct Charts {
    TempFolder temp;
    std::filesystem::path dataFiles = temp.Path() / "Data Files";
    std::filesystem::path handed = temp.Path() / "handed.txt";
    RecordingMessages messages;

    Charts() {
        std::filesystem::create_directories(dataFiles);
        for (ReferenceChart chart : {ReferenceChart::Stitches, ReferenceChart::Templates}) {
            std::ofstream(dataFiles / ReferenceChartFileName(chart)) << "%PDF-1.5\n";
        }
    }

    // An opener that writes its arguments, one a line, and ends with `code` (after `pause`).
    platform::DesktopOpener Opener(int code, const char* pause = "") {
        // The exit code is part of the script's name, so openers with different codes can exist
        // side by side in one test.
        const std::filesystem::path script = temp.Path() / ("opener" + std::to_string(code));
        // Each argument gets its own line and "$@" is quoted, so a path with spaces stays one line
        // and an extra argument would show as another. The stream is a temporary, closed at the
        // end of the statement, so the script is complete before it is run.
        std::ofstream(script) << "#!/bin/sh\n" << pause << "\nfor a in \"$@\"; do echo \"$a\"; done > '"
                              << handed.string() << "'\nexit " << code << "\n";
        // A file made by a stream isn't executable, and the script is started as a program.
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
        return {script.string(), std::chrono::milliseconds(5000)};
    }

    // Gives an empty string if no opener has written yet. Each run overwrites the file, so only
    // the last run's arguments are seen.
    std::string Handed() const {
        std::ifstream in(handed);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
};

} // namespace

TEST(ReferenceCharts, FileNames) {
    EXPECT_STREQ(ReferenceChartFileName(ReferenceChart::Stitches), "SampleChart.pdf");
    EXPECT_STREQ(ReferenceChartFileName(ReferenceChart::Templates), "TemplateDataChart.pdf");
}

TEST(ReferenceCharts, TheChartPathIsTheOpenersOneArgument) {
    Charts c;
    EXPECT_TRUE(OpenReferenceChartIn(c.dataFiles, ReferenceChart::Templates, c.Opener(0)));
    EXPECT_EQ(c.Handed(), (c.dataFiles / "TemplateDataChart.pdf").string() + "\n");
    EXPECT_TRUE(c.messages.shown.empty());

    // Characters a shell would act on reach the opener as they are.
    const std::filesystem::path odd = c.temp.Path() / "$(touch hacked) & 'x'";
    // If a shell read this name, it would run the touch command, split at the spaces and drop the
    // quotes.
    std::filesystem::create_directories(odd);
    std::filesystem::copy_file(c.dataFiles / "SampleChart.pdf", odd / "SampleChart.pdf");
    EXPECT_TRUE(OpenReferenceChartIn(odd, ReferenceChart::Stitches, c.Opener(0)));
    EXPECT_EQ(c.Handed(), (odd / "SampleChart.pdf").string() + "\n");
    // The path is relative because a touch run by a shell would leave its file in the test's
    // working directory.
    EXPECT_FALSE(std::filesystem::exists("hacked"));
}

TEST(ReferenceCharts, NoApplicationShowsThePdfViewerMessage) {
    Charts c;
    // A program that can't be started has to end in the same message as one that runs and exits
    // with 3 or 4.
    platform::DesktopOpener missing{(c.temp.Path() / "no-such-opener").string(), std::chrono::milliseconds(5000)};
    for (const platform::DesktopOpener& opener : {c.Opener(3), c.Opener(4), missing}) {
        // Cleared each round, so that the size of 1 below means exactly one message for this
        // opener.
        c.messages.shown.clear();
        EXPECT_FALSE(OpenReferenceChartIn(c.dataFiles, ReferenceChart::Stitches, opener)) << opener.program;
        ASSERT_EQ(c.messages.shown.size(), 1u);
        EXPECT_EQ(c.messages.shown[0].text, LoadResString(IDS_PDF_VIEWER_REQUIRED));
        EXPECT_EQ(c.messages.shown[0].caption, u"Warning");
        EXPECT_EQ(c.messages.shown[0].icon, platform::MessageIcon::Warning);
    }
}

TEST(ReferenceCharts, OtherFailuresShowTheSystemsText) {
    Charts c;
    // The expected text is asked from the system, not written out, so it fits the system the test
    // runs on. The check that it isn't empty keeps the comparisons below from passing on two empty
    // strings.
    const std::u16string missingText = platform::SystemErrorText(ENOENT);
    EXPECT_FALSE(missingText.empty());
    // A chart that is not there is not handed to the opener at all.
    std::filesystem::remove(c.dataFiles / "SampleChart.pdf");
    // This opener would exit with 0, so the failure can only come from a check made before it is
    // started.
    EXPECT_FALSE(OpenReferenceChartIn(c.dataFiles, ReferenceChart::Stitches, c.Opener(0)));
    EXPECT_FALSE(std::filesystem::exists(c.handed));
    // The opener's own "file missing" and a missing DataFiles folder say the same.
    EXPECT_FALSE(OpenReferenceChartIn(c.dataFiles, ReferenceChart::Templates, c.Opener(2)));
    EXPECT_FALSE(OpenReferenceChartIn({}, ReferenceChart::Templates, c.Opener(0)));
    // Nothing is cleared between the three calls, so three messages in all fit one for each
    // failure.
    ASSERT_EQ(c.messages.shown.size(), 3u);
    for (const auto& shown : c.messages.shown) {
        EXPECT_EQ(shown.text, missingText);
        EXPECT_EQ(shown.caption, u"Warning");
    }
}

TEST(ReferenceCharts, AnOpenerThatStaysShowingTheChartCountsAsOpened) {
    Charts c;
    platform::DesktopOpener viewer = c.Opener(0, "sleep 30");
    // The script sleeps 30 s and the wait ends after 0.2 s, so there is no exit code to judge by
    // yet. The wait has to stay well below the sleep, or the test would see an ordinary exit with
    // 0.
    viewer.wait = std::chrono::milliseconds(200);
    EXPECT_TRUE(OpenReferenceChartIn(c.dataFiles, ReferenceChart::Stitches, viewer));
    EXPECT_TRUE(c.messages.shown.empty());
}
