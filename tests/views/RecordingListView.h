#pragma once

#include <deque>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Brodaline/views/EmbFileListView.h"

// A design list window of a test: records what the model asks of it.
class RecordingListView : public IEmbFileListView {
public:
    void OnRowsChanged() override { ++rowsChanged; }
    void OnRowImageChanged(int row) override { changedRows.push_back(row); }
    // With stepReading a folder is read in steps, each asked for here and run by the test.
    bool PostContinueReading() override {
        readPosts += stepReading ? 1 : 0;
        return stepReading;
    }
    void OnRowsAdded() override { ++rowsAdded; }
    bool ResetImages(int frameBitmapId, int width, int height) override {
        ++resets;
        frameBitmap = frameBitmapId;
        imageWidth = width;
        imageHeight = height;
        nextImage = 10;
        imageNames.clear();
        return framesAvailable;
    }
    int AddThumbnailImage(const tagThumbnailPicture& picture) override {
        imageNames[nextImage] = picture.name;
        return nextImage++;
    }
    void PostMakeThumbnail(unsigned generation, int index) override { posts.emplace_back(generation, index); }
    void PostDesignChosen(tagChosenFile file) override { chosen.push_back(std::move(file)); }

    int rowsChanged = 0;
    bool stepReading = false;
    int readPosts = 0;
    int rowsAdded = 0;
    std::vector<int> changedRows;
    int resets = 0;
    int frameBitmap = 0;
    int imageWidth = 0;
    int imageHeight = 0;
    bool framesAvailable = true;
    int nextImage = 10;
    std::map<int, std::u16string> imageNames;  // image index -> the design it shows
    std::deque<std::pair<unsigned, int>> posts;
    std::vector<tagChosenFile> chosen;
};
