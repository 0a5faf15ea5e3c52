/*
 * Keeps one first-in, first-out queue of colours per unit token, so colours come back in the order
 * they were saved.
 */
#include "world/scene/SceneColorInstance.h"

#include "platform/Singletons.h"

namespace {
const int g_reset = Engine::Singletons::AddReset([] { SceneColorInstance::Clear(); });
}

std::unordered_map<const void*, std::deque<Engine::Color>>& SceneColorInstance::Saved() {
    (void)g_reset;
    // Built on the first call, so start-up code in another file can use it whatever the
    // initialisation order.
    static std::unordered_map<const void*, std::deque<Engine::Color>> saved;
    return saved;
}

void SceneColorInstance::SaveColor(const void* unit, Engine::Color color) {
    Saved()[unit].push_back(color);
}

Engine::Color SceneColorInstance::TakeColor(const void* unit) {
    auto it = Saved().find(unit);
    // After saving A then B, three calls give A, B and m_baseColor: the second erases the emptied
    // entry.
    if (it == Saved().end() || it->second.empty())
        return m_baseColor;
    const Engine::Color color = it->second.front();
    it->second.pop_front();
    if (it->second.empty())
        Saved().erase(it);
    return color;
}

std::size_t SceneColorInstance::SavedCount(const void* unit) {
    auto it = Saved().find(unit);
    return it == Saved().end() ? 0 : it->second.size();
}

void SceneColorInstance::Forget(const void* unit) {
    Saved().erase(unit);
}

void SceneColorInstance::Clear() {
    Saved().clear();
}
