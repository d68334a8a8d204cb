#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Brodaline/shapeconv/OrdPatternLayout.h"
#include "embroidery/OrdSetting.h"
#include "embroidery/EmbRect.h"

// Messages the shape models ask their dialog to show (string table ids).
constexpr int ORD_MSG_RANGE = 10555;           // "Enter an integer between %d and %d."
constexpr int ORD_MSG_CONVERT_FAILED = 10559;  // "Failed to convert embroidery data."
constexpr int ORD_MSG_FINE_TUNE = 10562;       // "Enter a value to set the connection point."
constexpr int ORD_MSG_CANNOT_CONVERT = 10565;  // "This stitch data cannot be converted to embroidery data."
constexpr int ORD_MSG_OPEN_FAILED = 10521;     // "Failed to open the file."
constexpr int ORD_MSG_TO_LANDSCAPE = 10556;    // orientation question: placed horizontal
constexpr int ORD_MSG_TO_PORTRAIT = 10557;     // orientation question: placed vertical

// What the dialog shows after an operation of a model: a message with its bounds and the
// edit that gets the focus. id 0: nothing to show.
struct OrdModelMessage {
    int id = 0;
    int low = 0;
    int high = 0;
    int control = 0;
};

// The image bytes the passes of one fit loop may lay in all; a loop that reaches it stops
// with the design of its last pass (a real shape needs a small part of it).
constexpr std::uint64_t ORD_FIT_WORK_LIMIT = std::uint64_t{64} << 20;

// How a shape is shrunk until its design fits the hoop. Sizes are in mm; a half of 0 or less
// leaves that axis untested.
struct OrdFitRule {
    int halfWidth = -1;          // 0.1 mm
    int halfHeight = -1;         // 0.1 mm
    bool oneSize = false;        // one size shrinks by 0.1 mm while either axis overflows
    bool firstPassWhole = false; // the first pass takes off the whole overflow
    double minSize = 1.0;        // never shrunk below this
    int passLimit = 5000;
};

// The dialog-independent half of a shape dialog: the members the dialog binds to its
// controls, the loading of a pattern, the input checks, the conversion with its fit-to-hoop
// loop and record, and the write-back of measured sizes. Messages are not shown here: an
// operation that has one leaves it in m_message.
class COrdShapeModel {
public:
    explicit COrdShapeModel(std::int32_t shapeType);
    virtual ~COrdShapeModel() = default;

    // The document's hoop, width and height in 0.1 mm; shapes derive their limits from it.
    virtual void SetHoop(int hoopWidth, int hoopHeight);

    // A new conversion from the bytes of an STX file: false (message 10521) when the header
    // test fails; the defaults of the pattern are taken.
    bool LoadStitchData(std::vector<std::uint8_t> fileBytes);
    // Re-edit: the record's settings and the design's STX bytes; false (message 10521) when
    // the STX bytes fail the header test, or the record is not of this shape or holds a value
    // its dialog cannot give (IsValidOrdSetting).
    bool LoadFromRecord(const tagOrdSetting& record, const std::uint8_t* stx, std::size_t size);

    // The whole conversion; the converted design image, empty on failure (interactive: the
    // message is left in m_message).
    std::vector<std::uint8_t> ConvertPattern(bool interactive);
    virtual bool CheckInput(bool interactive);
    // A non-interactive conversion that measures the design; false when there is none.
    bool Preview();
    tagOrdSetting MakeRecord() const;
    // A copy of the whole model, of its own class, for a conversion on another thread; null
    // for a model that has none (it converts where it is).
    virtual std::unique_ptr<COrdShapeModel> Clone() const { return nullptr; }
    // Takes every value of other, a Clone of this model's class (after its conversion).
    virtual void Assign(const COrdShapeModel&) {}

    // Asked for the questions of an interactive conversion (10556, 10557); true for OK.
    // Without it every question is answered OK.
    std::function<bool(int message)> m_ask;

    std::int32_t m_shapeType;
    std::u16string m_stxPath;
    bool m_isReedit = false;
    std::vector<std::uint8_t> m_stxData;
    int m_spaceIndex = 30;
    int m_widthPercent = 100;
    int m_lengthPercent = 100;
    int m_widthMirror = 0;
    int m_lengthMirror = 0;
    int m_designWidthMm = 30;
    int m_designHeightMm = 30;
    int m_hoopWidth = 0;
    int m_hoopHeight = 0;
    OrdModelMessage m_message;
    // The last conversion, a preview too, refined a size and found no repeat for its estimate
    // (the dialog tells "Internal format STX does not exist." before any message of m_message).
    bool m_refineFailed = false;

protected:
    // The shape's layout between the engine set-up and the output: the image length, 0 when
    // none was made, -1 when an interactive question was cancelled.
    virtual int LayoutShape(COrdPatternLayout& engine, bool interactive) = 0;
    virtual bool CheckShape(bool interactive) = 0;
    virtual void WriteTail(tagOrdSetting& record) const = 0;
    virtual void ReadTail(const tagOrdSetting& record) = 0;
    // The settings of the shape's own beyond the common ones (a base line, the tapers).
    virtual void ConfigureShape(OrdConversionSettings&) const {}
    // After a non-interactive conversion: the measured design size in mm.
    virtual void WriteBack(COrdPatternLayout& engine, int widthMm, int heightMm);
    // A fresh load from a file (base line from the pattern, resets).
    virtual void OnFileLoaded() {}

    // The start of a load: clears the message and the pattern; false (message 10521) when
    // the STX bytes fail the header test.
    bool StartLoad(const std::uint8_t* stx, std::size_t size);
    // value within low..high, else (interactive) snapped to the bound it passed; the message
    // names the bounds and the edit.
    bool CheckRange(int& value, int low, int high, int control, bool interactive);
    bool CheckRange(double& value, int low, int high, int control, bool interactive);
    // A fit rule that tests both axes against half the hoop.
    OrdFitRule HoopFitRule() const;
    // Runs layout (sizeX, sizeY) and shrinks the sizes while the design overflows.
    int FitLayout(COrdPatternLayout& engine, const OrdFitRule& rule, double sizeX, double sizeY,
                  const std::function<int(double, double)>& layout);
    // The base-line radio (0 Left, 1 Center, 2 Right) of the pattern's STX header base line
    // 1..3; other values keep current.
    int BaseLineIndexFromStx(int current) const;
    // Half the smaller hoop side, 0.1 mm: the largest radius that keeps a circle line inside.
    int HoopRadiusLimit() const;
};

// The four extents (left, up, right, down, 0.1 mm) of an engine image or of a converted
// design image; all 0 without an image.
EmbExtents EngineImageExtents(const COrdPatternLayout& engine, int imageLength);
EmbExtents ConvertedImageExtents(const std::vector<std::uint8_t>& image);
