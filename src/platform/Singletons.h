#pragma once

#include <functional>

namespace Engine {

// Class-wide state that tests must start fresh (singleton instances, caches) registers how to
// forget itself, once, when it is first made.
class Singletons {
public:
    static int AddReset(std::function<void()> reset);
    static void RemoveReset(int id);
};

// Runs every registered reset, the latest registered first. Registrations stay, so a singleton
// made again later is forgotten again by the next call.
void ResetSingletons();

}  // namespace Engine
