#pragma once

#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/SceneObject.h"

namespace OrrinCommon {

// A new scene object carrying one component, by type or by registered class name.
class GameUnitCreater {
public:
    template <class T>
    static T* CreateGameUnit() {
        return Engine::SceneObject::Create()->AddComponent<T>();
    }
    // Null, with an error line and no object made, when no creatable class has that name.
    static Engine::Component* CreateGameUnit(const std::string& ComponName);
};

// File-path helpers over the persistent data folder (paths relative to it).
class PathCreater {
public:
    // Every folder below rootPath, breadth first, each level in listing order; rootPath last.
    static std::vector<std::string> GetDirs(const std::string& rootPath);
    // The files directly inside each folder, folder after folder.
    static std::vector<std::string> GetFiles(const std::vector<std::string>& dirs);
    static std::vector<std::string> RemovePathBySuffix(const std::vector<std::string>& paths,
                                                       const std::string& suffix);
    static std::vector<std::string> ReplacePaths(const std::vector<std::string>& paths,
                                                 const std::string& oldString, const std::string& newString);
    // Creates every missing folder on the way to the file.
    static void CreatePathHaveFileName(const std::string& path);
};

}  // namespace OrrinCommon
