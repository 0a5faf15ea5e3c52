#include "social/TeamManager.h"

#include "ui/framework/UIChatBroadcastEvent.h"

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
