#pragma once

#include <string>

// What the Print Setup dialog adds to the printer setup, kept for the layout printing: the
// template (0 outline, 1 colour) and the header line.
struct CPrintSetupValues {
    int m_nTemplateMode = 0;
    std::u16string m_strHeader;
};

enum class PaperKind { Letter, A4 };

// The default paper of the printer settings: A4 on the Japanese interface (language 1041 with
// its language module loaded), else Letter. The default orientation is portrait.
PaperKind DefaultPaperFor(int language, bool languageModuleLoaded);
