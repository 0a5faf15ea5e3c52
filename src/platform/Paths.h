#pragma once

#include <filesystem>
#include <optional>
#include <string>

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

    // Why the two folders cannot be used together, or nothing. Written files (downloads
    // among them) go to the data folder, and the resource folder is trusted as shipped (its
    // hot-update module loads unsigned), so neither may be, or lie inside, the other.
    // Symbolic links are followed as far as the paths exist.
    static std::optional<std::string> FoldersOverlap(const std::filesystem::path& resources,
                                                     const std::filesystem::path& data);

    static void Reset();
};

}  // namespace Engine
