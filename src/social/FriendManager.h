#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/SingleInstance.h"
#include "protocol/block_22xxx.pb.h"
#include "protocol/block_23xxx.pb.h"
#include "social/EnemyData.h"
#include "social/FriendData.h"

// The friend panel's lists.
enum class eFriendOptionType : int { Friend = 0, Validate = 1, Nearby = 2, Enemy = 3 };

// The player's social lists: friends, friend requests, players nearby and enemies; dropped at each
// role entry, so every role asks for its lists again.
class FriendManager : public SingleInstance::SingleInstance<FriendManager> {
public:
    using Friends = std::vector<std::shared_ptr<FriendData>>;
    using Enemies = std::vector<std::shared_ptr<EnemyData>>;

    // The list the friend panel shows when it next opens (an eFriendOptionType). A new role starts on
    // the friend list: dropping the manager puts it back.
    static inline int m_FriendOption = static_cast<int>(eFriendOptionType::Friend);

    ~FriendManager() { m_FriendOption = static_cast<int>(eFriendOptionType::Friend); }

    const Friends& friends() const { return m_friend; }
    const Friends& validate() const { return m_validate; }
    const std::vector<ProtoNetWorkMessage::team_member_info>& nearby() const { return m_nearby; }
    const Friends& socialNearby() const { return m_socialNearby; }
    const Enemies& enemydata() const { return m_enemydata; }
    bool isExistNewValidate() const { return !m_validate.empty(); }

    // Asks for the lists until they have arrived once.
    void FirstRequestInit();
    // Asks the server for the players nearby.
    void NearbyRefresh();
    // The other players in view, online, in friend order.
    void updateSocialNearby();
    void UpdateNearby(std::vector<ProtoNetWorkMessage::team_member_info> list);

    template <class List>
    static typename List::value_type Get(const List* list, std::int64_t playerId) {
        if (!list)
            return nullptr;
        for (const auto& entry : *list)
            if (entry->friendId() == playerId)
                return entry;
        return nullptr;
    }

    void Init(const ProtoNetWorkMessage::gs2c_friend_list& msg);
    void AddFriend(const ProtoNetWorkMessage::friend_info& info);
    void FriendRefresh(const ProtoNetWorkMessage::gs2c_friend_update& msg);
    void FriendDelete(std::int64_t playerId);
    void ValidateRefresh(const ProtoNetWorkMessage::friend_info& info);
    void ValidateDelete(std::int64_t playerId);
    void AddEnemyData(const ProtoNetWorkMessage::army_info& info);
    void DeleteEnemyData(std::int64_t playerId);
    void UpdateEnemyData(const ProtoNetWorkMessage::gs2c_army_update& msg);

    // Online first, then higher level, then the lower career value.
    static bool Comparison(const std::shared_ptr<FriendData>& a, const std::shared_ptr<FriendData>& b);
    // Online first.
    static bool EnemyComparison(const std::shared_ptr<EnemyData>& a, const std::shared_ptr<EnemyData>& b);

    Friends m_friend;
    Friends m_validate;
    std::vector<ProtoNetWorkMessage::team_member_info> m_nearby;
    Friends m_socialNearby;
    Enemies m_enemydata;
    bool m_init = false;

private:
    void SortFriends();
    void SortEnemies();
};
