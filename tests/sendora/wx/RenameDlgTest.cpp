// The Rename dialog: real typing, names the check refuses keep it open with the reason,
// blanks around a name are dropped, and the edit takes at most 236 characters.
#include <gtest/gtest.h>
#include <wx/textctrl.h>

#include "DLL/Sendora/TransferTypes.h"
#include "DLL/Sendora/wx/RenameDlg.h"
#include "tests/sendora/wx/ModalScript.h"
#include "tests/support/RecordingMessages.h"
#include "tests/support/wx/GuiTest.h"

namespace {

// Replaces the edit's text by typing, then presses OK.
void TypeAndConfirm(CRenameDlg& d, const std::string& text) {
    // Simulated keys go to the focused window, so the edit needs the focus first. With everything
    // selected, the typing replaces the old name instead of adding to it.
    d.Edit()->SetFocus();
    d.Edit()->SelectAll();
    guitest::Pump(30);
    // Typing nothing would leave the selected text standing, so an empty name needs the Delete
    // key.
    if (text.empty()) {
        guitest::Key(WXK_DELETE);
    } else {
        guitest::Type(text);
    }
    guitest::Click(d.FindWindow(wxID_OK), wxPoint(10, 10));
}

} // namespace

TEST(RenameDialog, RefusedNamesKeepItOpenAndTheAcceptedNameIsTrimmed) {
    RecordingMessages messages;
    CRenameDlg dialog(nullptr, u"Rose");
    EXPECT_EQ(dialog.Edit()->GetValue(), "Rose");
    const int result = RunModalWith<CRenameDlg>(dialog, [&](CRenameDlg& d) {
        Snap(&d, "sendora_rename");
        // The device names are refused in any mix of case, as "LpT1" shows, and a name of blanks
        // counts as empty.
        const struct {
            const char* typed;
            const char16_t* message;
        } refused[] = {
            {"   ", u"Enter a file/foder name."},
            {"nul", u"This file/folder name is a reserved device name.\nPlease choose another name."},
            {"LpT1", u"This file/folder name is a reserved device name.\nPlease choose another name."},
            {"a*b", u"A file/folder name cannot contain any of the following characters:\n \\ / : * ? \" < > |"},
        };
        for (const auto& r : refused) {
            // Without this the wait below would be satisfied at once by the message for the name
            // before.
            messages.shown.clear();
            TypeAndConfirm(d, r.typed);
            // A failed ASSERT leaves only this script; RunModalWith then cancels the dialog, so
            // the test still ends.
            ASSERT_TRUE(guitest::WaitFor([&] { return !messages.shown.empty(); })) << r.typed;
            EXPECT_EQ(messages.shown[0].text, r.message) << r.typed;
            EXPECT_EQ(messages.shown[0].caption, u"Confirm");
            EXPECT_EQ(messages.shown[0].icon, platform::MessageIcon::Warning);
            EXPECT_TRUE(d.IsModal()) << r.typed;
        }
        TypeAndConfirm(d, "  Tulip  ");
        // The script has to wait for the close, because RunModalWith cancels a dialog that is
        // still open when the script returns.
        EXPECT_TRUE(guitest::WaitFor([&] { return !d.IsModal(); }));
    });
    EXPECT_EQ(result, SENDORA_IDOK);
    EXPECT_EQ(dialog.Name(), u"Tulip");
}

TEST(RenameDialog, TheEditStopsAt236Characters) {
    // Starting with 235 characters leaves room for exactly one more.
    CRenameDlg dialog(nullptr, std::u16string(235, u'a'));
    const int result = RunModalWith<CRenameDlg>(dialog, [](CRenameDlg& d) {
        d.Edit()->SetFocus();
        d.Edit()->SetInsertionPointEnd();
        guitest::Type("bc");  // the 236th and the 237th character
        EXPECT_TRUE(guitest::WaitFor([&] { return d.Edit()->GetValue().length() >= 236; }));
        // The wait above can end as soon as "b" arrives, so this gives "c" time to show up if the
        // limit did not hold.
        guitest::Pump(100);
        EXPECT_EQ(d.Edit()->GetValue(), wxString(235, 'a') + "b");
        guitest::Click(d.FindWindow(wxID_CANCEL), wxPoint(10, 10));
        EXPECT_TRUE(guitest::WaitFor([&] { return !d.IsModal(); }));
    });
    EXPECT_EQ(result, SENDORA_IDCANCEL);
}
