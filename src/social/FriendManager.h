#pragma once

#include <cstdint>
#include <vector>

#include "core/SingleInstance.h"

// The friends, nearby players and enemies of the role in play; dropped at each role change. The social
// subsystem fills it.
class FriendManager : public SingleInstance::SingleInstance<FriendManager> {
public:
    // Pending friend requests, by asking player id, newest first.
    std::vector<std::int64_t> m_validate;
    bool isExistNewValidate() const { return !m_validate.empty(); }
};
