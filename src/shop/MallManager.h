#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "core/SingleInstance.h"
#include "shop/MallData.h"
#include "shop/MallType.h"

namespace ProtoNetWorkMessage {
class gs2c_get_shop_items;
}

// The goods the server sent, per mall type, and which of them may show today.
class MallManager : public SingleInstance::SingleInstance<MallManager> {
public:
    using MallList = std::vector<std::shared_ptr<MallData>>;
    // Day goods carry order 1 to 9; the counters have one slot each.
    static constexpr std::size_t kDaySlots = 9;

    std::map<std::int32_t, MallList> m_dic;
    // Day goods: the server-wide stock left and the player's buys per slot.
    std::array<std::int32_t, kDaySlots> m_mallTotals{};
    std::array<std::int32_t, kDaySlots> m_boughtCount{};
    // End of the current day goods, server seconds.
    std::int32_t m_time = 0;
    MallType m_MallType = MallType::Gold;
    // The next rebuild of the goods list keeps its scroll position.
    bool m_isNoRePostion = false;
    std::array<std::int32_t, 2> m_xiuWeiDanItemsArr{};
    std::int32_t openDay = 0;
    std::int32_t mergDay = 0;

    MallManager();

    static void SendGetShop(std::int32_t shopType);
    // 21006: a purchase of shop goods; its answer comes as the money and bag pushes.
    static void SendBuy(std::int32_t shopId, std::int32_t num);
    void Init(const ProtoNetWorkMessage::gs2c_get_shop_items& message);
    // The goods of a type that may show now (stored rows, in the server's order); none when no
    // list of that type ever came.
    std::optional<MallList> GetMallItem(std::int32_t type);
    std::optional<MallList> GetMallItem(MallType type) {
        return GetMallItem(static_cast<std::int32_t>(type));
    }
    void SetOpenMallType(MallType type) { m_MallType = type; }
    // A slot outside 0 to 8 is ignored.
    void SetWorldLimitChange(std::int32_t index, std::int32_t limit);
    void SetBoughtNumberChange(std::int32_t index, std::int32_t number);
    const std::array<std::int32_t, 2>& XiuWeiDanItemsArr() const { return m_xiuWeiDanItemsArr; }
    // The counter slot of a day-goods row, none when its order is outside 1 to 9.
    static std::optional<std::size_t> DaySlot(const MallData& data);

private:
    void InitSpecialItemInfo();
    // Applies the open-day and merge-day gates to one row.
    void Gate(MallData& data);
};
