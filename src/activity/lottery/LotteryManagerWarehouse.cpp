/*
 * Keeps the warehouse map, keyed by uid, in step with the server's messages and builds the sorted
 * list from it. A whole-bag message replaces both map and list, while single adds and removals
 * change the map alone and then update the red dot. GetWareHouseItemListRefresh must therefore run
 * before a reader can see those single changes in the list.
 */
#include <algorithm>
#include <tuple>

#include "activity/lottery/LotteryManager.h"
#include "core/GameGlobalData.h"
#include "items/model/Item.h"
#include "net/MapServer.h"
#include "protocol/block_27xxx.pb.h"
#include "ui/framework/UIEventManager.h"
#include "ui/reddot/ZRedDotMgr.h"
#include "world/player/PlayerData.h"

namespace {

void WarehouseDot() {
    RedDot::ZRedDotMgr::instance().UpdateRedDot(RedDot::ZRedDotEnum::LotteryCangKu);
}

}  // namespace

void LotteryManager::SendInventoryInfoReq() {
    const ProtoNetWorkMessage::c2gs_get_lottery_bag request;
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_get_lottery_bag);
}

void LotteryManager::SendLotteryInfoReq() {
    const ProtoNetWorkMessage::c2gs_get_lottery_info request;
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_get_lottery_info);
}

const std::vector<std::shared_ptr<Item>>& LotteryManager::GetWareHouseItemListRefresh() {
    const PlayerData& player = GameGlobalData::instance().playerData();
    const GamePlayerInfo& info = player.m_info;
    std::vector<std::shared_ptr<Item>> items;
    items.reserve(WareHouseItems.size());
    for (const auto& [uid, item] : WareHouseItems)
        if (item)
            items.push_back(item);
    // Tuples compare from left to right and true ranks above false, so an item that fits the
    // career beats a misfit whatever its quality. A use career of 0 and a use sex of 2 fit
    // everybody. Rebirth level 2 with use level 50 gives 2050 and goes before rebirth level 1 with
    // use level 900, at 1900.
    const auto key = [&](const Item& i) {
        return std::make_tuple(i.UseCareer() == info.m_career || i.UseCareer() == 0,
                               i.UseSex() == 2 || i.UseSex() == info.m_sex,
                               info.m_level >= i.UseLevel() && player.m_zsLevel >= i.ZsLevel(),
                               std::int64_t{i.ZsLevel()} * 1000 + i.UseLevel(), i.Quality());
    };
    std::stable_sort(items.begin(), items.end(),
                     [&](const auto& a, const auto& b) { return key(*a) > key(*b); });
    m_lotteryWareHouseItemList = std::move(items);
    return m_lotteryWareHouseItemList;
}

void LotteryManager::InitData(const std::vector<ProtoNetWorkMessage::item_info>& items) {
    WareHouseItems.Clear();
    for (const auto& record : items)
        WareHouseItems.Set(record.id(), std::make_shared<Item>(record));
    // The list follows the map's order, unsorted, until the next refresh.
    m_lotteryWareHouseItemList.clear();
    for (const auto& [uid, item] : WareHouseItems)
        m_lotteryWareHouseItemList.push_back(item);
    WarehouseDot();
}

void LotteryManager::InitData(const ProtoNetWorkMessage::gs2c_get_lottery_bag& message) {
    InitData(std::vector<ProtoNetWorkMessage::item_info>(message.temp_items().begin(),
                                                         message.temp_items().end()));
}

void LotteryManager::AddItem(const ProtoNetWorkMessage::item_info& item) {
    WareHouseItems.Set(item.id(), std::make_shared<Item>(item));
    WarehouseDot();
}

void LotteryManager::DelItem(std::int64_t itemID) {
    // An Item that the list still holds lives on there until the list is rebuilt.
    WareHouseItems.Remove(itemID);
    WarehouseDot();
}

void LotteryManager::StoreItemBack(std::int32_t returnCode) {
    if (returnCode == 0)
        UIEM::instance().OnEvent(UIEventEnum::RefreshLotteryWarehouse);
}

void LotteryManager::GetItemBack(std::int32_t returnCode) {
    if (returnCode == 0)
        UIEM::instance().OnEvent(UIEventEnum::RefreshLotteryWarehouse);
}
