#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// WM_ORD_CONVERTED: the main frame's sink of the converted designs (IConvertedDesignSink).
#include "Brodaline/setup/ConvertedDesignSink.h"

class wxWindow;

// The hoop of the active layout document: its code and its width and height in 0.1 mm.
struct OrdHoop {
    int code = -1;
    int width = 0;
    int height = 0;
};

// Open-file modes and results of the program's open-file routine.
constexpr int ORD_OPEN_PATTERN = 2;          // the files of the filter
constexpr int ORD_OPEN_PATTERN_BUILTIN = 5;  // and the three built-in stitches
constexpr int ORD_OPEN_CANCELLED = 2;

// The settings that remember the folders of the last pattern and template.
inline constexpr std::u16string_view ORD_STX_FOLDER_SETTING = u"STX DesignFolder";
inline constexpr std::u16string_view ORD_VRW_FOLDER_SETTING = u"Vrw DesignFolder";

// What the shape dialogs and the conversion commands need of the program around them.
class IOrdDialogHost {
public:
    virtual ~IOrdDialogHost() = default;

    // The hoop of the main window's active document; nothing without one.
    virtual std::optional<OrdHoop> ActiveHoop() const = 0;
    // The program's open-file routine: path holds the starting folder on entry and the chosen
    // path after any result but ORD_OPEN_CANCELLED.
    virtual int ShowOpenFileDialog(std::u16string& path, int mode, std::u16string_view filter,
                                   std::u16string_view title, wxWindow* owner) = 0;
    // A folder setting: empty when missing; written as a string.
    virtual std::u16string ReadFolderSetting(std::u16string_view name) const = 0;
    virtual void WriteFolderSetting(std::u16string_view name, std::u16string_view folder) = 0;
    // The interface is Japanese (language 1041 with its language module loaded).
    virtual bool IsJapaneseInterface() const = 0;
    virtual IConvertedDesignSink& ConvertedSink() = 0;
};
