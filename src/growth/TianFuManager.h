#pragma once

#include <map>

#include "core/SingleInstance.h"

// The talents of the role in play. Only what the talent reminder reads is here so far.
class TianFuManager : public SingleInstance::SingleInstance<TianFuManager> {
public:
    // Whether some talent of a group (1 to 3) can be levelled up, by group.
    std::map<int, bool> m_groupCanLvUp;
    bool HaveCanLvUpTianFu() const {
        for (int group = 1; group <= 3; ++group) {
            const auto it = m_groupCanLvUp.find(group);
            if (it != m_groupCanLvUp.end() && it->second)
                return true;
        }
        return false;
    }
};
