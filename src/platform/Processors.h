#pragma once

namespace Engine {

// Whether this process may run on one processor only (its affinity, as a pinned or confined
// process has): a helper thread then only takes turns with the thread it would help, and the work
// it would take over costs less done in place.
bool OneProcessorOnly();

}  // namespace Engine
