/*
 * Carries three server messages about the connection into shared client state: the clock, the role
 * key and the outcome of a reconnect. Each handler reads its decoded m_ProtoObj and passes the
 * result on through static calls and hooks.
 */
#include "net/ConnectionProcessers.h"

#include "core/DebugHelper.h"
#include "core/Finder.h"
#include "core/ServerClock.h"
#include "net/HeartBeat.h"
#include "net/LoginRoad.h"
#include "net/NetworkCheck.h"
#include "net/NetworkHelper.h"
#include "net/NetworkHooks.h"
#include "net/ServerEcho.h"

ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_servertime);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_reconnect_key);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_reconnect);

namespace NetWorkMessage {

void Processergs2c_servertime::process() {
    // No clock is before 1970: a time below zero answers an echo and is no heartbeat's.
    if (m_ProtoObj->servertime() < 0) {
        ServerEcho::Heard(m_ProtoObj->servertime());
        return;
    }
    // The clock is set before the hook runs, so its listeners can already read the new time.
    ServerClock::Set(m_ProtoObj->servertime());
    NetworkCheck::instance()->OnReceiveHeartBeat();
    NetworkHooks::ServerTimeHeard()();
}

void Processergs2c_reconnect_key::process() {
    NetworkHooks::SetRoleKey()(m_ProtoObj->key());
}

void Processergs2c_reconnect::process() {
    // Any nonzero code, negative ones included, leads to RepeatLogin, with both auto-login flags
    // raised beforehand.
    if (m_ProtoObj->ret_code() != 0) {
        LoginRoad::m_autoLogin = true;
        LoginRoad::m_autoLoginState = true;
        NetworkHelper::RepeatLogin();
    } else {
        NetworkHelper::CloseCommonHint();
        if (NetworkHelper::bridge().reconnected)
            NetworkHelper::bridge().reconnected();
        else if (DebugHelper::m_debug)
            DebugHelper::Log(DebugTypeEnum::NetWorkLog, "no world units to clear after the reconnect");
        NetworkHooks::RoleReconnected()();
        HeartBeat::Start();
    }
    // Reached on both outcomes, so the time task is closed even when a login follows.
    NetworkHelper::CloseTimeTask();
}

}  // namespace NetWorkMessage
