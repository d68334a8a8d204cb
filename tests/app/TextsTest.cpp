/*
 * Checks the English text table by its ids, then the texts looked up from it, then the message
 * calls that take text and caption from it, once with a RecordingMessages object acting as the
 * message service and once with none.
 */
#include <gtest/gtest.h>

#include "Brodaline/res/BrodalineTexts.h"
#include "tests/support/RecordingMessages.h"

TEST(BrodalineTexts, EveryIdOnceInAscendingOrder) {
    // Starting from 0 with a strict comparison also rules out an entry whose id is 0.
    std::uint32_t previous = 0;
    for (const auto& entry : BrodalineEnglishTexts()) {
        EXPECT_GT(entry.id, previous) << "id " << entry.id << " out of order or twice";
        EXPECT_NE(entry.utf8, nullptr);
        previous = entry.id;
    }
}

TEST(BrodalineTexts, MessagesTakeTextAndCaptionFromTheTable) {
    EXPECT_EQ(LoadResString(IDS_CONFIRM), u"Confirm");
    EXPECT_EQ(LoadResString(IDS_WARNING), u"Warning");
    EXPECT_EQ(LoadResString(IDS_ERROR), u"Error");
    EXPECT_EQ(LoadResString(IDS_DLL_LOAD_ERROR),
              u"Error in loading DLL.\nData manager function is limited.\nReinstall the application to solve this "
              u"problem.");

    RecordingMessages messages;
    // No differs from the Ok and Yes that come back without a service, so getting it shows that
    // the service's own answer is passed on.
    messages.answer = platform::MessageResult::No;
    EXPECT_EQ(ShowResMessage(IDS_SAMPLE_COPY_FAILED, IDS_WARNING, platform::MessageIcon::Warning,
                             platform::MessageButtons::YesNo),
              platform::MessageResult::No);
    ShowResMessageText(u"Custom", IDS_ERROR, platform::MessageIcon::Error);
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[0].text, u"Sample files were not copied.");
    EXPECT_EQ(messages.shown[0].caption, u"Warning");
    EXPECT_EQ(messages.shown[0].icon, platform::MessageIcon::Warning);
    EXPECT_EQ(messages.shown[1].caption, u"Error");
}

// No RecordingMessages is created here, so the answer depends on the buttons alone: Ok for the
// default ones, Yes for YesNoCancel.
TEST(BrodalineTexts, WithoutAServiceMessagesAreAnsweredSilently) {
    EXPECT_EQ(ShowResMessage(IDS_APPLIED_NEXT_START, IDS_CONFIRM, platform::MessageIcon::Information),
              platform::MessageResult::Ok);
    EXPECT_EQ(ShowResMessage(IDS_APPLIED_NEXT_START, IDS_CONFIRM, platform::MessageIcon::Question,
                             platform::MessageButtons::YesNoCancel),
              platform::MessageResult::Yes);
}
