#pragma once

#include <cstdint>
#include <vector>

#include "core/SingleInstance.h"
#include "social/EnemyData.h"

// The friends, nearby players and enemies of the role in play; dropped at each role change. The social
// subsystem fills it.
// The friend panel's lists; only the list the HUD opens is named so far.
enum class eFriendOptionType : int { Validate = 1 };

class FriendManager : public SingleInstance::SingleInstance<FriendManager> {
public:
    // The list the friend panel shows when it opens.
    static inline int m_FriendOption = 0;
    // Pending friend requests, by asking player id, newest first.
    std::vector<std::int64_t> m_validate;
    bool isExistNewValidate() const { return !m_validate.empty(); }
    // The player's enemies; heads mark them.
    std::vector<EnemyData> enemydata;
};
