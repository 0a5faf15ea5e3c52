#include "net/NetworkHooks.h"

#include "protocol/block_10xxx.pb.h"

Hooks::Hook<void()>& NetworkHooks::OpenHoldOn() {
    static Hooks::Hook<void()> hook;
    return hook;
}

Hooks::Hook<void()>& NetworkHooks::CloseHoldOn() {
    static Hooks::Hook<void()> hook;
    return hook;
}

Hooks::Hook<void(const NetworkHelper::Hint&)>& NetworkHooks::OpenHint() {
    static Hooks::Hook<void(const NetworkHelper::Hint&)> hook;
    return hook;
}

Hooks::Hook<void()>& NetworkHooks::CloseHint() {
    static Hooks::Hook<void()> hook;
    return hook;
}

Hooks::Hook<void()>& NetworkHooks::CloseAllWindows() {
    static Hooks::Hook<void()> hook;
    return hook;
}

Hooks::Hook<void()>& NetworkHooks::HideGuideCamera() {
    static Hooks::Hook<void()> hook;
    return hook;
}

Hooks::Hook<void()>& NetworkHooks::ResetRoleManagers() {
    static Hooks::Hook<void()> hook;
    return hook;
}

Hooks::Hook<bool()>& NetworkHooks::SdkOwnsLogin() {
    static Hooks::Hook<bool()> hook;
    return hook;
}

Hooks::Hook<void()>& NetworkHooks::ConnectLoginServer() {
    static Hooks::Hook<void()> hook;
    return hook;
}

Hooks::Hook<std::int64_t()>& NetworkHooks::RolePlayerId() {
    static Hooks::Hook<std::int64_t()> hook;
    return hook;
}

Hooks::Hook<std::int64_t()>& NetworkHooks::RoleKey() {
    static Hooks::Hook<std::int64_t()> hook;
    return hook;
}

Hooks::Hook<void(std::int64_t)>& NetworkHooks::SetRoleKey() {
    static Hooks::Hook<void(std::int64_t)> hook;
    return hook;
}

Hooks::Hook<void()>& NetworkHooks::RoleReconnected() {
    static Hooks::Hook<void()> hook;
    return hook;
}

Hooks::HookList<void()>& NetworkHooks::ServerTimeHeard() {
    static Hooks::HookList<void()> hooks;
    return hooks;
}

Hooks::Hook<std::shared_ptr<ProtoNetWorkMessage::ls2c_sel_gameserver_ret>()>&
NetworkHooks::ChosenGameServer() {
    static Hooks::Hook<std::shared_ptr<ProtoNetWorkMessage::ls2c_sel_gameserver_ret>()> hook;
    return hook;
}
