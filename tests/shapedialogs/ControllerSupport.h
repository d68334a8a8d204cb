#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Brodaline/shapeconv/OrdDialogController.h"
#include "embroidery/EmbData.h"
#include "embroidery/EmbFile.h"
#include "embroidery/OrdSetting.h"
#include "FakeDialogHost.h"
#include "platform/FileIO.h"
#include "platform/Paths.h"
#include "shapeconv/ShapeTestSupport.h"
#include "support/RecordingMessages.h"
#include <cstdlib>

// A fresh folder of its own under the system's temporary folder (several may live in one
// test), removed at the end.
class UniqueFolder {
public:
    UniqueFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "brodaline-shapes-XXXXXX").string();
        m_path = ::mkdtemp(pattern.data()) ? std::filesystem::path(pattern) : std::filesystem::path();
    }
    ~UniqueFolder() {
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
    UniqueFolder(const UniqueFolder&) = delete;
    UniqueFolder& operator=(const UniqueFolder&) = delete;
    const std::filesystem::path& Path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

// What a converted design image stores for its re-edit: the settings record and the STX
// bytes, as the frame's ovz reader keeps them.
struct StoredConversion {
    bool ok = false;
    tagOrdSetting record;
    std::vector<std::uint8_t> stx;
};
inline StoredConversion StoredIn(const std::vector<std::uint8_t>& image) {
    StoredConversion stored;
    CEmbFile reader(EMB_FILE_OVZ);
    CEmbData design;
    stored.ok = reader.ReadMemory(image.data(), image.size(), &design) &&
                ReadOrdSetting(design.m_settings, stored.record);
    stored.stx = design.m_stxBytes;
    return stored;
}

// The window of a controller for tests: counts what it was asked to do.
struct FakeDialogView : IOrdDialogView {
    void ReadControls() override {
        ++reads;
        if (onRead) {
            std::function<void()> input = std::move(onRead);
            onRead = nullptr;
            input();
        }
    }
    void WriteControls() override { ++writes; }
    void FocusEdit(int id) override { focused = id; }
    void RefreshPreview() override { ++refreshes; }
    wxWindow* DialogWindow() override { return nullptr; }

    int reads = 0;
    int writes = 0;
    int refreshes = 0;
    int focused = 0;
    std::function<void()> onRead;  // the user's input, taken by the next read
};

// A controller on its model, with a fake program and window around it, messages recorded and
// a fresh folder for pattern files.
template <class Model, class Controller = COrdDialogController>
struct DialogHarness {
    template <typename... Args>
    explicit DialogHarness(Args&&... args) : model(std::forward<Args>(args)...) {}

    bool Open(const std::u16string& path) {
        controller.StartNew(path);
        return controller.Initialise(area);
    }
    std::u16string Write(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        const std::filesystem::path path = folder.Path() / name;
        EXPECT_TRUE(platform::WriteFileAtomic(path, bytes));
        return platform::PathToUtf16(path);
    }
    std::u16string Zigzag() { return Write("zigzag.stx", shapetest::BuiltinStx(BUILTIN_STITCH_ZIGZAG)); }
    // The zigzag with other defaults (width 50 %, no space): another pattern to change to.
    static std::vector<std::uint8_t> OtherPattern() {
        std::vector<std::uint8_t> stx = shapetest::BuiltinStx(BUILTIN_STITCH_ZIGZAG);
        stx[0x2E] = 0x5E;  // 350 of 700
        stx[0x2F] = 0x01;
        stx[stx.size() - 7] = 0;
        return stx;
    }
    std::vector<std::u16string> Texts() const {
        std::vector<std::u16string> texts;
        for (const auto& shown : messages.shown) {
            texts.push_back(shown.text);
        }
        return texts;
    }

    UniqueFolder folder;
    RecordingMessages messages;
    FakeDialogHost host;
    FakeDialogView view;
    Model model;
    Controller controller{model, host, view, [this] {
                              auto saved = std::make_shared<Model>(model);
                              return std::function<void()>([this, saved] { model = *saved; });
                          }};
    OrdPreviewArea area{380, 348, 96 / 25.4};
};
