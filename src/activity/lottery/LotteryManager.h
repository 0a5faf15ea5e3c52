#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/OrderedMap.h"
#include "core/SingleInstance.h"

class Item;
namespace ProtoNetWorkMessage {
class gs2c_get_lottery_bag;
class gs2c_lucky_lottery;
class item_info;
}  // namespace ProtoNetWorkMessage

enum class eLotteryType : std::int32_t { None = 0, Free = 1, Once = 2, TenTime = 3, FiftyTime = 4 };
enum class eLotteryCostType : std::int32_t { None = 0, Coin = 1, Ingot = 2 };

// The treasure lottery: the client copy of its warehouse, the prizes on show and the kind of the
// last draw. Prizes never go to the bag; the server keeps them in the warehouse.
class LotteryManager : public SingleInstance::SingleInstance<LotteryManager> {
public:
    static constexpr std::int32_t MAX_INVENTORY = 200;

    // The ingots a draw paid, reported to analytics only once the server has accepted it.
    struct PendingSpend {
        std::string name;
        std::int32_t amount = 0;
    };

    void SendInventoryInfoReq();
    void SendLotteryInfoReq();

    // The whole warehouse as the server sent it; a uid met again replaces the earlier record.
    void InitData(const std::vector<ProtoNetWorkMessage::item_info>& items);
    void InitData(const ProtoNetWorkMessage::gs2c_get_lottery_bag& message);
    void AddItem(const ProtoNetWorkMessage::item_info& item);
    void DelItem(std::int64_t itemID);
    void StoreItemBack(std::int32_t returnCode);
    void GetItemBack(std::int32_t returnCode);
    int GetWareHouseNum() const { return static_cast<int>(WareHouseItems.size()); }

    // The warehouse, usable ones first: by career, by sex, usable at the player's levels, then
    // rebirth level x 1000 + use level, then quality, all descending; ties keep the map's order.
    const std::vector<std::shared_ptr<Item>>& GetWareHouseItemListRefresh();
    const std::vector<std::shared_ptr<Item>>& GetWareHouseItemList() const {
        return m_lotteryWareHouseItemList;
    }

    // The prize show list of the smallest level bound at or above `level`; empty without one.
    void GetShowItemList(std::int32_t open, std::int32_t level, std::int32_t sex, std::int32_t career);
    const std::vector<std::int32_t>& ItemList() const { return m_itemList; }

    // The draw reply by its code.
    void OnLuckyLottery(const ProtoNetWorkMessage::gs2c_lucky_lottery& message);

    // Set by a draw paid in ingots; cleared by the next reply, reported only on success.
    std::optional<PendingSpend> m_pendingSpend;

    OrderedMap<std::int64_t, std::shared_ptr<Item>> WareHouseItems;
    std::vector<std::shared_ptr<Item>> m_lotteryWareHouseItemList;
    inline static eLotteryCostType CurrentCostType = eLotteryCostType::None;
    inline static eLotteryType CurrentType = eLotteryType::None;
    std::vector<std::int32_t> m_itemList;
};
