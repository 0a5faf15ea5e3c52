/*
 * Sends the pending request to enter a copy again, at most once for each time isAgain is set, and
 * registers a step that forgets this data on role reset.
 */
#include "boss/PveBossAgainData.h"

#include "helpers/GameHelpers.h"
#include "instance/CopyMapManager.h"
#include "login/EnterGameSteps.h"
#include "net/MapServer.h"
#include "protocol/block_13xxx.pb.h"

void PveBossAgainData::PreGoAgain() {
    // A pending type 5, for example, returns here with isAgain still set.
    if (!isAgain || againMapType != 1)
        return;
    if (!GameHelpers::instance().CanTransferToCopyMap(againMapID, GameHelpers::level(),
                                                      GameHelpers::ZSLevel(), true)) {
        // Refused now: a later copy left must not bring the player back here unasked.
        isAgain = false;
        return;
    }
    // Cleared before sending, so that a second call stops at the first check instead of asking
    // twice.
    isAgain = false;
    CopyMapManager::instance().m_curItem = CopyMapManager::instance().Get(againMapID);
    ProtoNetWorkMessage::c2gs_pre_enter_copy_map request;
    request.set_copy_id(againMapID);
    request.set_enter_type(againMapType);
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_pre_enter_copy_map);
}

ORRIN_REGISTER {
    EnterGameSteps::RoleReset().Register("PveBossAgainData",
                                         [] { EnterGameSteps::Forget<PveBossAgainData>(); });
}
