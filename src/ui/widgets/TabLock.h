#pragma once

#include <string>

namespace Engine {
class SceneObject;
}

namespace TabLock {

// Writes `why` on a locked tab, on its "Lock" line under the `caption` (raised to make room), so
// the player sees it closed before tapping; an empty `why` takes the line away.
void Write(Engine::SceneObject* tab, const std::string& why, const char* caption = "Label");

}  // namespace TabLock
