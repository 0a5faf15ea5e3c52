/*
 * Holds the connection points between the scene's windows and the features above them. Every
 * accessor owns one function-local static hook, differing from the others in signature and purpose
 * alone. All return a reference, so the code that fills a hook and the code that calls it share
 * the same object.
 */
#include "world/scene/SceneHooks.h"

Hooks::Hook<std::string(const std::string&, const std::string&)>& SceneHooks::ReviewResName() {
    // Being built on first use, a hook can be filled by another file's start-up code before this
    // file's own initialisation.
    static Hooks::Hook<std::string(const std::string&, const std::string&)> hook;
    return hook;
}

Hooks::Hook<void()>& SceneHooks::TransportBegun() {
    static Hooks::Hook<void()> hook;
    return hook;
}

Hooks::Hook<bool()>& SceneHooks::SdkLoadingPicture() {
    static Hooks::Hook<bool()> hook;
    return hook;
}

Hooks::Hook<std::string()>& SceneHooks::SdkLoadingTex() {
    static Hooks::Hook<std::string()> hook;
    return hook;
}

Hooks::Hook<void()>& SceneHooks::LoadingEndsGuide() {
    static Hooks::Hook<void()> hook;
    return hook;
}

Hooks::Hook<void(std::int32_t)>& SceneHooks::EnteringActivityMap() {
    static Hooks::Hook<void(std::int32_t)> hook;
    return hook;
}

Hooks::Hook<void(Engine::Component*, std::int32_t)>& SceneHooks::SetBossMarkerId() {
    static Hooks::Hook<void(Engine::Component*, std::int32_t)> hook;
    return hook;
}

Hooks::Hook<void()>& SceneHooks::OpenRanking() {
    static Hooks::Hook<void()> hook;
    return hook;
}

Hooks::Hook<bool()>& SceneHooks::TransmitUnlocked() {
    static Hooks::Hook<bool()> hook;
    return hook;
}

Hooks::Hook<void()>& SceneHooks::OpenMallOverMap() {
    static Hooks::Hook<void()> hook;
    return hook;
}

Hooks::Hook<bool()>& SceneHooks::RankingUnlocked() {
    static Hooks::Hook<bool()> hook;
    return hook;
}
