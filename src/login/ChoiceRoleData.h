#pragma once

#include <cstdint>
#include <vector>

#include "core/SingleInstance.h"
#include "protocol/block_25xxx.pb.h"

// The role in play. Only what the reconnect needs is here so far; the login subsystem completes it.
class ChoiceRoleData : public SingleInstance::SingleInstance<ChoiceRoleData> {
public:
    // The account's roles on the game server, as the server listed them.
    std::vector<ProtoNetWorkMessage::user_player_data> m_roles;
    void Init(const google::protobuf::RepeatedPtrField<ProtoNetWorkMessage::user_player_data>& roles) {
        m_roles.assign(roles.begin(), roles.end());
        m_isCreate = false;
    }
    // A role was just added by role creation; reading clears it.
    bool IsCreate() {
        const bool created = m_isCreate;
        m_isCreate = false;
        return created;
    }
    // Enters the game with the role: the enter request, with the wait mask up until its reply.
    void PlayerIntoGame(std::int64_t playerId);

    // The role key for reconnecting; -1 when none is kept.
    std::int64_t useKey() const { return m_useKey; }
    void set_useKey(std::int64_t v) { m_useKey = v; }
    std::int64_t usePlayerId() const { return m_usePlayerId; }
    void set_usePlayerId(std::int64_t v) { m_usePlayerId = v; }
    // Set after a successful reconnect; the unit code re-checks the player's dead state.
    bool b() const { return m_b; }
    void set_b(bool v) { m_b = v; }

private:
    std::int64_t m_useKey = -1;
    std::int64_t m_usePlayerId = 0;
    bool m_b = false;
    bool m_isCreate = false;
};
