/*
 * Turns rune table data into the strings and numbers the rune pages show. Attribute picks a
 * caption and value by the row's kind and passes experience through ExpPercent when a share is
 * wanted, while ParseCost turns a cost text into amounts by id. The functions keep no state of
 * their own.
 */
#include "growth/runes/RuneTexts.h"

#include <charconv>
#include <cmath>

#include "config/TableHelper.h"
#include "config/eConstDefine.h"
#include "config/tables/FourImagesRefining.h"
#include "helpers/Caption.h"
#include "helpers/GameHelpers.h"

namespace RuneTexts {

std::string WholePercent(double ratio) {
    // Rounds to the nearest whole number: 0.126 becomes 12.6 and shows as "13%".
    return std::to_string(std::llround(ratio * 100.0)) + "%";
}

std::string ExpPercent(std::int64_t exp) {
    const std::int32_t full = GameHelpers::GetConstInt(eConstDefine::HunShiMaxExp);
    if (full <= 0)
        return WholePercent(0);
    return WholePercent(static_cast<double>(static_cast<float>(exp) / static_cast<float>(full)));
}

void ParseCost(std::string_view text, std::map<std::int32_t, std::int64_t>& cost) {
    if (text.empty())
        return;
    // Adds to the map without clearing it, so a caller that reuses a map empties it first.
    for (const std::string& entry : TableHelper::NormalDecode(std::string(text))) {
        const auto comma = entry.find(',');
        if (comma == std::string::npos)
            continue;
        std::int32_t id = 0;
        std::int64_t amount = 0;
        // from_chars stops at the first character that is not part of the number, so "500x" counts
        // as 500, while an empty amount fails and skips the entry.
        const std::string_view number = std::string_view(entry).substr(comma + 1);
        if (!TableHelper::TryParseInt32(std::string_view(entry).substr(0, comma), id) ||
            std::from_chars(number.data(), number.data() + number.size(), amount).ec != std::errc())
            continue;
        cost[id] = amount;
    }
}

AttrLine Attribute(const Soul_infoDef& row, bool expAsPercent) {
    const auto range = [](std::int32_t lo, std::int32_t hi) {
        return std::to_string(lo) + "-" + std::to_string(hi);
    };
    switch (row.m_type) {
        case 1:
            return {Caption::Of(302000014), std::to_string(row.m_hp)};
        case 2:
            return {Caption::Of(302000015), std::to_string(row.m_def)};
        case 3:
            return {Caption::Of(302000016), std::to_string(row.m_magic_def)};
        case 4:
            return {Caption::Of(302000017), range(row.m_atk_min, row.m_atk_max)};
        case 5:
            return {Caption::Of(302000018), range(row.m_magic_min, row.m_magic_max)};
        case 6:
            return {Caption::Of(302000019), range(row.m_dow_min, row.m_dow_max)};
        case 7:
            return {Caption::Of(302000020), expAsPercent ? ExpPercent(row.m_exp) : std::to_string(row.m_exp)};
        // The rune panels take an empty label as a sign to leave their labels as they are.
        default:
            return {};
    }
}

}  // namespace RuneTexts
