/*
 * Runs a list model over a real, temporary folder tree, with a view that records what the model
 * sends it. SetUp creates the two top folders before MakeList builds the model on them. A test
 * then writes its files with Folder and Design, opens the folder with OpenDesktopFolder and reads
 * the rows back as texts, pointers or indices.
 */
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Brodaline/setup/MachineHoops.h"
#include "Brodaline/views/EmbFileListModel.h"
#include "platform/Paths.h"
#include "tests/support/TempFolder.h"
#include "tests/support/FakePlaces.h"
#include "tests/views/RecordingListView.h"
#include "tests/views/SampleDesigns.h"

// A design list of machine type 11 (hoops 40, 47, 46, 48, 49) over a temporary Desktop,
// with a recording window.
class BrowserFixture : public ::testing::Test {
protected:
    void SetUp() override {
        places.desktop = temp.Path() / "Desktop";
        places.documents = temp.Path() / "Documents";
        std::filesystem::create_directories(places.desktop);
        std::filesystem::create_directories(places.documents);
        MakeList();
    }

    virtual void MakeList(std::unique_ptr<CImageMakeThread> worker = nullptr) {
        // The old model goes first: make_unique alone would build the second one while the first
        // still held the same view.
        list.reset();
        list = std::make_unique<CEmbFileListModel>(places, BuildMachineHoopList(11).hoops, std::move(worker));
        list->SetView(&view);
    }

    std::filesystem::path Folder(const std::string& relative) {
        const std::filesystem::path folder = places.desktop / relative;
        std::filesystem::create_directories(folder);
        return folder;
    }
    static std::u16string U(const std::filesystem::path& path) { return platform::PathToUtf16(path); }

    // A design of the given radius (0.1 mm) in a file naming the hoop code.
    void Design(const std::filesystem::path& path, int hoopCode = 40, int radius = 300,
                samples::Shape shape = samples::Star) {
        // The assertion leaves only this helper: after a failed write the test is marked failed,
        // but its body runs on.
        auto design = samples::ShapeDesign(shape, radius);
        ASSERT_TRUE(samples::WriteDesign(path, *design, hoopCode));
    }

    void OpenDesktopFolder(const std::string& relative, int depth) {
        list->SetFolder(FILE_KIND_DESKTOP, U(Folder(relative)), depth);
    }

    std::vector<std::u16string> Texts() const {
        std::vector<std::u16string> texts;
        for (const tagListRow& row : list->Rows()) {
            texts.push_back(row.text);
        }
        return texts;
    }
    // The pointer leads into the model's own rows, so look the row up again after the list
    // changes; null when no row has the text.
    const tagListRow* RowNamed(const std::u16string& text) const {
        for (const tagListRow& row : list->Rows()) {
            if (row.text == text) {
                return &row;
            }
        }
        return nullptr;
    }
    int RowIndex(const std::u16string& text) const {
        const auto& rows = list->Rows();
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (rows[i].text == text) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }

    // Members are destroyed in reverse order: the list first, while its view and places still
    // exist, and the temporary folder last.
    TempFolder temp;
    FakePlaces places;
    RecordingListView view;
    std::unique_ptr<CEmbFileListModel> list;
};
