#include "login/sdk/TrackGame.h"

#include "core/DebugHelper.h"

void TrackGame::Game_Init(const std::string& appId, const std::string& channelId) {
    if (DebugHelper::m_debug)
        DebugHelper::Log(DebugTypeEnum::OtherLog,
                         "analytics Game_Init app=" + appId + " channel=" + channelId);
}

void TrackGame::Game_SetEvent(const std::string& eventName, const std::optional<Fields>& dict) {
    if (!DebugHelper::m_debug)
        return;
    std::string line = "analytics Game_SetEvent " + eventName;
    if (dict)
        for (const auto& [k, v] : *dict)
            line += " " + k + "=" + v;
    DebugHelper::Log(DebugTypeEnum::OtherLog, line);
}
