// The custom colour dialog on a real window: a colour made with the palette, the luminance bar
// and typed numbers, added, modified and deleted; the file keeps them for the next start.
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/frame.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <sys/stat.h>

#include "Brodaline/app/CustomColorFile.h"
#include "Brodaline/app/wx/colours/ColorsCommandRunner.h"
#include "Brodaline/app/wx/colours/CustomColorDialog.h"
#include "Brodaline/app/wx/colours/HexColorPicker.h"
#include "Brodaline/app/wx/colours/LuminancePicker.h"
#include "platform/FileIO.h"
#include "platform/Paths.h"
#include "tests/colours/ColorDialogTestSupport.h"
#include "tests/lettering/wx/ToolkitMessageBoxes.h"
#include "tests/support/RecordingMessages.h"
#include "tests/support/TempFolder.h"

using colourtest::ClickRow;
using colourtest::WhenShown;

namespace {

std::vector<tagColorData> OnDisk() {
    std::vector<tagColorData> colors;
    ReadCustomColorFile(GetCustomColorFilePath(), colors);
    return colors;
}

// Clicks into the edit and types over its text. Without a window manager the X server gives
// a dialog no keyboard focus of its own, so the edit is given it as the click would.
void TypeInto(wxTextCtrl* edit, const std::string& text) {
    guitest::Click(edit, wxPoint(5, 5));
    edit->SetFocus();
    edit->SelectAll();
    guitest::Type(text);
}

// Each test in a home of its own with its sample folder, the toolkit's log on the output and
// the messages recorded.
class CustomColorDialog : public ::testing::Test {
protected:
    CustomColorDialog() { std::filesystem::create_directories(m_home.Path() / "Motiforge" / "Brodaline"); }

    colourtest::LogToOutput m_log;
    TempFolder m_home;
    colourtest::HomeFolder m_useHome{m_home.Path()};
    RecordingMessages messages;
};

} // namespace

TEST_F(CustomColorDialog, ColoursAreAddedModifiedAndDeletedAndSurviveARestart) {
    messages.answer = platform::MessageResult::Yes;

    WhenShown<CCustomColorDialog>([&](CCustomColorDialog& dialog) {
        EXPECT_EQ(dialog.CountLabel()->GetLabel(), "    0 / 80  ");
        EXPECT_TRUE(dialog.AddButton()->IsEnabled());
        EXPECT_FALSE(dialog.ModifyButton()->IsEnabled());
        EXPECT_FALSE(dialog.DeleteButton()->IsEnabled());

        // A pure red from the palette's outer ring, darkened on the luminance bar.
        CHexColorPicker* palette = dialog.Palette();
        const int red = palette->Palette().HitTest(CHexColorPalette::HalfWidth() - 1, 0);
        guitest::Click(palette, palette->CellCentre(red));
        EXPECT_TRUE(guitest::WaitFor([&] { return dialog.Model().CurrentColor() == 0x0000FFu; }));
        EXPECT_EQ(dialog.ChannelEdit(ColorChannel::Red)->GetValue(), "255");
        EXPECT_EQ(dialog.ChannelEdit(ColorChannel::Green)->GetValue(), "0");
        CLuminancePicker* luminance = dialog.Luminance();
        guitest::Click(luminance, wxPoint(5, luminance->YForLuminance(0.25)));
        EXPECT_TRUE(guitest::WaitFor([&] { return dialog.Model().Channel(ColorChannel::Red) < 140; }));
        EXPECT_EQ(dialog.Model().Channel(ColorChannel::Green), 0);
        EXPECT_EQ(palette->GetColor(), 0x0000FFu) << "the palette keeps its place";

        TypeInto(dialog.NameEdit(), "  Dark red  ");
        guitest::Click(dialog.AddButton(), wxPoint(10, 10));
        EXPECT_TRUE(guitest::WaitFor([&] { return dialog.Model().Count() == 1; }));
        EXPECT_EQ(dialog.NameEdit()->GetValue(), "Dark red");

        // A typed green, and a value out of range put back.
        TypeInto(dialog.ChannelEdit(ColorChannel::Green), "200");
        EXPECT_TRUE(guitest::WaitFor([&] { return dialog.Model().Channel(ColorChannel::Green) == 200; }));
        TypeInto(dialog.ChannelEdit(ColorChannel::Blue), "300");
        EXPECT_TRUE(guitest::WaitFor([&] { return !messages.shown.empty(); }));
        EXPECT_EQ(dialog.ChannelEdit(ColorChannel::Blue)->GetValue(), "30");
        TypeInto(dialog.NameEdit(), "Olive");
        guitest::Click(dialog.AddButton(), wxPoint(10, 10));
        EXPECT_TRUE(guitest::WaitFor([&] { return dialog.Model().Count() == 2; }));
        EXPECT_EQ(dialog.CountLabel()->GetLabel(), "    2 / 80  ");
        guitest::SaveScreenshot(&dialog, "customcolor");

        // The first row chosen, renamed and recoloured.
        ClickRow(dialog.ColorList(), 0);
        EXPECT_TRUE(guitest::WaitFor([&] { return dialog.NameEdit()->GetValue() == "Dark red"; }));
        EXPECT_TRUE(dialog.ModifyButton()->IsEnabled());
        TypeInto(dialog.NameEdit(), "Wine");
        TypeInto(dialog.ChannelEdit(ColorChannel::Blue), "90");
        guitest::Click(dialog.ModifyButton(), wxPoint(10, 10));
        EXPECT_TRUE(guitest::WaitFor([&] { return OnDisk().size() == 2 && OnDisk()[0].Name() == "Wine"; }));
        EXPECT_EQ(OnDisk()[0].m_blue, 90);

        // The second deleted.
        ClickRow(dialog.ColorList(), 1);
        EXPECT_TRUE(guitest::WaitFor([&] { return dialog.Model().Selection() == 1; }));
        guitest::Click(dialog.DeleteButton(), wxPoint(10, 10));
        EXPECT_TRUE(guitest::WaitFor([&] { return OnDisk().size() == 1; }));
        EXPECT_EQ(dialog.ColorList()->GetItemCount(), 1);
        guitest::Click(dialog.FindWindow(wxID_CANCEL), wxPoint(10, 10));
    });
    RunCustomColorCommand(nullptr);
    EXPECT_EQ(messages.shown.size(), 2u) << "the range message and the question";

    // Opened again, as after a restart: the file holds what was left.
    std::vector<std::string> names;
    WhenShown<CCustomColorDialog>([&](CCustomColorDialog& dialog) {
        for (int i = 0; i < dialog.ColorList()->GetItemCount(); ++i) {
            names.push_back(dialog.ColorList()->GetItemText(i, 2).ToStdString());
        }
        EXPECT_EQ(dialog.CountLabel()->GetLabel(), "    1 / 80  ");
        guitest::Click(dialog.FindWindow(wxID_CANCEL), wxPoint(10, 10));
    });
    RunCustomColorCommand(nullptr);
    EXPECT_EQ(names, std::vector<std::string>{"Wine"});
}

// The dialog shows the counted colours of a file that goes on after them; a damaged file of a
// sparse gigabyte is moved aside at the first change, not copied, and the user is told where.
TEST_F(CustomColorDialog, ReadsTheCountedColoursAndMovesADamagedFileAside) {
    const std::filesystem::path file = GetCustomColorFilePath();
    std::vector<tagColorData> two(2);
    two[0].SetName("Sand");
    two[1].SetName("Moss");
    ASSERT_EQ(WriteCustomColorFile(file, two), 0);
    std::filesystem::resize_file(file, 4 + 2 * 40 + 5000);  // more than 80 colours can take

    std::vector<std::string> names;
    WhenShown<CCustomColorDialog>([&](CCustomColorDialog& dialog) {
        for (int i = 0; i < dialog.ColorList()->GetItemCount(); ++i) {
            names.push_back(dialog.ColorList()->GetItemText(i, 2).ToStdString());
        }
        EXPECT_EQ(dialog.CountLabel()->GetLabel(), "    2 / 80  ");
        guitest::SaveScreenshot(&dialog, "customcolor-long-file");
        guitest::Click(dialog.FindWindow(wxID_CANCEL), wxPoint(10, 10));
    });
    RunCustomColorCommand(nullptr);
    EXPECT_EQ(names, (std::vector<std::string>{"Sand", "Moss"}));

    // A count of 81 and a sparse gigabyte after it.
    std::filesystem::remove(file);
    ASSERT_TRUE(platform::WriteFileAtomic(file, std::vector<std::uint8_t>{81, 0, 0, 0}));
    std::filesystem::resize_file(file, std::uintmax_t{1} << 30);
    WhenShown<CCustomColorDialog>([&](CCustomColorDialog& dialog) {
        EXPECT_EQ(dialog.ColorList()->GetItemCount(), 0);
        TypeInto(dialog.NameEdit(), "New");
        guitest::Click(dialog.AddButton(), wxPoint(10, 10));
        EXPECT_TRUE(guitest::WaitFor([&] { return dialog.Model().Count() == 1; }));
        guitest::Click(dialog.FindWindow(wxID_CANCEL), wxPoint(10, 10));
    });
    RunCustomColorCommand(nullptr);
    const std::filesystem::path kept = file.string() + ".bak";
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_NE(messages.shown[0].text.find(platform::PathToUtf16(kept)), std::u16string::npos);
    struct stat st {};
    ASSERT_EQ(::stat(kept.c_str(), &st), 0);
    EXPECT_EQ(st.st_size, std::int64_t{1} << 30);
    EXPECT_LT(st.st_blocks * 512, 1 << 20) << "the damaged file was moved, not copied";
    EXPECT_EQ(OnDisk().size(), 1u);
}

// An empty file holds no colours: the dialog shows none, and the first Add writes the file in
// its place without a word and without keeping the empty file aside.
TEST_F(CustomColorDialog, AnEmptyFileIsNoColoursAndIsSimplyWritten) {
    const std::filesystem::path file = GetCustomColorFilePath();
    ASSERT_TRUE(platform::WriteFileAtomic(file, std::vector<std::uint8_t>{}));

    WhenShown<CCustomColorDialog>([&](CCustomColorDialog& dialog) {
        EXPECT_EQ(dialog.ColorList()->GetItemCount(), 0);
        EXPECT_EQ(dialog.CountLabel()->GetLabel(), "    0 / 80  ");
        TypeInto(dialog.NameEdit(), "Linen");
        guitest::Click(dialog.AddButton(), wxPoint(10, 10));
        EXPECT_TRUE(guitest::WaitFor([&] { return dialog.Model().Count() == 1; }));
        EXPECT_EQ(dialog.CountLabel()->GetLabel(), "    1 / 80  ");
        guitest::SaveScreenshot(&dialog, "customcolor-empty-file");
        guitest::Click(dialog.FindWindow(wxID_CANCEL), wxPoint(10, 10));
    });
    RunCustomColorCommand(nullptr);
    EXPECT_TRUE(messages.shown.empty()) << "told of an empty file kept aside";
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(file.string() + ".bak")));
    ASSERT_EQ(OnDisk().size(), 1u);
    EXPECT_EQ(OnDisk()[0].Name(), "Linen");
}

// The dialog's messages are its own: the range message and the question of Delete open over it,
// and it stays in front of the main window afterwards, also where no window manager keeps it there.
TEST_F(CustomColorDialog, ItsMessagesOpenOverItAndLeaveItInFront) {
    std::vector<tagColorData> one(1);
    one[0].SetName("Sand");
    ASSERT_EQ(WriteCustomColorFile(GetCustomColorFilePath(), one), 0);
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "layout", wxPoint(20, 20), wxSize(700, 600));
    guitest::ShowAndWait(frame);
    {
        ToolkitMessageBoxes boxes(frame);  // each answered with Return: OK, and Yes to the question
        WhenShown<CCustomColorDialog>([&](CCustomColorDialog& dialog) {
            TypeInto(dialog.ChannelEdit(ColorChannel::Red), "300");
            EXPECT_TRUE(guitest::WaitFor([&] { return boxes.owners.size() == 1; }));
            ClickRow(dialog.ColorList(), 0);
            guitest::Click(dialog.DeleteButton(), wxPoint(10, 10));
            EXPECT_TRUE(guitest::WaitFor([&] { return dialog.Model().Count() == 0; }));
            guitest::Pump(100);
            EXPECT_EQ(boxes.owners, (std::vector<wxWindow*>{&dialog, &dialog}));
            EXPECT_TRUE(guitest::IsShownAbove(&dialog, frame));
            guitest::SaveScreenshot(&dialog, "customcolor-after-messages");
            guitest::Click(dialog.FindWindow(wxID_CANCEL), wxPoint(10, 10));
        });
        RunCustomColorCommand(frame);
    }
    frame->Destroy();
    guitest::Pump(20);
}

// Choosing a row loads it, also the row chosen already: a click on it, or an arrow that stays on the
// first or last row, drops what was typed over it. Home moves the selection mark without loading.
TEST_F(CustomColorDialog, AClickOnTheChosenRowOrAnArrowAtTheEndLoadsItAgain) {
    std::vector<tagColorData> two(2);
    two[0].SetName("Sand");
    two[0].m_red = 10;
    two[1].SetName("Moss");
    two[1].m_red = 20;
    ASSERT_EQ(WriteCustomColorFile(GetCustomColorFilePath(), two), 0);
    WhenShown<CCustomColorDialog>([&](CCustomColorDialog& dialog) {
        wxTextCtrl* red = dialog.ChannelEdit(ColorChannel::Red);
        ClickRow(dialog.ColorList(), 1);
        EXPECT_TRUE(guitest::WaitFor([&] { return dialog.NameEdit()->GetValue() == "Moss"; }));
        TypeInto(red, "99");
        EXPECT_TRUE(guitest::WaitFor([&] { return dialog.Model().Channel(ColorChannel::Red) == 99; }));
        ClickRow(dialog.ColorList(), 1);
        EXPECT_TRUE(guitest::WaitFor([&] { return dialog.Model().Channel(ColorChannel::Red) == 20; }));
        EXPECT_EQ(red->GetValue(), "20");

        TypeInto(red, "77");
        TypeInto(dialog.NameEdit(), "Fern");
        colourtest::RowPoint(dialog.ColorList(), 1).first->SetFocus();
        guitest::Key(WXK_DOWN);  // on the last row
        EXPECT_TRUE(guitest::WaitFor([&] { return dialog.NameEdit()->GetValue() == "Moss"; }));
        EXPECT_EQ(dialog.Model().Channel(ColorChannel::Red), 20);

        guitest::Key(WXK_HOME);
        guitest::Pump(150);
        EXPECT_EQ(dialog.NameEdit()->GetValue(), "Moss");
        EXPECT_EQ(dialog.Model().Selection(), 0) << "Modify and Delete act on the row the mark is on";
        guitest::Click(dialog.FindWindow(wxID_CANCEL), wxPoint(10, 10));
    });
    RunCustomColorCommand(nullptr);
}
