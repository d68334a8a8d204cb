#pragma once

#include "Brodaline/app/FileDialogs.h"

class wxString;

// The system's file dialogs through wxWidgets.
class CWxFileDialogs : public IFileDialogs {
public:
    std::optional<std::filesystem::path> OpenFile(std::u16string_view filter, wxWindow* parent) override;
    std::optional<SaveChoice> SaveFile(std::u16string_view initialName, std::u16string_view filter,
                                       std::u16string_view defaultExtension) override;
};

// A filter of the string table ("text|pattern|...||") as a wx wildcard ("text|pattern|...").
wxString WildcardFromFilter(std::u16string_view filter);
