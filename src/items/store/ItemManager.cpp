#include "items/store/ItemManager.h"

#include "core/GameGlobalData.h"
#include "world/player/PlayerData.h"

std::int64_t ItemManager::GetPackageIDItemNum(std::int32_t itemId) const {
    const PlayerData& player = GameGlobalData::instance().playerData();
    switch (itemId) {
        case 80000001:
        case 80000004:
            return player.m_bindCoin;
        case 80000010:
            return player.m_gold;
        case 80000011:
            return player.m_bindGold;
        default:
            break;
    }
    std::int64_t total = 0;
    for (const auto& [key, item] : PackageItems)
        if (item && item->ItemID == itemId)
            total += item->number;
    return total;
}
