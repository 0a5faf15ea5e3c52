#pragma once

#include <cstdint>
#include <string>

#include "core/Hooks.h"

namespace Engine {
class Component;
}

// What the scene's own windows and clicks ask of the features above the world (the map change's
// steps go through SceneServices). Each feature fills its points from its own file.
struct SceneHooks {
    // The store-review table's name for a key, or the default.
    static Hooks::Hook<std::string(const std::string&, const std::string&)>& ReviewResName();
    // A portal transport begins (the review analytics).
    static Hooks::Hook<void()>& TransportBegun();
    // The SDK gives the loading picture, and its address.
    static Hooks::Hook<bool()>& SdkLoadingPicture();
    static Hooks::Hook<std::string()>& SdkLoadingTex();
    // The loading window opened: a running guide ends.
    static Hooks::Hook<void()>& LoadingEndsGuide();
    // The server sends the player into an activity map.
    static Hooks::Hook<void(std::int32_t)>& EnteringActivityMap();
    // The boss marker of the current-map window is told which boss it stands for.
    static Hooks::Hook<void(Engine::Component*, std::int32_t)>& SetBossMarkerId();
    // The mini map's leader-board button: the ranking is unlocked (a hint when not), its window.
    static Hooks::Hook<bool()>& RankingUnlocked();
    static Hooks::Hook<void()>& OpenRanking();
    // The transfer shoes are unlocked.
    static Hooks::Hook<bool()>& TransmitUnlocked();
    // The shop, over the world map, which comes back when it closes.
    static Hooks::Hook<void()>& OpenMallOverMap();
};
