#include "embroidery/EmbData.h"
#include "embroidery/EmbFile.h"

bool CEmbFile::MakeLetteringItem(CEmbEditData&, CEmbData*) {
    return false;
}

bool CEmbFile::ReadLetteringItem(CEmbCompData*, const CEmbEditData&) {
    return false;
}

std::unique_ptr<CEmbData> CEmbFile::CreateLetteringNode(const CEmbEditData&) {
    return nullptr;
}
