// Which message a transfer result shows.
#include <gtest/gtest.h>

#include "DLL/Sendora/CommunicationError.h"
#include "DLL/Sendora/SendoraResource.h"
#include "DLL/Sendora/SendoraTexts.h"
#include "tests/support/RecordingMessages.h"

TEST(CommunicationError, ResultsMapToTheirMessages) {
    using Icon = platform::MessageIcon;
    // A text id here is a base plus an offset: 10 gives 12500 + 10 = 12510, and 0x8011 gives 12520
    // + 0x11 = 12537. Codes past either range fall back to the bare base, as 14 does to 12500 and
    // 0x8021 to 12520; the negative codes also give 12520.
    const struct {
        int code;
        int textId;  // 0: no message
        Icon icon;
    } cases[] = {
        {0, 0, Icon::Warning},       {4, 0, Icon::Warning},       {13, 0, Icon::Warning},
        {1, 12501, Icon::Warning},   {3, 12503, Icon::Warning},   {10, 12510, Icon::Error},
        {12, 12512, Icon::Warning},  {14, 12500, Icon::Warning},  {-1, 12520, Icon::Warning},
        {-65536, 12520, Icon::Warning}, {0x8000, 12520, Icon::Warning}, {0x8011, 12537, Icon::Warning},
        {0x8020, 12552, Icon::Warning}, {0x8021, 12520, Icon::Warning},
    };
    for (const auto& c : cases) {
        const auto message = CommunicationErrorMessage(c.code);
        ASSERT_EQ(message.has_value(), c.textId != 0) << c.code;
        if (message) {
            EXPECT_EQ(message->textId, static_cast<std::uint32_t>(c.textId)) << c.code;
            EXPECT_EQ(message->icon, c.icon) << c.code;
            // A mapped id with no string behind it would show an empty message, so the text must
            // load too.
            EXPECT_FALSE(LoadSendoraString(message->textId).empty()) << c.code;
        }
    }
}

TEST(CommunicationError, ShowsTheMachineTextUnderItsCaption) {
    RecordingMessages messages;
    ShowCommunicationErrorMessage(0x8011);
    // Code 4 has no message, so the count below must stay at one.
    ShowCommunicationErrorMessage(4);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, u"The machine failed to save the file.");
    EXPECT_EQ(messages.shown[0].caption, u"Communication Error");
}
