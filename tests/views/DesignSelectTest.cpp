/*
 * Checks what OnDesignChosen does with a chosen file: which calls reach its host, in which order,
 * and which result comes back. RecordingHost writes its action calls as short strings, so one
 * comparison of the list covers presence, arguments and order together. The host's answer to
 * AddDesignsFromBuffer decides between the path to the edit view and the error message.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Brodaline/views/DesignSelectModel.h"
#include "embroidery/EmbFile.h"
#include "embroidery/RecordList.h"

namespace {

// The frame and document of a test: records every call in order.
class RecordingHost : public IDesignSelectHost {
public:
    // Not recorded, so a test can expect an empty call list even when the host was asked for its
    // document.
    bool HasDocument() const override { return hasDocument; }
    bool AddDesignsFromBuffer(const std::uint8_t* bytes, std::size_t length, int fileType) override {
        calls.push_back("add " + std::to_string(length) + " type " + std::to_string(fileType));
        (void)bytes;
        return accept;
    }
    void ShowDesignLoadError() override { calls.push_back("error"); }
    void ActivateEditView() override { calls.push_back("edit"); }
    void PushUndo(int operation) override { calls.push_back("undo " + std::to_string(operation)); }
    void ShowFoldersPane(bool show) override { calls.push_back(show ? "show pane" : "hide pane"); }

    bool hasDocument = true;
    bool accept = true;
    std::vector<std::string> calls;
};

tagChosenFile File(std::u16string name, std::size_t bytes) {
    return {std::move(name), std::vector<std::uint8_t>(bytes, 7)};
}

} // namespace

TEST(DesignSelect, AnAcceptedDesignReturnsToTheEditScreenWithOneAddRecord) {
    RecordingHost host;
    EXPECT_EQ(OnDesignChosen(host, File(u"rose.ovz", 40)), DesignChosenResult::Added);
    // The undo record comes last, once the design is in and the edit view is active.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"add 40 type 3", "edit", "undo 101"}));
}

TEST(DesignSelect, ARefusedDesignShowsTheDocumentsMessageAndStaysOnTheSelectScreen) {
    RecordingHost host;
    host.accept = false;
    EXPECT_EQ(OnDesignChosen(host, File(u"huge.ovm", 10)), DesignChosenResult::Refused);
    // No "edit" and no "undo" entry: a refusal leaves screen and history alone.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"add 10 type 1", "error"}));
}

TEST(DesignSelect, ACompanionFileIsReadAsOvm) {
    RecordingHost host;
    // The upper-case extension has to be recognised too.
    OnDesignChosen(host, File(u"rose.OVK", 3));
    EXPECT_EQ(host.calls.front(), "add 3 type 1");
}

TEST(DesignSelect, AnIncompleteRecordOrNoDocumentChangesNothing) {
    // One record lacks the name, the other the bytes; either gap alone is enough for Ignored.
    const tagChosenFile incomplete[] = {File(u"", 10), File(u"rose.ovm", 0)};
    for (const tagChosenFile& file : incomplete) {
        RecordingHost host;
        EXPECT_EQ(OnDesignChosen(host, file), DesignChosenResult::Ignored);
        EXPECT_TRUE(host.calls.empty());  // in particular the undo history is left alone
    }
    RecordingHost noDocument;
    noDocument.hasDocument = false;
    EXPECT_EQ(OnDesignChosen(noDocument, File(u"rose.ovm", 10)), DesignChosenResult::Ignored);
    EXPECT_TRUE(noDocument.calls.empty());
}
