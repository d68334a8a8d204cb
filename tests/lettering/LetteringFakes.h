#pragma once
// A frame that takes lettering nodes as the main frame does, for the lettering models' tests.

#include <memory>
#include <vector>

#include "Brodaline/lettering/LetteringFrame.h"
#include "embroidery/EmbCompData.h"

class FakeLetteringFrame : public ILetteringFrame {
public:
    bool InsertLetters(std::unique_ptr<CEmbCompData> node, int source) override {
        sources.push_back(source);
        received.push_back(std::move(node));
        return accept;
    }
    bool GetActiveHoopCode(int& code) const override {
        code = hoopCode;
        return hasDocument;
    }

    std::vector<std::unique_ptr<CEmbCompData>> received;
    std::vector<int> sources;
    bool accept = true;
    bool hasDocument = true;
    int hoopCode = 28;  // 230 x 230 mm
};
