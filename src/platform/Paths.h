#pragma once

#include <filesystem>

namespace Engine {

// The two folders the engine works in: the resource root (the packed resources, read-only)
// and the persistent data folder (written files). The program sets them from its command
// line; tests point them at temporary folders.
class Paths {
public:
    static std::filesystem::path ResourceRoot();
    static void SetResourceRoot(const std::filesystem::path& root);

    static std::filesystem::path PersistentData();
    static void SetPersistentData(const std::filesystem::path& folder);

    // The engine's own sub-folder of the persistent data folder (preference database,
    // analytics log). The game's version gate clears the data folder's top-level files only,
    // so nothing here is ever taken by it.
    static std::filesystem::path EngineData();

    static void Reset();
};

}  // namespace Engine
