/*
 * Keeps small lists of attribute ids with summed values and builds the names shown beside them. A
 * caller takes the id filter for a career from ShownIds, feeds attribute texts through
 * AddFiltered, which sums repeats by way of Add, and reads totals back with Get. The functions
 * share no state; the map belongs to the caller.
 */
#include "growth/ghost/GhostAttrFilter.h"

#include <algorithm>

#include "config/TableHelper.h"
#include "helpers/GameHelpers.h"

namespace GhostAttrFilter {

std::vector<int> ShownIds(std::int32_t career) {
    std::vector<int> ids = {6, 7, 8, 9, 10, 11, 12, 13, 2};
    std::vector<int> drop;
    // Career 1 is left with 6, 7, 12, 13, 2 in that order; a career outside 1 to 3 keeps all nine
    // ids.
    switch (career) {
        case 1:
            drop = {8, 9, 10, 11};
            break;
        case 2:
            drop = {6, 7, 10, 11};
            break;
        case 3:
            drop = {8, 9, 6, 7};
            break;
        default:
            break;
    }
    std::erase_if(ids, [&](int id) { return Contains(drop, id); });
    return ids;
}

bool Contains(const std::vector<int>& ids, int id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

void Add(AttrMap& map, int id, int value) {
    for (auto& [key, v] : map)
        if (key == id) {
            v += value;
            return;
        }
    map.emplace_back(id, value);
}

int Get(const AttrMap& map, int id) {
    for (const auto& [key, v] : map)
        if (key == id)
            return v;
    // An absent id reads the same as one whose sum is zero.
    return 0;
}

void AddFiltered(AttrMap& map, std::string_view text, const std::vector<int>& ids) {
    for (const auto& entry : TableHelper::GetListIntArray(text))
        if (entry.size() >= 2 && Contains(ids, entry[0]))
            Add(map, entry[0], entry[1]);
}

bool IsPairStart(int id) {
    return id == 6 || id == 8 || id == 10;
}

bool IsPairEnd(int id) {
    return id == 7 || id == 9 || id == 11;
}

std::string PairName(int id) {
    switch (id) {
        case 6:
            return GameHelpers::Language(302000017) + ":";
        case 8:
            return GameHelpers::Language(1011372) + ":";
        default:
            return GameHelpers::Language(1011566) + ":";
    }
}

std::string Name(int id) {
    return GameHelpers::instance().GetAttributeStringByType(id) + ":";
}

}  // namespace GhostAttrFilter
