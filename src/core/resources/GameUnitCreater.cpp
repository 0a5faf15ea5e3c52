/*
 * Creates units by class name and offers helpers for paths in the persistent data folder. The
 * folders from GetDirs can be fed to GetFiles, and the resulting list to RemovePathBySuffix or
 * ReplacePaths; each returns a new list and leaves its input as it was. CreatePathHaveFileName is
 * the one helper here that changes the disk.
 */
#include "core/resources/GameUnitCreater.h"

#include "core/DebugHelper.h"
#include "platform/ClassRegistry.h"
#include "platform/PersistentFiles.h"

namespace OrrinCommon {

Engine::Component* GameUnitCreater::CreateGameUnit(const std::string& ComponName) {
    const Engine::ClassDef* def = Engine::ClassRegistry::Find(ComponName);
    // Checked before the scene object is made, so an unknown or non-creatable class leaves no
    // empty object behind.
    if (!def || !def->creatable()) {
        if (DebugHelper::m_debugError)
            DebugHelper::LogError(DebugTypeEnum::RunningLog, "CreateGameUnit: no class named " + ComponName);
        return nullptr;
    }
    return Engine::SceneObject::Create()->AddComponent(ComponName);
}

namespace {

std::string Join(const std::string& folder, const std::string& name) {
    // An empty folder or "." adds no prefix: "" and "a" give "a", while "a" and "b" give "a/b".
    return folder.empty() || folder == "." ? name : folder + "/" + name;
}

std::vector<std::string> Children(const std::string& folder, Engine::PersistentFiles::EntryKind kind) {
    std::vector<std::string> out;
    // A folder that cannot be listed gives an empty result, the same as one without matching
    // entries.
    if (auto entries = Engine::PersistentFiles::List(folder))
        for (const auto& e : *entries)
            if (e.kind == kind)
                out.push_back(Join(folder, e.name));
    return out;
}

}  // namespace

// Walks breadth first, one level per round, until a level has no subfolders; the root comes last.
// For "r" holding a, b and a/c the result is r/a, r/b, r/a/c, r.
std::vector<std::string> PathCreater::GetDirs(const std::string& rootPath) {
    std::vector<std::string> out;
    std::vector<std::string> level{rootPath};
    while (!level.empty()) {
        std::vector<std::string> next;
        for (const std::string& dir : level)
            for (std::string& child : Children(dir, Engine::PersistentFiles::EntryKind::Folder))
                next.push_back(std::move(child));
        out.insert(out.end(), next.begin(), next.end());
        level = std::move(next);
    }
    out.push_back(rootPath);
    return out;
}

// Takes only the files directly in each folder, so subfolders must be in the list themselves. A
// folder listed twice gives its files twice.
std::vector<std::string> PathCreater::GetFiles(const std::vector<std::string>& dirs) {
    std::vector<std::string> out;
    for (const std::string& dir : dirs)
        for (std::string& f : Children(dir, Engine::PersistentFiles::EntryKind::File))
            out.push_back(std::move(f));
    return out;
}

std::vector<std::string> PathCreater::RemovePathBySuffix(const std::vector<std::string>& paths,
                                                         const std::string& suffix) {
    std::vector<std::string> out;
    // The size test comes first because the subtraction would wrap for a path shorter than the
    // suffix. An empty suffix matches every path and leaves nothing.
    for (const std::string& p : paths)
        if (!(p.size() >= suffix.size() && p.compare(p.size() - suffix.size(), suffix.size(), suffix) == 0))
            out.push_back(p);
    return out;
}

std::vector<std::string> PathCreater::ReplacePaths(const std::vector<std::string>& paths,
                                                   const std::string& oldString,
                                                   const std::string& newString) {
    std::vector<std::string> out;
    out.reserve(paths.size());
    for (std::string p : paths) {
        // An empty search string is found at every position, so replacing it would never end.
        if (!oldString.empty()) {
            // The search resumes behind the inserted text, so a replacement containing the old
            // string is not replaced again: "a" to "aa" turns "ba" into "baa".
            for (std::size_t at = p.find(oldString); at != std::string::npos;
                 at = p.find(oldString, at + newString.size()))
                p.replace(at, oldString.size(), newString);
        }
        out.push_back(std::move(p));
    }
    return out;
}

// Makes each folder that ends in a slash and leaves the last part alone: "a/b/c.txt" checks "a/",
// then "a/b/". A path without a slash makes nothing.
void PathCreater::CreatePathHaveFileName(const std::string& path) {
    std::string prefix;
    std::size_t start = 0;
    for (std::size_t slash = path.find('/'); slash != std::string::npos; slash = path.find('/', start)) {
        prefix += path.substr(start, slash - start) + "/";
        start = slash + 1;
        if (!Engine::PersistentFiles::FolderExists(prefix))
            Engine::PersistentFiles::MakeFolders(prefix);
    }
}

}  // namespace OrrinCommon
