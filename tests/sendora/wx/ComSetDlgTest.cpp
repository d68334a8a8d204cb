// Connection Settings: only USB can be confirmed, and the caller's settings stay untouched.
#include <cstring>

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/listctrl.h>
#include <wx/radiobut.h>
#include <wx/xrc/xmlres.h>

#include "DLL/Sendora/ComSetModel.h"
#include "DLL/Sendora/TransferTypes.h"
#include "DLL/Sendora/wx/ComSetDlg.h"
#include "tests/sendora/wx/ModalScript.h"
#include "tests/support/wx/GuiTest.h"

TEST(ComSetModel, ColumnsSplitTheListSevenWays) {
    // The width is cut into sevenths, four for the first column and three for the second: 350 / 7
    // = 50 gives 200 and 150. At 353 the remainder of 3 is dropped, so both columns keep those
    // widths.
    EXPECT_EQ(CComSetModel::ColumnWidths(350), std::make_pair(200, 150));
    EXPECT_EQ(CComSetModel::ColumnWidths(353), std::make_pair(200, 150));
    CComSetModel model(CComSetModel::kWirelessLan);
    // With wireless LAN chosen, OK depends on a selected row; a fresh model has none.
    EXPECT_FALSE(model.OkEnabled());
    model.SetRowSelected(true);
    EXPECT_TRUE(model.OkEnabled());
}

TEST(ComSetDialog, WirelessLanDisablesOkAndUsbEnablesItAgain) {
    unsigned char settings[16];
    // A known byte in the whole buffer lets the loop at the end detect a write by the dialog, even
    // after OK.
    std::memset(settings, 0x5A, sizeof settings);
    CComSetDlg dialog(nullptr, settings);
    auto* usb = XRCCTRL(dialog, "IDC_COMSET_USB", wxRadioButton);
    auto* wlan = XRCCTRL(dialog, "IDC_COMSET_WLAN", wxRadioButton);
    auto* search = XRCCTRL(dialog, "IDC_COMSET_SEARCH", wxButton);
    auto* list = XRCCTRL(dialog, "IDC_COMSET_LIST", wxListCtrl);
    wxWindow* ok = dialog.FindWindow(wxID_OK);
    // Stops here if a control is missing, since the script below dereferences these pointers.
    ASSERT_TRUE(usb && wlan && search && list && ok);
    EXPECT_EQ(list->GetColumnCount(), 2);
    const int result = RunModalWith<CComSetDlg>(dialog, [&](CComSetDlg& d) {
        EXPECT_TRUE(usb->GetValue());
        EXPECT_TRUE(ok->IsEnabled());
        EXPECT_FALSE(search->IsEnabled());
        EXPECT_FALSE(list->IsEnabled());
        Snap(&d, "sendora_connection_settings");

        guitest::Click(wlan, wxPoint(8, wlan->GetSize().y / 2));
        // The click takes effect through the event loop, so the model's type is awaited before the
        // controls that follow from it are checked.
        ASSERT_TRUE(guitest::WaitFor([&] { return d.Model().Type() == CComSetModel::kWirelessLan; }));
        EXPECT_FALSE(ok->IsEnabled());
        EXPECT_TRUE(search->IsEnabled());
        EXPECT_TRUE(list->IsEnabled());
        guitest::Click(search, wxPoint(10, 10));
        EXPECT_EQ(list->GetItemCount(), 0);  // the search finds nothing
        Snap(&d, "sendora_connection_settings_wlan");

        guitest::Click(usb, wxPoint(8, usb->GetSize().y / 2));
        ASSERT_TRUE(guitest::WaitFor([&] { return d.Model().Type() == CComSetModel::kUsb; }));
        // No row was ever selected, so OK is enabled here by the return to USB alone.
        EXPECT_TRUE(ok->IsEnabled());
        guitest::Click(ok, wxPoint(10, 10));
        EXPECT_TRUE(guitest::WaitFor([&] { return !d.IsModal(); }));
    });
    EXPECT_EQ(result, SENDORA_IDOK);
    for (unsigned char b : settings) {
        EXPECT_EQ(b, 0x5A);
    }
}
