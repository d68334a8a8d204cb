#pragma once

#include <functional>

#include "Brodaline/shapeconv/OrdDialogHost.h"
#include "platform/SettingsStore.h"

// The program's services as the shape dialogs reach them: the hoop of the active document
// (from its hoop code, -1 without one), the program's open-file routine (the common open-file
// dialog unless another is given), the folder settings in the settings store and the sink of
// the converted designs.
class COrdStandardHost : public IOrdDialogHost {
public:
    using OpenFileRoutine = std::function<int(std::u16string& path, int mode, std::u16string_view filter,
                                              std::u16string_view title, wxWindow* owner)>;

    COrdStandardHost(IConvertedDesignSink& sink, std::function<int()> activeHoopCode, OpenFileRoutine openFile = nullptr);

    std::optional<OrdHoop> ActiveHoop() const override;
    int ShowOpenFileDialog(std::u16string& path, int mode, std::u16string_view filter, std::u16string_view title,
                           wxWindow* owner) override;
    std::u16string ReadFolderSetting(std::u16string_view name) const override;
    void WriteFolderSetting(std::u16string_view name, std::u16string_view folder) override;
    bool IsJapaneseInterface() const override;
    IConvertedDesignSink& ConvertedSink() override { return m_sink; }

private:
    IConvertedDesignSink& m_sink;
    std::function<int()> m_activeHoopCode;
    OpenFileRoutine m_openFile;
};
