/*
 * Finds which drive letters changed by comparing text snapshots. Each drive becomes one string,
 * and Look compares the new strings with m_last in both directions, then keeps the new ones. The
 * constructor takes the first snapshot, so the first Look reports changes since construction.
 */
#include "DLL/Sendora/DriveWatch.h"

#include <algorithm>

#include "DLL/Sendora/DrivePaths.h"
#include "platform/Paths.h"

namespace {

std::uint32_t BitOf(char16_t letter) {
    return letter >= u'A' && letter <= u'Z' ? 1u << (letter - u'A') : 0;
}

} // namespace

CDriveWatch::CDriveWatch() : m_last(Snapshot()) {}

std::vector<std::u16string> CDriveWatch::Snapshot() const {
    std::vector<std::u16string> drives;
    for (const auto& drive : SendoraDrives()) {
        // A ready drive E of type 2 gives "E2+" and its root; without its medium it gives "E2-",
        // which no longer matches. The letter must stay first, since Look reads drive[0].
        drives.push_back(std::u16string{drive.letter, static_cast<char16_t>(u'0' + drive.type),
                                        drive.ready ? u'+' : u'-'} +
                         platform::PathToUtf16(drive.root));
    }
    return drives;
}

std::uint32_t CDriveWatch::Look() {
    std::vector<std::u16string> now = Snapshot();
    std::uint32_t mask = 0;
    for (const auto& drive : now) {
        if (std::find(m_last.begin(), m_last.end(), drive) == m_last.end()) {
            mask |= BitOf(drive[0]);
        }
    }
    // A drive that went is found only here; one that changed is found by both loops and sets the
    // same bit twice.
    for (const auto& drive : m_last) {
        if (std::find(now.begin(), now.end(), drive) == now.end()) {
            mask |= BitOf(drive[0]);
        }
    }
    m_last = std::move(now);
    return mask;
}
