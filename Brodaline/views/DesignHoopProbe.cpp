/*
 * Finds a design's hoop code and reach by the cheapest way its file type allows. The ovm and ovz
 * types hold both at a fixed place in the header, so only the header is read; a DST design has to
 * be loaded and measured. ProbeDesignHoop picks the way by the type it is given and does not look
 * at the content to check it.
 */
#include "Brodaline/views/DesignHoopProbe.h"

#include <array>
#include <fcntl.h>
#include <unistd.h>

#include "embroidery/EmbData.h"
#include "embroidery/EmbFile.h"
#include "embroidery/EmbMath.h"
#include "platform/BinaryReader.h"

namespace {

// The hoop code and four extents take 5 * 4 = 20 bytes, so they end at 52 of 116 for ovm and at 60
// of 60 for ovz. The buffer is sized by the larger header.
constexpr std::size_t kOvmHeaderBytes = 116;
constexpr std::size_t kOvmHoopOffset = 32;
constexpr std::size_t kOvzHeaderBytes = 60;
constexpr std::size_t kOvzHoopOffset = 40;

// The hoop code and the four extents after it, from a header whose missing tail is zero.
std::optional<tagDesignHoopProbe> ProbeHeader(const std::filesystem::path& path, std::size_t headerBytes,
                                              std::size_t hoopOffset) {
    // O_NONBLOCK keeps the open from waiting when the path names a pipe without a writer.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        return std::nullopt;
    }
    std::array<std::uint8_t, kOvmHeaderBytes> header{};
    std::size_t got = 0;
    // read may return fewer bytes than asked for, so it is repeated until the header is full. End
    // of file or an error stops it, and the rest stays zero.
    while (got < headerBytes) {
        const ssize_t n = ::read(fd, header.data() + got, headerBytes - got);
        if (n <= 0) {
            break;
        }
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    platform::BinaryReader r(header.data(), headerBytes);
    r.Seek(hoopOffset);
    const std::int32_t hoopCode = r.I32();
    // Braces evaluate their elements from left to right, so the four reads follow the file's
    // order; as function arguments their order would be open.
    return tagDesignHoopProbe{hoopCode, {r.I32(), r.I32(), r.I32(), r.I32()}};
}

std::optional<tagDesignHoopProbe> ProbeDst(const std::filesystem::path& path) {
    CEmbData design;
    CEmbFile reader(EMB_FILE_DST);
    if (!reader.ReadFile(path, &design)) {
        return std::nullopt;
    }
    // The extents must be recalculated before they are read below.
    design.RecalcExtents();
    const std::int32_t x = EmbRound(design.m_posX), y = EmbRound(design.m_posY);
    const EmbExtents& e = design.m_extents;
    // The rounded position shifts the reach without changing its width or height: with x = 10, a
    // left and right of 50 and 50 become 40 and 60, still 100 together.
    return tagDesignHoopProbe{reader.m_hoopCode, {e.left - x, e.up + y, e.right + x, e.down - y}};
}

} // namespace

std::optional<tagDesignHoopProbe> ProbeDesignHoop(const std::filesystem::path& path, int fileType) {
    switch (fileType) {
    case EMB_FILE_OVM:
    case EMB_FILE_OVMPLUS:
        return ProbeHeader(path, kOvmHeaderBytes, kOvmHoopOffset);
    case EMB_FILE_OVZ:
        return ProbeHeader(path, kOvzHeaderBytes, kOvzHoopOffset);
    case EMB_FILE_DST:
        return ProbeDst(path);
    default:
        return std::nullopt;
    }
}
