/*
 * Writes a role's runes and filled four-images positions as one line of text, and sets the rune
 * levels of a slot, both for the role of the latest connection.
 */
#include "FrameServer.h"
#include "GameServer.h"

namespace DevServer {

std::string GameServer::FourImagesState() {
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    const auto it = m_sessions.find(m_frames->latest());
    if (it == m_sessions.end() || it->second.playerId == 0)
        return {};
    const std::int64_t role = it->second.playerId;
    // Runes as slot:type=id, then the filled four-images positions.
    std::string runes;
    // Slot 1 holding id 501 under type 2 and id 502 under type 3 reads 1:2=501,1:3=502.
    for (const auto& [slot, types] : m_runes.Of(role).runes)
        for (const auto& [type, id] : types)
            runes += (runes.empty() ? "" : ",") + std::to_string(slot) + ':' + std::to_string(type) + '=' +
                     std::to_string(id);
    return "runes=" + runes + " four=" + m_fourImages.Describe(role);
}

// Needs the role in the world, while the state text above asks only for a role id that is not 0.
bool GameServer::RuneLevels(int slot, const std::vector<int>& levels) {
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    const auto it = m_sessions.find(m_frames->latest());
    if (it == m_sessions.end() || !it->second.inWorld)
        return false;
    const int conn = it->first;
    return m_runes.SetLevels(it->second.playerId, slot, levels,
                             [this, conn](int id, const google::protobuf::Message& m) {
                                 m_frames->SendFrame(conn, id, m.SerializeAsString());
                             });
}

}  // namespace DevServer
