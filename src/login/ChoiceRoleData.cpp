#include "login/ChoiceRoleData.h"

#include "app/net/MapServer.h"
#include "app/net/NetworkHelper.h"

void ChoiceRoleData::PlayerIntoGame(std::int64_t playerId) {
    ProtoNetWorkMessage::c2gs_enter_game enter;
    enter.set_player_id(playerId);
    m_usePlayerId = playerId;
    MapServer::instance().Send(&enter, ProtoNetWorkMessage::GameCode::cmd_c2gs_enter_game);
    NetworkHelper::OpenHoldOn();
}
