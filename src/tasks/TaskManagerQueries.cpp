#include "guild/GuildInfo.h"
#include "tasks/TaskManager.h"

bool TaskManager::GuildTaskCanShowRed() const {
    if (!GuildInfo::instance().m_haveGuild)
        return false;
    for (const auto& [id, state] : m_guildTaskStates)
        if (state == 3)
            return true;
    return false;
}
