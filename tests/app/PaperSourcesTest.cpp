// The paper sources of a print queue, read from a CUPS server the test starts on its own folders
// with a queue whose PPD has three input slots.
#include <gtest/gtest.h>

#include "Brodaline/app/PaperSources.h"
#include "tests/support/TestPrintServer.h"

TEST(PaperSources, AQueuesSlotsComeFromItsPpdOrOverIppAndUnknownQueuesHaveNone) {
    TestPrintServer server;
    ASSERT_TRUE(server.Running());
    const std::vector<tagPaperSource> slots = {
        {u"Upper", u"Upper Tray", u"InputSlot"},
        {u"Lower", u"Lower Tray", u"InputSlot"},
        {u"Manual", u"Manual Feed \u00B7 single sheets", u"InputSlot"},
    };
    EXPECT_EQ(ListPaperSources(TestPrintServer::kQueue), slots);
    // The same slots as the server tells them over IPP, by its own names for them.
    const std::vector<tagPaperSource> media = {
        {u"top", u"Top", u"media-source"},
        {u"bottom", u"Bottom", u"media-source"},
        {u"manual", u"Manual", u"media-source"},
    };
    EXPECT_EQ(ListMediaSources(TestPrintServer::kQueue), media);
    const tagQueueDetails details = ReadQueueDetails(TestPrintServer::kQueue);
    EXPECT_EQ(details.where, u"Sewing room");
    EXPECT_EQ(details.comment, u"Sewing room printer");
    EXPECT_EQ(details.sources, slots);
    EXPECT_TRUE(ListPaperSources("NoSuchQueue").empty());
    EXPECT_TRUE(ListPaperSources("").empty());
}
