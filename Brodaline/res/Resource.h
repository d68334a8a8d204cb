#pragma once

#include <cstdint>

// Resource ids of the program's string table. Texts are looked up by these numbers, in the
// built-in English table or in the language module that replaces it.
enum BrodalineStringId : std::uint32_t {
    IDS_OLE_INIT_FAILED = 100,
    IDS_EXPLORER = 305,
    IDS_EDIT = 306,
    IDS_LIST_DESIGN = 10000,
    IDS_LIST_SIZE = 10001,
    IDS_LIST_ANGLE = 10002,
    IDS_LIST_SHAPE_COPY = 10010,
    IDS_CONFIRM = 10500,
    IDS_WARNING = 10501,
    IDS_CONFIRM_DELETING = 10503,
    IDS_CONFIRM_SAVE_AS = 10504,
    IDS_ERROR = 10505,
    IDS_DLL_LOAD_ERROR = 10530,
    IDS_HELP_FILE_MISSING = 10532,
    IDS_SAMPLE_COPY_FAILED = 10558,
    IDS_APPLIED_NEXT_START = 10561,
    IDS_APP_TITLE = 57344,
};
