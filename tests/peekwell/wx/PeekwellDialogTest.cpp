// The preview library's dialog, loaded by full path and driven through the X server: each
// kind of sample file previewed with its picture and text, OK returning the path, the
// built-in stitch buttons of mode 5, cancel, the "Preview" check box, the scroll bar of a tall
// pattern and the language switch.
#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/image.h>
#include <wx/scrolbar.h>

#include "platform/FileIO.h"
#include "platform/Paths.h"
#include "tests/peekwell/PeekwellSamples.h"
#include "tests/peekwell/wx/PeekwellHost.h"
#include "tests/support/TempFolder.h"

using namespace peekwellhost;

namespace {

// Each test gets its own folder of samples, so it may add files, links and folders freely. The
// library is loaded once for the whole process, so a language change outlives the test that makes
// it and has to be put back there.
class PeekwellDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The pointer stays null when the library does not open or lacks the export. A fatal
        // failure in SetUp makes GoogleTest skip the test body, so the tests do not call through
        // null.
        ASSERT_TRUE(Loaded().dialog) << PEEKWELL_LIBRARY;
        m_samples = peekwelltest::WriteSampleFolder(m_folder.Path());
    }
    std::u16string Folder() const { return platform::PathToUtf16(m_folder.Path()); }

    TempFolder m_folder;
    peekwelltest::SampleFolder m_samples;
};

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

} // namespace

TEST_F(PeekwellDialogTest, EachSampleShowsItsPreviewAndOkReturnsIt) {
    struct Case {
        int mode;
        std::filesystem::path file;
        const char* caption;
        const char* text;
        const char* screenshot;
    };
    const Case cases[] = {
        {0, m_samples.design, "Stitch Information", "Total Colors\n3 colors", "peekwell-design"},
        {3, m_samples.layout, "Layout Information", "Sheet Size 297 x 210\n\n2 designs", "peekwell-layout"},
        {2, m_samples.pattern, "Information", "Total Stitches\n126 stitches\n\nStitch Width(Auto)\n8.8 mm",
         "peekwell-stx"},
        {2, m_samples.outline, "Information", "Template Size\n60.0 x 55.0 mm", "peekwell-template"},
    };
    for (const Case& c : cases) {
        const std::string name = c.file.filename().string();
        // WhenShown only starts a timer and returns; the script runs later, inside the modal loop
        // that ShowDialog starts. It therefore has to come before ShowDialog, and what it captures
        // by reference has to live until ShowDialog returns.
        WhenShown([&](wxDialog& dialog) {
            ClickFile(dialog, name);
            // An EXPECT lets the script go on to OK after a failure. An ASSERT here would return
            // from the lambda alone, and WhenShown would then cancel the dialog.
            EXPECT_TRUE(guitest::WaitFor([&] { return Caption(dialog) == c.caption; }))
                << name << ": " << Caption(dialog);
            EXPECT_TRUE(Contains(InfoText(dialog), c.text)) << name << ":\n" << InfoText(dialog);
            // PictureInk skips grey, white and the dialog's own colour, so a cleared panel counts
            // 0. The margin of 100 pixels asks for a real drawing rather than a few stray dots.
            EXPECT_GT(PictureInk(dialog), 100) << name;
            EXPECT_TRUE(guitest::SaveScreenshot(&dialog, c.screenshot));
            ClickButton(dialog.FindWindow(wxID_OK));
        });
        const Call call = ShowDialog(c.mode, Folder());
        EXPECT_EQ(call.result, kPeekwellOk) << name;
        EXPECT_EQ(call.Text(), platform::PathToUtf16(c.file)) << name;
    }
}

TEST_F(PeekwellDialogTest, ModeFiveEndsWithABuiltInStitch) {
    WhenShown([&](wxDialog& dialog) {
        EXPECT_TRUE(dialog.FindWindow(XRCID("IDC_TRIPLE_STITCH"))->IsShown());
        // A file is selected first, to show that the stitch button's answer wins over the
        // selection.
        ClickFile(dialog, "scallop.stx");
        EXPECT_TRUE(guitest::WaitFor([&] { return PictureInk(dialog) > 100; }));
        EXPECT_TRUE(guitest::SaveScreenshot(&dialog, "peekwell-stitches"));
        ClickButton(dialog.FindWindow(XRCID("IDC_TRIPLE_STITCH")));
    });
    const Call call = ShowDialog(5, Folder(), u"Created Stitch (*.stx)|*.stx||");
    EXPECT_EQ(call.result, kPeekwellOk);
    // A built-in stitch comes back as a bare name in place of a path: no folder in front, and not
    // the selected scallop.stx.
    EXPECT_EQ(call.Text(), u"2._st");
    // With no file selected at all.
    WhenShown([&](wxDialog& dialog) { ClickButton(dialog.FindWindow(XRCID("IDC_ZIGZAG_STITCH"))); });
    const Call zigzag = ShowDialog(5, Folder());
    EXPECT_EQ(zigzag.result, kPeekwellOk);
    EXPECT_EQ(zigzag.Text(), u"3._st");
    // The buttons are there in mode 5 only.
    for (int mode : {0, 2, 3}) {
        // The script presses nothing, so WhenShown ends the dialog with wxID_CANCEL once it
        // returns. That is where the expected cancel result below comes from.
        WhenShown([&](wxDialog& dialog) {
            EXPECT_FALSE(dialog.FindWindow(XRCID("IDC_STRAIGHT_STITCH"))->IsShown()) << mode;
        });
        EXPECT_EQ(ShowDialog(mode, Folder()).result, kPeekwellCancel);
    }
}

TEST_F(PeekwellDialogTest, CancelEmptiesTheBufferAndADoubleClickChooses) {
    WhenShown([&](wxDialog& dialog) { ClickButton(dialog.FindWindow(wxID_CANCEL)); });
    const Call cancelled = ShowDialog(0, Folder());
    EXPECT_EQ(cancelled.result, kPeekwellCancel);
    // ShowDialog put the start folder into this buffer, so a terminator in the first place shows
    // that cancelling cleared it.
    EXPECT_EQ(cancelled.buffer[0], u'\0');

    // The last argument asks for a double click. OK is never pressed here, so an OK result can
    // only come from the double click itself.
    WhenShown([&](wxDialog& dialog) { ClickFile(dialog, "heart.vrw", true); });
    const Call chosen = ShowDialog(2, Folder());
    EXPECT_EQ(chosen.result, kPeekwellOk);
    EXPECT_EQ(chosen.Text(), platform::PathToUtf16(m_samples.outline));
}

TEST_F(PeekwellDialogTest, EnteringAFolderClearsThePanel) {
    std::filesystem::create_directory(m_folder.Path() / "more");
    std::filesystem::copy_file(m_samples.outline, m_folder.Path() / "more" / "inside.vrw");
    WhenShown([&](wxDialog& dialog) {
        ClickFile(dialog, "flower.ovm+");
        // The panel has to be filled before the folder is entered, or finding it empty afterwards
        // would prove nothing.
        EXPECT_TRUE(guitest::WaitFor([&] { return PictureInk(dialog) > 100; }));
        ClickFile(dialog, "more", true);
        // The new folder's file in the list is the sign that the folder has been entered; only
        // then is the panel checked.
        EXPECT_TRUE(guitest::WaitFor([&] { return Files(dialog)->GetFileList()->FindItem(-1, "inside.vrw") >= 0; }));
        EXPECT_EQ(PictureInk(dialog), 0);
        EXPECT_EQ(Caption(dialog), "Information");
        EXPECT_EQ(InfoText(dialog), "");
        ClickFile(dialog, "inside.vrw");
        EXPECT_TRUE(guitest::WaitFor([&] { return Contains(InfoText(dialog), "Template Size"); }));
        ClickButton(dialog.FindWindow(wxID_OK));
    });
    const Call call = ShowDialog(2, Folder());
    EXPECT_EQ(call.result, kPeekwellOk);
    EXPECT_EQ(call.Text(), platform::PathToUtf16(m_folder.Path() / "more" / "inside.vrw"));
}

TEST_F(PeekwellDialogTest, APathLongerThanTheBufferIsNotReturned) {
    // Places 2 to 21 are the buffer and 0, 1, 22 and 23 keep the '#', so a write just past either
    // end changes a guard.
    std::array<char16_t, 24> block;
    block.fill(u'#');
    char16_t* buffer = block.data() + 2;  // 20 characters between two guards
    const std::u16string folder = Folder();
    // A separator and "scallop.stx" add 12 characters to the folder, so the full path is sure to
    // need more than the 20 there are.
    ASSERT_GT(folder.size() + 12, 20u);
    WhenShown([&](wxDialog& dialog) {
        ClickFile(dialog, "scallop.stx");
        ClickButton(dialog.FindWindow(wxID_OK));
    });
    // The start folder does not fit either: the dialog starts in the current folder.
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(m_folder.Path());
    // An empty text as the start folder. The call below goes straight to the export, because
    // ShowDialog would bring its own 260-character buffer.
    std::fill_n(buffer, 20, u'\0');
    // The size is given in bytes, as in ShowDialog: 20 characters of two bytes make 40.
    const int result = Loaded().dialog(1, 1, 2, buffer, 20 * 2, nullptr, nullptr, nullptr, 0, nullptr, nullptr);
    // The current folder belongs to the whole process, so it is put back before any check that
    // could end the test.
    std::filesystem::current_path(before);
    EXPECT_EQ(result, kPeekwellCancel);
    // The buffer is left empty, not filled with the part of the path that would have fitted.
    EXPECT_EQ(buffer[0], u'\0');
    EXPECT_EQ(block[0], u'#');
    EXPECT_EQ(block[1], u'#');
    EXPECT_EQ(block[22], u'#');
    EXPECT_EQ(block[23], u'#');
}

TEST_F(PeekwellDialogTest, UncheckingPreviewEmptiesThePanelUntilItIsCheckedAgain) {
    WhenShown([&](wxDialog& dialog) {
        auto* check = Find<wxCheckBox>(dialog, "IDC_PREVIEW");
        // The steps below toggle the box, so they only make sense if it starts checked. A failure
        // leaves the script, and WhenShown cancels the dialog.
        ASSERT_TRUE(check->GetValue());
        ClickFile(dialog, "flower.ovm+");
        EXPECT_TRUE(guitest::WaitFor([&] { return PictureInk(dialog) > 100; }));
        ClickButton(check);
        EXPECT_TRUE(guitest::WaitFor([&] { return !check->GetValue(); }));
        // With the box unchecked the frame shows the dialog's own colour, which PictureInk counts
        // as plain.
        EXPECT_EQ(PictureInk(dialog), 0);
        EXPECT_EQ(InfoText(dialog), "");
        // A file chosen while the preview is off must leave the panel empty; ClickFile pumps
        // events for 100 ms after the click, which gives a wrong preview time to appear.
        ClickFile(dialog, "heart.vrw");
        EXPECT_EQ(PictureInk(dialog), 0);
        EXPECT_EQ(Caption(dialog), "Information");
        ClickButton(check);
        // "Template Size" belongs to heart.vrw, so checking the box again previews the file
        // selected now, not the flower shown before it was unchecked.
        EXPECT_TRUE(guitest::WaitFor([&] { return Contains(InfoText(dialog), "Template Size"); }));
        EXPECT_GT(PictureInk(dialog), 100);
    });
    ShowDialog(2, Folder());
}

TEST_F(PeekwellDialogTest, ATallPatternScrolls) {
    peekwelltest::WriteFile(m_folder.Path() / "tall.stx", peekwelltest::ZigzagPattern(300));
    WhenShown([&](wxDialog& dialog) {
        auto* scroll = Find<wxScrollBar>(dialog, "IDC_PREVIEW_SCROLL");
        EXPECT_FALSE(scroll->IsShown());
        ClickFile(dialog, "tall.stx");
        // The later steps click and measure the scroll bar, so the script stops here if it stays
        // hidden.
        ASSERT_TRUE(guitest::WaitFor([&] { return scroll->IsShown(); }));
        wxWindow* frame = dialog.FindWindow("IDC_PREVIEW_FRAME");
        const wxImage top = guitest::GrabWindow(frame);
        // A click low on the scroll bar's trough moves the picture down the pattern.
        const wxSize size = scroll->GetClientSize();
        // The arrow at the lower end is taken to be as tall as the bar is wide, and the click
        // lands 4 pixels above it. In a bar 16 wide and 200 high the arrow would start at 184 and
        // the click falls at (8, 180).
        guitest::Click(scroll, wxPoint(size.x / 2, size.y - size.x - 4));
        EXPECT_TRUE(guitest::WaitFor([&] { return scroll->GetThumbPosition() > 0; }));
        // The thumb's position can change before the frame is painted again, so the repaint gets
        // time before the second grab.
        guitest::Pump(100);
        const wxImage moved = guitest::GrabWindow(frame);
        // Copies the pixels, three bytes each for red, green and blue, so that the two grabs are
        // compared by content.
        const auto bytes = [](const wxImage& image) {
            return std::vector<unsigned char>(image.GetData(),
                                              image.GetData() + image.GetWidth() * image.GetHeight() * 3);
        };
        EXPECT_NE(bytes(top), bytes(moved));
        EXPECT_TRUE(guitest::SaveScreenshot(&dialog, "peekwell-stx-scrolled"));
        // The next file starts at the top without the scroll bar.
        ClickFile(dialog, "flower.ovm+");
        EXPECT_TRUE(guitest::WaitFor([&] { return !scroll->IsShown(); }));
    });
    ShowDialog(2, Folder());
}

TEST_F(PeekwellDialogTest, JapaneseTextsAfterTheLanguageSwitch) {
    // SetUp checks only the dialog export, so this one is checked before its first call.
    ASSERT_TRUE(Loaded().changeLanguage);
    ASSERT_EQ(Loaded().changeLanguage(1041), 1);
    WhenShown([&](wxDialog& dialog) {
        EXPECT_EQ(Find<wxCheckBox>(dialog, "IDC_PREVIEW")->GetLabel().utf8_string(), "プレビュー");
        ClickFile(dialog, "flower.ovm+");
        EXPECT_TRUE(guitest::WaitFor([&] { return Caption(dialog) == "ステッチ情報"; })) << Caption(dialog);
        EXPECT_TRUE(guitest::SaveScreenshot(&dialog, "peekwell-japanese"));
    });
    ShowDialog(0, Folder());
    // Back to English, since the library stays loaded and later tests compare English texts.
    EXPECT_EQ(Loaded().changeLanguage(1033), 1);
    // A language the library does not offer is refused with 0. The dialog opened next still says
    // "Preview", so the refusal left the language alone.
    EXPECT_EQ(Loaded().changeLanguage(1036), 0);
    WhenShown([&](wxDialog& dialog) {
        EXPECT_EQ(Find<wxCheckBox>(dialog, "IDC_PREVIEW")->GetLabel().utf8_string(), "Preview");
    });
    ShowDialog(0, Folder());
}

// A file whose name is not UTF-8 keeps its bytes from the file control to the caller: its
// preview shows it, and OK returns a path that opens that very file, not its look-alike named
// with the replacement character itself.
TEST_F(PeekwellDialogTest, AFileNamedInBytesThatAreNotUtf8IsPreviewedAndReturnedNotItsLookAlike) {
    // A lone E9 byte is é in Latin-1 but not valid UTF-8. A hex escape takes in every hex digit
    // that follows it, so a letter from a to f straight after one would need the literal split.
    const std::string latin1 = "r\xE9sum\xE9.ovm+";
    // EF BF BD is U+FFFD in UTF-8, the character a lossy conversion puts in place of each bad
    // byte. Such a conversion would turn the name above into exactly this one.
    const std::string lookAlike = "r\xEF\xBF\xBDsum\xEF\xBF\xBD.ovm+";
    std::filesystem::copy_file(m_samples.design, m_folder.Path() / latin1);  // three colours
    // One colour against the three of the sample, so the text in the panel tells which of the two
    // files was really opened.
    ASSERT_TRUE(samples::WriteDesign(m_folder.Path() / lookAlike, *samples::ShapeDesign(samples::Square, 300, 1, 4), 15));
    struct Case {
        std::string name;
        const char* text;
        const char* screenshot;
    };
    for (const Case& c : {Case{latin1, "Total Colors\n3 colors", "peekwell-name-not-utf8"},
                          Case{lookAlike, "Total Colors\n1 color\n", nullptr}}) {
        WhenShown([&](wxDialog& dialog) {
            ClickFile(dialog, c.name);
            EXPECT_TRUE(guitest::WaitFor([&] { return Caption(dialog) == "Stitch Information"; })) << Caption(dialog);
            EXPECT_TRUE(Contains(InfoText(dialog), c.text)) << InfoText(dialog);
            EXPECT_GT(PictureInk(dialog), 100);
            if (c.screenshot) {
                EXPECT_TRUE(guitest::SaveScreenshot(&dialog, c.screenshot));
            }
            ClickButton(dialog.FindWindow(wxID_OK));
        });
        const Call call = ShowDialog(0, Folder());
        EXPECT_EQ(call.result, kPeekwellOk);
        // The answer is turned back into a path and compared with the name's own bytes, so the
        // trip through UTF-16 must lose nothing.
        EXPECT_EQ(platform::PathFromUtf16(call.Text()), m_folder.Path() / c.name);
    }
}

// A save dialog asks before it replaces a file whatever flags the caller gives: "No" keeps the
// dialog open, "Yes" returns the file.
TEST_F(PeekwellDialogTest, SavingOverAFileThatExistsAsksFirst) {
    for (int key : {WXK_ESCAPE, WXK_RETURN}) {
        // Made anew for each key, so the count of boxes starts at zero. It has to exist before the
        // dialog runs, as its timer is what answers the box.
        MessageBoxes boxes(key);
        bool stillOpen = false;
        WhenShown([&](wxDialog& dialog) {
            ClickFile(dialog, "flower.ovm+");
            ClickButton(dialog.FindWindow(wxID_OK));
            // An entry stays in the list after its box closes, so this wait succeeds even if the
            // box has already been answered.
            ASSERT_TRUE(guitest::WaitFor([&] { return !boxes.shown.empty(); }));
            // The answering timer ticks every 50 ms, so this leaves time for the key to arrive and
            // the dialog to act on it before its state is read.
            guitest::Pump(200);
            stillOpen = dialog.IsModal();
        });
        const Call call = ShowSaveDialog(Folder());
        // Fatal, because the next lines read the first box.
        ASSERT_EQ(boxes.shown.size(), 1u) << key;
        EXPECT_NE(boxes.shown[0].text.find("flower.ovm+"), std::string::npos) << boxes.shown[0].text;
        if (key == WXK_ESCAPE) {
            EXPECT_TRUE(stillOpen);
            // After "No" the dialog is still open when the script ends, and WhenShown then cancels
            // it.
            EXPECT_EQ(call.result, kPeekwellCancel);
        } else {
            EXPECT_EQ(call.result, kPeekwellOk);
            EXPECT_EQ(call.Text(), platform::PathToUtf16(m_samples.design));
        }
    }
}

// A layout whose picture is not a bitmap shows one "Read error" box; the panel then shows the
// layout's text without a picture. A design file the panel cannot read shows nothing at all.
TEST_F(PeekwellDialogTest, ALayoutWithABadPictureShowsOneReadErrorBox) {
    peekwelltest::Bytes layout = peekwelltest::SampleLayout();
    layout[32] = 'X';  // the picture's "BM"
    peekwelltest::WriteFile(m_folder.Path() / "bad-picture.eld", layout);
    peekwelltest::Bytes cut = *platform::ReadWholeFile(m_samples.design);
    // Keeps only the first 100 bytes, so the name still says design while most of the content is
    // gone.
    cut.resize(100);
    peekwelltest::WriteFile(m_folder.Path() / "cut.ovm+", cut);
    MessageBoxes boxes(WXK_RETURN, "peekwell-read-error-box");
    WhenShown([&](wxDialog& dialog) {
        ClickFile(dialog, "bad-picture.eld");
        ASSERT_TRUE(guitest::WaitFor([&] { return Caption(dialog) == "Layout Information"; })) << Caption(dialog);
        EXPECT_EQ(InfoText(dialog), "\nLayout Mode\n\nSheet Size 297 x 210\n\n2 designs\n\n");
        EXPECT_EQ(PictureInk(dialog), 0);
        EXPECT_TRUE(guitest::SaveScreenshot(&dialog, "peekwell-layout-bad-picture"));
        // Clicked after the layout so that its text is in the panel: the unreadable file has to
        // clear it, not just add nothing.
        ClickFile(dialog, "cut.ovm+");
        guitest::Pump(100);
        EXPECT_EQ(Caption(dialog), "Information");
        EXPECT_EQ(InfoText(dialog), "");
        EXPECT_EQ(PictureInk(dialog), 0);
        EXPECT_TRUE(guitest::SaveScreenshot(&dialog, "peekwell-unreadable"));
    });
    ShowDialog(3, Folder());
    // Counted over both files: the one box is the layout's, and the cut design raised none.
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "Read error");
    EXPECT_EQ(boxes.shown[0].caption, wxTheApp->GetAppDisplayName().utf8_string());
}

namespace {

// The darkest pixel of the name of a row as the list draws it (its text colour, whatever the
// shading of the letters' edges), as the sum of its three channels.
int DarkestInk(wxDialog& dialog, const std::string& name) {
    wxFileListCtrl* list = Files(dialog)->GetFileList();
    const long row = list->FindItem(-1, ShownName(name));
    wxRect rect;
    // A row that is not found gives -1, which no drawn row can give, since real sums run from 0 to
    // 765.
    if (row < 0 || !list->GetItemRect(row, rect, wxLIST_RECT_LABEL)) {
        return -1;
    }
    wxWindow* drawn = DrawnRows(list);
    // The row's rectangle is in the list's coordinates, but the picture is taken of the inner
    // window that draws the rows. Going through screen coordinates takes care of any offset
    // between the two, such as a header.
    rect.SetPosition(drawn->ScreenToClient(list->ClientToScreen(rect.GetPosition())));
    const wxImage image = guitest::GrabWindow(drawn);
    // A row partly outside the window is cut to the picture, so that no pixel beyond its edge is
    // read.
    rect.Intersect(wxRect(image.GetSize()));
    // The sum for white, and so the answer when nothing of the row is left after the cut.
    int darkest = 3 * 255;
    for (int y = rect.y; y < rect.GetBottom(); ++y) {
        for (int x = rect.x; x < rect.GetRight(); ++x) {
            darkest = std::min(darkest, image.GetRed(x, y) + image.GetGreen(x, y) + image.GetBlue(x, y));
        }
    }
    return darkest;
}

} // namespace

// A link that leads to a file or a folder is drawn as what it leads to, and previews and opens
// as that file does; only a dangling link and a loop are drawn as broken (grey).
TEST_F(PeekwellDialogTest, ALinkIsDrawnAsWhatItLeadsToAndOnlyABrokenOneGrey) {
    namespace fs = std::filesystem;
    fs::create_directory(m_folder.Path() / "more");
    // A relative link is resolved from the folder that holds it, so this one leads to the sample
    // beside it, and "../flower.ovm+" further down leads from "more" back to the same file.
    fs::create_symlink("flower.ovm+", m_folder.Path() / "link.ovm+");
    fs::create_directory_symlink("more", m_folder.Path() / "linked");
    fs::create_symlink("gone.ovm+", m_folder.Path() / "dangling.ovm+");
    // A link to itself: following it never reaches a file, so it counts as broken although its
    // name exists.
    fs::create_symlink("loop.ovm+", m_folder.Path() / "loop.ovm+");
    fs::copy_file(m_samples.design, m_folder.Path() / "more" / "plain.ovm+");
    fs::create_symlink("../flower.ovm+", m_folder.Path() / "more" / "back.ovm+");
    fs::create_symlink("nowhere", m_folder.Path() / "more" / "nowhere.ovm+");
    WhenShown([&](wxDialog& dialog) {
        // These two sums are the yardsticks for the other rows, also for those in the folder
        // entered later.
        const int file = DarkestInk(dialog, "flower.ovm+"), broken = DarkestInk(dialog, "dangling.ovm+");
        EXPECT_EQ(DarkestInk(dialog, "link.ovm+"), file);
        // A linked folder is measured against a real folder, not against a file.
        EXPECT_EQ(DarkestInk(dialog, "linked"), DarkestInk(dialog, "more"));
        // The sums run to 765, so 60 is about 20 in each channel, enough to tell a grey text from
        // a small difference in shading.
        EXPECT_GT(broken, file + 60) << "a broken link is drawn lighter";
        EXPECT_EQ(DarkestInk(dialog, "loop.ovm+"), broken);
        EXPECT_TRUE(guitest::SaveScreenshot(&dialog, "peekwell-links"));
        // So in a folder entered later.
        ClickFile(dialog, "more", true);
        // "back.ovm+" exists only in "more", so its row shows that the list has been filled anew.
        // "link.ovm+" serves the same way for the return through "..".
        ASSERT_TRUE(guitest::WaitFor([&] { return Files(dialog)->GetFileList()->FindItem(-1, "back.ovm+") >= 0; }));
        EXPECT_EQ(DarkestInk(dialog, "back.ovm+"), DarkestInk(dialog, "plain.ovm+"));
        EXPECT_EQ(DarkestInk(dialog, "nowhere.ovm+"), broken);
        ClickFile(dialog, "..", true);
        ASSERT_TRUE(guitest::WaitFor([&] { return Files(dialog)->GetFileList()->FindItem(-1, "link.ovm+") >= 0; }));
        EXPECT_EQ(DarkestInk(dialog, "link.ovm+"), file);
        ClickFile(dialog, "link.ovm+");
        EXPECT_TRUE(guitest::WaitFor([&] { return Caption(dialog) == "Stitch Information"; })) << Caption(dialog);
        EXPECT_GT(PictureInk(dialog), 100);
        ClickButton(dialog.FindWindow(wxID_OK));
    });
    const Call call = ShowDialog(0, Folder());
    EXPECT_EQ(call.result, kPeekwellOk);
    // The caller gets the path of the link itself, not of the file it leads to.
    EXPECT_EQ(call.Text(), platform::PathToUtf16(m_folder.Path() / "link.ovm+"));
}
