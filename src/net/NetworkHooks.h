#pragma once

#include <cstdint>
#include <memory>

#include "core/Hooks.h"
#include "net/NetworkHelper.h"

namespace ProtoNetWorkMessage {
class ls2c_sel_gameserver_ret;
}

// What the network helper asks of the windows and the login road above it; each owner fills its
// own. A double set through NetworkHelper::bridge() is still asked first.
struct NetworkHooks {
    // The wait mask.
    static Hooks::Hook<void()>& OpenHoldOn();
    static Hooks::Hook<void()>& CloseHoldOn();
    // The common hint with one centre button (the language text when the hint carries none).
    static Hooks::Hook<void(const NetworkHelper::Hint&)>& OpenHint();
    static Hooks::Hook<void()>& CloseHint();
    // Before a re-login: every window gone, the guide camera hidden, every per-role manager empty.
    static Hooks::Hook<void()>& CloseAllWindows();
    static Hooks::Hook<void()>& HideGuideCamera();
    static Hooks::Hook<void()>& ResetRoleManagers();
    // True when a channel SDK owns the login, so the way back is its login state.
    static Hooks::Hook<bool()>& SdkOwnsLogin();
    // The login flow's connect to the current login-server record.
    static Hooks::Hook<void()>& ConnectLoginServer();
    // The role in play: its id (the save file keeps it too) and its reconnect key (-1 when none
    // is kept).
    static Hooks::Hook<std::int64_t()>& RolePlayerId();
    static Hooks::Hook<std::int64_t()>& RoleKey();
    static Hooks::Hook<void(std::int64_t)>& SetRoleKey();
    // The server took a reconnect: the role's dead state is to be checked again.
    static Hooks::Hook<void()>& RoleReconnected();
    // The game server's time has just been heard (the clock is set): what is kept by the server's
    // day is read against it.
    static Hooks::HookList<void()>& ServerTimeHeard();
    // The last successful game-server choice reply (address, port, sign); none before one.
    static Hooks::Hook<std::shared_ptr<ProtoNetWorkMessage::ls2c_sel_gameserver_ret>()>& ChosenGameServer();
};
