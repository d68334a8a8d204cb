#pragma once

#include <string_view>
#include <vector>

#include "Brodaline/setup/PrintSetupModel.h"

// The paper sources of a print queue of the print system (CUPS), as its server tells them: the
// input slots of the queue's PPD ("InputSlot": each choice's keyword and text), else the IPP
// media sources the destination supports ("media-source", shown as the server names them;
// "auto" is left out, the automatic choice being offered by Print Setup itself). Empty when the
// server does not know the queue or cannot be reached. Each reading waits at most 10 s for each
// answer of the server; one that does not answer in that time gives an empty result.
std::vector<tagPaperSource> ListPaperSources(std::string_view queue);

// What the print server tells of a queue besides what GTK lists: its place ("printer-location"),
// its description ("printer-info") and its paper sources (as ListPaperSources). Empty when the
// server does not know the queue.
struct tagQueueDetails {
    std::u16string where;
    std::u16string comment;
    std::vector<tagPaperSource> sources;
};
tagQueueDetails ReadQueueDetails(std::string_view queue);
// The IPP media sources alone (the road for a queue without a PPD, such as a driverless
// printer the server found on the network).
std::vector<tagPaperSource> ListMediaSources(std::string_view queue);
