#pragma once

#include <cstdint>
#include <vector>

#include "app/net/MapServer.h"
#include "core/SingleInstance.h"
#include "protocol/block_22xxx.pb.h"
#include "social/EnemyData.h"

// The friends, nearby players and enemies of the role in play; dropped at each role change. The social
// subsystem fills it.
// The friend panel's lists; only the list the HUD opens is named so far.
enum class eFriendOptionType : int { Validate = 1, Enemy = 3 };

class FriendManager : public SingleInstance::SingleInstance<FriendManager> {
public:
    // The list the friend panel shows when it opens.
    static inline int m_FriendOption = 0;
    // Pending friend requests, by asking player id, newest first.
    std::vector<std::int64_t> m_validate;
    bool isExistNewValidate() const { return !m_validate.empty(); }

    // The friend lists arrived once.
    bool m_listInited = false;
    // Asks for the friend list unless it is here already.
    void FirstRequestInit() {
        if (m_listInited)
            return;
        const ProtoNetWorkMessage::c2gs_friend_list request;
        MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_friend_list);
    }
    // The player's enemies; heads mark them.
    std::vector<EnemyData> enemydata;
};
