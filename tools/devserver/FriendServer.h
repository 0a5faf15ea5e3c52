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
    using Send = std::function<void(int id, const google::protobuf::Message& message)>;
    // The client words each refusal by its code: 760000 - code in its language table.
    static constexpr int kNoSuchPlayer = -1;
    static constexpr int kAlreadyFriend = -2;
    static constexpr int kSelf = -5;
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
