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

std::filesystem::path Paths::EngineData() { return PersistentData() / ".engine"; }

void Paths::Reset() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.resourceRoot = "resources";
    s.persistentData = "data";
}

}  // namespace Engine
