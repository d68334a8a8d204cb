// The program's built-in English string table. Each entry is a resource id and its UTF-8
// text; a language module supplies other texts under the same ids. Keep the ids ascending.
#include "Brodaline/res/BrodalineTexts.h"

namespace {

const platform::TextEntry kEnglish[] = {
    {100, "OLE initialization failed.  Make sure that the OLE libraries are the correct version."},
    {159, "Folders"},
    {160, "Monogram"},
    {305, "Explorer"},
    {306, "Edit"},

    // Colour dialogs: list columns and row texts.
    {10003, "Layer"},
    {10004, "No."},
    {10005, "Color Name"},
    {10006, "Custom Color"},
    {10008, "Thumbnail"},
    {10009, "Information"},

    // The design browser's places and groups.
    {10118, "Documents"},
    {10121, "PC"},
    {10123, "Folder"},
    {10124, "Desktop"},

    // Hoop names and sizes.
    {10140, "Hoop H01"},
    {10141, "Hoop H02"},
    {10142, "Hoop H03"},
    {10143, "170x200mm"},
    {10144, "140x140mm"},
    {10145, "100x40mm"},
    {10146, "Hoop H04"},
    {10147, "Hoop H05"},
    {10148, "Hoop H06"},
    {10149, "Hoop H07"},
    {10150, "Hoop H08"},
    {10151, "Hoop H09"},
    {10152, "Hoop H10"},
    {10153, "Hoop H11"},
    {10154, "Hoop H12"},
    {10155, "Hoop H13"},
    {10156, "Hoop H14"},
    {10157, "Hoop H15"},
    {10158, "Hoop H16"},
    {10159, "230x230mm"},
    {10160, "230x300mm"},
    {10161, "220x220mm"},
    {10162, "100x90mm"},
    {10163, "200x200mm"},
    {10164, "140x200mm"},
    {10165, "200x280mm"},
    {10166, "184x184mm"},
    {10167, "Hoop H17"},
    {10168, "140x180mm"},
    {10169, "Hoop H18"},
    {10170, "200x360mm"},
    {10171, "Hoop H19"},
    {10172, "Hoop H20"},
    {10173, "Hoop H21"},
    {10174, "Hoop H22"},
    {10175, "Hoop H23"},
    {10176, "280x460mm"},
    {10177, "280x280mm"},
    {10178, "100x100mm"},
    {10179, "274x274mm"},

    // Stitch-font names (the Monogram pane's caption).
    {10250, "Gothic"},
    {10251, "Script"},
    {10252, "Cheltenham"},
    {10253, "Typist"},
    {10254, "Bauhaus"},
    {10255, "Hollowblock"},
    {10256, "Galant"},
    {10257, "Brush"},
    {10258, "First Grade"},
    {10259, "Jupiter"},
    {10260, "Border"},
    {10261, "Normal Sew"},
    {10262, "2 Letters"},
    {10263, "3 Letters"},
    {10264, "шрифт1"},
    {10265, "шрифт2"},
    {10266, "шрифт3"},
    {10267, "Mincho"},
    {10268, "Micro Gothic"},
    {10271, "Marumoji"},

    // Machine model names of the Model Selection list.
    {10312, "Model B / Model B Plus"},
    {10313, "Model C"},
    {10314, "Model G"},
    {10315, "Model A"},
    {10317, "Model J"},
    {10318, "Model E1"},
    {10319, "Model E2"},
    {10320, "Model E3"},
    {10324, "Model K"},
    {10325, "Model H"},
    {10326, "Model F"},
    {10327, "Model D"},

    // The footer of a printed layout.
    {10350, "Design Size"},

    // Message captions and messages.
    {10500, "Confirm"},
    {10501, "Warning"},
    {10503, "Confirm Deleting"},
    {10504, "Confirm Save As"},
    {10505, "Error"},
    {10512, "Number of the imported pattern exceeds the limit (%d patterns)."},
    {10516, "Number of characters exceeds the limit (%d characters)."},
    {10517, "Stitch counts exceed the limit (%d stitches)."},
    {10518, "Number of layers (sections) exceeds the limit (%d layers)."},
    {10519, "The embroidery design is larger than the hoop size."},
    {10522, "To View the documents in PDF, a PDF viewer is required."},
    {10523, "The character (%c) cannot be converted."},
    {10530, "Error in loading DLL.\nData manager function is limited.\nReinstall the application to solve this problem."},
    {10531, "Are you sure you want to delete the selected Custom Color?"},
    {10532, "Missing the help file  ->  "},
    {10533, "The color cannot be changed. Multiple designs are selected."},
    {10554, "Border and NormalSew can't edit by vertical layout. \nPlease set horizontal layout."},
    {10558, "Sample files were not copied."},
    {10560, "\"Micro Gothic\" can only be used for \"M\" size."},
    {10561, "Changes will be applied next time program starts."},
    {10580, "The custom color file could not be read:\n%s\nIt has been kept as\n%s\nand a new file has been started."},
    {10581, "The custom colors could not be saved:\n%s"},
    {10582, "Please enter an integer between %d and %d."},

    // Lettering: a font file or the DataFiles folder that cannot be used, and the caption of
    // the Monogram pane in the Japanese interface.
    {10590, "The font file (%s) cannot be read."},
    {10591, "The DataFiles folder cannot be found."},
    {10592, "日本語：明朝体 / アルファベット：%s"},

    {57344, "Brodaline"},
};

} // namespace

std::span<const platform::TextEntry> BrodalineEnglishTexts() {
    return kEnglish;
}
