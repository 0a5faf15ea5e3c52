#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "app/net/MapServer.h"
#include "core/SingleInstance.h"
#include "items/Item.h"
#include "protocol/block_27xxx.pb.h"

class Item;

// The treasure lottery. Only the request for its warehouse is here so far.
class LotteryManager : public SingleInstance::SingleInstance<LotteryManager> {
public:
    // The lottery warehouse as the server last listed it.
    std::vector<std::shared_ptr<Item>> m_wareHouse;
    // The warehouse's items by item id (empty when none).
    std::vector<std::shared_ptr<Item>> GetWareHouseItemListRefresh() const {
        std::vector<std::shared_ptr<Item>> items;
        for (const auto& item : m_wareHouse)
            if (item)
                items.push_back(item);
        std::stable_sort(items.begin(), items.end(),
                         [](const auto& a, const auto& b) { return a->ItemID < b->ItemID; });
        return items;
    }

    void SendInventoryInfoReq() {
        const ProtoNetWorkMessage::c2gs_get_lottery_bag request;
        MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_get_lottery_bag);
    }

    // The lottery warehouse's items, usable ones first: by career, by sex, usable at the player's
    // levels, then rebirth level x 1000 + use level, then quality, all descending.
    std::vector<std::shared_ptr<Item>> GetWareHouseItemListRefresh() const;
    int GetWareHouseNum() const { return static_cast<int>(m_wareHouseItems.size()); }

    // The lottery warehouse as its messages last gave it.
    std::vector<std::shared_ptr<Item>> m_wareHouseItems;
};
