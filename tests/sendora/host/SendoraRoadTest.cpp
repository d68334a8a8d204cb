// The roads through the transfer library as a host takes them, with real clicks: a layout
// image written through Write a Design to a folder that plays a USB drive and read back
// equal; the same sent to the machine stand-in and selected there; three patterns copied
// by the File Manager from the PC to the machine and back; and every dialog of the library
// opened with its Japanese texts.
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/bmpbuttn.h>
#include <wx/bmpcbox.h>
#include <wx/button.h>
#include <wx/frame.h>
#include <wx/listctrl.h>
#include <wx/stattext.h>
#include <wx/stdpaths.h>
#include <wx/textctrl.h>
#include <wx/xrc/xmlres.h>

#include "embroidery/EmbFile.h"
#include "platform/FileIO.h"
#include "platform/wx/WxText.h"
#include "tests/embroidery/FileTestUtil.h"
#include "tests/sendora/StxImages.h"
#include "tests/sendora/host/HostDialogs.h"
#include "tests/sendora/host/SendoraLibrary.h"
#include "tests/support/FakeMounts.h"
#include "tests/support/TempFolder.h"
#include "tests/support/wx/GuiTest.h"

namespace fs = std::filesystem;

namespace {

// Gives each test a fresh temporary folder with a USB drive, a machine, a Desktop and Documents,
// and points the environment at them. The folder, location and check values are members, so a
// second Write in one test starts from what the first left there.
class SendoraRoad : public ::testing::Test {
protected:
    // m_mounts is built from m_temp's path, so m_temp has to stay declared before it.
    SendoraRoad() : m_mounts(m_temp.Path() / "drives") {
        m_mounts.Table(m_mounts.Stick("STICK", 0));
        m_mounts.Use();
        // Folder 1 is the machine's own memory, listed as "Built-in", and folder 2 its drive,
        // listed as "USB flash drive 1". Opening either row leads straight into EMB or ORD.
        fs::create_directories(Machine() / "1" / "EMB");
        fs::create_directories(Machine() / "2" / "ORD" / "Mine");
        ::setenv("BRODALINE_MACHINE_FOLDER", Machine().c_str(), 1);
        // The user's Desktop and Documents folders, as the toolkit reads them.
        fs::create_directories(Desktop());
        fs::create_directories(m_temp.Path() / "config");
        // The stream is a temporary, closed at the end of the statement, so the file is complete
        // before a dialog reads it.
        std::ofstream(m_temp.Path() / "config" / "user-dirs.dirs")
            << "XDG_DESKTOP_DIR=\"" << Desktop().string() << "\"\nXDG_DOCUMENTS_DIR=\""
            << (m_temp.Path() / "Documents").string() << "\"\n";
        fs::create_directories(m_temp.Path() / "Documents");
        const char* config = std::getenv("XDG_CONFIG_HOME");
        // Copied into a string before setenv, which may invalidate the pointer from getenv. Unset
        // and empty both become "", and the destructor unsets the variable for either.
        m_config = config ? config : "";
        ::setenv("XDG_CONFIG_HOME", (m_temp.Path() / "config").c_str(), 1);
        m_frame = new wxFrame(nullptr, wxID_ANY, "host", wxPoint(20, 20), wxSize(300, 200));
        guitest::ShowAndWait(m_frame);
    }
    // The body runs before the members are destroyed, so the library is still loaded for the
    // switch back to 1033 and while the frame is taken down.
    ~SendoraRoad() override {
        m_sendora.changeLanguage(1033);
        m_frame->Destroy();
        // Destroy() puts off deleting a top-level window until the event loop is idle, so the loop
        // has to run once more.
        guitest::Pump(20);
        ::unsetenv("BRODALINE_MACHINE_FOLDER");
        if (m_config.empty()) {
            ::unsetenv("XDG_CONFIG_HOME");
        } else {
            ::setenv("XDG_CONFIG_HOME", m_config.c_str(), 1);
        }
    }
    fs::path Machine() const { return m_temp.Path() / "machine"; }
    fs::path Desktop() const { return m_temp.Path() / "Desktop"; }
    fs::path Stick() const { return m_mounts.MountOf("STICK"); }

    // The ovm+ image of a two-colour layout, as the program hands it over.
    static std::vector<std::uint8_t> LayoutImage() {
        auto design = filetest::SampleDesign(2, 40);
        return filetest::WriteImage(EMB_FILE_OVMPLUS, design.get(), {design.get()});
    }
    // Shows the write dialog and plays script on it. The script is queued first, because
    // writeSendDialog returns after the dialog has closed; it is copied into the lambda, which the
    // event queue keeps. The result is 1 when the script sent the design and 2 when the dialog was
    // cancelled.
    int Write(const std::vector<std::uint8_t>& image, int mode, const std::function<void(wxDialog*)>& script) {
        wxTheApp->CallAfter([script] {
            if (wxDialog* d = WaitForDialog()) {
                script(d);
                // A script that pressed Send has already ended the modal loop. Otherwise the
                // dialog is cancelled here, or writeSendDialog would not return.
                if (d->IsModal()) {
                    d->EndModal(wxID_CANCEL);
                }
            }
        });
        return m_sendora.writeSendDialog(image.data(), static_cast<std::uint32_t>(image.size()), u"Layout.ovm+", 1,
                                         m_folder, sizeof m_folder, &m_location, &m_check, mode, 1, m_frame);
    }

    TempFolder m_temp;
    FakeMounts m_mounts;
    SendoraLibrary m_sendora;
    wxFrame* m_frame = nullptr;
    std::string m_config;
    char16_t m_folder[260] = {};
    int m_location = 1;
    int m_check = 1;
};

// A file that cannot be read gives an empty optional, which compares unequal to the expected
// bytes, so a missing file fails the check like a wrong one.
std::optional<std::vector<std::uint8_t>> Bytes(const fs::path& p) {
    return platform::ReadWholeFile(p);
}

} // namespace

TEST_F(SendoraRoad, ALayoutWrittenToADriveReadsBackEqual) {
    ASSERT_TRUE(m_sendora.Complete());
    const auto image = LayoutImage();
    const int result = Write(image, 0, [&](wxDialog* d) {
        wxListCtrl* list = ListIn(d, "IDC_WRITE_LIST");
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(dynamic_cast<wxTextCtrl*>(d->FindWindow(XRCID("IDC_WRITE_FILE_NAME")))->GetValue(), "Layout.ovm+");
        // OpenRow waits for its row, so the second call covers the time the list needs to fill
        // after the first.
        OpenRow(list, "STICK (D:)");
        OpenRow(list, "Embf");
        // The places box names the folder that is open; waiting for it keeps Send from writing to
        // the folder before.
        ASSERT_TRUE(guitest::WaitFor([&] { return PlaceShown(d, "IDC_WRITE_PLACES") == "Embf"; }));
        Press(d, "IDC_WRITE_SEND");
        // Press merely clicks. Without this wait Write could find the dialog still modal and
        // cancel it, giving 2 instead of 1.
        EXPECT_TRUE(guitest::WaitFor([&] { return !d->IsModal(); }));
    });
    EXPECT_EQ(result, 1);
    // The host gets the path with a drive letter: D: is the stick, and EMB was entered without a
    // click of its own, so the same folder on disk is Stick()/EMB/Embf.
    EXPECT_EQ(std::u16string(m_folder), u"D:\\EMB\\Embf");
    EXPECT_EQ(Bytes(Stick() / "EMB" / "Embf" / "Layout.ovm+"), std::optional(image));
    CEmbFile reader(EMB_FILE_OVMPLUS);
    CEmbData design;
    EXPECT_TRUE(reader.ReadFile(Stick() / "EMB" / "Embf" / "Layout.ovm+", &design));
    // Two layers, as LayoutImage asks SampleDesign for two.
    EXPECT_EQ(design.m_layerCount, 2);

    // The next write opens where this one went.
    const int again = Write(image, 0, [&](wxDialog* d) {
        wxListCtrl* list = ListIn(d, "IDC_WRITE_LIST");
        // No row is opened here: the file can be listed because m_folder still holds D:\EMB\Embf
        // from the first write.
        EXPECT_TRUE(guitest::WaitFor([&] { return list->FindItem(-1, "Layout.ovm+") >= 0; }));
        Shot(d, "sendora_write_design_again");
    });
    // The script sends nothing, so Write cancels the dialog.
    EXPECT_EQ(again, 2);
}

TEST_F(SendoraRoad, TheSameLayoutSentToTheMachineIsSelectedThere) {
    ASSERT_TRUE(m_sendora.Complete());
    const auto image = LayoutImage();
    // Starts at 3 so that the 1 checked below must have been written by the library.
    m_location = 3;
    const int result = Write(image, 2, [&](wxDialog* d) {
        wxListCtrl* list = ListIn(d, "IDC_WRITE_LIST");
        ASSERT_NE(list, nullptr);
        OpenRow(list, "Built-in");
        EXPECT_TRUE(guitest::WaitFor([&] { return PlaceShown(d, "IDC_WRITE_PLACES") == "EMB"; }));
        Press(d, "IDC_WRITE_SEND");
        EXPECT_TRUE(guitest::WaitFor([&] { return !d->IsModal(); }));
    });
    EXPECT_EQ(result, 1);
    // Unescaped this is \\EMB: a machine folder comes back without a drive letter, and m_location
    // tells which memory it is in.
    EXPECT_EQ(std::u16string(m_folder), u"\\\\EMB");
    EXPECT_EQ(m_location, 1);
    EXPECT_EQ(Bytes(Machine() / "1" / "EMB" / "Layout.ovm+"), std::optional(image));
    const auto selected = Bytes(Machine() / "selected");
    ASSERT_TRUE(selected);
    EXPECT_EQ(std::string(selected->begin(), selected->end()), "1 \\\\EMB\\Layout.ovm+");
}

TEST_F(SendoraRoad, TheFileManagerCopiesThreePatternsToTheMachineAndBack) {
    ASSERT_TRUE(m_sendora.Complete());
    const auto pattern = stximage::Zigzag();
    const char* names[] = {"Ripple.stx", "Wave.stx", "Zigzag.stx"};
    for (const char* name : names) {
        // The stream closes at the end of the statement, so the pattern is whole on disk before
        // the File Manager lists it.
        std::ofstream(Desktop() / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(pattern.data()), static_cast<std::streamsize>(pattern.size()));
    }
    wxTheApp->CallAfter([&] {
        wxDialog* d = WaitForDialog();
        ASSERT_NE(d, nullptr);
        wxListCtrl* pc = ListIn(d, "IDC_FM_PC_LIST");
        wxListCtrl* device = ListIn(d, "IDC_FM_DEVICE_LIST");
        OpenRow(pc, "Desktop");
        OpenRow(device, "USB flash drive 1");
        OpenRow(device, "Mine");
        // Plain clicks add up in this list: after three of them a single Send copies three files.
        for (const char* name : names) {
            ClickRow(pc, name);
        }
        Press(d, "IDC_FM_SEND");
        // Mine starts empty, so three rows mean that the three patterns have arrived.
        EXPECT_TRUE(guitest::WaitFor([&] { return device->GetItemCount() == 3; }));
        // With the originals gone, whatever is on the Desktop at the end must have come from the
        // machine.
        for (const char* name : names) {
            fs::remove(Desktop() / name);
        }
        // Going up and opening Desktop again makes the list read the folder anew; its zero rows
        // are the starting point for the count after Receive.
        Press(d, "IDC_FM_PC_UP");
        OpenRow(pc, "Desktop");
        EXPECT_TRUE(guitest::WaitFor([&] { return pc->GetItemCount() == 0; }));
        for (const char* name : names) {
            ClickRow(device, name);
        }
        Press(d, "IDC_FM_RECEIVE");
        EXPECT_TRUE(guitest::WaitFor([&] { return pc->GetItemCount() == 3; }));
        Shot(d, "sendora_file_manager_round_trip");
        d->EndModal(wxID_CANCEL);
    });
    EXPECT_EQ(m_sendora.manageStxDialog(m_frame, 1, 1), 2);
    // Both places are compared byte by byte, so receiving must also leave the machine's copies as
    // they were.
    for (const char* name : names) {
        EXPECT_EQ(Bytes(Machine() / "2" / "ORD" / "Mine" / name), std::optional(pattern)) << name;
        EXPECT_EQ(Bytes(Desktop() / name), std::optional(pattern)) << name;
    }
}

// The File Manager's Desktop is the desktop's own: the home folder's "Desktop" while the user's
// folders file is missing (not the home folder), the folder the file names once it is there.
TEST_F(SendoraRoad, TheFileManagersDesktopIsTheFolderTheDesktopNames) {
    ASSERT_TRUE(m_sendora.Complete());
    const fs::path home = m_temp.Path() / "home";
    fs::create_directories(home / "Desktop");
    const auto pattern = stximage::Zigzag();
    const auto put = [&](const fs::path& file) {
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(pattern.data()), static_cast<std::streamsize>(pattern.size()));
    };
    // Three files with different names lie in the three folders that could be taken for the
    // Desktop, so the row that shows tells which one was opened.
    put(home / "Desktop" / "OnDesktop.stx");
    put(home / "InHome.stx");
    put(Desktop() / "Named.stx");
    const std::string userDirs = (m_temp.Path() / "config" / "user-dirs.dirs").string();
    // Renamed, not deleted, so that the second case can put the same file back.
    fs::rename(userDirs, userDirs + ".kept");
    const char* oldHome = std::getenv("HOME");
    // Copied before setenv changes HOME; afterwards oldHome serves just to tell whether HOME was
    // set at all.
    const std::string keptHome = oldHome ? oldHome : "";
    ::setenv("HOME", home.c_str(), 1);
    struct Case {
        const char* what;
        const char* shown;
        const char* notShown;
    } cases[] = {
        {"without the user's folders file", "OnDesktop.stx", "InHome.stx"},
        {"with the file", "Named.stx", "OnDesktop.stx"},
    };
    for (const Case& c : cases) {
        // From the second case on, the folders file is back before the dialog opens. The library
        // stays loaded between the cases, so it has to look the Desktop up again at each opening.
        if (&c != &cases[0]) {
            fs::rename(userDirs + ".kept", userDirs);
        }
        wxTheApp->CallAfter([&] {
            wxDialog* d = WaitForDialog();
            ASSERT_NE(d, nullptr);
            wxListCtrl* pc = ListIn(d, "IDC_FM_PC_LIST");
            OpenRow(pc, "Desktop");
            EXPECT_TRUE(guitest::WaitFor([&] { return pc->FindItem(-1, c.shown) >= 0; })) << c.what;
            // Checked after the wait for the expected row, when the list is filled; on a list
            // still empty a missing row would prove nothing.
            EXPECT_LT(pc->FindItem(-1, c.notShown), 0) << c.what;
            Shot(d, std::string("sendora_file_manager_desktop_") + (&c == &cases[0] ? "default" : "named"));
            d->EndModal(wxID_CANCEL);
        });
        EXPECT_EQ(m_sendora.manageStxDialog(m_frame, 1, 1), 2) << c.what;
    }
    if (oldHome) {
        ::setenv("HOME", keptHome.c_str(), 1);
    } else {
        ::unsetenv("HOME");
    }
}

TEST_F(SendoraRoad, TheJapaneseInterfaceOpensEveryDialogInJapanese) {
    ASSERT_TRUE(m_sendora.Complete());
    ASSERT_EQ(m_sendora.changeLanguage(1041), 1);
    // Gives the machine's listing a row to wait for once the progress dialog has gone.
    fs::create_directories(Machine() / "1" / "EMB" / "Spring");
    std::ofstream(Machine() / "machine.settings") << "[machine]\n\"HoldAfter\"=dword:0\n";
    const auto image = LayoutImage();
    Write(image, 2, [&](wxDialog* d) {
        EXPECT_EQ(d->GetTitle(), wxString::FromUTF8("模様の書込み"));
        // XRCID turns the name of a stock id into that id, so LabelOf finds the Cancel button,
        // which this dialog labels as Close.
        EXPECT_EQ(LabelOf(d, "wxID_CANCEL"), wxString::FromUTF8("閉じる"));
        EXPECT_EQ(LabelOf(d, "IDC_WRITE_RENAME"), wxString::FromUTF8("名前の変更"));
        wxListCtrl* list = ListIn(d, "IDC_WRITE_LIST");
        EXPECT_TRUE(guitest::WaitFor([&] { return list->FindItem(-1, wxString::FromUTF8("内蔵メモリー")) >= 0; }));
        Shot(d, "sendora_write_design_ja");
        // Rename, nested.
        CWhenDialogShows renameShows(d, [](wxDialog* rename) {
            EXPECT_EQ(rename->GetTitle(), wxString::FromUTF8("名前の変更"));
            EXPECT_EQ(LabelOf(rename, "IDC_RENAME_PROMPT"), wxString::FromUTF8("ファイル名を変更してください。"));
            EXPECT_EQ(LabelOf(rename, "wxID_CANCEL"), wxString::FromUTF8("キャンセル"));
            Shot(rename, "sendora_rename_ja");
            rename->EndModal(wxID_CANCEL);
        });
        // The timer has to be running before this click, as the rename dialog runs a modal loop of
        // its own and is closed from inside it.
        Press(d, "IDC_WRITE_RENAME");
        // The write dialog must be the newest again before the next step. renameShows still exists
        // but has stopped after its one run, so it leaves the progress dialog to progressShows.
        ASSERT_TRUE(guitest::WaitFor([&] { return OpenDialog() == d; }));
        // The progress of a listing, held by the machine until released.
        CWhenDialogShows progressShows(d, [this](wxDialog* progress) {
            EXPECT_EQ(progress->GetTitle(), wxString::FromUTF8("ファイルリストの取得"));
            EXPECT_EQ(LabelOf(progress, "IDC_TRANSFER_TEXT"), wxString::FromUTF8("しばらくお待ちください..."));
            Shot(progress, "sendora_transfer_ja");
            std::ofstream(Machine() / "release") << "go";
        });
        OpenRow(list, wxString::FromUTF8("内蔵メモリー"));
        EXPECT_TRUE(guitest::WaitFor([&] { return list->FindItem(-1, "Spring") >= 0; }));
        Shot(d, "sendora_write_design_machine_ja");
    });
    // Cleared before the next dialog, so that the File Manager meets a machine that holds nothing
    // back.
    fs::remove(Machine() / "release");
    fs::remove(Machine() / "machine.settings");

    wxTheApp->CallAfter([] {
        wxDialog* d = WaitForDialog();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->GetTitle(), wxString::FromUTF8("ファイル管理"));
        // The list is looked up at each try and the row awaited, since the dialog can be on screen
        // before its places are listed.
        EXPECT_TRUE(guitest::WaitFor([&] {
            return ListIn(d, "IDC_FM_PC_LIST")->FindItem(-1, wxString::FromUTF8("デスクトップ")) >= 0;
        }));
        Shot(d, "sendora_file_manager_ja");
        d->EndModal(wxID_CANCEL);
    });
    EXPECT_EQ(m_sendora.manageStxDialog(m_frame, 1, 2), 2);

    wxTheApp->CallAfter([] {
        wxDialog* d = WaitForDialog();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->GetTitle(), wxString::FromUTF8("通信設定"));
        EXPECT_EQ(LabelOf(d, "IDC_COMSET_WLAN"), wxString::FromUTF8("無線LAN"));
        Shot(d, "sendora_connection_settings_ja");
        d->EndModal(wxID_CANCEL);
    });
    int settings = 0;
    // The script ends the dialog with Cancel, which the export reports as 2 in Japanese as in
    // English.
    EXPECT_EQ(m_sendora.comSetDialog(m_frame, &settings), 2);
}
