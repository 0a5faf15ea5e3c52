/*
 * Reports as text the ba suit state of the latest connection's role, or nothing without a role.
 */
#include "FrameServer.h"
#include "GameServer.h"

namespace DevServer {

std::string GameServer::BaSuitState() {
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    const auto it = m_sessions.find(m_frames->latest());
    if (it == m_sessions.end() || it->second.playerId == 0)
        return {};
    return m_baSuit.Describe(it->second.playerId);
}

}  // namespace DevServer
