#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/OrderedMap.h"
#include "core/SingleInstance.h"
#include "items/model/Item.h"

namespace ProtoNetWorkMessage {
class cli_league_item;
}  // namespace ProtoNetWorkMessage

// The guild warehouse the server feeds: one entry per item id with the count held.
class GuildWareHouseMgr : public SingleInstance::SingleInstance<GuildWareHouseMgr> {
public:
    GuildWareHouseMgr() : mWareHouseItems(64) { mGuildWareHouseItemList.reserve(64); }

    OrderedMap<std::int32_t, std::shared_ptr<Item>> mWareHouseItems;
    std::vector<std::shared_ptr<Item>> mGuildWareHouseItemList;
    bool isGetted = false;

    // Asked again at each showing until the content has come.
    void GetWareHouseEquips();
    void InitData(const std::vector<ProtoNetWorkMessage::cli_league_item>& items);
    void AddItem(const ProtoNetWorkMessage::cli_league_item& item, const std::string& role_name);
    void DelItem(const ProtoNetWorkMessage::cli_league_item& item, const std::string& role_name);
    void StoreItemBack(std::int32_t returnCode);
    void GetItemBack(std::int32_t returnCode);
    // Fitting the player first (career, sex, usable now), then by level and quality.
    const std::vector<std::shared_ptr<Item>>& GetWareHouseItemListRefresh();
    const std::vector<std::shared_ptr<Item>>& GetWareHouseItemList() const { return mGuildWareHouseItemList; }
    std::int32_t GetWareHouseNum() const { return static_cast<std::int32_t>(mWareHouseItems.size()); }
    std::int32_t GetWareHouseItemCount(std::int32_t itemId) const {
        const std::shared_ptr<Item>* item = mWareHouseItems.Find(itemId);
        return item && *item ? (*item)->number() : 0;
    }
    // The bag side's cells for n storable items: 16 up to 16, then whole rows of 4 with one spare row
    // when n fills its rows; the grid never shrinks below what the items need.
    static std::int32_t PackageCellCount(std::int32_t n);

    void OnDestroy() {
        isGetted = false;
        mWareHouseItems.Clear();
        Destroy();
    }
};
