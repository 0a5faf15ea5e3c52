/*
 * Queues scene loads and carries them out at the end of a frame. Load and LoadAsync differ just in
 * the due frame they give; EndOfFrame takes the entries whose frame has come and hands them to
 * Perform, which replaces the scene's objects, completes the load and calls the listeners. Caller
 * and queue share one SceneLoad, through which the outcome is told.
 */
#include "platform/Scenes.h"

#include <vector>

#include "platform/Log.h"
#include "platform/Loop.h"
#include "platform/NavMesh.h"
#include "platform/Prefab.h"
#include "platform/Resources.h"
#include "platform/Time.h"
#include "platform/World.h"

namespace Engine {
namespace {

struct PendingScene {
    std::shared_ptr<SceneLoad> load;
    std::int64_t dueFrame;
};

struct ScenesState {
    std::vector<PendingScene> pending;
    std::string active;
    int loadFrames = 1;
    int nextListener = 1;
    std::vector<std::pair<int, std::function<void(const std::string&)>>> listeners;
};

// Never deleted, so code that runs during static destruction can still call in here.
ScenesState& State() {
    static auto* state = new ScenesState;
    return *state;
}

std::shared_ptr<SceneLoad> Queue(std::string name, std::int64_t dueFrame) {
    auto load = std::make_shared<SceneLoad>(std::move(name));
    State().pending.push_back({load, dueFrame});
    return load;
}

void Perform(SceneLoad& load) {
    std::string path = std::string(Scenes::kFolder) + load.name();
    auto scene = Resources::Load<Prefab>(path);
    // Checked before anything is destroyed, so a scene that is not found leaves the objects and
    // the active name as they were.
    if (!scene) {
        Log::Error("scene \"" + load.name() + "\" cannot be loaded: " +
                   (Resources::Exists(path) ? "its file is not a scene" : "there is no " + path));
        // Fail comes before Complete, so whoever sees the load done can already read failed().
        load.Fail();
        load.Complete();
        return;
    }
    detail::World::Get().DestroySceneObjects();
    // The scene's own objects may ask the mesh as they are created.
    NavMesh::LoadForScene(load.name());
    scene->InstantiateScene();
    State().active = load.name();
    load.Complete();
    auto listeners = State().listeners;  // a listener may add or remove listeners
    for (auto& [id, listener] : listeners) {
        try {
            listener(load.name());
        } catch (const std::exception& e) {
            Log::Error("scene-loaded listener failed: " + std::string(e.what()));
        }
    }
}

}  // namespace

std::shared_ptr<SceneLoad> Scenes::Load(std::string name) {
    // Asked in frame 10 it is due in frame 10; asked between frames, with the count at 10, in
    // frame 11.
    return Queue(std::move(name), Time::frameCount() + (Loop::inFrame() ? 0 : 1));
}

std::shared_ptr<SceneLoad> Scenes::LoadAsync(std::string name) {
    return Queue(std::move(name), Time::frameCount() + State().loadFrames);
}

int Scenes::loadFrames() noexcept {
    return State().loadFrames;
}

void Scenes::set_loadFrames(int frames) noexcept {
    State().loadFrames = frames < 1 ? 1 : frames;
}

const std::string& Scenes::activeName() {
    return State().active;
}

int Scenes::AddLoadedListener(std::function<void(const std::string&)> listener) {
    int id = State().nextListener++;
    State().listeners.emplace_back(id, std::move(listener));
    return id;
}

void Scenes::RemoveLoadedListener(int id) {
    std::erase_if(State().listeners, [id](const auto& entry) { return entry.first == id; });
}

void Scenes::EndOfFrame() {
    auto& s = State();
    if (s.pending.empty())
        return;
    const std::int64_t frame = Time::frameCount();
    std::vector<PendingScene> due;
    std::vector<PendingScene> later;
    for (auto& p : s.pending) {
        if (p.dueFrame <= frame) {
            due.push_back(std::move(p));
        } else {
            p.load->SetProgress(0.9f);
            later.push_back(std::move(p));
        }
    }
    // The queue is settled before the first Perform, since a listener may call Load and add to it.
    // Such a request waits for the next EndOfFrame, even when it is due in this frame.
    s.pending = std::move(later);
    for (auto& p : due)
        Perform(*p.load);
}

// The listener counter runs on, so an id handed out before a Reset cannot remove a listener added
// after it.
void Scenes::Reset() {
    auto& s = State();
    s.pending.clear();
    s.active.clear();
    s.loadFrames = 1;
    s.listeners.clear();
}

}  // namespace Engine
