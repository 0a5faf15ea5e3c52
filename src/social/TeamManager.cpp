#include "social/TeamManager.h"

#include "core/GameGlobalData.h"
#include "ui/framework/UIChatBroadcastEvent.h"
#include "world/player/PlayerData.h"

void TeamManager::Clear() {
    UICBE::instance().OnEvent(ChatBroadcast::VoiceRoomIDRefesh);
    m_members.clear();
    m_nearTeams.clear();
    m_allTeams.clear();
    m_joinRequests.clear();
    m_teamId = 0;
    m_leaderId = 0;
    m_isCreated = false;
    m_selectTarget = -1;
}

bool TeamManager::IsTeamLeader() const {
    return HaveTeam() && m_leaderId == GameGlobalData::instance().playerData().m_info.m_ID;
}
