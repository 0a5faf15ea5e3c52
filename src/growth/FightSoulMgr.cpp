/*
 * Works out m_isOpen afresh on every call by comparing the server's merge count with the constant,
 * equality included, and requests the war-soul data only when open.
 */
#include "growth/FightSoulMgr.h"

#include "activity/ActivityManager.h"
#include "app/net/MapServer.h"
#include "config/eConstDefine.h"
#include "helpers/GameHelpers.h"
#include "protocol/block_321xx.pb.h"

void FightSoulMgr::RequestFightSoulData() {
    m_isOpen =
        ActivityManager::instance().MergerServerTimes >= GameHelpers::GetConstInt(eConstDefine::FightSoul);
    if (!m_isOpen)
        return;
    const ProtoNetWorkMessage::c2gs_war_soul_info request;
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_war_soul_info);
}
