#include "net/ConnectionProcessers.h"

#include "app/Game.h"
#include "app/WinMain.h"
#include "core/DebugHelper.h"
#include "core/Finder.h"
#include "core/ServerClock.h"
#include "login/ChoiceRoleData.h"
#include "net/NetworkCheck.h"
#include "net/NetworkHelper.h"

ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_servertime);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_reconnect_key);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_reconnect);

namespace NetWorkMessage {

void Processergs2c_servertime::process() {
    ServerClock::Set(m_ProtoObj->servertime());
    NetworkCheck::instance()->OnReceiveHeartBeat();
}

void Processergs2c_reconnect_key::process() {
    ChoiceRoleData::instance().set_useKey(m_ProtoObj->key());
}

void Processergs2c_reconnect::process() {
    if (m_ProtoObj->ret_code() != 0) {
        Game::m_autoLogin = true;
        Game::m_autoLoginState = true;
        NetworkHelper::RepeatLogin();
    } else {
        NetworkHelper::CloseCommonHint();
        if (NetworkHelper::bridge().reconnected)
            NetworkHelper::bridge().reconnected();
        else if (DebugHelper::m_debug)
            DebugHelper::Log(DebugTypeEnum::NetWorkLog, "no world units to clear after the reconnect");
        ChoiceRoleData::instance().set_b(true);
        WinMain::StartSendHearttime();
    }
    NetworkHelper::CloseTimeTask();
}

}  // namespace NetWorkMessage
