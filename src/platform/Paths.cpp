/*
 * Keeps two process-wide folder paths behind one mutex and hands out copies, so a path a caller
 * holds stays valid while another thread sets a new one. The engine's folder is derived from the
 * data folder at each call and so follows a change. The overlap check works on its arguments alone
 * and leaves the stored paths untouched.
 */
#include "platform/Paths.h"

#include <mutex>

namespace Engine {
namespace {

struct PathsState {
    std::mutex mutex;
    std::filesystem::path resourceRoot = "resources";
    std::filesystem::path persistentData = "data";
};

PathsState& State() {
    static PathsState state;
    return state;
}

}  // namespace

std::filesystem::path Paths::ResourceRoot() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return s.resourceRoot;
}

void Paths::SetResourceRoot(const std::filesystem::path& root) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.resourceRoot = root;
}

std::filesystem::path Paths::PersistentData() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return s.persistentData;
}

void Paths::SetPersistentData(const std::filesystem::path& folder) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.persistentData = folder;
}

namespace {

std::filesystem::path Comparable(const std::filesystem::path& folder) {
    std::error_code ec;
    auto full = std::filesystem::weakly_canonical(std::filesystem::absolute(folder, ec), ec);
    if (ec)
        full = std::filesystem::absolute(folder, ec).lexically_normal();
    // "a/b/" and "a/b" are one folder.
    if (!full.has_filename())
        full = full.parent_path();
    return full;
}

// Whether `inner` is `outer` or lies inside it.
bool Within(const std::filesystem::path& inner, const std::filesystem::path& outer) {
    // Whole components are compared, not characters: "/srv/data2" is not within "/srv/data",
    // because "data2" differs from "data".
    auto i = inner.begin();
    for (auto o = outer.begin(); o != outer.end(); ++o, ++i)
        if (i == inner.end() || *i != *o)
            return false;
    return true;
}

}  // namespace

std::optional<std::string> Paths::FoldersOverlap(const std::filesystem::path& resources,
                                                 const std::filesystem::path& data) {
    const auto res = Comparable(resources);
    const auto dat = Comparable(data);
    // Equal folders pass this test too, so the second test only ever reports a resource folder
    // strictly inside the data folder.
    if (Within(dat, res))
        return "the data folder " + data.string() + (res == dat ? " is" : " lies inside") +
               " the resource folder " + resources.string() +
               "; the two must not overlap, choose another --data-dir";
    if (Within(res, dat))
        return "the resource folder " + resources.string() + " lies inside the data folder " + data.string() +
               "; the two must not overlap, choose another --data-dir";
    return std::nullopt;
}

std::filesystem::path Paths::EngineData() {
    // PersistentData() takes the mutex itself; it is not recursive, so this must not be called
    // with it held.
    return PersistentData() / ".engine";
}

void Paths::Reset() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.resourceRoot = "resources";
    s.persistentData = "data";
}

}  // namespace Engine
