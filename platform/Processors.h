#pragma once

namespace platform {

// How many processors this process may run on (those it is bound to, where the system says so),
// at least 1.
int UsableProcessors();

} // namespace platform
