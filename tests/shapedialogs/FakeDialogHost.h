#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Brodaline/shapeconv/OrdDialogController.h"
#include "Brodaline/shapeconv/OrdDialogHost.h"

// The frame's side of WM_ORD_CONVERTED for tests: keeps a copy of every image handed over.
struct FakeConvertedSink : IConvertedDesignSink {
    bool OnOrdConverted(const std::uint8_t* image, std::size_t length) override {
        images.emplace_back(image, image + length);
        return answer;
    }
    std::vector<std::vector<std::uint8_t>> images;
    bool answer = true;
};

// The program around a shape dialog for tests: a hoop, scripted answers of the open-file
// dialog (nothing left or an empty answer cancels), folder settings in a map.
class FakeDialogHost : public IOrdDialogHost {
public:
    struct OpenCall {
        std::u16string start;
        int mode;
        std::u16string filter;
    };

    std::optional<OrdHoop> ActiveHoop() const override { return hoop; }
    int ShowOpenFileDialog(std::u16string& path, int mode, std::u16string_view filter, std::u16string_view,
                           wxWindow*) override {
        openCalls.push_back({path, mode, std::u16string(filter)});
        if (answers.empty() || !answers.front()) {
            if (!answers.empty()) {
                answers.pop_front();
            }
            return ORD_OPEN_CANCELLED;
        }
        path = *answers.front();
        answers.pop_front();
        return 1;
    }
    std::u16string ReadFolderSetting(std::u16string_view name) const override {
        const auto it = folders.find(std::u16string(name));
        return it == folders.end() ? std::u16string() : it->second;
    }
    void WriteFolderSetting(std::u16string_view name, std::u16string_view folder) override {
        folders[std::u16string(name)] = std::u16string(folder);
    }
    bool IsJapaneseInterface() const override { return japanese; }
    IConvertedDesignSink& ConvertedSink() override { return frame ? *frame : sink; }

    std::optional<OrdHoop> hoop = OrdHoop{4, 2000, 2000};
    std::deque<std::optional<std::u16string>> answers;
    std::vector<OpenCall> openCalls;
    std::map<std::u16string, std::u16string> folders;
    bool japanese = false;
    FakeConvertedSink sink;
    IConvertedDesignSink* frame = nullptr;  // a stand-in frame that takes the designs instead
};

// A dialog's window that shows nothing (benchmarks and fuzz targets).
struct QuietDialogView : IOrdDialogView {
    void ReadControls() override {}
    void WriteControls() override {}
    void FocusEdit(int) override {}
    void RefreshPreview() override {}
    wxWindow* DialogWindow() override { return nullptr; }
};
