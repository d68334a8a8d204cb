/*
 * Reads a file whole under the size limit, refusing an empty path first.
 */
#include "DLL/Peekwell/PreviewFileRead.h"

#include "platform/FileIO.h"

bool ReadPreviewFile(const std::filesystem::path& path, std::vector<std::uint8_t>& bytes) {
    return !path.empty() && platform::ReadWholeFileInto(path, kMaxPreviewFileBytes, bytes);
}
