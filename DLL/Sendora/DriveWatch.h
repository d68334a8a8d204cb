#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Notices drives coming and going, of every type (removable, fixed, optical, network), and a
// drive whose medium comes or goes: each look compares the drives present now with those of
// the last look. The dialogs look every so often, as the system tells a window of a volume
// that arrives or is removed.
class CDriveWatch {
public:
    CDriveWatch();
    // The drives that came, went or changed since the last look, as a mask of their letters
    // (bit 0 A:, bit 1 B:, ...); 0 when nothing changed.
    std::uint32_t Look();

private:
    std::vector<std::u16string> Snapshot() const;

    std::vector<std::u16string> m_last;
};
