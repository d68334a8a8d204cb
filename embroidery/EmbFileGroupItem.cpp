#include "embroidery/EmbFile.h"

bool CEmbFile::MakeGroupItem(CEmbEditData&, CEmbGroup*, EditPayloadForm) {
    return false;
}
