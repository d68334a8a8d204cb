#pragma once

#include <cstdint>

// Resource ids of the program's string table. Texts are looked up by these numbers, in the
// built-in English table or in the language module that replaces it.
enum BrodalineStringId : std::uint32_t {
    IDS_OLE_INIT_FAILED = 100,
    IDS_FOLDERS = 159,
    IDS_EXPLORER = 305,
    IDS_EDIT = 306,
    IDS_SHAPE_FIRST = 10100,  // the names of the gallery's shapes 10100..10120
    IDS_DOCUMENTS = 10118,
    IDS_PC = 10121,
    IDS_FOLDER = 10123,
    IDS_DESKTOP = 10124,
    IDS_FILTER_STX = 10405,
    IDS_FILTER_TEMPLATE = 10406,
    IDS_CONFIRM = 10500,
    IDS_WARNING = 10501,
    IDS_CONFIRM_DELETING = 10503,
    IDS_CONFIRM_SAVE_AS = 10504,
    IDS_ERROR = 10505,
    IDS_OPEN = 10506,
    IDS_STRAIGHT_STITCH = 10507,
    IDS_TRIPLE_STITCH = 10508,
    IDS_ZIGZAG_STITCH = 10509,
    IDS_OPEN_FAILED = 10521,
    IDS_DLL_LOAD_ERROR = 10530,
    IDS_HELP_FILE_MISSING = 10532,
    IDS_INTEGER_RANGE = 10555,
    IDS_TO_LANDSCAPE = 10556,
    IDS_TO_PORTRAIT = 10557,
    IDS_SAMPLE_COPY_FAILED = 10558,
    IDS_CONVERT_FAILED = 10559,
    IDS_APPLIED_NEXT_START = 10561,
    IDS_FINE_TUNE_EMPTY = 10562,
    IDS_TEMPLATE_VERSION = 10564,
    IDS_CANNOT_CONVERT = 10565,
    IDS_FINE_TUNE_RANGE = 10566,
    IDS_APP_TITLE = 57344,
};
