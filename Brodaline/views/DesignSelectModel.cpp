/*
 * Adds a chosen design file to the layout through the host, and changes the screen and the undo
 * history only once the document has accepted the file.
 */
#include "Brodaline/views/DesignSelectModel.h"

#include "Brodaline/views/FolderPath.h"
#include "embroidery/EmbFile.h"
#include "embroidery/RecordList.h"

DesignChosenResult OnDesignChosen(IDesignSelectHost& host, const tagChosenFile& file) {
    if (!host.HasDocument() || !file.IsComplete()) {
        return DesignChosenResult::Ignored;
    }
    int type = CEmbFile::GetFileType(folderpath::ToPath(file.name));
    if (type == EMB_FILE_OVK) {
        type = EMB_FILE_OVM;
    }
    if (!host.AddDesignsFromBuffer(file.bytes.data(), file.bytes.size(), type)) {
        host.ShowDesignLoadError();
        return DesignChosenResult::Refused;
    }
    host.ActivateEditView();
    // Comes after the add, so the record includes the new designs.
    host.PushUndo(UNDO_ADD);
    return DesignChosenResult::Added;
}
