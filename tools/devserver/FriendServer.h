#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <google/protobuf/message.h>

#include "protocol/block_22xxx.pb.h"

#include "RoleRecords.h"

namespace DevServer {

class AccountStore;
struct MapInfo;

// Each role's friends, friend requests and enemies for the run: among a few scripted players who
// never log in (a new role starts with two friends, one request and one enemy; the others can be
// found by name or id, and their script agrees to an add at once) and the roles in the world. An add
// to a role is its application: that role's client is asked (22005) and its answer befriends both
// or tells the asker of the refusal. Friends and enemies hear when a role comes, goes or levels
// (22013, 22020), and a role killed by another gets it as an enemy (22016). Looks (28003) are
// answered for the scripted players and for every stored role. Not thread-safe; the game server
// holds its lock.
class FriendServer {
public:
    // Tells the store that another role's play has changed (RoleRecords::Touch).
    void SetTouch(std::function<void(std::int64_t role)> touch) { m_touch = std::move(touch); }
    // The role's record in the store and back (RoleRecords): nothing while it holds none for
    // the role; false for a record it cannot read.
    // The roles whose state changed since the store last looked (RoleRecords).
    RoleMarks& marks() { return m_marks; }
    std::optional<std::string> SaveRecord(std::int64_t role);
    bool LoadRecord(std::int64_t role, const std::string& record);
    using Send = std::function<void(int id, const google::protobuf::Message& message)>;
    // Refusal codes, as the client words them: no such player, already a friend, the asker's list
    // full, the other's list full, the asker itself, the other refused.
    static constexpr int kNoSuchPlayer = -1;
    static constexpr int kAlreadyFriend = -2;
    static constexpr int kOwnListFull = -3;
    static constexpr int kTheirListFull = -4;
    static constexpr int kSelf = -5;
    static constexpr int kRefused = -6;
    // An answer or a deletion of someone not in the list.
    static constexpr int kNotListed = -1;
    // The client's friend list shows this many at most.
    static constexpr std::size_t kMaxFriends = 20;

    // Who is in the world, as others see it (online 1), by id and by name; and a push to a role's
    // client (false when it is not in the world). The game server fills them.
    std::function<std::optional<ProtoNetWorkMessage::friend_info>(std::int64_t role)> m_inWorld;
    std::function<std::optional<ProtoNetWorkMessage::friend_info>(const std::string& name)> m_inWorldNamed;
    std::function<bool(std::int64_t role, int id, const google::protobuf::Message& message)> m_tell;
    // The guild a role of the run belongs to ("" outside one); none for a sample player.
    std::function<std::optional<std::string>(std::int64_t role)> m_guildOf;
    // Where a role in the world stands: its map, line and point (none when it is not in the world).
    struct Whereabouts {
        int mapId = 0;
        int line = 1;
        double x = 0, z = 0;
    };
    std::function<std::optional<Whereabouts>(std::int64_t role)> m_whereIs;

    // `home`: where a revenge jump lands; may be null (no jump).
    FriendServer(AccountStore& store, const MapInfo* home) : m_store(store), m_home(home) {}

    // 22001, 22003, 22006, 22008, 22010, 22017, 22021 and 28003.
    bool Handle(std::int64_t role, int id, const std::string& body, const Send& send);

    struct Lists {
        std::vector<ProtoNetWorkMessage::friend_info> friends, applies;
        std::vector<ProtoNetWorkMessage::army_info> enemies;
    };
    Lists& Of(std::int64_t role);
    // The role came into the world, left it or levelled: those who hold it as a friend or an enemy
    // are told (their lists keep the new state).
    void Changed(std::int64_t role);
    // `victim` fell to `killer`'s blow: the killer is the victim's enemy from now on.
    void Slain(std::int64_t victim, std::int64_t killer);
    // The scripted players: ids from kFirstScripted on.
    static constexpr std::int64_t kFirstScripted = 900000001;
    static const std::vector<ProtoNetWorkMessage::friend_info>& Scripted();

private:
    RoleMarks m_marks;
    std::function<void(std::int64_t role)> m_touch;
    // A scripted player or a stored role.
    std::optional<ProtoNetWorkMessage::friend_info> Find(std::int64_t id) const;
    std::optional<ProtoNetWorkMessage::friend_info> FindByName(const std::string& name) const;
    static bool IsScripted(std::int64_t id) { return id >= kFirstScripted && id < kFirstScripted + 5; }
    void Befriend(Lists& lists, const ProtoNetWorkMessage::friend_info& who, const Send& send);
    // An add by id or name: the refusal code, or 0 once the application is made (or, for a
    // scripted player, granted).
    int Apply(std::int64_t role, const std::optional<ProtoNetWorkMessage::friend_info>& who,
              const Send& send);
    void Tell(std::int64_t role, int id, const google::protobuf::Message& message) const {
        if (m_tell)
            m_tell(role, id, message);
    }

    AccountStore& m_store;
    const MapInfo* m_home;
    std::map<std::int64_t, Lists> m_lists;
};

}  // namespace DevServer
