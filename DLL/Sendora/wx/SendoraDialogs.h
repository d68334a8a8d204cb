#pragma once

#include "DLL/Sendora/ExportFlow.h"

// The dialogs the exports run: Write a Design and the File Manager, each built from the
// export's request and run modally. A dialog that cannot be made gives -1 and closes the
// device it was to take over.
WriteDesignOutcome RunWriteDesignDialog(WriteDesignRequest& request);
int RunFileManagerDialog(ManageStxRequest& request);
