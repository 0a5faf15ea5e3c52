#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "config/TableHelper.h"

// The lock prices of the baptize and recast pages: ";" entries of "lock count,cost"; entry n - 1
// is the price of n locks. A cost that does not read counts 0.
inline std::vector<std::int32_t> LockCostList(std::string_view text) {
    std::vector<std::int32_t> costs;
    for (const std::string& entry : TableHelper::NormalDecode(text)) {
        const auto comma = entry.find(',');
        std::int32_t cost = 0;
        if (comma == std::string::npos ||
            !TableHelper::TryParseInt32(std::string_view(entry).substr(comma + 1), cost))
            cost = 0;
        costs.push_back(cost);
    }
    return costs;
}
