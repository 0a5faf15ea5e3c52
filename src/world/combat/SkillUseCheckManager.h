#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <utility>

#include "core/SingleInstance.h"

// Which casts have been shown: the server's effects of a cast wait until its hit moment is shown.
class SkillUseCheckManager : public SingleInstance::SingleInstance<SkillUseCheckManager> {
public:
    // Marks the cast of `casterID` at server time `time` as shown.
    void Show(std::int64_t casterID, std::int32_t skillID, std::int64_t time) {
        (void)skillID;
        m_shown.insert({casterID, time});
    }
    // Registers a cast of the player's, keyed by its caster and server time; its effects wait for
    // its hit moment.
    void Use(std::int64_t casterID, std::int32_t skillID, std::int64_t time) {
        m_used[{casterID, time}] = skillID;
    }
    bool IsUsed(std::int64_t casterID, std::int64_t time) const {
        return m_used.count({casterID, time}) != 0;
    }

    bool IsShown(std::int64_t casterID, std::int64_t time) const {
        return m_shown.count({casterID, time}) != 0;
    }

    std::set<std::pair<std::int64_t, std::int64_t>> m_shown;
    std::map<std::pair<std::int64_t, std::int64_t>, std::int32_t> m_used;
};
