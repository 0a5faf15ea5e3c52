/*
 * Turns attribute strings into sums per id and writes the sums into row widgets. Sum may run
 * several times on one map to add up several strings, and Fill then walks the map, so rows follow
 * the order in which the ids were first added. Fill also removes the other careers' attack ids
 * from the caller's map, so it belongs after the last Sum.
 */
#include "growth/fashion/FashionAttrRows.h"

#include <algorithm>
#include <string>

#include "config/TableHelper.h"
#include "growth/basuit/BaAttrItem.h"
#include "helpers/GameHelpers.h"

namespace FashionAttrRows {

void Sum(Sums& sums, std::string_view attributes) {
    if (attributes.empty())
        return;
    for (const std::string& entry : TableHelper::NormalDecode(attributes)) {
        const auto comma = entry.find(',');
        std::int32_t id = 0, value = 0;
        if (comma == std::string::npos ||
            !TableHelper::TryParseInt32(std::string_view(entry).substr(0, comma), id))
            continue;
        std::string_view rest = std::string_view(entry).substr(comma + 1);
        // With no second comma, find gives npos and substr keeps the whole rest. "5,10,3" adds 10
        // to id 5 and ignores the 3.
        rest = rest.substr(0, rest.find(','));
        if (!TableHelper::TryParseInt32(rest, value))
            continue;
        // For "5,10;5,4" the first entry sets 10 and the second raises it to 14.
        if (std::int32_t* sum = sums.Find(id))
            *sum += value;
        else
            sums.Set(id, value);
    }
}

std::vector<std::int32_t> NoContainsIds(std::int32_t career) {
    switch (career) {
        case 1:
            return {8, 9, 10, 11};
        case 2:
            return {6, 7, 10, 11};
        case 3:
            return {6, 7, 8, 9};
        default:
            return {};
    }
}

int Fill(Sums& sums, const std::vector<Engine::Ref<BaAttrItem>>& rows, std::int32_t career, bool signs) {
    for (std::int32_t id : NoContainsIds(career))
        sums.Remove(id);
    std::size_t index = 0;
    // The index moves on even when there is no widget for it, so surplus attributes are dropped
    // and the result is capped at the end: five attributes on three rows answer 3.
    const auto row = [&]() -> BaAttrItem* {
        BaAttrItem* r = index < rows.size() ? rows[index].Get() : nullptr;
        ++index;
        return r;
    };
    // Looks up either half of a pair wherever it stands in the map; a missing half reads as 0.
    const auto value = [&](std::int32_t id) {
        const std::int32_t* v = sums.Find(id);
        return v ? *v : 0;
    };
    for (const auto& [id, sum] : sums) {
        switch (id) {
            // The attack pairs' texts are bare words: they take the colon every other row's name does.
            case 6:
                if (BaAttrItem* r = row())
                    r->InitAttr(GameHelpers::Language(302000017) + ":", value(6), value(7), "");
                break;
            case 8:
                if (BaAttrItem* r = row())
                    r->InitAttr(GameHelpers::Language(1011372) + ":", value(8), value(9), "");
                break;
            case 10:
                if (BaAttrItem* r = row())
                    r->InitAttr(GameHelpers::Language(1011566) + ":", value(10), value(11), "");
                break;
            // The upper halves take no row of their own, as the lower id's row has already read
            // them.
            case 7:
            case 9:
            case 11:
                break;
            default: {
                const std::string name = id == 17   ? GameHelpers::Language(1013217)
                                         : id == 21 ? GameHelpers::Language(1011529)
                                         : id == 22 ? GameHelpers::Language(1011181)
                                                    : GameHelpers::instance().GetAttributeStringByType(id);
                const std::string sign = signs && id == 37 ? "+" : signs && id == 38 ? "-" : "";
                if (BaAttrItem* r = row())
                    r->InitAttr(name + ":", sum, -1, sign);
                break;
            }
        }
    }
    return static_cast<int>(std::min(index, rows.size()));
}

}  // namespace FashionAttrRows
