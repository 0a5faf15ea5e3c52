#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <google/protobuf/message.h>

#include "protocol/block_22xxx.pb.h"

namespace DevServer {

class AccountStore;
struct MapInfo;

// Each role's friends, friend requests and enemies for the run, among a few scripted players who
// never log in. A new role starts with two friends, one request and one enemy; the other scripted
// players can be found by name or id. Looks (28003) are answered for the scripted players and for
// every stored role. Not thread-safe; the game server holds its lock.
class FriendServer {
public:
    // The role's record in the store and back (RoleRecords): nothing while it holds none for
    // the role; false for a record it cannot read.
    std::optional<std::string> SaveRecord(std::int64_t role);
    bool LoadRecord(std::int64_t role, const std::string& record);
    using Send = std::function<void(int id, const google::protobuf::Message& message)>;
    // Refusal codes the client names: unknown player, already a friend.
    static constexpr int kNoSuchPlayer = -2;
    static constexpr int kAlreadyFriend = -3;
    static constexpr int kNotListed = -1;

    // `home`: where a revenge jump lands; may be null (no jump).
    FriendServer(AccountStore& store, const MapInfo* home) : m_store(store), m_home(home) {}

    // 22001, 22003, 22006, 22008, 22010, 22017, 22021 and 28003.
    bool Handle(std::int64_t role, int id, const std::string& body, const Send& send);

    struct Lists {
        std::vector<ProtoNetWorkMessage::friend_info> friends, applies;
        std::vector<ProtoNetWorkMessage::army_info> enemies;
    };
    Lists& Of(std::int64_t role);
    // The scripted players: ids from kFirstScripted on.
    static constexpr std::int64_t kFirstScripted = 900000001;
    static const std::vector<ProtoNetWorkMessage::friend_info>& Scripted();

private:
    // A scripted player or a stored role.
    std::optional<ProtoNetWorkMessage::friend_info> Find(std::int64_t id) const;
    static std::optional<ProtoNetWorkMessage::friend_info> FindByName(const std::string& name);
    void Befriend(Lists& lists, const ProtoNetWorkMessage::friend_info& who, const Send& send);

    AccountStore& m_store;
    const MapInfo* m_home;
    std::map<std::int64_t, Lists> m_lists;
};

}  // namespace DevServer
