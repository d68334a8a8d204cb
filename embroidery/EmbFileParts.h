#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "embroidery/DesignFileRecords.h"
#include "embroidery/EmbEditData.h"
#include "platform/BinaryReader.h"
#include "platform/BinaryWriter.h"

class CEmbData;
class CEmbNode;
struct tagColorData;

// The design tables that ovm, ovm+, ovz and the design items share, read and written the
// same way everywhere. Readers throw CEmbFile::FileErrorInfo.

constexpr int LAYER_COLOR_INDEX_MAX = 78;
constexpr std::size_t CUSTOM_COLOR_ENTRY_SIZE = 44;

// Checks a header's stitch-word offset and counts against the data, in the order the
// readers use: offset against the header size and the data length (1), layer count (2),
// word count (3), offset against the tables that precede the words (1), words against
// twice the layers (1). tablesBase is the offset of the words for zero layers and no
// custom colours.
void CheckDesignCounts(std::int64_t stitchOffset, std::int64_t headerSize, std::int64_t tablesBase,
                       std::int64_t layers, std::int64_t words, std::size_t dataLength);

// The design header at the reader's position, its counts checked as above; error 1 when
// the data is shorter than a header.
DesignHeader ReadCheckedDesignHeader(platform::BinaryReader& r, std::int64_t tablesBase);

// Moves to an optional block's offset taken from a header or trailer; false (position
// unchanged) when the offset is 0 or negative (no block) or lies past the data.
bool SeekToBlock(platform::BinaryReader& r, std::int64_t offset);

// L colour indexes (outside 0..78 become 0) then L thread types; errors 5 and 6.
void ReadLayerTables(platform::BinaryReader& r, CEmbData* design, int layers);
// W words from offset, then the stitch check; errors 4, 7 and 8.
void ReadStitchWords(platform::BinaryReader& r, CEmbData* design, std::int64_t offset, std::int64_t words);

// A custom colour table onto the design's layers; false when the count cannot be read, is
// negative or more entries are promised than the data holds. keepZeroCode keeps a thread
// code of 0 (no 9999 rule).
bool ReadCustomColorTable(platform::BinaryReader& r, CEmbData* design, bool keepZeroCode);
void WriteCustomColorTable(platform::BinaryWriter& w, const CEmbData* design);
int CustomColorCount(const CEmbData* design);
// Where the stitch words of a design begin: tablesBase (the offset for zero layers and no
// custom colours) plus 8 bytes a layer and 44 a custom colour.
std::int32_t StitchWordsOffset(std::int64_t tablesBase, const CEmbData* design);
// A colour record as it comes from a file: its name ends within its 32 bytes.
tagColorData ReadStoredColor(platform::BinaryReader& r, bool keepZeroCode);

void WriteLayerTables(platform::BinaryWriter& w, const CEmbData* design);
// The words, then one zero word when the position is not a multiple of 4 (from base).
void WriteStitchWords(platform::BinaryWriter& w, const CEmbData* design, std::size_t base = 0);

// Extents of a design about the hoop centre, as the ovm, ovm+ and ovz headers hold them.
EmbExtents HoopExtentsOf(CEmbData* design);
// Left, up, right and down as four int32 fields.
void WriteExtents(platform::BinaryWriter& w, const EmbExtents& extents);
// The node's own extents at angle 0, unmirrored, at scale 100.
EmbExtents LocalExtentsOf(CEmbNode* node);

// Moves a freshly read design into the caller's: the caller's node gets position 0,
// angle 0, no mirrors, scale 100 and the read layers, words and blocks.
void AdoptDesign(CEmbData* target, CEmbData& source);

// A design header for the design's counts with the date stamp and hoop margins filled.
DesignHeader BuildDesignHeader(std::int32_t stitchOffset, std::int32_t flags, const CEmbData* design, int hoopCode,
                               const EmbExtents& extents, const platform::Clock& clock);

// Gives a design its conversion settings record and the STX bytes it was made from.
void SetConversionBlocks(CEmbData* design, std::vector<std::uint8_t> settings, std::vector<std::uint8_t> stx);

// An item header with the node's placement: position rounded half away from zero, scale,
// angle and both mirror flags; its part field 0.
EditItemHeader ItemPlacementOf(const CEmbNode* node, std::int32_t type);
// Gives an item its payload and the payload length in both places.
void SetItemPayload(CEmbEditData& item, std::vector<std::uint8_t> payload);
// Scale and angle of a read item are used later as a divisor and a table index.
bool ItemPlacementIsValid(const EditItemHeader& header);
