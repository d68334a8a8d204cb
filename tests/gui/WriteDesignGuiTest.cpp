// Write a Design on the real program: the ribbon's button opens the transfer library's dialog
// with the layout's name, and writing into a folder of a drive (played by a folder) leaves the
// layout there, moved into the hoop, while the layout keeps its modified flag.
#include <wx/ribbon/buttonbar.h>
#include <wx/ribbon/page.h>
#include <wx/textctrl.h>

#include "Brodaline/app/CommandIds.h"
#include "Brodaline/app/CommandTable.h"
#include "Brodaline/app/wx/CustomRibbonBar.h"
#include "Brodaline/app/wx/WxCommandIds.h"
#include "embroidery/EmbFile.h"
#include "tests/app/LayoutFiles.h"
#include "tests/gui/ShellFixture.h"
#include "tests/sendora/host/HostDialogs.h"
#include "tests/support/FakeMounts.h"

namespace fs = std::filesystem;

namespace {

class WriteDesignCommand : public ShellTest {
protected:
    WriteDesignCommand() : m_mounts(m_temp.Path() / "drives") {
        m_mounts.Table(m_mounts.Stick("STICK", 0));
        m_mounts.Use();
    }

    // The program with the transfer library built beside it, and a layout of two designs.
    void StartWithLayout() {
        StartupOptions options = Options();
        options.programFolder = BRODALINE_HELP_DIR;
        ASSERT_EQ(Start(options), StartResult::Running);
        ASSERT_TRUE(Frame()->m_bTransferLibraryLoaded);
        const auto image = layoutfiles::LayoutImage(EMB_FILE_OVMPLUS, layoutfiles::Boxes(2, 200, 100));
        ASSERT_TRUE(Doc().InsertDesignImage(image.data(), image.size(), EMB_FILE_OVMPLUS));
        Doc().SetTitle(u"Rose.ovm");
        guitest::Pump(100);
    }

    // A real click on the ribbon's Write a Design button; `script` drives the dialog it opens
    // from inside the dialog's modal loop, which is ended when the script leaves it open.
    void ClickWriteDesign(const std::function<void(wxDialog*)>& script) {
        CCustomRibbonBar* ribbon = Frame()->GetRibbonBar();
        ribbon->SetActivePage(ribbon->GetRibbonPage(FindCommand(ID_WRITE_DESIGN)->page));
        guitest::Pump(100);
        wxRibbonButtonBar* bar = ribbon->GetButtonBar(ID_WRITE_DESIGN);
        ASSERT_NE(bar, nullptr);
        bool ran = false;
        CWhenDialogShows shows(nullptr, [&ran, script](wxDialog* dialog) {
            script(dialog);
            if (dialog->IsModal()) {
                dialog->EndModal(wxID_CANCEL);
            }
            ran = true;
        });
        const wxRect rect = bar->GetItemRect(WxIdOfCommand(ID_WRITE_DESIGN));
        guitest::Click(bar, wxPoint(rect.x + rect.width / 2, rect.y + rect.height / 4));
        EXPECT_TRUE(guitest::WaitFor([&] { return ran; }));
        guitest::Pump(100);
    }

    FakeMounts m_mounts;
};

} // namespace

TEST_F(WriteDesignCommand, WritesTheLayoutIntoAFolderOfADrive) {
    StartWithLayout();
    // One design sticks out of the hoop: it is moved back inside as one edit first.
    Doc().m_layout.m_nodes[1]->m_posX += 100000;
    const int records = Doc().m_undo.GetCount();
    ASSERT_TRUE(Doc().IsModified());

    bool written = false;
    ClickWriteDesign([&](wxDialog* d) {
        EXPECT_EQ(d->GetTitle(), "Write a Design");
        EXPECT_EQ(d->GetParent(), m_app->ViewEntry(VIEW_EDIT).window);
        auto* name = dynamic_cast<wxTextCtrl*>(d->FindWindow(XRCID("IDC_WRITE_FILE_NAME")));
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->GetValue(), "Rose.ovm+");
        wxListCtrl* list = ListIn(d, "IDC_WRITE_LIST");
        ASSERT_NE(list, nullptr);
        OpenRow(list, "STICK (D:)");
        OpenRow(list, "Embf");
        ASSERT_TRUE(guitest::WaitFor([&] { return PlaceShown(d, "IDC_WRITE_PLACES") == "Embf"; }));
        Shot(d, "main_write_design");
        Press(d, "IDC_WRITE_SEND");
        written = guitest::WaitFor([&] { return !d->IsModal(); });
    });
    ASSERT_TRUE(written);

    const fs::path file = m_mounts.MountOf("STICK") / "EMB" / "Embf" / "Rose.ovm+";
    CEmbFile reader(EMB_FILE_OVMPLUS);
    CEmbData design;
    ASSERT_TRUE(reader.ReadFile(file, &design)) << file;
    EXPECT_EQ(reader.m_items.size(), 2u);
    EXPECT_EQ(reader.m_hoopCode, Doc().GetHoopCode());
    EXPECT_EQ(std::u16string(Frame()->m_szWriteFolder.data()), u"D:\\EMB\\Embf");
    EXPECT_EQ(Doc().m_undo.GetCount(), records + 1);
    EXPECT_EQ(Doc().m_undo.m_records.back()->m_operation, UNDO_MOVE);
    EXPECT_TRUE(Doc().IsModified()) << "a copy on a drive is no save of the layout";

    // The next write opens in the folder of the last one.
    ClickWriteDesign([&](wxDialog* d) {
        EXPECT_TRUE(guitest::WaitFor([&] { return PlaceShown(d, "IDC_WRITE_PLACES") == "Embf"; }));
        EXPECT_TRUE(guitest::WaitFor([&] { return ListIn(d, "IDC_WRITE_LIST")->FindItem(-1, "Rose.ovm+") >= 0; }));
    });
    EXPECT_EQ(Doc().m_undo.GetCount(), records + 1) << "nothing left to move";
}
