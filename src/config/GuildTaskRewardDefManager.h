#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "config/tables/GuildTeamChat.h"
#include "core/SingleInstance.h"

// The guild task's reward steps by the number of members who finished it.
class GuildTaskRewardDefManager : public TableDefManager<GuildTaskRewardDef> {
public:
    GuildTaskRewardDefManager();
    ~GuildTaskRewardDefManager() override;

    // The rewards of a reward cell, item id and count, in cell order. Entries are separated by
    // ";" and are item id, count and a third part joined by ","; an entry with fewer parts, or
    // whose id or count is not a number, gives none. A cell of one entry needs no ";".
    static std::vector<std::array<std::int32_t, 2>> GetRewards(std::string_view cell);
};

class GuildTaskRewardDefManagerInstance : public SingleInstance::SingleInstance<GuildTaskRewardDefManager> {};
