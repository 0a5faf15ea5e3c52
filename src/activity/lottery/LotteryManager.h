#pragma once

#include <memory>
#include <vector>

#include "app/net/MapServer.h"
#include "core/SingleInstance.h"
#include "protocol/block_27xxx.pb.h"

class Item;
namespace ProtoNetWorkMessage {
class gs2c_get_lottery_bag;
}

// The treasure lottery. Only its warehouse is here so far.
class LotteryManager : public SingleInstance::SingleInstance<LotteryManager> {
public:
    void SendInventoryInfoReq() {
        const ProtoNetWorkMessage::c2gs_get_lottery_bag request;
        MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_get_lottery_bag);
    }

    // The whole warehouse as the server sent it; an item id met again replaces the earlier one.
    void InitData(const ProtoNetWorkMessage::gs2c_get_lottery_bag& message);

    // The lottery warehouse's items, usable ones first: by career, by sex, usable at the player's
    // levels, then rebirth level x 1000 + use level, then quality, all descending.
    std::vector<std::shared_ptr<Item>> GetWareHouseItemListRefresh() const;
    int GetWareHouseNum() const { return static_cast<int>(m_wareHouseItems.size()); }

    // The lottery warehouse as its messages last gave it.
    std::vector<std::shared_ptr<Item>> m_wareHouseItems;
};
