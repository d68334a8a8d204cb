/*
 * Answers the shape dialogs' requests from the hoop table, the settings store and the wxWidgets
 * file dialog. The hoop code is asked for through m_activeHoopCode at each query and not kept, so
 * a change of document shows at the next one. The sink is held by reference and must outlive this
 * host.
 */
#include "Brodaline/shapeconv/wx/OrdStandardHost.h"

#include <wx/filedlg.h>

#include "Brodaline/setup/HoopTable.h"
#include "Brodaline/setup/ShellSettings.h"
#include "Brodaline/res/BrodalineTexts.h"
#include "Brodaline/shapeconv/OrdPatternFiles.h"
#include "platform/wx/WxText.h"

namespace {

constexpr std::uint32_t kJapanese = 1041;

// A string-table filter ("text|pattern||") in the file dialog's form.
wxString DialogFilter(std::u16string_view filter) {
    // wxFileDialog takes text and pattern pairs without closing bars: "Text|*.abc||" becomes
    // "Text|*.abc". The empty test keeps back() from being called on an empty view.
    while (!filter.empty() && filter.back() == u'|') {
        filter.remove_suffix(1);
    }
    return platform::ToWx(filter);
}

}  // namespace

COrdStandardHost::COrdStandardHost(IConvertedDesignSink& sink, std::function<int()> activeHoopCode,
                                   OpenFileRoutine openFile)
    : m_sink(sink), m_activeHoopCode(std::move(activeHoopCode)), m_openFile(std::move(openFile)) {}

std::optional<OrdHoop> COrdStandardHost::ActiveHoop() const {
    // Calling an empty std::function would throw, so a missing callback counts as code -1. The
    // validity check must stay ahead of the lookup, which uses the code as an index.
    const int code = m_activeHoopCode ? m_activeHoopCode() : -1;
    if (!IsValidHoopCode(code)) {
        return std::nullopt;
    }
    return OrdHoop{code, hoop_rect_table[code].width, hoop_rect_table[code].height};
}

int COrdStandardHost::ShowOpenFileDialog(std::u16string& path, int mode, std::u16string_view filter,
                                         std::u16string_view title, wxWindow* owner) {
    if (m_openFile) {
        return m_openFile(path, mode, filter, title, owner);
    }
    wxFileDialog dialog(owner, platform::ToWx(title), platform::ToWx(OrdFolderOf(path)), wxEmptyString,
                        DialogFilter(filter), wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    // The folder of path is where the dialog opens, and path is overwritten only after OK, so a
    // cancel leaves the caller's value as it was.
    if (dialog.ShowModal() != wxID_OK) {
        return ORD_OPEN_CANCELLED;
    }
    path = platform::FromWx(dialog.GetPath());
    return 1;
}

std::u16string COrdStandardHost::ReadFolderSetting(std::u16string_view name) const {
    return ReadRegistryString(kSettingsKey, name);
}

void COrdStandardHost::WriteFolderSetting(std::u16string_view name, std::u16string_view folder) {
    platform::CurrentSettings().WriteString(kSettingsKey, name, folder);
}

bool COrdStandardHost::IsJapaneseInterface() const {
    return platform::CurrentSettings().ReadDword(kProductKey, u"Language", kDefaultLanguage) == kJapanese &&
           BrodalineTexts().IsLanguageModuleLoaded();
}
