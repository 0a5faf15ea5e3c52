#include "social/Chat.h"

#include "config/tables/GlobalTunables.h"
#include "helpers/GameHelpers.h"

std::map<std::int32_t, float> Chat::s_sendCD;
std::map<std::int32_t, float> Chat::s_lastSend;
bool Chat::s_chatTimeInited = false;

void Chat::InitChatTime() {
    if (s_chatTimeInited)
        return;
    const GlobalVariableDef* global = GameHelpers::globalVariable();
    const float world = global ? static_cast<float>(global->m_world_chatCD) / 1000.0f : 0.0f;
    const float team = global ? static_cast<float>(global->m_team_chatCD) / 1000.0f : 0.0f;
    for (std::int32_t channel : {32, 2, 128})
        s_sendCD[channel] = world;
    for (std::int32_t channel : {4, 16, 8})
        s_sendCD[channel] = team;
    for (const auto& [channel, cd] : s_sendCD)
        s_lastSend[channel] = 0;
    s_chatTimeInited = true;
}

void Chat::ResetStatics() {
    s_sendCD.clear();
    s_lastSend.clear();
    s_chatTimeInited = false;
}
