#pragma once

#include <string>

#include "core/Hooks.h"

namespace Engine {
class Behaviour;
}

// What the parts below the app shell read of the persistent entry object, which fills these.
struct AppEntry {
    // The screen size the layouts are made for.
    static constexpr int NormalWidth = 1280;
    static constexpr int NormalHeight = 720;

    // The entry object, made on first use: a routine started on it outlives the window asking.
    static Hooks::Hook<Engine::Behaviour*()>& Runner();
    // The entry object only while one lives (never makes one).
    static Hooks::Hook<Engine::Behaviour*()>& LiveRunner();
    // The deployment's version text, "" without an entry object.
    static Hooks::Hook<std::string()>& Version();
    // The version as a number (a.b.c as a*1000000 + b*1000 + c), 0 without an entry object.
    static Hooks::Hook<int()>& VersionNumber();
    // The deployment's platform id, 100 without an entry object.
    static Hooks::Hook<int()>& PlatformId();
    // Out of the world back to the role list (the settings window's button does the same).
    static Hooks::Hook<void()>& ReturnToRoleChoice();
};
