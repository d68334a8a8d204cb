/*
 * Searches a table by exact name; the first match wins and points into the table.
 */
#include "Brodaline/res/wx/EmbeddedFiles.h"

const EmbeddedFile* FindEmbeddedFile(std::span<const EmbeddedFile> table, std::string_view name) {
    for (const EmbeddedFile& file : table) {
        if (name == file.name) {
            return &file;
        }
    }
    return nullptr;
}
