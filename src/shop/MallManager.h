#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "shop/MallData.h"

namespace ProtoNetWorkMessage {
class gs2c_get_shop_items;
}

// The mall's server side. Only the shop-list request is here so far; the shops subsystem
// completes it.
class MallManager {
public:
    // Asks for the goods of one mall tab; 0 asks for every shop.
    static void SendGetShop(std::int32_t shopType);
    // The goods of a mall tab that may show now; null for a tab without a list.
    static const std::vector<MallData>* GetMallItem(std::int32_t type) {
        const auto it = m_mallItems.find(type);
        return it == m_mallItems.end() ? nullptr : &it->second;
    }
    // Filled by the shop-list reply, by tab.
    inline static std::map<std::int32_t, std::vector<MallData>> m_mallItems;
    // The mall tab whose goods are being shown (7: the credit shop).
    inline static std::int32_t m_MallType = 0;
    static constexpr std::int32_t kCreditMall = 7;
    // The rebirth-experience pills.
    inline static std::vector<std::int32_t> XiuWeiDanItemsArr;

    // The day goods' counters, slots 0 to 8: the server-wide stock left and the player's buys.
    static constexpr std::size_t kDaySlots = 9;
    inline static std::array<std::int32_t, kDaySlots> m_mallTotals{};
    inline static std::array<std::int32_t, kDaySlots> m_boughtCount{};
    // End of the current day goods, server seconds.
    inline static std::int32_t m_time = 0;
    // A slot outside 0 to 8 is ignored.
    static void SetWorldLimitChange(std::int32_t index, std::int32_t limit);
    static void SetBoughtNumberChange(std::int32_t index, std::int32_t number);
    // Files a shop list under its tab (type 0 empties every tab first); the guild mall's list is
    // announced with Guild_Mall.
    static void Init(const ProtoNetWorkMessage::gs2c_get_shop_items& msg);
};
