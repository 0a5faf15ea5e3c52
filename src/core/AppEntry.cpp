/*
 * Gives access to one hook per service of the entry object. Each is a function-local static, made
 * on the first call, so code that runs during static initialization in another source file still
 * gets a constructed hook.
 */
#include "core/AppEntry.h"

Hooks::Hook<Engine::Behaviour*()>& AppEntry::Runner() {
    static Hooks::Hook<Engine::Behaviour*()> hook;
    return hook;
}

Hooks::Hook<Engine::Behaviour*()>& AppEntry::LiveRunner() {
    static Hooks::Hook<Engine::Behaviour*()> hook;
    return hook;
}

Hooks::Hook<std::string()>& AppEntry::Version() {
    static Hooks::Hook<std::string()> hook;
    return hook;
}

Hooks::Hook<int()>& AppEntry::VersionNumber() {
    static Hooks::Hook<int()> hook;
    return hook;
}

Hooks::Hook<int()>& AppEntry::PlatformId() {
    static Hooks::Hook<int()> hook;
    return hook;
}

Hooks::Hook<void()>& AppEntry::ReturnToRoleChoice() {
    static Hooks::Hook<void()> hook;
    return hook;
}
