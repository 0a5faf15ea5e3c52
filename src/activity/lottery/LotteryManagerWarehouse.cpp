#include <algorithm>
#include <tuple>
#include <unordered_map>

#include "activity/lottery/LotteryManager.h"
#include "core/GameGlobalData.h"
#include "items/model/Item.h"
#include "protocol/block_27xxx.pb.h"
#include "ui/reddot/ZRedDotMgr.h"
#include "world/player/PlayerData.h"

std::vector<std::shared_ptr<Item>> LotteryManager::GetWareHouseItemListRefresh() const {
    const PlayerData& player = GameGlobalData::instance().playerData();
    const GamePlayerInfo& info = player.m_info;
    std::vector<std::shared_ptr<Item>> items;
    for (const auto& item : m_wareHouseItems)
        if (item)
            items.push_back(item);
    const auto key = [&](const Item& i) {
        return std::make_tuple(i.UseCareer() == info.m_career || i.UseCareer() == 0,
                               i.UseSex() == 2 || i.UseSex() == info.m_sex,
                               info.m_level >= i.UseLevel() && player.m_zsLevel >= i.ZsLevel(),
                               std::int64_t{i.ZsLevel()} * 1000 + i.UseLevel(), i.Quality());
    };
    std::stable_sort(items.begin(), items.end(),
                     [&](const auto& a, const auto& b) { return key(*a) > key(*b); });
    return items;
}

void LotteryManager::InitData(const ProtoNetWorkMessage::gs2c_get_lottery_bag& message) {
    m_wareHouseItems.clear();
    std::unordered_map<std::int64_t, std::size_t> at;
    for (const auto& record : message.temp_items()) {
        auto item = std::make_shared<Item>(record);
        const auto [it, added] = at.try_emplace(record.id(), m_wareHouseItems.size());
        if (added)
            m_wareHouseItems.push_back(std::move(item));
        else
            m_wareHouseItems[it->second] = std::move(item);
    }
    RedDot::ZRedDotMgr::instance().UpdateRedDot(RedDot::ZRedDotEnum::LotteryCangKu);
}
