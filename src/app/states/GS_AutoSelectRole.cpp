/*
 * On entry, asks the global server for the chosen game server, records its id in Game and, when an
 * SDK is in use, passes it on there, then opens the hold-on display. Update and Release do
 * nothing.
 */
#include "app/states/GS_AutoSelectRole.h"

#include <string>

#include "app/Game.h"
#include "helpers/GameHelpers.h"
#include "login/ServerDataManager.h"
#include "login/sdk/ZSDKManager.h"
#include "net/GlobalServer.h"
#include "net/NetworkHelper.h"
#include "protocol/block_10xxx.pb.h"
#include "ui/framework/UIEventManager.h"

using Zenfold::SDK::ZSDKManager;

void GS_AutoSelectRole::Enter(GameStateData&) {
    const auto& server = ServerDataManager::instance().choiceServer();
    // Without a chosen server the state only shows a message: no request is sent, the stored
    // server id stays, and no hold-on opens.
    if (!server) {
        UIEM::instance().OnEvent(UIEventEnum::NewMessage, GameHelpers::Language(70804));
        return;
    }
    ProtoNetWorkMessage::c2ls_request_sel_gameserver select;
    select.set_server_id(server->id());
    GlobalServer::instance().Send(&select, ProtoNetWorkMessage::GameCode::CMD_C2LS_RequestSelGameServer);
    Game::m_serverID = server->id();
    ZSDKManager& sdk = ZSDKManager::instance();
    if (sdk.UseSdk())
        sdk.SetServer(std::to_string(server->id()));
    NetworkHelper::OpenHoldOn();
}

void GS_AutoSelectRole::Update(GameStateData&) {}
void GS_AutoSelectRole::Release(GameStateData&) {}
