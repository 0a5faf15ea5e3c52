/*
 * Turns the text of a reward cell into pairs of item id and count, keeping no state between calls.
 */
#include "config/GuildTaskRewardDefManager.h"

#include "config/CellSplit.h"
#include "config/TableHelper.h"

GuildTaskRewardDefManager::GuildTaskRewardDefManager() : TableDefManager("GuildTaskRewardDef") {}

GuildTaskRewardDefManager::~GuildTaskRewardDefManager() = default;

std::vector<std::array<std::int32_t, 2>> GuildTaskRewardDefManager::GetRewards(std::string_view cell) {
    std::vector<std::array<std::int32_t, 2>> rewards;
    if (cell.empty())
        return rewards;
    for (const std::string_view entry : SplitCell(cell, ';')) {
        const auto parts = SplitCell(entry, ',');
        std::array<std::int32_t, 2> reward{};
        // "101,5,1;102,x,1" gives only {101, 5}. The size test comes first so that parts[0] and
        // parts[1] exist.
        if (parts.size() >= 3 && TableHelper::TryParseInt32(parts[0], reward[0]) &&
            TableHelper::TryParseInt32(parts[1], reward[1]))
            rewards.push_back(reward);
    }
    return rewards;
}
