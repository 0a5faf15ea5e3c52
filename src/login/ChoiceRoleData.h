#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/SingleInstance.h"
#include "protocol/block_25xxx.pb.h"

// One role of the account's list, kept as received.
class RoleItemData {
public:
    void Init(const ProtoNetWorkMessage::user_player_data& msg) { m_msg = msg; }
    const ProtoNetWorkMessage::user_player_data& msg() const { return m_msg; }

    ProtoNetWorkMessage::user_player_data m_msg;
};

// The account's roles on the chosen server, latest entered on this device first, and the role in
// play.
class ChoiceRoleData : public SingleInstance::SingleInstance<ChoiceRoleData> {
public:
    using RoleList = google::protobuf::RepeatedPtrField<ProtoNetWorkMessage::user_player_data>;

    void Init(const RoleList* list);
    // None when `index` is out of range.
    const RoleItemData* Get(int index) const;
    bool IsCreate() {
        const bool v = m_isCreate;
        m_isCreate = false;
        return v;
    }
    void Add(const ProtoNetWorkMessage::user_player_data& role);
    void PlayerIntoGame(std::int64_t playerId);
    void LoginPlayer(std::int64_t playerId);
    // Asks for the role's deletion; its entry time goes once the server has deleted it.
    void SendDelete(std::int64_t playerId);
    // The role of the last delete request, taken by its reply.
    std::optional<std::int64_t> TakeDeleting() {
        auto v = m_deleting;
        m_deleting.reset();
        return v;
    }
    int Count() const { return static_cast<int>(m_data.size()); }

    // The role key for reconnecting; -1 when none is kept.
    std::int64_t useKey() const { return m_useKey; }
    void set_useKey(std::int64_t v) { m_useKey = v; }
    std::int64_t usePlayerId() const { return m_usePlayerId; }
    void set_usePlayerId(std::int64_t v) { m_usePlayerId = v; }
    // Set after a successful reconnect; the unit code re-checks the player's dead state.
    bool b() const { return m_b; }
    void set_b(bool v) { m_b = v; }

    std::vector<RoleItemData> m_data;
    bool m_isCreate = false;

private:
    std::int64_t m_useKey = -1;
    std::int64_t m_usePlayerId = 0;
    bool m_b = false;
    std::optional<std::int64_t> m_deleting;
};
