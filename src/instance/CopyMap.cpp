/*
 * Builds one copy's record by parsing the list cells of its table row, and answers questions about
 * buying and entry costs from the result. Split cuts a cell into views, and Strict or Lenient
 * turns the pieces into numbers. The constructor does all the parsing; afterwards the methods
 * combine those lists with the player's VIP level, the bag and the bought count.
 */
#include "instance/CopyMap.h"

#include "config/ItemDefManager.h"
#include "config/TableHelper.h"
#include "config/tables/Instances.h"
#include "core/DebugHelper.h"
#include "core/GameGlobalData.h"
#include "helpers/GameHelpers.h"
#include "helpers/UIHelper.h"
#include "items/model/Item.h"
#include "ui/framework/UIEventManager.h"
#include "world/player/PlayerData.h"

namespace CopyLists {

// Empty pieces are kept, so "5;7;" gives "5", "7" and "". The views point into the caller's text
// and must not outlive it.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    if (text.empty())
        return parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(separator, start);
        parts.push_back(
            text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos)
            break;
        start = at + 1;
    }
    return parts;
}

std::optional<std::int32_t> Strict(std::string_view piece) {
    std::int32_t value = 0;
    if (piece.empty() || !TableHelper::TryParseInt32(piece, value))
        return std::nullopt;
    return value;
}

std::int32_t Lenient(std::string_view piece) {
    return Strict(piece).value_or(0);
}

}  // namespace CopyLists

namespace {

using CopyLists::Split;
using CopyLists::Strict;

void Malformed(std::int32_t id, const char* field, std::string_view cell) {
    if (DebugHelper::m_debugError)
        DebugHelper::LogError(DebugTypeEnum::OtherLog, "Copy_infoDef " + std::to_string(id) + " " + field +
                                                           ": not a number in \"" + std::string(cell) + "\"");
}

}  // namespace

// An id without a row leaves m_info null and m_cdID 0; the VIP list is still read, but rewards,
// days and costs stay empty.
CopyMap::CopyMap(std::int32_t id, std::int32_t remainCount, const std::string& vip)
    : m_mapID(id), m_remainCount(remainCount) {
    m_info = Copy_infoDefManagerInstance::instance().GetDataByID(id);
    m_cdID = m_info ? m_info->m_cd_Id : 0;
    if (!vip.empty()) {
        // The list is indexed by VIP level: one bad number would shift every later level, so a
        // malformed list is dropped as a whole.
        std::vector<std::int32_t> levels;
        // Parsing goes on after a bad number, but "0;x;2" then leaves m_vipData absent and
        // GetVipData returns -1. With an empty list m_canBuyCount simply stays 0.
        bool ok = true;
        for (std::string_view part : Split(vip, ';')) {
            const auto n = Strict(part);
            ok = ok && n.has_value();
            levels.push_back(n.value_or(0));
        }
        if (ok)
            m_vipData = std::move(levels);
        else
            Malformed(id, "m_vip_BuyCount", vip);
        m_canBuyCount = GetVipData();
    }
    if (!m_info)
        return;
    for (std::string_view entry : Split(m_info->m_items, ';')) {
        const auto parts = Split(entry, ',');
        // Entries without exactly two parts are passed over silently, which covers the empty piece
        // after a trailing separator; only two-part entries with a bad number are logged.
        if (parts.size() != 2)
            continue;
        const auto item = Strict(parts[0]);
        const auto count = Strict(parts[1]);
        if (!item || !count) {
            Malformed(id, "m_items", entry);
            continue;
        }
        m_reward.push_back({*item, *count});
    }
    m_dayList.clear();
    for (std::string_view part : Split(m_info->m_days, ';')) {
        if (const auto day = Strict(part))
            m_dayList.push_back(*day);
        else
            Malformed(id, "m_days", part);
    }
    if (m_info->m_cost.empty())
        return;
    const auto costs = Split(m_info->m_cost, ';');
    // Both arrays get a slot per entry up front, so a skipped entry leaves 0 and 0 in its place
    // and the indexes of the two stay aligned.
    m_costType.assign(costs.size(), 0);
    m_costNumber.assign(costs.size(), 0);
    for (std::size_t i = 0; i < costs.size(); ++i) {
        const auto parts = Split(costs[i], ',');
        if (parts.size() != 3)
            continue;
        const auto item = Strict(parts[0]);
        const auto count = Strict(parts[1]);
        if (!item || !count) {
            Malformed(id, "m_cost", costs[i]);
            continue;
        }
        m_costType[i] = *item;
        m_costNumber[i] = *count;
    }
    // Each price entry holds the price first and the currency item second.
    for (std::string_view entry : Split(m_info->m_buy_price, ';')) {
        const auto parts = Split(entry, ',');
        // A null keeps the later prices at their index. An entry "50,7" becomes item 7 with count
        // 50; a part that is not a number counts as 0 rather than making the entry null.
        if (parts.size() < 2) {
            m_vip_costItemArr.push_back(nullptr);
            continue;
        }
        m_vip_costItemArr.push_back(
            std::make_shared<Item>(CopyLists::Lenient(parts[1]), CopyLists::Lenient(parts[0])));
    }
}

// The level is read from the player data at each call, so the result follows a level change,
// whereas m_canBuyCount holds a stored result.
std::int32_t CopyMap::GetVipData() const {
    const std::int32_t level = GameGlobalData::instance().playerData().m_vipLevel;
    if (!m_vipData || level < 0 || static_cast<std::size_t>(level) >= m_vipData->size())
        return -1;
    return (*m_vipData)[static_cast<std::size_t>(level)];
}

// Stops at the first item the bag is short of, so one call raises at most one message. An empty
// cost list passes.
bool CopyMap::checkCurItemCost() const {
    for (std::size_t i = 0; i < m_costType.size() && i < m_costNumber.size(); ++i) {
        if (UIHelper::GetItemNumber(m_costType[i]) >= m_costNumber[i])
            continue;
        const ItemDef* def = ItemDefManagerInstance::instance().GetDataByID(m_costType[i]);
        // An item without a definition is named by its number.
        const std::string name = def ? def->m_name : std::to_string(m_costType[i]);
        UIEM::instance().OnEvent(UIEventEnum::NewMessage, name + GameHelpers::GetLanguageString(70114));
        return false;
    }
    return true;
}

// m_buyCount is the index of the next purchase: after one purchase it picks the second price. A
// limit of 0 or -1 gives null.
std::shared_ptr<Item> CopyMap::vip_CostItem() const {
    if (m_buyCount < 0 || m_buyCount >= m_canBuyCount ||
        static_cast<std::size_t>(m_buyCount) >= m_vip_costItemArr.size())
        return nullptr;
    return m_vip_costItemArr[static_cast<std::size_t>(m_buyCount)];
}
