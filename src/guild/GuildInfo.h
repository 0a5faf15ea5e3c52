#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "core/SingleInstance.h"

// The player's guild. Only the fields other subsystems read are here so far; the guild
// subsystem completes it with its requests and windows.
class GuildInfo : public SingleInstance::SingleInstance<GuildInfo> {
public:
    std::int64_t Leagueid = 0;
    std::string m_name;
    // The player's contribution.
    std::int32_t m_roleDevote = 0;
    std::int32_t m_currentDamage = 0;
    std::map<std::int32_t, std::int32_t> m_copyInfo;
};
