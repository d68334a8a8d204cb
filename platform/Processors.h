#pragma once

namespace platform {

// How many processors this process may run on (those it is bound to, where the system says so),
// at least 1.
int UsableProcessors();
// How many of those are idle now, by the system's load average over the last minute: the usable
// ones less the load (rounded), at least 1.
int IdleProcessors();

} // namespace platform
