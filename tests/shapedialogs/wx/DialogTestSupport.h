#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/textctrl.h>

#include "Brodaline/shapeconv/wx/OrdShapeDialog.h"
#include "Brodaline/shapeconv/wx/OrdTemplateDialog.h"
#include "Brodaline/shapeconv/wx/OrdWxDialogRunner.h"
#include "platform/FileIO.h"
#include "platform/Paths.h"
#include "shapeconv/ShapeTestSupport.h"
#include "shapedialogs/wx/DialogDriving.h"
#include "shapedialogs/FakeDialogHost.h"
#include "support/RecordingMessages.h"
#include "support/TempFolder.h"
#include "support/wx/GuiTest.h"

// A shape dialog under test: a fake program around it, a pattern file in a fresh folder, the
// messages recorded, and the dialog shown without a modal loop.
class DialogTest : public ::testing::Test {
protected:
    static constexpr double kPixelsPerMm = 96 / 25.4;

    std::u16string WriteStx(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        const std::filesystem::path path = m_folder.Path() / name;
        EXPECT_TRUE(platform::WriteFileAtomic(path, bytes));
        return platform::PathToUtf16(path);
    }
    std::u16string ZigzagFile() { return WriteStx("zigzag.stx", shapetest::BuiltinStx(BUILTIN_STITCH_ZIGZAG)); }

    // The dialog of a gallery item on the pattern file, shown; null when it closed itself.
    COrdShapeDialog* Open(int shapeType, const std::u16string& path) {
        return Show(COrdWxDialogRunner::CreateShapeDialog(m_host, shapeType, path, nullptr));
    }
    COrdShapeDialog* OpenTemplate(const std::u16string& templatePath, const std::u16string& stxPath) {
        return Show(std::make_unique<COrdTemplateDialog>(m_host, templatePath, stxPath, nullptr));
    }
    COrdShapeDialog* Reopen(const tagOrdSetting& record, const std::vector<std::uint8_t>& stx) {
        m_stored = stx;
        return Show(COrdWxDialogRunner::CreateReeditDialog(m_host, record, m_stored, nullptr));
    }
    COrdShapeDialog* Show(std::unique_ptr<COrdShapeDialog> dialog) {
        m_dialog = std::move(dialog);
        if (!m_dialog) {
            return nullptr;
        }
        m_dialog->SetPixelsPerMm(kPixelsPerMm);
        if (!m_dialog->ShowModeless()) {
            return nullptr;
        }
        guitest::ShowAndWait(m_dialog.get());
        return m_dialog.get();
    }
    void TearDown() override {
        if (m_dialog) {
            m_dialog->Hide();
            m_dialog.reset();
        }
        guitest::Pump(20);
    }

    // A control of the dialog.
    template <class T = wxWindow>
    T* Ctl(int id) const {
        return wxDynamicCast(m_dialog->FindWindow(id), T);
    }
    // The text of an edit or the label of a static.
    std::string Text(int id) const {
        if (auto* edit = Ctl<wxTextCtrl>(id)) {
            return edit->GetValue().utf8_string();
        }
        wxWindow* window = Ctl(id);
        return window ? window->GetLabel().utf8_string() : std::string();
    }

    TempFolder m_folder;
    RecordingMessages m_messages;
    FakeDialogHost m_host;
    std::vector<std::uint8_t> m_stored;
    std::unique_ptr<COrdShapeDialog> m_dialog;
};
